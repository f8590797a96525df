// Placeholder until the physics engine lands: bodies are inert.
#include "engine/physics/Physics.h"

namespace engine {

PhysicsBody::~PhysicsBody() = default;

PhysicsBody* PhysicsBody::createEdgeBox(const Size& size, const PhysicsMaterial& material, float border,
                                        const Vec2& offset) {
    auto* body = new (std::nothrow) PhysicsBody();
    if (!body) return nullptr;
    body->_shape = Shape::EdgeBox;
    body->_boxSize = size;
    body->_material = material;
    body->_border = border;
    body->_offset = offset;
    body->_dynamic = false;
    body->autorelease();
    return body;
}

PhysicsBody* PhysicsBody::createCircle(float radius, const PhysicsMaterial& material, const Vec2& offset) {
    auto* body = new (std::nothrow) PhysicsBody();
    if (!body) return nullptr;
    body->_shape = Shape::Circle;
    body->_radius = radius;
    body->_material = material;
    body->_offset = offset;
    body->autorelease();
    return body;
}

void PhysicsBody::setDynamic(bool dynamic) { _dynamic = dynamic; }
void PhysicsBody::setGravityEnable(bool enable) { _gravity = enable; }
Vec2 PhysicsBody::getVelocity() const { return Vec2::ZERO; }

PhysicsWorld::PhysicsWorld(Scene* scene) : _scene(scene) {}
PhysicsWorld::~PhysicsWorld() = default;
void PhysicsWorld::setGravity(const Vec2& gravity) { _gravity = gravity; }
void PhysicsWorld::addBody(PhysicsBody* body) { _bodies.push_back(body); }
void PhysicsWorld::removeBody(PhysicsBody* body) {
    for (auto it = _bodies.begin(); it != _bodies.end(); ++it)
        if (*it == body) { _bodies.erase(it); return; }
}
void PhysicsWorld::step(float) {}

}  // namespace engine
