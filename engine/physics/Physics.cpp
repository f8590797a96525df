/*
 * Runs the Chipmunk simulation for a world's bodies and keeps it in agreement with the node tree.
 * Adding or removing a body only marks the world dirty; the next step regroups the bodies, pushes
 * node moves into them, advances the spaces and writes the dynamic bodies back to their nodes. The
 * last agreed placement, kept per body, tells a move made by the game from one made by the
 * simulation. A node retains its body, while the world holds plain pointers and owns the simulated
 * state behind them.
 */
#include "engine/physics/Physics.h"

#include <chipmunk/chipmunk.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <set>
#include <utility>

#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace {

// The packaged library is built with its debug banner, which it prints to
// stdout when the first space is made; the game keeps stdout quiet.
cpSpace* newSpace() {
    static bool bannerShown = false;
    if (bannerShown) return cpSpaceNew();
    bannerShown = true;
    // Flushed before the switch so text already buffered reaches the real stdout, and again after
    // the space is made so the banner drains into the sink. If dup or open fails the space is
    // still made, with stdout left alone.
    std::fflush(stdout);
    int saved = dup(STDOUT_FILENO);
    int sink = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved >= 0 && sink >= 0) dup2(sink, STDOUT_FILENO);
    cpSpace* space = cpSpaceNew();
    std::fflush(stdout);
    if (saved >= 0 && sink >= 0) dup2(saved, STDOUT_FILENO);
    if (sink >= 0) close(sink);
    if (saved >= 0) close(saved);
    return space;
}

}  // namespace

// Bodies are simulated in groups, one Chipmunk space per group, each in the
// coordinates of a frame node: a static body's frame is its node's parent,
// and a dynamic body joins the nearest of its ancestors that is such a frame
// (the scene when there is none). A whole station sliding across the screen
// then moves the frame, not the bodies, so a pile of kernels rides along
// with its glass instead of being swept through its walls.

