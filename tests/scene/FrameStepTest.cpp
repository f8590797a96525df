// The game scene's per-frame step, one behaviour a test: what it copies,
// offers, celebrates and reconciles every frame.

#include <vector>

#include "engine/base/Random.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/store/Settings.h"
#include "framework/managers/AchievementsManager.h"
#include "framework/managers/LeaderboardsManager.h"
#include "framework/managers/VQLevelManager.h"
#include "people/hero/Hero.h"
#include "platform/services/GameServices.h"
#include "scene/CharWindow.h"
#include "scene/ExtraMoneyManager.h"
#include "stations/icecream/ActivityIceCream.h"
#include "tests/scene/GameSceneFixture.h"

namespace {

using platform::GameServices;

// Level points at the start of a level: 1000 x L x (L - 1) / 2.
uint32_t pointsForLevel(int level) { return uint32_t(1000 * level * (level - 1) / 2); }

// Call this before play(): the tests rely on the scene picking stored values up at set-up, so a
// value written later would miss it.
void storeInt(const char* key, int value) { engine::Settings::getInstance().setIntegerForKey(key, value); }

// Counts the draws of the cheque's gift roll.
class GiftRolls {
public:
    // Replaces the engine-wide source of whole numbers. Each draw then returns its lower bound, so
    // outcomes are fixed, and only draws over exactly 0 to 99 are counted. The lambda keeps this
    // object's address, so the object must stay where it was built.
    GiftRolls() {
        engine::Random::setIntSource([this](int low, int high) {
            if (low == 0 && high == 99) ++rolls;
            return low;
        });
    }
    // The installed source points at this object, so it has to go before the object does, or a
    // later draw would write to a dead counter.
    ~GiftRolls() { engine::Random::clearSources(); }
    int rolls = 0;
};

class FrameStepTest : public GameSceneTest {
protected:
    Hero* hero() const { return CharWindow::existingInstance() ? CharWindow::existingInstance()->getHero() : nullptr; }
    // False when there is no window or no hero, so the expectation fails instead of following a
    // null pointer.
    bool mouthShows(const std::string& frame) const {
        return hero() && hero()->getHeroMouth()->getMouthSprite()->getSpriteFrame() ==
                             engine::SpriteFrameCache::getInstance().getSpriteFrameByName(frame);
    }
    // Every station's pieces emptied: nothing can be ordered.
    static void emptyIceCream() {
        // Touches the ice cream station alone. Missing and locked cages are skipped, and each
        // other cage is used until it no longer counts as filled. It needs a running scene, as the
        // station is not checked for null.
        ActivityIceCream* station = ActivityIceCream::existingInstance();
        for (int k = 0; k < 10; ++k)
            if (Cage* cage = station->getCage(CAGE_NAME(k)); cage && !cage->isLocked())
                while (cage->isFilled()) station->useIceCream(cage);
    }
    // Keeps the order in which the calls were made and returns copies, so the result does not
    // change when later frames record more.
    std::vector<GameServices::Call> callsOf(const std::string& what) const {
        std::vector<GameServices::Call> out;
        for (const auto& call : GameServices::calls())
            if (call.what == what) out.push_back(call);
        return out;
    }
};

TEST_F(FrameStepTest, ContainerCountersAreCopiedFirstEveryFrame) {
    storeInt("ActivityIceCream_CurrentContainers", 3);
    ASSERT_NE(play(), nullptr);
    EXPECT_EQ(Product::_A_ICECREAM_CONTAINERS, 3);
    EXPECT_EQ(Product::_A_SCOOPS_CONTAINERS, 1);
    ActivityIceCream::existingInstance()->unlockCage(ActivityIceCream::existingInstance()->getCage(CAGE_3));
    // Spoils the copy on purpose: the 4 expected below, three stored containers plus the cage just
    // unlocked, can then only come from the next frame's step.
    Product::_A_ICECREAM_CONTAINERS = 0;
    step();
    EXPECT_EQ(Product::_A_ICECREAM_CONTAINERS, 4);
}

TEST_F(FrameStepTest, TheChequeIsOfferedToABrokePlayerWithNothingToSell) {
    struct Case {
        const char* what;
        int coins;
        bool stock;
        bool shownBefore;
        // Expected gift draws, which also tell whether the step brings the cheque out: 1 for an
        // offer, 0 for none.
        int rolls;
    };
    // The limit lies between 9 and 10 coins. The other rows keep 9 coins and change one condition
    // each, and 0 coins checks the bottom end.
    const Case cases[] = {
        {"9 coins, nothing to sell", 9, false, false, 1},
        {"10 coins, nothing to sell", 10, false, false, 0},
        {"9 coins, ice cream in stock", 9, true, false, 0},
        {"9 coins, cheque already out", 9, false, true, 0},
        {"0 coins, nothing to sell", 0, false, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startHarness(engine::Size(852, 640));
        storeInt("VQCoinManager_Coins", c.coins);
        ASSERT_NE(play(), nullptr);
        ExtraMoneyManager* cheque = ExtraMoneyManager::existingInstance();
        ASSERT_NE(cheque, nullptr);
        ActivityIceCream* station = ActivityIceCream::existingInstance();
        emptyIceCream();
        if (c.stock) station->fillCage(station->getCage(CAGE_0), ICECREAM_1, 10);
        if (c.shownBefore) cheque->checkShow();
        // A cheque may have come out while play() ran, so the remaining cases are put back to a
        // hidden one.
        if (!c.shownBefore) cheque->checkHide();
        // Built after the set-up, so draws made by play() or checkShow() are not counted. It is
        // destroyed at the end of each pass, which restores the normal source.
        GiftRolls gifts;
        step();
        EXPECT_EQ(gifts.rolls, c.rolls);
        EXPECT_EQ(cheque->isShown(), c.rolls > 0 || c.shownBefore);
        // Once out, it is not offered again.
        step(3);
        EXPECT_EQ(gifts.rolls, c.rolls);
    }
}

TEST_F(FrameStepTest, ALevelUpIsCelebratedOnceWithTheLevelReached) {
    struct Case {
        const char* what;
        int from, to;
        std::vector<ACHIEVEMENTS_NAME> reported;
    };
    // Each row crosses a point where one more achievement stops being reported: three at level 3,
    // two at level 6, one at level 21, none at level 51.
    const Case cases[] = {
        {"two levels in one frame", 1, 3, {JUSTSTARTED, BUSINESSOWNER, ENTREPRENEUR}},
        {"level 6", 5, 6, {BUSINESSOWNER, ENTREPRENEUR}},
        {"level 21", 20, 21, {ENTREPRENEUR}},
        {"level 51", 50, 51, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startHarness(engine::Size(852, 640));
        storeInt("VQLevelManager_Points", int(pointsForLevel(c.from)));
        GameServices::setSignedIn(true);
        ASSERT_NE(play(), nullptr);
        ASSERT_EQ(game->getLevelNumber(), c.from);
        // Nothing on the first frames: the level was read at set-up.
        step(2);
        EXPECT_EQ(played("levelup.mp3"), 0);
        EXPECT_TRUE(GameServices::calls().empty());

        clearSounds();
        // Adds just the gap between the two level starts. From 1 to 3 that is 3000 - 0, from 5 to
        // 6 it is 15000 - 10000.
        VQLevelManager::getInstance()->addPoints(pointsForLevel(c.to) - pointsForLevel(c.from));
        step();
        EXPECT_EQ(game->getLevelNumber(), c.to);
        EXPECT_EQ(played("levelup.mp3"), 1);
        EXPECT_TRUE(mouthShows("hero_g_mouth_5.png"));
        std::vector<GameServices::Call> scores = callsOf("submitScore");
        // One submission even when two levels were gained at once. It must stop the test here,
        // since the next line reads the first element.
        ASSERT_EQ(scores.size(), 1u);
        EXPECT_EQ(scores[0].amount, c.to);
        std::vector<GameServices::Call> expected;
        for (ACHIEVEMENTS_NAME name : c.reported)
            expected.push_back({"incrementAchievement", AchievementsManager::GOOGLE_IDS[name], c.to});
        // Compares order, name and amount, each amount being the level reached. For level 51 the
        // expected list is empty, so a single report would fail.
        EXPECT_EQ(callsOf("incrementAchievement"), expected);

        step(5);
        EXPECT_EQ(played("levelup.mp3"), 1);
        EXPECT_EQ(callsOf("submitScore").size(), 1u);
    }
}

TEST_F(FrameStepTest, TheHeroIdlesOnceTheTimerIsPastSixtySeconds) {
    ASSERT_NE(play(), nullptr);
    ASSERT_NE(hero(), nullptr);
    ASSERT_FALSE(hero()->isIDLE());
    const float before = game->getHeroIdleTimer();
    // One long frame that brings the timer to exactly 60, which is not yet enough. The ordinary
    // frame after it goes past 60, starts the idle show and resets the timer to 0.
    harness->step(1, 60.f - before);
    EXPECT_EQ(game->getHeroIdleTimer(), 60.f);
    EXPECT_FALSE(hero()->isIDLE());
    step();
    EXPECT_TRUE(hero()->isIDLE());
    EXPECT_EQ(game->getHeroIdleTimer(), 0.f);
    // While the show runs the timer stands still.
    step(10);
    EXPECT_EQ(game->getHeroIdleTimer(), 0.f);
}

TEST_F(FrameStepTest, TheArrowsFollowTheCarousel) {
    ASSERT_NE(play(), nullptr);
    ActivityContainer* carousel = game->getTable()->getActivityContainer();
    ASSERT_NE(carousel, nullptr);
    ButtonBase* left = game->getButtonLeft();
    ButtonBase* right = game->getButtonRight();
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    EXPECT_FALSE(left->canTap());
    EXPECT_TRUE(right->canTap());
    // Starts at the left end, where only the right arrow works. Five moves reach the other end:
    // the right arrow still works after the fourth and is off after the fifth.
    for (int k = 1; k < 6; ++k) {
        carousel->MoveRight();
        advance(0.5f);
        EXPECT_TRUE(left->canTap()) << k;
        EXPECT_EQ(right->canTap(), k < 5) << k;
    }
    // Enabled again by the next frame whoever disabled it.
    left->disable();
    step();
    EXPECT_TRUE(left->canTap());
}

}  // namespace
