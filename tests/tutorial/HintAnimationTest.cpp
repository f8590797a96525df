// The two hint templates as the right hand plays them: where the hand is and
// which picture it shows along the timeline, a touch cutting a hint short,
// and a hint keeping the points it was built with.

#include "engine/actions/Move.h"
#include "scene/FingerPoints.h"
#include "scene/OpenCloseBadge.h"
#include "tests/tutorial/TutorialFixture.h"

using engine::Vec2;

class HintAnimation : public TutorialTest {
protected:
    // Runs frames until `seconds` have passed since the hint started.
    void until(float seconds) {
        harness->advance(seconds - elapsed);
        elapsed = seconds;
    }
    Vec2 rest() const { return tutorial()->getRestPoint(); }
    float elapsed = 0.f;
};

TEST_F(HintAnimation, ATapEndsAtTheRestPointWithTheOpenPicture) {
    OpenCloseBadge* sign = TruckWindow::existingInstance()->getOpenCloseBadge();
    const Vec2 target = FingerPoints::onAnchoredPoint(sign->getSignLayer(), sign->getRimLeft(), Vec2(0.5f, 0.3f));
    tutorial()->animOpenWindow();
    until(0.1f);
    EXPECT_TRUE(handShows(1)) << "the finger shows 0.05 s after the start";
    until(0.25f);
    EXPECT_EQ(hand()->getPosition(), target);
    until(0.45f);
    EXPECT_TRUE(handShows(3)) << "the click presses down inside the wait";
    until(0.75f);
    EXPECT_EQ(hand()->getPosition(), target);
    EXPECT_TRUE(handShows(1));
    until(0.9f);
    EXPECT_NE(hand()->getPosition(), target);

    // The sequence ends with stop(): its short move starts at the rest point.
    until(1.02f);
    EXPECT_EQ(hand()->getPosition(), rest());
    until(1.2f);
    EXPECT_EQ(hand()->getPosition(), rest());
    EXPECT_TRUE(handShows(4));
    EXPECT_EQ(hand()->getHandState(), HAND_OPEN);
    EXPECT_EQ(hand()->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(tutorial()->isBusy());
}

TEST_F(HintAnimation, ADragClosesAtTheSourceAndOpensAtTheDestination) {
    const Vec2 from(50, 60);
    tutorial()->animAICOrderedDragIceCreamToCustomer(from);
    const Vec2 customer(visible().width / 2 - 150, visible().height / 2 + 70);
    until(0.15f);
    EXPECT_EQ(hand()->getPosition(), from);
    EXPECT_TRUE(handShows(4));
    until(0.45f);
    EXPECT_TRUE(handShows(6)) << "closed around the portion";
    EXPECT_EQ(hand()->getPosition(), from);
    until(0.75f);
    EXPECT_EQ(hand()->getPosition(), customer);
    until(0.85f);
    EXPECT_TRUE(handShows(4)) << "opened at the destination";
    until(1.35f);
    EXPECT_EQ(hand()->getPosition(), rest());
    EXPECT_TRUE(handShows(4));
    EXPECT_EQ(hand()->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(tutorial()->isBusy());
}

// A touch 0.6 s into a drag: home within 0.1 s, open, and the rest of the
// hint never runs (its own closing stop() would set the count back at 1.2 s).
TEST_F(HintAnimation, AStopDuringADragSendsTheHandHomeAndCancelsTheRest) {
    tutorial()->run();
    ASSERT_TRUE(tutorial()->isBusy());
    tutorial()->animAICOrderedDragIceCreamToCustomer(Vec2(50, 60));
    until(0.6f);
    Vec2 carried = hand()->getPosition();
    EXPECT_NE(carried, Vec2(50, 60));
    EXPECT_TRUE(handShows(6));
    tutorial()->stop();
    EXPECT_FALSE(tutorial()->isBusy());
    until(0.7f);
    EXPECT_EQ(hand()->getPosition(), rest());
    until(0.8f);
    EXPECT_TRUE(handShows(4));
    EXPECT_EQ(hand()->getNumberOfRunningActions(), 0u);
    until(1.5f);
    EXPECT_EQ(hand()->getPosition(), rest());
    EXPECT_NEAR(tutorial()->getIdleTimer(), 0.9f, 0.02f);
}

// stop() also takes the hand from a move the game scene started.
TEST_F(HintAnimation, StopTakesTheHandFromAnyMove) {
    hand()->setPosition(200, 200);
    hand()->runAction(engine::MoveTo::create(2.f, Vec2(0, 0)));
    tutorial()->stop();
    until(0.15f);
    EXPECT_EQ(hand()->getPosition(), rest());
    EXPECT_EQ(hand()->getNumberOfRunningActions(), 0u);
}

TEST_F(HintAnimation, AHintBuiltWhileAPieceMovesKeepsItsPoint) {
    stockIceCream({{101, 1}, {105, 1}});
    ASSERT_NE(orderIceCream(105), nullptr);
    openSign();
    Cage* cage = ActivityIceCream::existingInstance()->getCage(CAGE_1);
    cage->runAction(engine::MoveBy::create(1.f, Vec2(120, 40)));
    harness->step();
    const Vec2 built = FingerPoints::onPoint(cage, cage->getBadgeFlipped());
    tutorial()->run();
    until(0.15f);
    EXPECT_NE(FingerPoints::onPoint(cage, cage->getBadgeFlipped()), built);
    EXPECT_EQ(hand()->getPosition(), built);
}
