// Falling circles in edge boxes: rest, piles, frames that slide, life in the tree.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/actions/Move.h"
#include "engine/app/Director.h"
#include "engine/base/Random.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

constexpr float kRadius = 3.7f;
// The arguments are density, restitution and friction, in the order ShapeAndMaterialReadBack
// confirms. Kernels and glass differ in density alone.
const PhysicsMaterial kKernel(0.2f, 0.1f, 0.3f);
const PhysicsMaterial kGlass(100.f, 0.1f, 0.3f);
const Size kBox(50.f, 80.f);

Node* makeCircleNode(const Vec2& position) {
    Node* node = Node::create();
    // The content size is the circle's diameter, 7.4, and the anchor is its middle, so the node's
    // position is the circle's centre. The tests below compare getPosition with walls and floors
    // on that basis.
    node->setContentSize(Size(2 * kRadius, 2 * kRadius));
    node->setAnchorPoint(Vec2(0.5f, 0.5f));
    node->setPosition(position);
    PhysicsBody* body = PhysicsBody::createCircle(kRadius, kKernel);
    body->setDynamic(true);
    body->setGravityEnable(true);
    node->setPhysicsBody(body);
    return node;
}

// A machine on a sliding carousel: the glass is an edge box on one child,
// the circles are children of a sibling layer, as in the popcorn machine.
struct Machine : ::testing::Test {
    engine::testing::Harness harness;
    Scene* scene = nullptr;
    Node* carousel = nullptr;
    Node* machine = nullptr;
    Node* glass = nullptr;
    Node* cornLayer = nullptr;

    void SetUp() override {
        scene = Scene::createWithPhysics();
        ASSERT_NE(scene, nullptr);
        carousel = Layer::create();
        carousel->setPosition(Vec2(0, 0));
        scene->addChild(carousel);
        machine = Layer::create();
        machine->setContentSize(Size(60, 100));
        machine->setPosition(Vec2(300, 150));
        carousel->addChild(machine);
        // The layer of circles and the glass are both left at the machine's origin. A circle's own
        // position can therefore be compared with the box directly, wherever the carousel or the
        // machine has moved.
        cornLayer = Layer::create();
        cornLayer->setContentSize(Size(60, 100));
        machine->addChild(cornLayer, 4);
        glass = Node::create();
        glass->setContentSize(Size(10, 10));
        glass->setAnchorPoint(Vec2(0.5f, 0.5f));
        PhysicsBody* box = PhysicsBody::createEdgeBox(kBox, kGlass, 1.f);
        // The edge box stays put under gravity and collisions; it moves only when its node or a
        // parent of it does.
        box->setDynamic(false);
        glass->setPhysicsBody(box);
        machine->addChild(glass, 4);
        harness.runScene(scene);
    }

    // n circles in the upper part of the box, in rows as the machine pops them.
    std::vector<Node*> drop(int n) {
        std::vector<Node*> circles;
        for (int i = 0; i < n; ++i) {
            // x lies in -15..15 and y in 9..24 (24 less 0 to 15). Both are inside the reach of a
            // circle's centre, 21.3 sideways and 36.3 up or down, so no kernel starts in a wall.
            Node* c = makeCircleNode(Vec2(float(randomInt(-15, 15)), 0.3f * kBox.height - float(randomInt(0, 15))));
            cornLayer->addChild(c, 4);
            circles.push_back(c);
            // Every fifth circle is followed by 0.21 s of simulation, in which a free circle falls
            // about 2 points (49 x 0.21 x 0.21). Dropping 40 circles therefore takes 8 pauses, or
            // 1.68 s, before the caller's own wait.
            if (i % 5 == 4) harness.advance(0.21f);
        }
        return circles;
    }

    // In the machine's space, the box spans [-25, 25] x [-40, 40].
    static bool insideBox(const Node* circle) {
        Vec2 p = circle->getPosition();
        // The centre may reach 25 - 3.7 = 21.3 sideways and 36.3 vertically. The slack raises that
        // to 22.05 and 37.05, because a physics engine lets touching shapes overlap slightly.
        float slack = 0.75f;
        return std::fabs(p.x) <= kBox.width / 2 - kRadius + slack && std::fabs(p.y) <= kBox.height / 2 - kRadius + slack;
    }
};