namespace engine {

namespace {

constexpr float kRadiansToDegrees = 57.29577951308232f;
constexpr double kMaxSubstep = 1.0 / 120.0;
constexpr int kMaxSubsteps = 8;
// Moves of a node smaller than this are float noise, not a teleport.
constexpr double kSyncTolerance = 1e-3;

}  // namespace

namespace physics_internal {

// Freeing a space does not free the bodies and shapes in it, so they must be detached before their
// group is destroyed.
struct Group {
    Node* frame = nullptr;
    cpSpace* space = nullptr;
    ~Group() {
        if (space) cpSpaceFree(space);
    }
};

struct BodyState {
    cpBody* body = nullptr;
    std::vector<cpShape*> shapes;
    // Null until the first regroup places the body, and again after detach; the shapes and the
    // body are in a space exactly while this is set.
    Group* group = nullptr;
    // Where the node put the body at the last agreement, in frame space.
    cpVect synced = cpvzero;
    cpFloat syncedAngle = 0;
};

struct WorldState {
    // Held by pointer so a group's address survives growth of the vector; BodyState keeps raw
    // pointers to them.
    std::vector<std::unique_ptr<Group>> groups;
    bool dirty = false;
};

// PhysicsBody befriends this struct, which lets the file-local helpers reach the private state
// pointer.
struct Access {
    static BodyState*& state(PhysicsBody* body) { return body->_state; }
    static BodyState* state(const PhysicsBody* body) { return body->_state; }
};

}  // namespace physics_internal

namespace {

using physics_internal::BodyState;
using physics_internal::Group;
using physics_internal::WorldState;

BodyState* bodyState(const PhysicsBody* body) { return physics_internal::Access::state(body); }

Vec2 anchorInPoints(const Node* node) {
    const Size& size = node->getContentSize();
    return {node->getAnchorPoint().x * size.width, node->getAnchorPoint().y * size.height};
}

// From `node` up to (not including) `frame`; identity when node is the frame.
AffineTransform toFrame(const Node* node, const Node* frame) {
    AffineTransform t = AffineTransform::IDENTITY;
    // Goes child to parent, so the node's own transform applies first. A null node gives identity,
    // and a frame that is not an ancestor is never met, so the walk then ends at the top of the
    // tree.
    for (const Node* n = node; n && n != frame; n = n->getParent()) t = t.concat(n->getNodeToParentTransform());
    return t;
}

// Transforms a direction: the translation is left out, as velocities and gravity need.
Vec2 linear(const AffineTransform& t, const Vec2& v) { return {t.a * v.x + t.c * v.y, t.b * v.x + t.d * v.y}; }

Vec2 linearInverse(const AffineTransform& t, const Vec2& v) {
    float det = t.a * t.d - t.b * t.c;
    // A flattened transform has no inverse; zero is returned instead of dividing by almost
    // nothing.
    if (std::fabs(det) < 1e-12f) return Vec2::ZERO;
    return {(t.d * v.x - t.c * v.y) / det, (-t.b * v.x + t.a * v.y) / det};
}

cpVect toCp(const Vec2& v) { return cpv(v.x, v.y); }
Vec2 fromCp(cpVect v) { return {static_cast<float>(v.x), static_cast<float>(v.y)}; }

// Replaces the space's gravity with zero but keeps damping, so the body still slows as others do.
void updateWithoutGravity(cpBody* body, cpVect, cpFloat damping, cpFloat dt) {
    cpBodyUpdateVelocity(body, cpvzero, damping, dt);
}

struct Placement {
    cpVect position;
    cpFloat angle;
    bool degenerate;
};

Placement placementInFrame(const Node* node, const Node* frame) {
    AffineTransform t = toFrame(node, frame);
    bool flat = std::fabs(t.a * t.d - t.b * t.c) < 1e-12f;
    // The angle is the direction of the transformed x axis: a = 0, b = 1 gives a quarter turn, pi
    // / 2.
    return {toCp(t.apply(anchorInPoints(node))), std::atan2(t.b, t.a), flat};
}

// A node scaled to nothing has no true place: its body keeps the last one.
bool isUsable(const Placement& p) {
    return !p.degenerate && std::isfinite(p.position.x) && std::isfinite(p.position.y) && std::isfinite(p.angle);
}

void addShapes(PhysicsBody* body, BodyState& state) {
    cpBody* b = state.body;
    const Vec2& o = body->getOffset();
    if (body->getShape() == PhysicsBody::Shape::Circle) {
        state.shapes.push_back(cpCircleShapeNew(b, body->getRadius(), toCp(o)));
    } else {
        float w = body->getBoxSize().width / 2.f, h = body->getBoxSize().height / 2.f;
        // Corners run round the box and (i + 1) % 4 closes the loop. A 100 by 40 box without
        // offset starts at (-50, -20), then (50, -20). The segment radius is half the border, so a
        // border of 1 gives 0.5 on either side of the line.
        cpVect corners[4] = {cpv(o.x - w, o.y - h), cpv(o.x + w, o.y - h), cpv(o.x + w, o.y + h),
                             cpv(o.x - w, o.y + h)};
        cpFloat radius = std::max(body->getBorder(), 0.f) / 2.f;
        for (int i = 0; i < 4; ++i) state.shapes.push_back(cpSegmentShapeNew(b, corners[i], corners[(i + 1) % 4], radius));
    }
    const PhysicsMaterial& m = body->getMaterial();
    for (cpShape* shape : state.shapes) {
        cpShapeSetElasticity(shape, m.restitution);
        cpShapeSetFriction(shape, m.friction);
        // Chipmunk derives mass and moment from shape density, which is why makeState creates
        // dynamic bodies with 0 and 0. The floor keeps a material of zero density from giving a
        // circle with area no mass.
        if (body->isDynamic()) cpShapeSetDensity(shape, std::max(m.density, 1e-4f));
    }
}

BodyState* makeState(PhysicsBody* body) {
    auto* state = new (std::nothrow) BodyState();
    if (!state) return nullptr;
    state->body = body->isDynamic() ? cpBodyNew(0, 0) : cpBodyNewStatic();
    if (body->isDynamic() && !body->isGravityEnabled()) cpBodySetVelocityUpdateFunc(state->body, updateWithoutGravity);
    addShapes(body, *state);
    return state;
}

void detach(BodyState& state) {
    // Having no group means being in no space, so a repeated detach does nothing.
    if (!state.group) return;
    cpSpace* space = state.group->space;
    for (cpShape* shape : state.shapes) cpSpaceRemoveShape(space, shape);
    cpSpaceRemoveBody(space, state.body);
    state.group = nullptr;
}

void destroyState(BodyState* state) {
    if (!state) return;
    // Must come before the frees, or the space would keep pointers to freed shapes and a freed
    // body.
    detach(*state);
    for (cpShape* shape : state->shapes) cpShapeFree(shape);
    cpBodyFree(state->body);
    delete state;
}

void attach(BodyState& state, Group* group, const Node* node) {
    Placement p = placementInFrame(node, group->frame);
    // A first placement has no earlier one to keep, so the frame's origin stands in. It is also
    // recorded as synced, so once the node has a usable place elsewhere, syncFromNode moves the
    // body there.
    if (!isUsable(p)) p = {cpvzero, 0, false};
    cpBodySetPosition(state.body, p.position);
    cpBodySetAngle(state.body, p.angle);
    cpSpaceAddBody(group->space, state.body);
    for (cpShape* shape : state.shapes) cpSpaceAddShape(group->space, shape);
    // Chipmunk refuses an empty mass; a shape without area still falls.
    if (cpBodyGetType(state.body) == CP_BODY_TYPE_DYNAMIC && cpBodyGetMass(state.body) <= 0) {
        cpBodySetMass(state.body, 1);
        cpBodySetMoment(state.body, 1);
    }
    state.group = group;
    state.synced = p.position;
    state.syncedAngle = p.angle;
}

Group* groupFor(WorldState& world, Node* frame) {
    for (auto& group : world.groups)
        if (group->frame == frame) return group.get();
    auto group = std::make_unique<Group>();
    group->frame = frame;
    group->space = newSpace();
    cpSpaceSetIterations(group->space, 10);
    // Bodies at rest for half a second fall asleep; step skips writing sleeping bodies back to
    // their nodes.
    cpSpaceSetSleepTimeThreshold(group->space, 0.5);
    world.groups.push_back(std::move(group));
    return world.groups.back().get();
}

// A node without a parent serves as its own frame, where toFrame yields identity.
Node* staticFrame(Node* node) { return node->getParent() ? node->getParent() : node; }

Node* frameFor(const PhysicsBody* body, const std::set<Node*>& frames, Node* root) {
    Node* node = body->getNode();
    if (!body->isDynamic()) return staticFrame(node);
    for (Node* a = node->getParent(); a; a = a->getParent())
        if (frames.count(a)) return a;
    return root;
}

// Carries the body's velocity over, so a regroup is invisible.
void moveToGroup(BodyState& state, Group* group, const Node* node) {
    // A body that was in no group yet has no velocity in any frame to carry over.
    bool moving = state.group && cpBodyGetType(state.body) == CP_BODY_TYPE_DYNAMIC;
    Vec2 velocityInWorld;
    // Read before detach clears the group. World space is the common ground between the frames: a
    // velocity of 3 in a frame scaled by 2 is 6 in the world, and 6 again in an unscaled frame.
    if (moving) velocityInWorld = linear(state.group->frame->getNodeToWorldTransform(), fromCp(cpBodyGetVelocity(state.body)));
    cpFloat spin = cpBodyGetAngularVelocity(state.body);
    detach(state);
    attach(state, group, node);
    if (moving) {
        cpBodySetVelocity(state.body, toCp(linearInverse(group->frame->getNodeToWorldTransform(), velocityInWorld)));
        cpBodySetAngularVelocity(state.body, spin);
    }
}

void regroup(WorldState& world, const std::vector<PhysicsBody*>& bodies, Node* root) {
    world.dirty = false;
    std::set<Node*> frames;
    // All static frames are gathered first, because the frame of a dynamic body depends on the
    // whole set, whatever the order of the bodies.
    for (PhysicsBody* body : bodies)
        if (!body->isDynamic() && body->getNode()) frames.insert(staticFrame(body->getNode()));
    std::set<Group*> used;
    for (PhysicsBody* body : bodies) {
        BodyState& state = *bodyState(body);
        if (!body->getNode()) {
            detach(state);
            continue;
        }
        Node* frame = frameFor(body, frames, root);
        if (!state.group || state.group->frame != frame) moveToGroup(state, groupFor(world, frame), body->getNode());
        used.insert(state.group);
    }
    // Runs last: by now the bodies have moved out of the groups being dropped, and detaching needs
    // the old space alive.
    std::erase_if(world.groups, [&](const std::unique_ptr<Group>& g) { return !used.count(g.get()); });
}

// A node moved by the game (or by an action) takes its body along.
void syncFromNode(BodyState& state, const Node* node) {
    Placement p = placementInFrame(node, state.group->frame);
    if (!isUsable(p)) return;
    // Without this test the simulation's own result would be written back every step, and bodies
    // would be woken and never stay asleep.
    if (cpvdist(p.position, state.synced) <= kSyncTolerance && std::fabs(p.angle - state.syncedAngle) <= kSyncTolerance)
        return;
    cpBodySetPosition(state.body, p.position);
    cpBodySetAngle(state.body, p.angle);
    state.synced = p.position;
    state.syncedAngle = p.angle;
    if (cpBodyGetType(state.body) == CP_BODY_TYPE_STATIC) {
        // Chipmunk does not refresh the bounds of static shapes while stepping, so a moved wall
        // must be reindexed. Bodies sleeping against it are then woken, since otherwise they would
        // hang where the wall used to be.
        cpSpaceReindexShapesForBody(state.group->space, state.body);
        cpBodyActivateStatic(state.body, nullptr);
    } else {
        cpBodyActivate(state.body);
    }
}

// The anchor goes where the body is; the node turns as the body turns.
void syncToNode(BodyState& state, Node* node) {
    Node* parent = node->getParent();
    AffineTransform parentToFrame = toFrame(parent, state.group->frame);
    if (!parent || std::fabs(parentToFrame.a * parentToFrame.d - parentToFrame.b * parentToFrame.c) < 1e-12f) return;
    cpFloat parentAngle = std::atan2(parentToFrame.b, parentToFrame.a);
    // Node rotation is in degrees with the opposite sign to the body's angle, and relative to the
    // parent: a body at pi / 2 under an unturned parent gives -90.
    float rotation = static_cast<float>(-(cpBodyGetAngle(state.body) - parentAngle)) * kRadiansToDegrees;
    if (std::fabs(rotation - node->getRotation()) > 1e-3f) node->setRotation(rotation);
    Vec2 wanted = parentToFrame.inverse().apply(fromCp(cpBodyGetPosition(state.body)));
    // Measured after the rotation is set, since turning the node may shift its anchor. Only the
    // difference is added to the position, so no assumption is needed about how position and
    // anchor relate.
    Vec2 current = node->getNodeToParentTransform().apply(anchorInPoints(node));
    if (wanted.distance(current) > 1e-5f) node->setPosition(node->getPosition() + (wanted - current));
    // Read back from the node rather than copied from the body, so rounding in the node's floats
    // is not taken for a move at the next step.
    Placement p = placementInFrame(node, state.group->frame);
    if (!isUsable(p)) return;
    state.synced = p.position;
    state.syncedAngle = p.angle;
}

cpVect gravityInFrame(const Vec2& gravity, const Node* frame) {
    // Gravity is given in world space, so a turned or scaled frame needs its own vector: (0, -98)
    // becomes (-98, 0) in a frame turned by a quarter with b = 1, c = -1, and (0, -49) in one
    // scaled by 2. A flattened frame gets none.
    cpVect g = toCp(linearInverse(frame->getNodeToWorldTransform(), gravity));
    return std::isfinite(g.x) && std::isfinite(g.y) ? g : cpvzero;
}

}  // namespace

// --- body -------------------------------------------------------------------

PhysicsBody::~PhysicsBody() {
    // The world does not retain its bodies, so a dying body must take itself off the list.
    if (_world) _world->removeBody(this);
}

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
    // The caller holds no reference of its own; the body lasts only if something retains it, as
    // setBodyOf does.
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

void PhysicsBody::setDynamic(bool dynamic) {
    if (dynamic == _dynamic) return;
    // A registered body is rebuilt: its type decides its mass and its frame.
    PhysicsWorld* world = _world;
    // Rebuilding discards the simulated state, velocity included, and the flag changes in between
    // because makeState reads it.
    if (world) world->removeBody(this);
    _dynamic = dynamic;
    if (world) world->addBody(this);
}

void PhysicsBody::setGravityEnable(bool enable) {
    _gravity = enable;
    // Without a simulated state the flag alone is enough, as makeState applies it later.
    if (auto* state = bodyState(this); state && _dynamic)
        cpBodySetVelocityUpdateFunc(state->body, enable ? cpBodyUpdateVelocity : updateWithoutGravity);
}

Vec2 PhysicsBody::getVelocity() const {
    BodyState* state = bodyState(this);
    // Zero also between addBody and the next step, while the body has no group.
    if (!state || !state->group || !_node) return Vec2::ZERO;
    Vec2 v = fromCp(cpBodyGetVelocity(state->body));
    const Node* parent = _node->getParent();
    if (!parent) return v;
    return linearInverse(toFrame(parent, state->group->frame), v);
}

// --- world ------------------------------------------------------------------

PhysicsWorld::PhysicsWorld(Scene* scene) : _impl(new (std::nothrow) WorldState()), _scene(scene) {}

PhysicsWorld::~PhysicsWorld() {
    // The simulated state goes while the groups are still alive, as _impl is destroyed only after
    // this body. The PhysicsBody objects live on with their nodes, so their world pointer is
    // cleared to keep them from calling back into a dead world.
    for (PhysicsBody* body : _bodies) {
        destroyState(bodyState(body));
        physics_internal::Access::state(body) = nullptr;
        body->_world = nullptr;
    }
    _bodies.clear();
}

void PhysicsWorld::setGravity(const Vec2& gravity) { _gravity = gravity; }

namespace {
PhysicsWorld* sceneWorld(const Node* node) {
    Scene* scene = node->getScene();
    return scene ? scene->getPhysicsWorld() : nullptr;
}
}  // namespace

void PhysicsWorld::setBodyOf(Node* node, PhysicsBody* body) {
    if (body == node->_physicsBody) return;
    if (body && body->_node) {
        log("Node: refused a physics body that belongs to another node");
        return;
    }
    // A node that is not running only stores the body; addBodyOf registers it later.
    PhysicsWorld* world = node->isRunning() ? sceneWorld(node) : nullptr;
    if (PhysicsBody* old = node->_physicsBody) {
        // Taken out of the world before release, which may destroy the body.
        if (world) world->removeBody(old);
        old->_node = nullptr;
        old->release();
        node->_physicsBody = nullptr;
    }
    if (body) {
        body->retain();
        body->_node = node;
        node->_physicsBody = body;
        if (world) world->addBody(body);
    }
}

void PhysicsWorld::addBodyOf(Node* node) {
    if (node->_physicsBody)
        if (PhysicsWorld* world = sceneWorld(node)) world->addBody(node->_physicsBody);
}

void PhysicsWorld::removeBodyOf(Node* node) {
    if (node->_physicsBody)
        if (PhysicsWorld* world = sceneWorld(node)) world->removeBody(node->_physicsBody);
}

void PhysicsWorld::dropBodyOf(Node* node) {
    // The node's pointer is cleared before release. If this was the last reference, the destructor
    // removes the body from its world.
    if (PhysicsBody* body = std::exchange(node->_physicsBody, nullptr)) {
        body->_node = nullptr;
        body->release();
    }
}

void PhysicsWorld::addBody(PhysicsBody* body) {
    if (!body || !_impl) return;
    if (body->_world == this) return;
    if (body->_world) body->_world->removeBody(body);
    BodyState* state = makeState(body);
    if (!state) {
        log("Physics: cannot create a body");
        return;
    }
    physics_internal::Access::state(body) = state;
    body->_world = this;
    _bodies.push_back(body);
    // Placed in a group at the next step, when the node is where it will be.
    _impl->dirty = true;
}

void PhysicsWorld::removeBody(PhysicsBody* body) {
    if (!body || body->_world != this) return;
    std::erase(_bodies, body);
    destroyState(bodyState(body));
    physics_internal::Access::state(body) = nullptr;
    body->_world = nullptr;
    // The body may have been the last static one in its frame, so the others may need another
    // group.
    _impl->dirty = true;
}

void PhysicsWorld::step(float dt) {
    if (!_impl || dt <= 0.f || _speed <= 0.f) return;
    WorldState& world = *_impl;
    // Comes before the sync, which needs every body on a node to have a group.
    if (world.dirty) regroup(world, _bodies, _scene);
    if (world.groups.empty()) return;
    for (PhysicsBody* body : _bodies)
        if (BodyState* state = bodyState(body); state->group) syncFromNode(*state, body->getNode());

    double total = static_cast<double>(dt) * _speed;
    // For dt = 0.02 at speed 1 the quotient is 2.4, giving 3 substeps of about 0.0067 s. For dt =
    // 0.1 it is 12, capped at 8 longer substeps of 0.0125 s: no time is dropped, only precision.
    int substeps = std::clamp(static_cast<int>(std::ceil(total / kMaxSubstep)), 1, kMaxSubsteps);
    for (auto& group : world.groups) {
        // Set anew at every step, since a frame may have turned or been rescaled since the last
        // one.
        cpSpaceSetGravity(group->space, gravityInFrame(_gravity, group->frame));
        for (int i = 0; i < substeps; ++i) cpSpaceStep(group->space, total / substeps);
    }

    for (PhysicsBody* body : _bodies) {
        BodyState* state = bodyState(body);
        // Static bodies are never written back; their nodes lead and the bodies follow.
        if (state->group && body->isDynamic() && !cpBodyIsSleeping(state->body)) syncToNode(*state, body->getNode());
    }
}

}  // namespace engine
