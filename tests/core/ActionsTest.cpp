/*
 * Runs engine actions on nodes of a live scene and checks position, scale, rotation, opacity and
 * callback counts after chosen amounts of time. The fixture builds a new harness and scene for
 * each test, and time moves only when a test calls step or advance, so the expected values can be
 * worked out by hand. The early tests cover end values, sums of moves and drift. The later ones
 * cover what happens inside runAction, how leftover time passes along a sequence, and what
 * callbacks may do to nodes and actions while a step is under way.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/actions/ActionBase.h"
#include "engine/actions/Composition.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Ease.h"
#include "engine/actions/Fade.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Move.h"
#include "engine/actions/Rotate.h"
#include "engine/actions/Scale.h"
#include "engine/base/Log.h"
#include "engine/scene/Layer.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

// At this step an action covering 60 units in one second moves its node 1 unit per step, which is
// the unit the tests of stepping order count in.
constexpr float kDt = 1.f / 60.f;

// The scene is already running when a test body starts. An action given to one of its nodes
// therefore begins inside runAction, without waiting for a step.
struct Actions : ::testing::Test {
    engine::testing::Harness harness;
    Scene* scene = nullptr;
    void SetUp() override {
        scene = Scene::create();
        harness.runScene(scene);
    }
    // The scene keeps the node alive, so the plain pointer returned here is good only until the
    // node is removed from its parent.
    Node* addNode(Vec2 at = Vec2::ZERO) {
        Node* node = Node::create();
        node->setPosition(at);
        scene->addChild(node);
        return node;
    }
};

TEST_F(Actions, EachActionEndsOnItsValue) {
    // Cases hold functions that build an action, not actions, so each one is created just before
    // the node that runs it.
    struct Case {
        const char* what;
        std::function<Action*()> make;
        std::function<void(Node*)> check;
    };
    // Expected values follow from the start state set in the loop below: scale by 3 gives 0.5 * 3
    // = 1.5, rotate by -400 gives 10 - 400 = -390 with no wrapping, and the eased move gives (5,
    // 5) + (10, 20) = (15, 25). Fading to 296 leaves 40, since 296 - 256 = 40. Targets given
    // outright are compared exactly, relative results mostly with a float tolerance.
    const Case cases[] = {
        {"move to", [] { return MoveTo::create(0.3f, Vec2(-17.3f, 41.9f)); },
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(-17.3f, 41.9f)); }},
        {"scale to", [] { return ScaleTo::create(0.3f, 1.7f, -0.4f); },
         [](Node* n) { EXPECT_EQ(n->getScaleX(), 1.7f); EXPECT_EQ(n->getScaleY(), -0.4f); }},
        {"scale by", [] { return ScaleBy::create(0.3f, 3.f); },
         [](Node* n) { EXPECT_FLOAT_EQ(n->getScaleX(), 1.5f); EXPECT_FLOAT_EQ(n->getScaleY(), 1.5f); }},
        {"rotate to", [] { return RotateTo::create(0.3f, 270.f); },
         [](Node* n) { EXPECT_EQ(n->getRotation(), 270.f); }},
        {"rotate by", [] { return RotateBy::create(0.3f, -400.f); },
         [](Node* n) { EXPECT_FLOAT_EQ(n->getRotation(), -390.f); }},
        {"fade to", [] { return FadeTo::create(0.3f, 125); }, [](Node* n) { EXPECT_EQ(n->getOpacity(), 125); }},
        {"fade to keeps low bits", [] { return FadeTo::create(0.3f, 256 + 40); },
         [](Node* n) { EXPECT_EQ(n->getOpacity(), 40); }},
        {"fade out", [] { return FadeOut::create(0.3f); }, [](Node* n) { EXPECT_EQ(n->getOpacity(), 0); }},
        {"fade in", [] { return FadeIn::create(0.3f); }, [](Node* n) { EXPECT_EQ(n->getOpacity(), 255); }},
        {"hide", [] { return Hide::create(); }, [](Node* n) { EXPECT_FALSE(n->isVisible()); }},
        {"back-out move", [] { return EaseBackOut::create(MoveBy::create(0.3f, Vec2(10, 20))); },
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(15, 25)); }},
        {"back-in scale", [] { return EaseBackIn::create(ScaleTo::create(0.3f, 0.5f)); },
         [](Node* n) { EXPECT_EQ(n->getScaleX(), 0.5f); }},
        {"back-out fade", [] { return EaseBackOut::create(FadeTo::create(0.3f, 200)); },
         [](Node* n) { EXPECT_EQ(n->getOpacity(), 200); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new node per case keeps one action's result from becoming the next one's start.
        Node* node = addNode(Vec2(5, 5));
        node->setScale(0.5f);
        node->setRotation(10.f);
        node->setOpacity(60);
        node->runAction(c.make());
        // Half a second outlasts the 0.3 s actions, so the check sees the end value and the action
        // must have removed itself.
        harness.advance(0.5f);
        c.check(node);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(Actions, StackedMovesTravelByTheirSum) {
    Node* node = addNode(Vec2(100, 100));
    node->runAction(MoveBy::create(1.f, Vec2(30, 0)));
    node->runAction(MoveBy::create(0.5f, Vec2(0, -20)));
    node->runAction(MoveTo::create(0.25f, Vec2(110, 100)));  // its own +10 in x
    harness.advance(0.5f);
    // After 0.5 s the first move is half done (+15), the MoveTo has finished its +10 and the
    // second move its -20, giving (125, 80).
    EXPECT_NEAR(node->getPositionX(), 100 + 15 + 10, 1e-3f);
    EXPECT_NEAR(node->getPositionY(), 80, 1e-3f);
    harness.advance(0.6f);
    // The end is 100 + 30 + 10 = 140. A MoveTo does not pin the node to its target while another
    // move is running.
    EXPECT_NEAR(node->getPositionX(), 140, 1e-3f);
    EXPECT_NEAR(node->getPositionY(), 80, 1e-3f);
}

TEST_F(Actions, OutsideWritesAreCarriedByARunningMove) {
    Node* node = addNode(Vec2(0, 0));
    node->runAction(MoveBy::create(1.f, Vec2(100, 0)));
    harness.advance(0.5f);
    // The move has to add its progress to wherever the node is now. If it wrote start plus
    // progress instead, y would fall back to 0 on the next step.
    node->setPosition(node->getPosition() + Vec2(0, 40));
    harness.advance(0.6f);
    EXPECT_NEAR(node->getPositionX(), 100, 1e-3f);
    EXPECT_NEAR(node->getPositionY(), 40, 1e-3f);
}

TEST_F(Actions, ARepeatedBobNeverDrifts) {
    // 0.5 s rounds at dt = 1/64 end exactly on frames: back home every round.
    Node* node = addNode(Vec2(213.37f, 97.11f));
    node->runAction(RepeatForever::create(
        Sequence::create({MoveBy::create(0.25f, Vec2(0, 3.3f)), MoveBy::create(0.25f, Vec2(0, -3.3f))})));
    // Both 1/64 and 0.25 are exact in binary, so each half of the bob takes 16 steps with no time
    // left over. Near 97 neighbouring floats lie about 7.6e-6 apart, so a slip of one such gap per
    // round would reach 7.6e-3 after 1,000 rounds and break the 1e-3 limit.
    for (int i = 0; i < 1000; ++i) harness.step(32, 1.f / 64.f);
    EXPECT_NEAR(node->getPositionY(), 97.11f, 1e-3f);
    EXPECT_NEAR(node->getPositionX(), 213.37f, 1e-3f);
}

TEST_F(Actions, TwoBobsOnOneNodeStayInTheirBand) {
    Node* node = addNode(Vec2(100, 50));
    node->runAction(RepeatForever::create(
        Sequence::create({MoveBy::create(0.1f, Vec2(0, 3.3f)), MoveBy::create(0.1f, Vec2(0, -3.3f))})));
    node->runAction(RepeatForever::create(
        Sequence::create({MoveBy::create(0.15f, Vec2(1.7f, 0)), MoveBy::create(0.15f, Vec2(-1.7f, 0))})));
    // The limits start inside out, so the first sampled position replaces both.
    Vec2 low(1e9f, 1e9f), high(-1e9f, -1e9f);
    for (int i = 0; i < 1000 * 12; ++i) {  // 1,000 rounds of the 0.2 s bob
        harness.step(1, kDt);
        const Vec2 p = node->getPosition();
        low = Vec2(std::min(low.x, p.x), std::min(low.y, p.y));
        high = Vec2(std::max(high.x, p.x), std::max(high.y, p.y));
    }
    // The bobs use separate axes and different periods, 0.2 s and 0.3 s. Together they must stay
    // in the box from (100, 50) to (101.7, 53.3) at every sampled frame, not just at the ends of
    // rounds.
    EXPECT_GE(low.x, 100 - 1e-3f);
    EXPECT_LE(high.x, 101.7f + 1e-3f);
    EXPECT_GE(low.y, 50 - 1e-3f);
    EXPECT_LE(high.y, 53.3f + 1e-3f);
}

TEST_F(Actions, StartingAppliesTimeZeroAtOnce) {
    Node* node = addNode();
    std::vector<std::string> calls;
    node->setVisible(false);
    // The callback and Show take no time and stand before the delay, so both take effect before
    // runAction returns. The last callback has to wait for the delay.
    node->runAction(Sequence::create({CallFunc::create([&] { calls.push_back("first"); }), Show::create(),
                                      DelayTime::create(0.1f), CallFunc::create([&] { calls.push_back("last"); })}));
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
    EXPECT_TRUE(node->isVisible());
    harness.step(1, 0.05f);
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
    // 0.05 + 0.06 = 0.11 s passes the 0.1 s delay, so this step runs the last callback and ends
    // the sequence.
    harness.step(1, 0.06f);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "last"}));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(Actions, NothingButTimeZeroCompletesInsideRunAction) {
    Node* node = addNode();
    int calls = 0;
    // A delay of zero length still counts as an action with a duration. It holds back what follows
    // it until the first step, unlike a leading callback, which runs at once.
    node->runAction(
        Sequence::create({DelayTime::create(0.f), CallFunc::create([&] { ++calls; }), MoveBy::create(0.f, Vec2(5, 0))}));
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(node->getPosition(), Vec2::ZERO);
    // One step of any length is enough for the three zero-length parts to finish in order.
    harness.step();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node->getPosition(), Vec2(5, 0));
}

TEST_F(Actions, NestedSequencesKeepTimeAndTimeZero) {
    Node* node = addNode();
    std::vector<int> calls;
    auto call = [&](int id) { return CallFunc::create([&calls, id] { calls.push_back(id); }); };
    // Calls 1, 2 and 3 come before any delay, so they run inside runAction even though two of them
    // sit in an inner sequence.
    node->runAction(Sequence::create({Sequence::create({call(1), call(2)}), call(3), DelayTime::create(0.1f),
                                      Sequence::create({call(4)}), MoveBy::create(0.1f, Vec2(10, 0))}));
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 3}));
    // Of the 0.15 s, 0.1 goes to the delay and call 4 takes none. The 0.05 left is half of the
    // move, so x is 5.
    harness.step(1, 0.15f);
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_NEAR(node->getPositionX(), 5, 1e-4f);
}

TEST_F(Actions, TimeLeftOverByOneStepRunsTheNext) {
    Node* node = addNode();
    int calls = 0;
    node->runAction(Sequence::create({MoveBy::create(0.1f, Vec2(10, 0)), CallFunc::create([&] { ++calls; }),
                                      MoveBy::create(0.2f, Vec2(0, 10))}));
    // The first move uses 0.1 s of this step and the remaining 0.1 s is half of the second move,
    // so y is 5. Dropping the remainder would make sequences lag by up to a step per part.
    harness.step(1, 0.2f);
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(node->getPositionX(), 10, 1e-4f);
    EXPECT_NEAR(node->getPositionY(), 5, 1e-4f);
}

TEST_F(Actions, ACallbackMayStopItsNodeAndStartAnew) {
    Node* node = addNode();
    Node* other = addNode();
    other->runAction(MoveBy::create(1.f, Vec2(10, 0)));
    int rearmed = 0;
    // A named std::function lets the callback call arm again by reference. It must outlive the
    // actions that hold the callback, which it does here as a local of the test.
    std::function<void()> arm = [&] {
        node->runAction(Sequence::create({MoveBy::create(0.1f, Vec2(1, 0)), CallFunc::create([&] {
                                              // This stops the very sequence whose callback is
                                              // running. The 1,000 unit move behind it must then
                                              // never start, while the sequence added by arm
                                              // afterwards must survive.
                                              node->stopAllActions();
                                              ++rearmed;
                                              if (rearmed < 3) arm();
                                          }),
                                          MoveBy::create(5.f, Vec2(1000, 0))}));
    };
    arm();
    harness.advance(1.f);
    // Three rounds add 1 unit each. The third does not arm again, so the node ends at x = 3 with
    // no actions.
    EXPECT_EQ(rearmed, 3);
    EXPECT_NEAR(node->getPositionX(), 3, 1e-4f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    // Stopping a node's actions left its neighbour alone.
    EXPECT_NEAR(other->getPositionX(), 10, 1e-4f);
}

TEST_F(Actions, LeadingCallbackMayStopEverythingInsideRunAction) {
    Node* node = addNode();
    // The stop arrives while runAction is still starting the sequence, so the sequence must not be
    // kept or go on to its move once the callback returns.
    node->runAction(Sequence::create(
        {CallFunc::create([&] { node->stopAllActions(); }), MoveBy::create(0.1f, Vec2(50, 0))}));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    harness.step(10);
    EXPECT_EQ(node->getPosition(), Vec2::ZERO);
}

TEST_F(Actions, StopMoveActionsSparesTheRest) {
    Node* node = addNode();
    node->runAction(Sequence::create({DelayTime::create(0.1f), MoveBy::create(0.1f, Vec2(9, 0))}));
    node->runAction(RepeatForever::create(EaseBackOut::create(MoveBy::create(0.1f, Vec2(0, 1)))));
    node->runAction(FadeOut::create(0.2f));
    // Moves are found inside wrappers too: one behind a delay in a sequence, one inside an ease
    // inside a repeat. Each outer action is dropped whole, leaving only the fade.
    node->stopMoveActions();
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    harness.advance(0.3f);
    EXPECT_EQ(node->getPosition(), Vec2::ZERO);
    EXPECT_EQ(node->getOpacity(), 0);
}

TEST_F(Actions, ActionsWaitForTheirNodeToEnter) {
    Node* node = Node::create();
    node->retain();  // kept outside the tree across frames
    int calls = 0;
    node->runAction(Sequence::create({CallFunc::create([&] { ++calls; }), MoveBy::create(0.5f, Vec2(10, 0))}));
    // Off stage, even the leading callback, which takes no time, is held back, and stepping the
    // scene does not reach the node.
    harness.step(60);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(node->getPosition(), Vec2::ZERO);
    // The move takes its start when the node enters, so half of it leads from 100 to 105.
    node->setPosition(100, 0);
    scene->addChild(node);
    // The scene now holds the node, so the test can give up its own reference. Entering ran the
    // callback with no step in between.
    node->release();
    EXPECT_EQ(calls, 1);
    harness.advance(0.25f);
    EXPECT_NEAR(node->getPositionX(), 105, 1e-3f);
    // Leaving without clean-up pauses; coming back resumes where it was.
    node->retain();
    // The node is retained first because the scene's reference goes away here. Passing false keeps
    // the half-finished sequence instead of stopping it.
    node->removeFromParentAndCleanup(false);
    harness.step(60);
    EXPECT_NEAR(node->getPositionX(), 105, 1e-3f);
    scene->addChild(node);
    node->release();
    // 0.25 s of the move is left, so 0.3 s completes it at 110. The callback count stays at 1
    // because the sequence resumes and does not start over.
    harness.advance(0.3f);
    EXPECT_NEAR(node->getPositionX(), 110, 1e-3f);
    EXPECT_EQ(calls, 1);
}

TEST_F(Actions, HiddenNodesRunTheirActions) {
    Node* node = addNode();
    // Hiding a node affects drawing only; its actions keep time as usual.
    node->setVisible(false);
    node->runAction(MoveBy::create(0.1f, Vec2(4, 0)));
    harness.advance(0.2f);
    EXPECT_EQ(node->getPosition(), Vec2(4, 0));
}

TEST_F(Actions, RemovingANodeStopsItsPendingCallbacks) {
    Node* victim = addNode();
    Node* killer = addNode();
    bool victimCalled = false;
    victim->runAction(
        Sequence::create({DelayTime::create(0.1f), CallFunc::create([&] { victimCalled = true; victim->setPosition(1, 1); })}));
    // Runs first this frame and frees the victim before its callback is due.
    killer->runAction(Sequence::create({DelayTime::create(0.05f), CallFunc::create([&] { victim->removeFromParent(); })}));
    // The removal falls due at 0.05 s and the victim's callback at 0.1 s, so running on to 0.5 s
    // would expose a callback that outlived its node. Only the killer remains in the scene.
    harness.advance(0.5f);
    EXPECT_FALSE(victimCalled);
    EXPECT_EQ(scene->getChildrenCount(), 1u);
}

TEST_F(Actions, ANodeMayRemoveItselfFromItsOwnCallback) {
    Node* node = addNode();
    // The node leaves the scene while its own sequence is in the middle of a step, so the stepping
    // code cannot count on the node once the callback returns.
    node->runAction(Sequence::create({DelayTime::create(0.05f), CallFunc::create([node] { node->removeFromParent(); }),
                                      CallFunc::create([node] { node->setPosition(5, 5); })}));
    harness.advance(0.2f);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(Actions, ActionsStartedDuringTheStepRunFromTheirNodesTurn) {
    // Nodes step in the order they got their first action: one later in
    // that order steps a new action in the same frame, the caller itself and
    // one earlier from the next frame, and so do nodes new to actions, even
    // when so many arrive that the manager's array of nodes moves.
    auto idle = [] { return RepeatForever::create(DelayTime::create(1.f)); };
    auto move = [] { return MoveBy::create(1.f, Vec2(60, 0)); };
    Node* early = addNode();
    early->runAction(idle());
    Node* caller = addNode();
    Node* late = addNode();
    std::vector<Node*> fresh;
    // The 0.01 s delay is shorter than one step of about 0.0167 s, so the callback fires during
    // the first step.
    caller->runAction(Sequence::create({DelayTime::create(0.01f), CallFunc::create([&] {
                                            early->runAction(move());
                                            late->runAction(move());
                                            for (int i = 0; i < 200; ++i) {
                                                fresh.push_back(addNode());
                                                fresh.back()->runAction(move());
                                            }
                                            caller->runAction(move());
                                        }),
                                        MoveBy::create(1.f, Vec2(0, 60))}));
    // This has to come after the caller's runAction: a node's first action fixes its turn, and the
    // order needed is early, caller, late.
    late->runAction(idle());
    harness.step(1, kDt);
    // Stops the test here if the callback did not run, since front and back below need a filled
    // vector.
    ASSERT_EQ(fresh.size(), 200u);
    EXPECT_NEAR(late->getPositionX(), 1, 1e-3f);
    EXPECT_NEAR(early->getPositionX(), 0, 1e-3f);
    EXPECT_NEAR(caller->getPositionX(), 0, 1e-3f);
    EXPECT_NEAR(fresh.back()->getPositionX(), 0, 1e-3f);
    // The caller's own sequence went on past its call in the same step.
    EXPECT_NEAR(caller->getPositionY(), 60 * (kDt - 0.01f), 1e-3f);
    // In the second step every new move advances: late reaches 2, and the nodes that had to wait a
    // frame reach 1. Before it, the caller's y was 60 * (0.0167 - 0.01) = 0.4, from the time its
    // delay left over.
    harness.step(1, kDt);
    EXPECT_NEAR(late->getPositionX(), 2, 1e-3f);
    EXPECT_NEAR(early->getPositionX(), 1, 1e-3f);
    EXPECT_NEAR(caller->getPositionX(), 1, 1e-3f);
    EXPECT_NEAR(fresh.front()->getPositionX(), 1, 1e-3f);
    EXPECT_NEAR(fresh.back()->getPositionX(), 1, 1e-3f);
}

TEST_F(Actions, NodesFindTheirActionsAfterOthersFinished) {
    // Finished nodes leave the manager's array and the rest close up: every
    // lookup must still reach the node's own actions.
    std::vector<Node*> done, kept;
    // Finished and lasting nodes alternate, so removing nodes 0, 2 and 4 shifts each of the others
    // to a new place in the array.
    for (int i = 0; i < 6; ++i) {
        Node* node = addNode();
        if (i % 2 == 0) {
            node->runAction(MoveBy::create(0.01f, Vec2(1, 0)));
            done.push_back(node);
        } else {
            node->runAction(RepeatForever::create(MoveBy::create(1.f, Vec2(0, 60))));
            node->runAction(FadeOut::create(1.f));
            kept.push_back(node);
        }
    }
    harness.step(2, kDt);
    for (Node* node : done) EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    for (Node* node : kept) EXPECT_EQ(node->getNumberOfRunningActions(), 2u);

    // From here the three kept nodes differ: the first has both actions, the second only its fade,
    // the third none. A lookup that reached the wrong node would show up in the counts or
    // positions below.
    kept[1]->stopMoveActions();
    EXPECT_EQ(kept[1]->getNumberOfRunningActions(), 1u);
    kept[2]->stopAllActions();
    EXPECT_EQ(kept[2]->getNumberOfRunningActions(), 0u);
    // Off stage without clean-up pauses; back on stage resumes.
    kept[0]->retain();
    kept[0]->removeFromParentAndCleanup(false);
    const float y0 = kept[0]->getPositionY();
    harness.step(3, kDt);
    EXPECT_EQ(kept[0]->getPositionY(), y0);
    scene->addChild(kept[0]);
    kept[0]->release();
    harness.step(1, kDt);
    // The three steps off stage added nothing and this one adds 60 / 60 = 1. The other two stay at
    // y = 2, where their moves were stopped after two steps.
    EXPECT_NEAR(kept[0]->getPositionY(), y0 + 1, 1e-3f);
    EXPECT_EQ(kept[0]->getNumberOfRunningActions(), 2u);
    EXPECT_EQ(kept[1]->getNumberOfRunningActions(), 1u);
    EXPECT_NEAR(kept[1]->getPositionY(), 2, 1e-3f);
    EXPECT_NEAR(kept[2]->getPositionY(), 2, 1e-3f);
    // A node whose actions all ended runs new ones as any other.
    done[0]->runAction(MoveBy::create(1.f, Vec2(0, 60)));
    harness.step(1, kDt);
    EXPECT_NEAR(done[0]->getPositionY(), 1, 1e-3f);
    EXPECT_EQ(done[0]->getNumberOfRunningActions(), 1u);
}

TEST_F(Actions, BackEasesOvershootBetweenExactEnds) {
    Node* node = addNode();
    node->runAction(EaseBackOut::create(MoveBy::create(1.f, Vec2(100, 0))));
    float highest = 0;
    // The loop runs on past the move's 1 s so that the exact end can be checked after the
    // overshoot has been sampled.
    for (int i = 0; i < 70; ++i) {
        harness.step();
        highest = std::max(highest, node->getPositionX());
    }
    EXPECT_GT(highest, 105.f);
    EXPECT_EQ(node->getPositionX(), 100.f);

    Node* other = addNode();
    other->runAction(EaseBackIn::create(MoveBy::create(1.f, Vec2(100, 0))));
    // Easing in swings the other way, below the start before it heads for the target, so here the
    // lowest x is tracked.
    float lowest = 0;
    for (int i = 0; i < 70; ++i) {
        harness.step();
        lowest = std::min(lowest, other->getPositionX());
    }
    EXPECT_LT(lowest, -5.f);
    EXPECT_EQ(other->getPositionX(), 100.f);
}

TEST_F(Actions, EaseAroundASequenceRunsItsTrailingCall) {
    Node* node = addNode();
    int calls = 0;
    // The eased fraction rises above 1 and comes back before the time is up. The call at the
    // sequence's end must still be made, and made once.
    node->runAction(EaseBackOut::create(
        Sequence::create({MoveBy::create(0.2f, Vec2(10, 0)), CallFunc::create([&] { ++calls; })})));
    harness.advance(0.4f);
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(node->getPositionX(), 10, 1e-3f);
}

TEST_F(Actions, RunningOneActionOnTwoNodesIsRefused) {
    Node* a = addNode();
    Node* b = addNode();
    Action* move = MoveBy::create(0.1f, Vec2(1, 0));
    a->runAction(move);
    // An action carries the state of one run, so the manager logs the second request and leaves b
    // without it; a's run goes on unharmed.
    b->runAction(move);
    EXPECT_TRUE(Log::captured("ActionManager: refused an action that is already running"));
    EXPECT_EQ(b->getNumberOfRunningActions(), 0u);
    // A clone is an action of its own that is not running yet, so b may take it.
    b->runAction(move->clone());
    harness.advance(0.2f);
    EXPECT_EQ(a->getPosition(), Vec2(1, 0));
    EXPECT_EQ(b->getPosition(), Vec2(1, 0));
}

TEST_F(Actions, RotateToTakesTheShortWay) {
    Node* node = addNode();
    node->setRotation(350);
    // From 350 to 10 the short way is +20, not -340, so halfway reads about 360. At the end the
    // rotation is the 10 that was asked for, not 370.
    node->runAction(RotateTo::create(1.f, 10));
    harness.advance(0.5f);
    EXPECT_NEAR(node->getRotation(), 360, 0.5f);
    harness.advance(0.6f);
    EXPECT_EQ(node->getRotation(), 10.f);
}

}  // namespace
