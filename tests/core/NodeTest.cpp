/*
 * Checks the geometry, ordering, ownership and drawing of the node tree, and the rectangle and
 * transform arithmetic beneath it. Most tests build a few nodes, change their transform or parent,
 * and compare boxes, converted points or child lists with values worked out by hand. The drawing
 * tests call visit() on the scene with a small renderer or node that records what reaches it, so
 * no frame has to be stepped. Every NodeTree test has its own harness, which must exist before
 * nodes are made because layers take their size from the Director. The Geometry tests need no
 * engine state.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Renderer.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

// Absolute tolerance in points; rotations go through floating-point trigonometry, so exact
// equality would be too strict.
constexpr float kEps = 1e-3f;

void expectNear(const Vec2& actual, const Vec2& expected) {
    EXPECT_NEAR(actual.x, expected.x, kEps);
    EXPECT_NEAR(actual.y, expected.y, kEps);
}

// Compares the lower corner and the size, so a mirrored box must come back normalised: a negative
// width would fail even if it covered the same area.
void expectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.getMinX(), expected.getMinX(), kEps);
    EXPECT_NEAR(actual.getMinY(), expected.getMinY(), kEps);
    EXPECT_NEAR(actual.size.width, expected.size.width, kEps);
    EXPECT_NEAR(actual.size.height, expected.size.height, kEps);
}

// The node has no parent, so its world space and its parent's space coincide in the tests that
// leave it detached.
Node* sized(float w, float h, Vec2 anchor, Vec2 position) {
    Node* node = Node::create();
    node->setContentSize(Size(w, h));
    node->setAnchorPoint(anchor);
    node->setPosition(position);
    return node;
}

struct NodeTree : ::testing::Test {
    engine::testing::Harness harness;
};

// The box is the axis-aligned hull of the transformed content, in the parent's space. Doubling
// about the centre gives 80 x 40 around (100, 50), so its corner is (60, 30). A quarter turn about
// the bottom-left corner sends local (40, 0) to (0, -40) and (0, 20) to (20, 0), so the box spans
// x from 100 to 120 and y from 10 to 50.
TEST_F(NodeTree, BoundingBoxFollowsAnchorScaleAndRotation) {
    struct Case {
        const char* what;
        Vec2 anchor;
        float scaleX, scaleY, rotation;
        Rect box;
    };
    // A 40 x 20 node placed at (100, 50).
    const Case cases[] = {
        {"bottom-left anchor", {0, 0}, 1, 1, 0, {100, 50, 40, 20}},
        {"centre anchor", {0.5f, 0.5f}, 1, 1, 0, {80, 40, 40, 20}},
        {"doubled", {0.5f, 0.5f}, 2, 2, 0, {60, 30, 80, 40}},
        {"mirrored in x", {0, 0}, -1, 1, 0, {60, 50, 40, 20}},
        {"mirrored in y", {0, 0}, 1, -1, 0, {100, 30, 40, 20}},
        {"mirrored in both", {0.5f, 0.5f}, -2, -0.5f, 0, {60, 45, 80, 10}},
        {"quarter turn", {0.5f, 0.5f}, 1, 1, 90, {90, 30, 20, 40}},
        {"quarter turn about corner", {0, 0}, 1, 1, 90, {100, 10, 20, 40}},
    };
    for (const Case& c : cases) {
        // Adds the row's name to a failure message, since all rows share the same assertion lines.
        SCOPED_TRACE(c.what);
        Node* node = sized(40, 20, c.anchor, Vec2(100, 50));
        node->setScale(c.scaleX, c.scaleY);
        node->setRotation(c.rotation);
        expectRect(node->getBoundingBox(), c.box);
    }
}

TEST_F(NodeTree, PositiveRotationTurnsClockwise) {
    Node* node = sized(10, 10, {0, 0}, Vec2::ZERO);
    node->setRotation(90);
    // A point to the right of the pivot ends up below it on screen (y up).
    expectNear(node->convertToWorldSpace(Vec2(10, 0)), Vec2(0, -10));
    node->setRotation(-90);
    expectNear(node->convertToWorldSpace(Vec2(10, 0)), Vec2(0, 10));
}

TEST_F(NodeTree, BoundingBoxIgnoresVisibility) {
    Node* node = sized(40, 20, {0, 0}, Vec2(5, 5));
    node->setVisible(false);
    expectRect(node->getBoundingBox(), Rect(5, 5, 40, 20));
}

TEST_F(NodeTree, ConversionsRoundTripThroughNestedTransforms) {
    Scene* scene = Scene::create();
    harness.runScene(scene);
    Node* outer = sized(100, 100, {0.5f, 0.5f}, Vec2(200, 150));
    // Mirroring one axis and rotating on both levels makes the order of the matrices matter, so a
    // swapped concatenation or a wrong inverse shows up in the round trips.
    outer->setScale(2, -1);
    outer->setRotation(30);
    Node* inner = sized(20, 10, {0.25f, 0.5f}, Vec2(10, 20));
    inner->setScale(0.5f);
    inner->setRotation(-75);
    scene->addChild(outer);
    outer->addChild(inner);

    for (Vec2 p : {Vec2(0, 0), Vec2(13, -7), Vec2(300, 40)}) {
        expectNear(inner->convertToWorldSpace(inner->convertToNodeSpace(p)), p);
        expectNear(inner->convertToWorldSpaceAR(inner->convertToNodeSpaceAR(p)), p);
    }
    // The anchor point is the AR origin and lands on the position.
    expectNear(inner->convertToWorldSpaceAR(Vec2::ZERO), outer->convertToWorldSpace(Vec2(10, 20)));
    // The anchor of the 20 x 10 node lies at (0.25 * 20, 0.5 * 10) = (5, 5) in its own space,
    // which is the zero point of the AR conversions.
    expectNear(inner->convertToNodeSpaceAR(inner->convertToWorldSpace(Vec2(5, 5))), Vec2(0, 0));
}

TEST_F(NodeTree, LayerPositionIsItsOriginAndPivotIsItsCentre) {
    Layer* layer = Layer::create();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getContentSize(), Director::getInstance().getVisibleSize());
    EXPECT_EQ(layer->getAnchorPoint(), Vec2(0.5f, 0.5f));
    layer->setContentSize(Size(100, 50));
    layer->setPosition(10, 20);
    expectRect(layer->getBoundingBox(), Rect(10, 20, 100, 50));
    // For a layer the anchor does not shift the box. A plain node of this size with anchor (1, 1)
    // would have its box start at (-90, -30).
    layer->setAnchorPoint(Vec2(1, 1));
    expectRect(layer->getBoundingBox(), Rect(10, 20, 100, 50));

    // Zoom about the centre: the centre stays put.
    layer->setAnchorPoint(Vec2(0.5f, 0.5f));
    // The pivot lies at (10 + 50, 20 + 25) = (60, 45). The doubled box of 200 x 100 around it
    // starts at (-40, -5), and the local centre (50, 25) still lands on the pivot.
    layer->setScale(2);
    expectRect(layer->getBoundingBox(), Rect(-40, -5, 200, 100));
    expectNear(layer->convertToWorldSpace(Vec2(50, 25)), Vec2(60, 45));
}

TEST_F(NodeTree, LayerFollowsTheVisibleWidth) {
    // A 2:1 frame: the fixed height keeps 320 points and widens to 640.
    engine::testing::Harness wide(Size(1280, 640));
    EXPECT_EQ(Director::getInstance().getVisibleSize(), Size(640, 320));
    Layer* layer = Layer::create();
    EXPECT_EQ(layer->getContentSize(), Size(640, 320));
}

TEST_F(NodeTree, EqualZOrdersKeepTheOrderOfAdding) {
    Node* parent = Node::create();
    std::vector<Node*> made;
    // Repeated values force ties: -1 at indices 2 and 5, 0 at 0 and 4, 5 at 1, 3 and 6. The
    // expected list joins these groups in rising z, each in the order of adding.
    const int zs[] = {0, 5, -1, 5, 0, -1, 5};
    for (int z : zs) {
        Node* child = Node::create();
        made.push_back(child);
        parent->addChild(child, z);
    }
    std::vector<Node*> expected = {made[2], made[5], made[0], made[4], made[1], made[3], made[6]};
    EXPECT_EQ(parent->getChildren(), expected);

    // A reordered child goes behind nothing it ties with: it is the newest.
    parent->reorderChild(made[0], 5);
    // made[0] leaves the group of 0 and joins the end of the group of 5, after made[6], although
    // it was added to the parent first.
    expected = {made[2], made[5], made[4], made[1], made[3], made[6], made[0]};
    EXPECT_EQ(parent->getChildren(), expected);
}

// Children with negative z are drawn before their parent and the others after it, which gives -1,
// 0, 1. Hiding node 2 also leaves out its child 3, although that child is itself still visible.
TEST_F(NodeTree, DrawOrderIsBackToFrontAndSkipsHiddenSubtrees) {
    Scene* scene = Scene::create();
    harness.runScene(scene);
    std::vector<int> order;
    struct Probe : Node {
        std::vector<int>* order = nullptr;
        int id = 0;
        void draw(Renderer&, const AffineTransform&) override { order->push_back(id); }
    };
    // Each probe shares the one order vector, so the ids end up in the order the walk reaches
    // them. The probes are autoreleased and then kept alive by their parents.
    auto probe = [&](int id) {
        auto* p = new Probe();
        p->autorelease();
        p->order = &order;
        p->id = id;
        return p;
    };
    Probe* parent = probe(0);
    scene->addChild(parent);
    parent->addChild(probe(1), 1);
    parent->addChild(probe(-1), -1);
    Probe* hidden = probe(2);
    parent->addChild(hidden, 2);
    hidden->addChild(probe(3));
    hidden->setVisible(false);
    NullRenderer renderer;
    scene->visit(renderer, AffineTransform::IDENTITY);
    EXPECT_EQ(order, (std::vector<int>{-1, 0, 1}));
}

TEST_F(NodeTree, NodesThatDrawNothingStillPlaceTheChildrenTheyGain) {
    // The draw walk spends no transform on leaves that draw nothing; a node
    // that gains a child draws it where the node is now, and a leaf with
    // its own drawing draws on every walk.
    Scene* scene = Scene::create();
    harness.runScene(scene);
    // Keeps the first corner of every quad, which is enough to tell where a rectangle was placed.
    struct Corners : Renderer {
        std::vector<Vec2> seen;
        void drawQuad(const Texture2D*, const QuadVertex c[4], const Color4B&) override { seen.push_back(c[0].position); }
        void beginStencil(bool, float) override {}
        void beginClippedContent() override {}
        void endClip() override {}
    } renderer;
    struct Counter : Node {
        int draws = 0;
        void draw(Renderer&, const AffineTransform&) override { ++draws; }
    };
    auto* counter = new Counter();
    counter->autorelease();
    scene->addChild(counter);
    Node* holder = Node::create();
    scene->addChild(holder);
    // Several walks while holder is still a leaf give any skipped or remembered transform a chance
    // to go stale before the node is moved. Counter emits no quads, so only its own count shows
    // that it was drawn.
    for (int i = 0; i < 3; ++i) scene->visit(renderer, AffineTransform::IDENTITY);
    EXPECT_TRUE(renderer.seen.empty());
    EXPECT_EQ(counter->draws, 3);
    // The node is moved while it has no children, so the new child appears at (30, 40) only if
    // this position is used in the next walk.
    holder->setPosition(30, 40);
    holder->addChild(LayerColor::create(Color4B(1, 2, 3, 255), 10, 10));
    scene->visit(renderer, AffineTransform::IDENTITY);
    ASSERT_EQ(renderer.seen.size(), 1u);
    expectNear(renderer.seen[0], Vec2(30, 40));
    EXPECT_EQ(counter->draws, 4);
}

TEST_F(NodeTree, AddingAChildTwiceOrToItselfIsRefusedWithALogLine) {
    Node* a = Node::create();
    Node* b = Node::create();
    Node* child = Node::create();
    a->addChild(child);
    // The second parent is refused and the first keeps the child; nothing is moved over silently.
    b->addChild(child);
    EXPECT_EQ(child->getParent(), a);
    EXPECT_EQ(b->getChildrenCount(), 0u);
    EXPECT_TRUE(Log::captured("Node: refused to add a child that already has a parent"));
    // Node a has no parent, so the check for an existing parent would let this through. Accepting
    // it would make a and child each other's ancestor, a cycle that a recursive walk could not
    // leave.
    child->addChild(a);
    EXPECT_EQ(a->getParent(), nullptr);
    // A null child is ignored and the count stays at one.
    a->addChild(nullptr);
    EXPECT_EQ(a->getChildrenCount(), 1u);
}

// Follows the reference count of a child. Creation leaves one reference with the pool and addChild
// adds the parent's; the drain takes away the pool's, so one remains. The parent is retained first
// because the same drain would otherwise destroy it.
TEST_F(NodeTree, ParentOwnsChildren) {
    Node* parent = Node::create();
    parent->retain();
    Node* child = Node::create();
    parent->addChild(child);
    AutoreleasePool::current().drain();
    EXPECT_EQ(child->getReferenceCount(), 1u);
    // removeChild gives up the parent's reference, so without this retain the child could not be
    // read afterwards.
    child->retain();
    parent->removeChild(child);
    EXPECT_EQ(child->getReferenceCount(), 1u);
    EXPECT_EQ(child->getParent(), nullptr);
    child->release();
    parent->release();
}

TEST_F(NodeTree, EnterAndExitFollowTheRunningScene) {
    Scene* scene = Scene::create();
    harness.runScene(scene);
    Node* branch = Node::create();
    Node* leaf = Node::create();
    // Being attached to a parent is not enough to run: the branch is still outside the scene, so
    // leaf stays idle until the whole branch enters.
    branch->addChild(leaf);
    EXPECT_FALSE(leaf->isRunning());
    scene->addChild(branch);
    EXPECT_TRUE(branch->isRunning());
    EXPECT_TRUE(leaf->isRunning());
    EXPECT_EQ(leaf->getScene(), scene);
    // Keeps the branch, and through it the leaf, readable after the removal without relying on the
    // pool.
    branch->retain();
    branch->removeFromParent();
    EXPECT_FALSE(leaf->isRunning());
    EXPECT_EQ(leaf->getScene(), nullptr);
    branch->release();
}

TEST_F(NodeTree, OpacityKeepsLowBitsAndNeverCascades) {
    LayerColor* veil = LayerColor::create(Color4B(0, 0, 0, 125));
    Node* child = Node::create();
    veil->addChild(child);
    veil->setOpacity(0);
    EXPECT_EQ(child->getOpacity(), 255);
    // The argument is wider than a byte and is cut rather than clamped: 263 keeps its low eight
    // bits, which are 7, and does not become 255.
    veil->setOpacity(256 + 7);
    EXPECT_EQ(veil->getOpacity(), 7);
    veil->setColor(Color3B(1, 2, 3));
    // Colour behaves like opacity: the child keeps its own white when the parent is tinted.
    EXPECT_EQ(child->getColor(), Color3B::WHITE);
}

TEST_F(NodeTree, ColourLayerDrawsItsRectangleInItsColour) {
    Scene* scene = Scene::create();
    harness.runScene(scene);
    // Rebuilds the rectangle from corners 0 and 3, which are opposite each other. This works here
    // because neither layer is rotated or mirrored.
    struct Recorder : Renderer {
        std::vector<std::pair<Rect, Color4B>> quads;
        void drawQuad(const Texture2D* texture, const QuadVertex c[4], const Color4B& color) override {
            // A colour layer draws without a texture, so the colour alone decides what is seen.
            EXPECT_EQ(texture, nullptr);
            quads.push_back({Rect(c[0].position, Size(c[3].position.x - c[0].position.x,
                                                      c[3].position.y - c[0].position.y)),
                             color});
        }
        void beginStencil(bool, float) override {}
        void beginClippedContent() override {}
        void endClip() override {}
    } renderer;
    LayerColor* outer = LayerColor::create(Color4B(10, 20, 30, 125), 100, 50);
    outer->setPosition(5, 6);
    LayerColor* inner = LayerColor::create(Color4B(200, 0, 0, 255), 10, 10);
    outer->addChild(inner);
    scene->addChild(outer);
    scene->visit(renderer, AffineTransform::IDENTITY);
    ASSERT_EQ(renderer.quads.size(), 2u);
    expectRect(renderer.quads[0].first, Rect(5, 6, 100, 50));
    EXPECT_EQ(renderer.quads[0].second, Color4B(10, 20, 30, 125));
    // The inner layer has no position of its own and therefore starts at the outer one's origin
    // (5, 6). Its colour and alpha arrive unmixed with the parent's.
    expectRect(renderer.quads[1].first, Rect(5, 6, 10, 10));
    EXPECT_EQ(renderer.quads[1].second, Color4B(200, 0, 0, 255));
}

TEST(Geometry, EdgesCountAsInsideAndOverlapping) {
    Rect r(0, 0, 10, 10);
    EXPECT_TRUE(r.containsPoint(Vec2(0, 0)));
    EXPECT_TRUE(r.containsPoint(Vec2(10, 10)));
    EXPECT_FALSE(r.containsPoint(Vec2(10.01f, 5)));
    // The two rectangles share only the corner point (10, 10), and the next one only touches the
    // edge x = 0; both count as overlapping.
    EXPECT_TRUE(r.intersectsRect(Rect(10, 10, 5, 5)));
    EXPECT_TRUE(r.intersectsRect(Rect(-5, 3, 5, 1)));
    EXPECT_FALSE(r.intersectsRect(Rect(10.5f, 0, 5, 5)));
    // The union runs from x -2 to 10 and from y 0 to 15, hence a size of 12 x 15.
    EXPECT_EQ(r.unionWithRect(Rect(-2, 5, 4, 10)), Rect(-2, 0, 12, 15));
}

TEST(Geometry, TransformInverseUndoesIt) {
    // The linear part has determinant 2 * 3 - 0.5 * -1 = 6.5; as it is not zero, the inverse
    // exists.
    AffineTransform t{2, 0.5f, -1, 3, 7, -4};
    Vec2 p(3, 9);
    Vec2 back = t.inverse().apply(t.apply(p));
    EXPECT_NEAR(back.x, p.x, 1e-4f);
    EXPECT_NEAR(back.y, p.y, 1e-4f);
    AffineTransform shift = AffineTransform::translation(1, 2);
    // In concat the left transform is applied first and the argument after it, so the shift is
    // added unscaled to the transformed point.
    EXPECT_EQ(t.concat(shift).apply(p), t.apply(p) + Vec2(1, 2));
}

}  // namespace