TEST_F(Machine, DroppedCirclesComeToRestInsideTheBoxAndPileUp) {
    auto circles = drop(40);
    harness.advance(5.f);
    // The starting value lies below any real position. The final threshold is -40 + 18.5 = -21.5,
    // while a circle lying on the floor has its centre near -36.3, so a single layer could not
    // pass.
    float highest = -1e9f;
    for (Node* c : circles) {
        EXPECT_TRUE(insideBox(c)) << c->getPositionX() << ", " << c->getPositionY();
        EXPECT_LT(c->getPhysicsBody()->getVelocity().length(), 2.f);
        highest = std::max(highest, c->getPositionY());
    }
    // Six circles fit side by side, so forty make several layers.
    EXPECT_GT(highest, -kBox.height / 2 + 5 * kRadius);
    // Forty circles and the glass itself make 41 bodies.
    EXPECT_EQ(scene->getPhysicsWorld()->getBodyCount(), 41u);
}

TEST_F(Machine, SlidingTheCarouselAScreenWidthIn0_2sCarriesThePileAlong) {
    auto circles = drop(30);
    harness.advance(3.f);
    std::vector<Vec2> before;
    // World positions are needed here: a circle's own position is relative to its layer and would
    // not show that the pile travelled.
    for (Node* c : circles) before.push_back(c->convertToWorldSpaceAR(Vec2::ZERO));

    carousel->runAction(MoveBy::create(0.2f, Vec2(-426, 0)));
    // The wait is 0.05 s longer than the slide, so the action has finished and the full 426 points
    // can be expected.
    harness.advance(0.25f);
    for (size_t i = 0; i < circles.size(); ++i) {
        EXPECT_TRUE(insideBox(circles[i]));
        Vec2 after = circles[i]->convertToWorldSpaceAR(Vec2::ZERO);
        // The frame moves at 2130 points a second, yet each circle must end where it was relative
        // to the glass. A pile left behind or thrown against a wall would miss the 1 point
        // tolerance.
        EXPECT_NEAR(after.x - before[i].x, -426.f, 1.f);
        EXPECT_NEAR(after.y, before[i].y, 1.f);
    }
    // Back and forth while kernels are still falling into the glass.
    auto falling = drop(10);
    carousel->runAction(MoveBy::create(0.2f, Vec2(426, 0)));
    harness.advance(0.2f);
    // The two moves are relative and cancel out, so the carousel ends where the first slide left
    // it. The checks use positions inside the machine and do not depend on that place.
    carousel->runAction(MoveBy::create(0.2f, Vec2(-426, 0)));
    harness.advance(3.f);
    for (Node* c : circles) EXPECT_TRUE(insideBox(c));
    for (Node* c : falling) EXPECT_TRUE(insideBox(c));
}

TEST_F(Machine, SlidingTheMachineItselfKeepsThePileInItsGlass) {
    auto circles = drop(20);
    harness.advance(2.f);
    // This time the machine moves inside a resting carousel. The glass and the circles share it as
    // a parent, so both must still be carried together.
    machine->runAction(MoveBy::create(0.2f, Vec2(-426, 0)));
    harness.advance(2.f);
    for (Node* c : circles) EXPECT_TRUE(insideBox(c));
}

TEST_F(Machine, RemovingCirclesLetsThePileAboveFallAndRemovingTheGlassLetsAllFall) {
    auto circles = drop(30);
    harness.advance(4.f);
    auto lowest = [&] {
        float y = 1e9f;
        for (Node* c : circles)
            if (c->getParent()) y = std::min(y, c->getPositionY());
        return y;
    };
    // The oldest kernels lie at the bottom; take them away as a grab does.
    for (int i = 0; i < 10; ++i) circles[size_t(i)]->removeFromParent();
    // The removed nodes may already be destroyed, so their raw pointers have to leave the vector
    // before lowest() or the loop below reads them.
    circles.erase(circles.begin(), circles.begin() + 10);
    // The bodies leave as their nodes are removed, without waiting for a step: 30 - 10 circles
    // plus the glass is 21.
    EXPECT_EQ(scene->getPhysicsWorld()->getBodyCount(), 21u);
    harness.advance(2.f);
    // The limit is -40 + 3.7 + 1 = -35.3, so at least one remaining circle must have sunk to the
    // floor, where centres rest near -36.3.
    EXPECT_LT(lowest(), -kBox.height / 2 + kRadius + 1.f);
    for (Node* c : circles) EXPECT_TRUE(insideBox(c));

    glass->removeFromParent();
    EXPECT_EQ(scene->getPhysicsWorld()->getBodyCount(), 20u);
    harness.advance(1.f);
    // One second of free fall is 49 points, which takes a circle from the floor at about -36.3 to
    // about -85, past the limit of -80.
    EXPECT_LT(lowest(), -kBox.height);
}

