// The HUD window's counter, level and bar, and the flying labels.

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "framework/managers/VQCoinManager.h"
#include "scene/CharWindow.h"
#include "scene/FlyingInfoManager.h"
#include "tests/overlays/OverlaysFixture.h"

using namespace engine;
using overlaytest::OverlaysTest;

namespace {

class CharWindowTest : public OverlaysTest {
protected:
    // Called by the test and not from a SetUp, so a test can set its balance before the window is
    // first created.
    void open() {
        window = CharWindow::getInstance();
        ASSERT_NE(window, nullptr);
        add(window, 3600);
    }
    // The counter's values frame by frame until it settles.
    std::vector<uint32_t> roll(int maxFrames = 200) {
        std::vector<uint32_t> shown;
        for (int i = 0; i < maxFrames; ++i) {
            step();
            shown.push_back(window->getShownCoins());
            // Stops only when the value has repeated and equals the balance, since a single
            // matching frame does not prove that the counter rests. If it never settles, the loop
            // ends after maxFrames and the caller's check on the last value fails.
            if (shown.size() > 2 && shown[shown.size() - 1] == shown[shown.size() - 2] &&
                shown.back() == VQCoinManager::getInstance()->getCoinsAvailable())
                break;
        }
        return shown;
    }
    CharWindow* window = nullptr;
};

struct GapCase {
    // least and most are both inclusive. The numbers are 64-bit because the last gap, 4000000000,
    // does not fit a signed 32-bit one.
    int64_t gap, least, most;
};
// Each pair of rows with equal steps holds both ends of one power of ten: gaps from 1000 to 9999
// move by 500 to 999. Below 10 the step is 1, and from a million upwards it grows no further.
const GapCase kGaps[] = {
    {1, 1, 1},           {9, 1, 1},           {10, 5, 9},           {99, 5, 9},
    {100, 50, 99},       {999, 50, 99},       {1000, 500, 999},     {9999, 500, 999},
    {10000, 5000, 9999}, {99999, 5000, 9999}, {100000, 50000, 99999}, {999999, 50000, 99999},
    {1000000, 500000, 999999}, {4000000000, 500000, 999999},
};

TEST_F(CharWindowTest, StepsFollowTheGapTable) {
    for (const GapCase& c : kGaps) {
        SCOPED_TRACE("gap " + std::to_string(c.gap));
        // Forcing the generator to its lower and then its upper end gives both limits exactly,
        // without sampling.
        Random::setIntSource([](int low, int) { return low; });
        EXPECT_EQ(CharWindow::counterStep(c.gap), c.least);
        Random::setIntSource([](int, int high) { return high; });
        EXPECT_EQ(CharWindow::counterStep(c.gap), c.most);
    }
    Random::clearSources();
    EXPECT_EQ(CharWindow::counterStep(0), 0);
}

TEST_F(CharWindowTest, ABalanceOfZeroShowsAtOnceWithoutABump) {
    open();
    step();
    EXPECT_EQ(window->getCoinLabel()->getString(), "0");
    // The counter starts at 0, so a balance of 0 leaves no gap to roll over and nothing to bump
    // for.
    EXPECT_EQ(window->getCoinIcon()->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(window->getLevelLabel()->getString(), "1");
}

TEST_F(CharWindowTest, TheCounterRollsUpAndDownByItsStepsAndStopsOnTheBalance) {
    setCoins(1234);
    open();
    std::vector<uint32_t> up = roll();
    ASSERT_EQ(up.back(), 1234u);
    uint32_t before = 0;
    for (uint32_t shown : up) {
        // Computed signed, so that a counter running backwards gives a negative step and not a
        // huge one. The first gap is 1234, so the first value lies between 500 and 999.
        const int64_t gap = 1234 - int64_t(before), step = int64_t(shown) - before;
        // The settled value is left out because it appears twice, and its second frame has a step
        // of 0.
        if (shown != 1234) {
            EXPECT_GE(step, gap >= 1000 ? 500 : gap >= 100 ? 50 : gap >= 10 ? 5 : 1);
            EXPECT_LE(shown, 1234u);
        }
        before = shown;
    }
    EXPECT_GE(window->getCoinIcon()->getNumberOfRunningActions(), 1u) << "the icon bumps while it rolls";

    VQCoinManager::getInstance()->spendCoins(1000);
    std::vector<uint32_t> down = roll();
    EXPECT_EQ(down.back(), 234u);
    // On the way down no value may rise again or drop below the new balance of 1234 - 1000 = 234.
    for (size_t i = 1; i < down.size(); ++i) EXPECT_LE(down[i], down[i - 1]);
    for (uint32_t shown : down) EXPECT_GE(shown, 234u);
    EXPECT_EQ(window->getCoinLabel()->getString(), "234");
}

TEST_F(CharWindowTest, TheCoinBumpRunsAtMostOnceInOnePointThreeSeconds) {
    setCoins(5000);
    open();
    step();
    advance(0.5f);
    // A new target in the middle of the roll must not restart the bump that is still running.
    VQCoinManager::getInstance()->addCoins(5000);  // retargets the counter
    advance(0.5f);
    EXPECT_GE(window->getCoinIcon()->getNumberOfRunningActions(), 1u);
    // One bump's length after the first: the icon is back at 1 and may
    // bump again, but it never started a second one in between.
    int started = 0;
    bool wasRunning = true;
    for (int i = 0; i < 60; ++i) {
        step();
        bool running = window->getCoinIcon()->getNumberOfRunningActions() > 0;
        // Counts the changes from still to running. wasRunning begins as true because the check
        // above found the bump under way, so the first one is not counted again.
        started += running && !wasRunning;
        wasRunning = running;
    }
    EXPECT_LE(started, 1);
}

TEST_F(CharWindowTest, ALevelUpShowsTheNewLevelDropsTheBarAndCreepsUpAPercentAFrame) {
    // 500 of the 1000 points of level 1 make 50 percent. The bar starts empty and gains one
    // percent a frame, so it stands at 1, then at 10 nine frames later, and waits at 50.
    setCoinsAndPoints(0, 500);  // level 1, half way
    open();
    step();
    EXPECT_EQ(window->getLevelLabel()->getString(), "1");
    EXPECT_FLOAT_EQ(window->getLevelProgress()->getPercentage(), 1);
    step(9);
    EXPECT_FLOAT_EQ(window->getLevelProgress()->getPercentage(), 10);
    step(60);
    EXPECT_FLOAT_EQ(window->getLevelProgress()->getPercentage(), 50);

    // Coins added also count as points. Level 2 starts at 1000, so 500 of its 2000 make 25
    // percent.
    VQCoinManager::getInstance()->addCoins(1000);  // 1500 points: level 2, 500 of its 2000
    step();
    EXPECT_EQ(window->getLevelLabel()->getString(), "2");
    EXPECT_FLOAT_EQ(window->getLevelProgress()->getPercentage(), 1) << "dropped to 0, then one percent";
    EXPECT_GE(window->getLevelStar()->getNumberOfRunningActions(), 1u);
    // More frames than the 24 still needed, to show that the bar stops at 25.
    step(40);
    EXPECT_FLOAT_EQ(window->getShownPercent(), 25);
}

TEST_F(CharWindowTest, IsSizedByItsFrameAndHandsOutItsPortrait) {
    open();
    EXPECT_FLOAT_EQ(window->getWidth(), 132);
    EXPECT_FLOAT_EQ(window->getHeight(), 100);
    ASSERT_NE(window->getHero(), nullptr);
    EXPECT_EQ(window->getHero()->getParent(), window->getPortraitClip());
    EXPECT_FLOAT_EQ(window->getPortraitClip()->getAlphaThreshold(), 0);
}

// Flying labels.
class FlyingInfoTest : public OverlaysTest {
protected:
    void open() {
        manager = FlyingInfoManager::getInstance();
        ASSERT_NE(manager, nullptr);
        add(manager, 2000);
    }
    FlyingInfoManager* manager = nullptr;
};

TEST_F(FlyingInfoTest, MoneyComesAfterATenthAndTheTipHalfASecondAfterFromTheSamePoint) {
    open();
    Vec2 point(100, 60);
    manager->flyMoney(point, 42);
    manager->flyTip(point, 3);
    // Changed before either label exists: if the manager kept a reference, both would start from
    // the corner.
    point = Vec2(0, 0);  // copied at the call
    advance(0.08f);
    EXPECT_EQ(manager->getInfos().size(), 0u);
    advance(0.05f);
    ASSERT_EQ(manager->getInfos().size(), 1u);
    FlyingInfo* money = manager->getInfos().at(0);
    EXPECT_EQ(money->getInfoLabel()->getString(), "42");
    EXPECT_EQ(money->getInfoLabel()->getColor(), Color3B(255, 255, 0));
    EXPECT_NEAR(money->getPositionX(), 100, 20);
    // 0.48 s after the calls there is still one label, and at 0.53 s there are two.
    advance(0.35f);
    EXPECT_EQ(manager->getInfos().size(), 1u);
    advance(0.05f);
    ASSERT_EQ(manager->getInfos().size(), 2u);
    FlyingInfo* tip = manager->getInfos().at(1);
    EXPECT_EQ(tip->getInfoLabel()->getString(), "x3");
    EXPECT_EQ(tip->getInfoLabel()->getColor(), Color3B(0, 255, 0));
    EXPECT_NEAR(tip->getPositionY(), 60, 5);
    EXPECT_GT(money->getPositionY(), tip->getPositionY() + 30) << "about 2 points a frame";
}

TEST_F(FlyingInfoTest, RisesAboutTwoPointsAFrameWithTheMovesAddingUp) {
    open();
    manager->flyMoney(Vec2(200, 0), 5);
    advance(0.2f);
    ASSERT_EQ(manager->getInfos().size(), 1u);
    FlyingInfo* label = manager->getInfos().at(0);
    const float y0 = label->getPositionY();
    // 60 frames at about 2 points make 120. If one running move overwrote another instead of
    // adding to it, the label would fall short.
    step(60);
    EXPECT_NEAR(label->getPositionY() - y0, 120, 6);
}

TEST_F(FlyingInfoTest, LabelsAboveTheTopGoInOneFrameAndOneAtTheLimitStays) {
    open();
    const float limit = scene()->getContentSize().height + 20;
    for (int i = 0; i < 4; ++i) manager->flyMoney(Vec2(50 + 60 * i, 0), i);
    advance(0.2f);
    ASSERT_EQ(manager->getInfos().size(), 4u);
    // A copy, because the manager's own list shrinks during the step. Afterwards only labels[1]
    // may still be used, since the other three are destroyed.
    std::vector<FlyingInfo*> labels(manager->getInfos().begin(), manager->getInfos().end());
    for (FlyingInfo* label : labels) {  // hold them still
        // Both the update and the actions can move a label, so both are stopped to keep the
        // heights set below.
        label->unscheduleUpdate();
        label->stopAllActions();
    }
    labels[0]->setPositionY(limit + 1);
    // Exactly at the limit is not above it, so this label stays until it is moved a quarter point
    // higher. Labels 2 and 3 are neighbours in the list and must both go in the same frame,
    // without one being passed over.
    labels[1]->setPositionY(limit);
    labels[2]->setPositionY(limit + 5);
    labels[3]->setPositionY(limit + 0.5f);
    // Cleared so that only labels destroyed by the next step are counted.
    Log::clearCaptured();
    step();
    ASSERT_EQ(manager->getInfos().size(), 1u);
    EXPECT_EQ(manager->getInfos().at(0), labels[1]);
    EXPECT_FALSE(labels[1]->shoudBeRemoved());
    int destroyed = 0;
    for (const std::string& line : Log::capturedLines()) destroyed += line == "FI Destructed :(";
    EXPECT_EQ(destroyed, 3);
    labels[1]->setPositionY(limit + 0.25f);
    step();
    EXPECT_EQ(manager->getInfos().size(), 0u);
}

TEST_F(FlyingInfoTest, ASpawnPendingWhenTheSceneEndsNeverHappens) {
    open();
    manager->flyTip(Vec2(10, 10), 2);
    // No time has passed since the call, so the tip is still waiting when its scene is replaced.
    harness->runScene(Scene::create());
    step(40);
    // Asks without creating: getInstance would bring the manager back.
    EXPECT_EQ(FlyingInfoManager::existingInstance(), nullptr);
}

}  // namespace
