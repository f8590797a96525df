#pragma once
// 2-D physics: static edge boxes and dynamic circles, on Chipmunk.

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

class Node;
class Scene;

struct PhysicsMaterial {
    float density = 0.1f;
    float restitution = 0.5f;
    float friction = 0.5f;
    constexpr PhysicsMaterial() = default;
    constexpr PhysicsMaterial(float d, float r, float f) : density(d), restitution(r), friction(f) {}
};

class PhysicsWorld;

// The simulation's own state, defined where the simulation is.
namespace physics_internal {
struct BodyState;
struct WorldState;
struct Access;
}  // namespace physics_internal

class PhysicsBody : public Ref {
public:
    enum class Shape { EdgeBox, Circle };

    PhysicsBody() = default;
    ~PhysicsBody() override;
    // Four edges of `size` centred on the node's anchor plus offset.
    static PhysicsBody* createEdgeBox(const Size& size, const PhysicsMaterial& material, float border = 1.f,
                                      const Vec2& offset = Vec2::ZERO);
    static PhysicsBody* createCircle(float radius, const PhysicsMaterial& material,
                                     const Vec2& offset = Vec2::ZERO);

    void setDynamic(bool dynamic);
    bool isDynamic() const { return _dynamic; }
    void setGravityEnable(bool enable);
    bool isGravityEnabled() const { return _gravity; }

    Shape getShape() const { return _shape; }
    const PhysicsMaterial& getMaterial() const { return _material; }
    const Size& getBoxSize() const { return _boxSize; }
    float getRadius() const { return _radius; }
    float getBorder() const { return _border; }
    const Vec2& getOffset() const { return _offset; }
    Node* getNode() const { return _node; }
    PhysicsWorld* getWorld() const { return _world; }
    // Velocity in the frame of the node's parent (points per second).
    Vec2 getVelocity() const;

private:
    friend class Node;
    friend class PhysicsWorld;
    friend struct physics_internal::Access;
    // The simulated body while the node is in a world; owned by the world.
    physics_internal::BodyState* _state = nullptr;
    Shape _shape = Shape::Circle;
    PhysicsMaterial _material;
    Size _boxSize;
    float _radius = 0.f;
    float _border = 1.f;
    Vec2 _offset;
    bool _dynamic = true;
    bool _gravity = true;
    Node* _node = nullptr;
    PhysicsWorld* _world = nullptr;
};

class PhysicsWorld {
public:
    explicit PhysicsWorld(Scene* scene);
    ~PhysicsWorld();
    void setGravity(const Vec2& gravity);
    const Vec2& getGravity() const { return _gravity; }
    void setSpeed(float speed) { _speed = speed; }
    float getSpeed() const { return _speed; }

    // Called by nodes entering and leaving the scene.
    void addBody(PhysicsBody* body);
    void removeBody(PhysicsBody* body);
    size_t getBodyCount() const { return _bodies.size(); }

    // A node's body, for the node tree (it reaches them through its stage):
    // a body of another node is refused with a log line; the old body leaves
    // the world and is let go.
    static void setBodyOf(Node* node, PhysicsBody* body);
    // Into and out of the world of the node's scene, if it has one.
    static void addBodyOf(Node* node);
    static void removeBodyOf(Node* node);
    // The node is going: its body is let go.
    static void dropBodyOf(Node* node);

    // Steps the simulation and writes node positions from bodies.
    void step(float dt);

private:
    std::unique_ptr<physics_internal::WorldState> _impl;
    Scene* _scene;
    Vec2 _gravity{0.f, -98.f};
    float _speed = 1.f;
    std::vector<PhysicsBody*> _bodies;
};

}  // namespace engine