TEST_F(Machine, ANodeMovedByTheGameTakesItsBodyAlong) {
    auto circles = drop(5);
    harness.advance(2.f);
    Node* c = circles.front();
    // The next step has to carry the new position from the node to its body. If the body's old
    // position were written back instead, the circle would return to the bottom of the box.
    c->setPosition(Vec2(0, 30));
    harness.step();
    EXPECT_NEAR(c->getPositionY(), 30.f, 1.f);
    harness.advance(2.f);
    EXPECT_TRUE(insideBox(c));
    // Ending below 0 shows that the body still falls after being placed by hand and was not pinned
    // at 30.
    EXPECT_LT(c->getPositionY(), 0.f);
}

TEST_F(Machine, AMachineScaledToNothingAndBackKeepsItsPile) {
    auto circles = drop(10);
    harness.advance(2.f);
    // A pop-up's zoom passes through scale 0; Chipmunk must never see that.
    machine->setScale(0.f);
    // With scale 0 the transform has no inverse, so a local position cannot be worked out from a
    // world position. The circles must keep the positions they had until the scale returns.
    cornLayer->setScale(0.f);
    harness.step(5);
    machine->setScale(1.f);
    cornLayer->setScale(1.f);
    harness.advance(1.f);
    for (Node* c : circles) EXPECT_TRUE(insideBox(c));
}

TEST(Physics, ShapeAndMaterialReadBack) {
    PhysicsBody* circle = PhysicsBody::createCircle(3.7f, PhysicsMaterial(0.2f, 0.1f, 0.3f), Vec2(1, 2));
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->getShape(), PhysicsBody::Shape::Circle);
    EXPECT_FLOAT_EQ(circle->getRadius(), 3.7f);
    EXPECT_FLOAT_EQ(circle->getMaterial().density, 0.2f);
    EXPECT_FLOAT_EQ(circle->getMaterial().restitution, 0.1f);
    EXPECT_FLOAT_EQ(circle->getMaterial().friction, 0.3f);
    EXPECT_EQ(circle->getOffset(), Vec2(1, 2));
    // Neither flag was set above, so these are the defaults: a circle is dynamic and feels
    // gravity, while the edge box below is not dynamic.
    EXPECT_TRUE(circle->isDynamic());
    EXPECT_TRUE(circle->isGravityEnabled());

    PhysicsBody* box = PhysicsBody::createEdgeBox(Size(40, 70), PhysicsMaterial(100.f, 0.1f, 0.3f), 1.f);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getShape(), PhysicsBody::Shape::EdgeBox);
    EXPECT_EQ(box->getBoxSize(), Size(40, 70));
    EXPECT_FLOAT_EQ(box->getBorder(), 1.f);
    EXPECT_FLOAT_EQ(box->getMaterial().density, 100.f);
    EXPECT_FALSE(box->isDynamic());
    // No node took these bodies, so draining the pool lets them go within this test.
    AutoreleasePool::current().drain();
}

TEST(Physics, ABodySitsOnItsNodesAnchorWhateverTheAnchor) {
    engine::testing::Harness harness;
    Scene* scene = Scene::createWithPhysics();
    harness.runScene(scene);
    struct Case { Vec2 anchor; bool ignoreAnchor; };
    const Case cases[] = {{{0.5f, 0.5f}, false}, {{0, 0}, false}, {{1, 0.25f}, false}, {{0.5f, 0.5f}, true}};
    for (const Case& c : cases) {
        Node* parent = Node::create();
        parent->setPosition(Vec2(50, 60));
        parent->setRotation(30);
        scene->addChild(parent);
        Node* node = Node::create();
        node->setContentSize(Size(20, 10));
        node->setAnchorPoint(c.anchor);
        node->setIgnoreAnchorPointForPosition(c.ignoreAnchor);
        node->setPosition(Vec2(100, 100));
        node->setRotation(15);
        PhysicsBody* body = PhysicsBody::createCircle(4, PhysicsMaterial());
        // Without gravity nothing should move the node. A drift would come from converting between
        // node and body, here through a parent turned by 30 degrees and a node turned by 15 more.
        body->setGravityEnable(false);
        node->setPhysicsBody(body);
        parent->addChild(node);
        harness.advance(0.5f);
        EXPECT_TRUE(node->getPosition().fuzzyEquals(Vec2(100, 100), 0.01f))
            << node->getPositionX() << ", " << node->getPositionY();
        EXPECT_NEAR(node->getRotation(), 15.f, 0.01f);
        // Each case is removed before the next, since the circles would otherwise meet at the same
        // spot and push each other away.
        parent->removeFromParent();
    }
    EXPECT_EQ(scene->getPhysicsWorld()->getBodyCount(), 0u);
}

