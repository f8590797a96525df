// The hint engine's idle timer and life: when a run comes, what sets the
// count back, how long a run that shows nothing stays silent, and the
// engine made without a counter or a window.

#include <algorithm>

#include "engine/base/Log.h"
#include "tests/support/GameSheet.h"
#include "tests/tutorial/TutorialFixture.h"

namespace {

size_t runsLogged() {
    const auto& lines = engine::Log::capturedLines();
    return size_t(std::count(lines.begin(), lines.end(), "TUTORIAL RUN!"));
}

}  // namespace

class HintTimer : public TutorialTest {
protected:
    void SetUp() override {
        TutorialTest::SetUp();
        // Ice cream in stock: every run shows the open-window tap.
        stockIceCream({{101, 5}});
        tutorial()->reset();
        engine::Log::startCapture();
        engine::Log::clearCaptured();
    }
    void TearDown() override {
        engine::Log::stopCapture();
        TutorialTest::TearDown();
    }
};

TEST_F(HintTimer, FirstRunOnTheFrameThatReachesFiveSeconds) {
    harness->step(299);
    EXPECT_FALSE(tutorial()->isBusy());
    EXPECT_EQ(runsLogged(), 0u);
    EXPECT_EQ(hand()->getNumberOfRunningActions(), 0u);
    harness->step();
    EXPECT_EQ(runsLogged(), 1u);
    EXPECT_TRUE(tutorial()->isBusy());
    EXPECT_EQ(tutorial()->getIdleTimer(), 0.f);
    EXPECT_GT(hand()->getNumberOfRunningActions(), 0u);
}

TEST_F(HintTimer, StopAndResetSetTheCountBack) {
    for (bool touchBegan : {true, false}) {
        SCOPED_TRACE(touchBegan ? "stop" : "reset");
        harness->advance(4.f);
        if (touchBegan) tutorial()->stop();
        else tutorial()->reset();
        EXPECT_EQ(tutorial()->getIdleTimer(), 0.f);
        harness->step(299);
        EXPECT_EQ(runsLogged(), 0u);
        harness->step();
        EXPECT_EQ(runsLogged(), 1u);
        tutorial()->stop();
        engine::Log::clearCaptured();
    }
}

// A tap hint lasts 1.0 s, then the count starts again from 0.
TEST_F(HintTimer, HintsComeFiveSecondsAfterThePreviousOneEnded) {
    harness->step(300);
    ASSERT_EQ(runsLogged(), 1u);
    int frames = 0;
    while (runsLogged() == 1 && frames < 1000) {
        harness->step();
        ++frames;
    }
    EXPECT_NEAR(frames, 360, 2);
}

TEST_F(HintTimer, ARunWithoutAHintStaysSilentUntilTheNextTouch) {
    // No cage holds the ordered kind.
    ASSERT_NE(orderIceCream(101), nullptr);
    openSign();
    ActivityIceCream* station = ActivityIceCream::existingInstance();
    while (station->getCage(CAGE_0)->isFilled()) {
        station->getCage(CAGE_0)->getProduct();
        station->useIceCream(station->getCage(CAGE_0));
    }
    harness->advance(5.f);
    ASSERT_EQ(runsLogged(), 1u);
    harness->advance(20.f);
    EXPECT_EQ(runsLogged(), 1u);
    EXPECT_TRUE(tutorial()->isBusy());
    EXPECT_EQ(hand()->getNumberOfRunningActions(), 0u);

    tutorial()->stop();
    harness->advance(5.f);
    EXPECT_EQ(runsLogged(), 2u);
}

using HintEngineLife = TutorialTest;

TEST_F(HintEngineLife, OneEnginePerSceneTakingItsHandAndRestPoint) {
    EXPECT_EQ(TutorialManager::getInstance(), tutorial());
    EXPECT_EQ(tutorial()->getHand(), Hand::existingInstance(false));
    EXPECT_EQ(tutorial()->getRestPoint(), engine::Vec2(visible().width + 100, 100));
    EXPECT_EQ(tutorial()->getInterval(), 5.f);
    EXPECT_EQ(tutorial()->getCurrentActivity(), ActivityIceCream::existingInstance());
    EXPECT_TRUE(tutorial()->isUpdateScheduled());

    // Leaving the game scene takes the engine with it; the next one is fresh.
    TearDown();
    SetUp();
    EXPECT_NE(tutorial(), nullptr);
    EXPECT_EQ(tutorial()->getHand(), Hand::existingInstance(false));
    harness->runScene(engine::Scene::create());
    harness->step();
    EXPECT_EQ(TutorialManager::existingInstance(), nullptr);
}

// Made before the counter and the window: it starts, reads no station, and
// its runs show nothing; no counter, window or station is made for it.
TEST(HintEngineAlone, WithoutCounterOrWindow) {
    engine::testing::Harness harness;
    ASSERT_TRUE(testframes::loadGameSheet());
    engine::Scene* scene = engine::Scene::create();
    harness.runScene(scene);
    Hand* right = Hand::getInstanceRight();
    ASSERT_NE(right, nullptr);
    scene->addChild(right, 3500);
    TutorialManager* hints = TutorialManager::getInstance();
    ASSERT_NE(hints, nullptr);
    scene->addChild(hints, 1);
    EXPECT_EQ(hints->getCurrentActivity(), nullptr);
    harness.advance(5.1f);
    EXPECT_TRUE(hints->isBusy());
    EXPECT_EQ(right->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(Table::existingInstance(), nullptr);
    EXPECT_EQ(TruckWindow::existingInstance(), nullptr);
    EXPECT_EQ(ActivityIceCream::existingInstance(), nullptr);
}

// The counter without the window: an order placed reads as not active.
TEST_F(HintEngineLife, AMissingSignReadsClosed) {
    stockIceCream({{105, 2}});
    ASSERT_NE(orderIceCream(105), nullptr);
    TruckWindow::existingInstance()->removeFromParent();
    harness->step();
    ASSERT_EQ(TruckWindow::existingInstance(), nullptr);
    engine::Log::startCapture();
    engine::Log::clearCaptured();
    SeenHint seen = runAndWatch();
    engine::Log::stopCapture();
    EXPECT_EQ(seen, tapAt(engine::Vec2(visible().width / 2 - 130, visible().height / 2 + 110)));
    EXPECT_TRUE(engine::Log::captured("TUTORIAL NO ORDERS"));
}
