// The replacing move: it writes the whole position each frame from its own
// start, so of two that overlap the one that ends last leaves the node at
// its end, and the calls of the sequences around both still run.

#include <gtest/gtest.h>

#include "engine/actions/ActionBase.h"
#include "engine/actions/Composition.h"
#include "engine/actions/Instant.h"
#include "engine/actions/ReplacingMoveTo.h"
#include "engine/scene/Node.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

struct ReplacingMove : ::testing::Test {
    engine::testing::Harness harness;
    Scene* scene = nullptr;
    void SetUp() override {
        scene = Scene::create();
        harness.runScene(scene);
    }
    // Nodes join the running scene at once, so an action started on them advances with the next
    // harness step.
    Node* addNode(Vec2 at) {
        Node* node = Node::create();
        node->setPosition(at);
        scene->addChild(node);
        return node;
    }
};

TEST_F(ReplacingMove, AloneItGoesStraightFromWhereItStartedToItsEnd) {
    Node* node = addNode(Vec2(10, 20));
    node->runAction(ReplacingMoveTo::create(0.4f, Vec2(50, -20)));
    EXPECT_EQ(node->getPosition(), Vec2(10, 20)) << "time 0 at once";
    // At 0.2 of 0.4 s the move is halfway: x = 10 + 40 / 2 = 30 and y = 20 - 40 / 2 = 0. One 0.01
    // s step covers one point, so the tolerance is half a step.
    harness.advance(0.2f, 0.01f);
    EXPECT_NEAR(node->getPositionX(), 30.f, 0.5f);
    EXPECT_NEAR(node->getPositionY(), 0.f, 0.5f);
    // The total of 0.41 s runs just past the length, so the position must equal the end exactly
    // with no overshoot.
    harness.advance(0.21f, 0.01f);
    EXPECT_EQ(node->getPosition(), Vec2(50, -20));
}

// One row of the overlap table. The first move always ends at (0, 50); secondEnd is the second
// move's target and end is where the node must finally rest.
struct OverlapCase {
    const char* name;
    float secondAfter;   // seconds between the two starts
    float firstLength;
    float secondLength;
    Vec2 secondEnd;
    Vec2 end;
};

TEST_F(ReplacingMove, OfTwoOverlappingMovesTheOneEndingLastDecides) {
    const OverlapCase cases[] = {
        {"the later one ends last", 0.2f, 0.4f, 0.4f, Vec2(0, 0), Vec2(0, 0)},
        {"the same end twice", 0.1f, 0.4f, 0.4f, Vec2(0, 50), Vec2(0, 50)},
        {"the earlier one ends last", 0.1f, 1.0f, 0.2f, Vec2(0, 0), Vec2(0, 50)},
    };
    for (const OverlapCase& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = addNode(Vec2(0, 0));
        node->runAction(ReplacingMoveTo::create(c.firstLength, Vec2(0, 50)));
        harness.advance(c.secondAfter, 0.01f);
        node->runAction(ReplacingMoveTo::create(c.secondLength, c.secondEnd));
        // Long enough for every row: the longest move has at most 0.9 s left here. In the third
        // row the second move ends at 0.1 + 0.2 = 0.3 s, and the first goes on writing until 1.0
        // s.
        harness.advance(1.2f, 0.01f);
        EXPECT_EQ(node->getPosition(), c.end);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
        // Clears the scene for the next row, which starts with a fresh node.
        node->removeFromParent();
    }
}

TEST_F(ReplacingMove, TheCallsOfBothSequencesRunWhenTheirMovesOverlap) {
    Node* node = addNode(Vec2(0, 0));
    bool firstArrived = false, secondArrived = false;
    node->runAction(Sequence::create({ReplacingMoveTo::create(0.4f, Vec2(100, 0)),
                                      CallFunc::create([&] { firstArrived = true; })}));
    harness.advance(0.1f, 0.01f);
    node->runAction(Sequence::create({ReplacingMoveTo::create(0.4f, Vec2(-100, 0)),
                                      CallFunc::create([&] { secondArrived = true; })}));
    // The moves end at 0.4 s and 0.5 s, and this brings the total to 0.7 s. Overlapping must not
    // cancel the first sequence, or its callback would be lost.
    harness.advance(0.6f, 0.01f);
    EXPECT_TRUE(firstArrived);
    EXPECT_TRUE(secondArrived);
    EXPECT_EQ(node->getPosition(), Vec2(-100, 0));
}

TEST_F(ReplacingMove, ItCountsAsAMoveAndStopsWithTheOtherMoves) {
    Node* node = addNode(Vec2(0, 0));
    node->runAction(ReplacingMoveTo::create(0.4f, Vec2(100, 0)));
    harness.advance(0.1f, 0.01f);
    // Stopping leaves the node where it is, without a jump to the end, and the 0.5 s that follow
    // would have been enough to finish the move.
    node->stopMoveActions();
    const Vec2 stopped = node->getPosition();
    harness.advance(0.5f, 0.01f);
    EXPECT_EQ(node->getPosition(), stopped);
    // Only the clone is run, so it must carry the duration and the end by itself. It starts from
    // the position where the earlier move was stopped.
    Action* copy = ReplacingMoveTo::create(0.2f, Vec2(5, 5))->clone();
    node->runAction(copy);
    harness.advance(0.3f, 0.01f);
    EXPECT_EQ(node->getPosition(), Vec2(5, 5));
}

}  // namespace