TEST(Physics, AnOffsetMovesTheShapeOffTheAnchor) {
    engine::testing::Harness harness;
    Scene* scene = Scene::createWithPhysics();
    harness.runScene(scene);
    // The box hangs 100 points to the right of its node: a circle there lands on it.
    Node* floor = Node::create();
    floor->setPosition(Vec2(100, 100));
    // The offset puts the box's centre at (200, 100), so it spans 180..220 by 80..120, while the
    // node itself stays at (100, 100).
    floor->setPhysicsBody(PhysicsBody::createEdgeBox(Size(40, 40), PhysicsMaterial(), 1.f, Vec2(100, 0)));
    scene->addChild(floor);
    Node* inside = makeCircleNode(Vec2(200, 110));
    Node* outside = makeCircleNode(Vec2(100, 110));
    scene->addChild(inside);
    scene->addChild(outside);
    harness.advance(2.f);
    // The inside circle rests on the box's floor at 80 + 3.7 = 83.7. The outside one starts at the
    // node's own position, finds no box there, and falls 196 points in two seconds, to about -86.
    EXPECT_NEAR(inside->getPositionY(), 80.f + kRadius, 1.f);
    EXPECT_LT(outside->getPositionY(), 0.f);
}

TEST(Physics, BodiesAreInertWithoutAWorldAndFollowTheWorldsGravityAndSpeed) {
    engine::testing::Harness harness;
    Scene* plain = Scene::create();
    harness.runScene(plain);
    Node* still = makeCircleNode(Vec2(100, 200));
    plain->addChild(still);
    harness.advance(1.f);
    // The comparison is exact: without a world nothing may write to the node at all, not even a
    // rounded copy of its position.
    EXPECT_EQ(still->getPosition(), Vec2(100, 200));

    Scene* scene = Scene::createWithPhysics();
    harness.runScene(scene);
    harness.step();
    PhysicsWorld* world = scene->getPhysicsWorld();
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(world->getGravity(), Vec2(0, -98));
    EXPECT_FLOAT_EQ(world->getSpeed(), 1.f);
    Node* falling = makeCircleNode(Vec2(100, 200));
    Node* floating = makeCircleNode(Vec2(200, 200));
    floating->getPhysicsBody()->setGravityEnable(false);
    scene->addChild(falling);
    scene->addChild(floating);
    harness.advance(1.f);
    // Free fall: 98 / 2 points in the first second, 98 points per second then.
    EXPECT_NEAR(falling->getPositionY(), 200.f - 49.f, 2.f);
    EXPECT_NEAR(falling->getPhysicsBody()->getVelocity().y, -98.f, 2.f);
    EXPECT_EQ(floating->getPositionY(), 200.f);

    // Speed 0 stops the world's time but not the body's velocity, which still applies when the
    // speed is set back to 1.
    world->setSpeed(0.f);
    Vec2 frozen = falling->getPosition();
    harness.advance(0.5f);
    EXPECT_EQ(falling->getPosition(), frozen);
    world->setSpeed(1.f);
    world->setGravity(Vec2(0, 98));
    // The body is still falling at 98 points a second when gravity turns upward. After 3 s it has
    // moved -294 + 441 = 147 points, whereas it would only be back at its frozen height after 2 s.
    harness.advance(3.f);
    EXPECT_GT(falling->getPositionY(), frozen.y);
}

TEST(Physics, AScenesBodiesLeaveTheWorldWithTheirNodes) {
    engine::testing::Harness harness;
    Scene* scene = Scene::createWithPhysics();
    harness.runScene(scene);
    Node* holder = Node::create();
    // The holder is not in a scene yet, so its circles have no world and the count stays 0. Adding
    // the holder must register the whole subtree at once.
    for (int i = 0; i < 3; ++i) holder->addChild(makeCircleNode(Vec2(float(10 * i), 100)));
    EXPECT_EQ(scene->getPhysicsWorld()->getBodyCount(), 0u);
    scene->addChild(holder);
    EXPECT_EQ(scene->getPhysicsWorld()->getBodyCount(), 3u);
    harness.step();
    holder->removeFromParent();
    EXPECT_EQ(scene->getPhysicsWorld()->getBodyCount(), 0u);
    harness.step();
    // A scene switch takes the old world away with its bodies.
    Scene* next = Scene::createWithPhysics();
    Node* survivor = makeCircleNode(Vec2(0, 100));
    // This circle is still in the old world when the scene changes. From the switch on the test
    // reads only the new scene, because the old one may be gone.
    scene->addChild(survivor);
    harness.runScene(next);
    harness.step(3);
    EXPECT_EQ(next->getPhysicsWorld()->getBodyCount(), 0u);
}

}  // namespace
