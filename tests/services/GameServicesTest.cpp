/*
 * Checks how achievement steps and leaderboard levels are counted in the settings store and passed
 * on to the game services. The managers keep their counters in Settings under text keys and, when
 * signed in, make calls that GameServices records. A test therefore seeds the sign-in state and
 * the stored counters, makes a report, and compares both the recorded calls and the counters left
 * behind. The last tests cover a sign-in that survives reopening the store, and the panel that
 * lists the progress.
 */
#include "ServicesFixture.h"
#include "engine/store/Settings.h"
#include "engine/app/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Scene.h"
#include "framework/managers/AchievementsManager.h"
#include "framework/managers/LeaderboardsManager.h"
#include "platform/services/AchievementsPanel.h"
#include "platform/services/GameServices.h"
#include "tests/support/GameSheet.h"

namespace {

using engine::Settings;
using platform::GameServices;
using Call = GameServices::Call;

class GameServicesTest : public ServicesTest {
protected:
    // A missing key reads as 0, so a counter that was never written looks the same as one stored
    // as 0.
    static int32_t stored(const std::string& key) { return Settings::getInstance().getIntegerForKey(key, 0); }
    static void store(const std::string& key, int32_t value) { Settings::getInstance().setIntegerForKey(key, value); }
};

TEST_F(GameServicesTest, KeysAreNamedAfterTheAchievement) {
    // A key is ACHI_, the achievement's name and the suffix. Progress is saved under these texts,
    // so a changed spelling would make existing counts read as 0.
    EXPECT_EQ(AchievementsManager::keyFor(ICECREAM_100, "_ONSERVER"), "ACHI_ICECREAM_100_ONSERVER");
    EXPECT_EQ(AchievementsManager::keyFor(ENTREPRENEUR, "_DONE"), "ACHI_ENTREPRENEUR_DONE");
    EXPECT_EQ(AchievementsManager::keyFor(COTTON_100, "_DONE"), "ACHI_COTTON_100_DONE");
}

// One report and its outcome: onServer and done seed the _ONSERVER and _DONE keys before the call,
// while sentSteps and storedAfter are what is expected after it.
struct ReportCase {
    const char* what;
    ACHIEVEMENTS_NAME name;
    bool signedIn;
    int32_t onServer;
    int32_t done;
    int32_t value;
    int32_t sentSteps;  // -1: nothing sent
    int32_t storedAfter;
};

TEST_F(GameServicesTest, AchievementReports) {
    // Station achievements add the value to the stored count, so 41 and 1 give 42. Level
    // achievements take the value as the level reached and send only the difference: level 4 over
    // a stored 2 sends 2 steps and stores 4. When signed out, or when _DONE is not 0, nothing is
    // sent and the count stays as it was.
    const ReportCase cases[] = {
        {"served candy, signed in", CANDY_100, true, 41, 0, 1, 1, 42},
        {"served candy, signed out", CANDY_100, false, 41, 0, 1, -1, 41},
        {"first ice cream", ICECREAM_100, true, 0, 0, 1, 1, 1},
        {"level 4 catches up", JUSTSTARTED, true, 2, 0, 4, 2, 4},
        {"level 12 from scratch", BUSINESSOWNER, true, 0, 0, 12, 12, 12},
        {"level while signed out", ENTREPRENEUR, false, 3, 0, 7, -1, 3},
        {"done by hand", POPCORN_100, true, 10, 1, 1, -1, 10},
        {"done level achievement", ENTREPRENEUR, true, 30, 5, 31, -1, 30},
    };
    for (const ReportCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The call list has to start empty for each case. The two keys are then written outright,
        // because CANDY_100 appears twice and the first case leaves 42 where the second expects to
        // start from 41.
        GameServices::reset();
        GameServices::setSignedIn(c.signedIn);
        store(AchievementsManager::keyFor(c.name, "_ONSERVER"), c.onServer);
        store(AchievementsManager::keyFor(c.name, "_DONE"), c.done);
        AchievementsManager::reportAchievement(c.name, c.value);
        std::vector<Call> expected;
        if (c.sentSteps >= 0) expected.push_back({"incrementAchievement", AchievementsManager::GOOGLE_IDS[c.name], c.sentSteps});
        EXPECT_EQ(GameServices::calls(), expected);
        EXPECT_EQ(stored(AchievementsManager::keyFor(c.name, "_ONSERVER")), c.storedAfter);
    }
}

TEST_F(GameServicesTest, StationAchievementsCountOnlyWhatIsServedWhileSignedIn) {
    // This signed-out report is dropped and not queued: after three more reports the count is 3,
    // not 4.
    AchievementsManager::reportAchievement(SCOOPS_100, 1);
    GameServices::setSignedIn(true);
    for (int i = 0; i < 3; ++i) AchievementsManager::reportAchievement(SCOOPS_100, 1);
    EXPECT_EQ(stored("ACHI_SCOOPS_100_ONSERVER"), 3);
    EXPECT_EQ(GameServices::calls().size(), 3u);
}

TEST_F(GameServicesTest, EveryAchievementGoesToItsOwnId) {
    GameServices::setSignedIn(true);
    for (ACHIEVEMENTS_NAME name = ICECREAM_100; name <= ENTREPRENEUR; ++name) {
        // With counters at 0, a value of 1 sends one step for both kinds of achievement, so the
        // newest call belongs to this name.
        AchievementsManager::reportAchievement(name, 1);
        ASSERT_FALSE(GameServices::calls().empty());
        EXPECT_EQ(GameServices::calls().back().id, AchievementsManager::GOOGLE_IDS[name]);
        EXPECT_EQ(AchievementsManager::GOOGLE_IDS[name].size(), 18u);
    }
    GameServices::clearCalls();
    // Neither 9 nor -1 names an achievement, and such a report must end before anything is sent.
    AchievementsManager::reportAchievement(9, 1);
    AchievementsManager::reportAchievement(-1, 1);
    EXPECT_TRUE(GameServices::calls().empty());
}

TEST_F(GameServicesTest, StoredCountsNearTheLimitDoNotOverflow) {
    GameServices::setSignedIn(true);
    // This is the largest int32_t, so one more step has to leave the stored count where it is.
    store("ACHI_FROYO_100_ONSERVER", 2147483647);
    AchievementsManager::reportAchievement(FROYO_100, 1);
    EXPECT_EQ(stored("ACHI_FROYO_100_ONSERVER"), 2147483647);
    // The smallest int32_t, written as a subtraction because 2147483648 does not fit an int. The
    // difference 5 - (-2147483648) is 2147483653, which is too large as well, so the amount sent
    // is capped at 2147483647.
    store("ACHI_JUSTSTARTED_ONSERVER", -2147483647 - 1);
    AchievementsManager::reportAchievement(JUSTSTARTED, 5);
    EXPECT_EQ(GameServices::calls().back().amount, 2147483647);
}

// One level update: onServer seeds LB_LEVEL_ONSERVER, submitted tells whether a submitScore call
// with the value is expected, and onServerAfter is the level stored afterwards.
struct LeaderboardCase {
    const char* what;
    bool signedIn;
    int32_t onServer;
    int32_t value;
    bool submitted;
    int32_t onServerAfter;
};

TEST_F(GameServicesTest, LeaderboardTakesOnlyARisingLevel) {
    // Only a level above the stored one counts. A rise from 2 to 3 while signed out sends nothing
    // but is stored as 3 all the same, and LB_LEVEL_WAITING stays 0.
    const LeaderboardCase cases[] = {
        {"same level", true, 3, 3, false, 3},
        {"lower level", true, 3, 2, false, 3},
        {"higher level", true, 2, 3, true, 3},
        {"signed out: recorded as sent", false, 2, 3, false, 3},
        {"first level", true, 0, 1, true, 1},
    };
    for (const LeaderboardCase& c : cases) {
        SCOPED_TRACE(c.what);
        GameServices::reset();
        GameServices::setSignedIn(c.signedIn);
        store("LB_LEVEL_ONSERVER", c.onServer);
        store("LB_LEVEL_WAITING", 0);
        LeaderboardsManager::updateLeaderboard(LEADERBOARD_LEVEL, c.value);
        std::vector<Call> expected;
        if (c.submitted) expected.push_back({"submitScore", LeaderboardsManager::GOOGLE_IDS[0], c.value});
        EXPECT_EQ(GameServices::calls(), expected);
        EXPECT_EQ(stored("LB_LEVEL_ONSERVER"), c.onServerAfter);
        EXPECT_EQ(stored("LB_LEVEL_WAITING"), 0);
    }
}

TEST_F(GameServicesTest, LevelReachedSignedOutIsNotResentButTheNextIs) {
    // Level 4 is stored although nobody is signed in, so the same level after the sign-in is no
    // rise and is not sent; 5 is.
    LeaderboardsManager::updateLeaderboard(LEADERBOARD_LEVEL, 4);
    GameServices::setSignedIn(true);
    LeaderboardsManager::updateLeaderboard(LEADERBOARD_LEVEL, 4);
    EXPECT_TRUE(GameServices::calls().empty());
    LeaderboardsManager::updateLeaderboard(LEADERBOARD_LEVEL, 5);
    EXPECT_EQ(GameServices::calls(), (std::vector<Call>{{"submitScore", LeaderboardsManager::GOOGLE_IDS[0], 5}}));
}

TEST_F(GameServicesTest, WaitingLevelIsSentByUpdateServers) {
    GameServices::setSignedIn(true);
    // A waiting level of 0 means that there is nothing to send.
    LeaderboardsManager::updateServers();
    EXPECT_TRUE(GameServices::calls().empty());
    // This call only stores the level. The next updateServers sends the 9, records it under
    // LB_LEVEL_ONSERVER and sets the waiting level back to 0, so it would not be sent twice.
    LeaderboardsManager::setDataToWaitServerUpdate(LEADERBOARD_LEVEL, 9);
    EXPECT_EQ(stored("LB_LEVEL_WAITING"), 9);
    LeaderboardsManager::updateServers();
    EXPECT_EQ(GameServices::calls(), (std::vector<Call>{{"submitScore", LeaderboardsManager::GOOGLE_IDS[0], 9}}));
    EXPECT_EQ(stored("LB_LEVEL_ONSERVER"), 9);
    EXPECT_EQ(stored("LB_LEVEL_WAITING"), 0);
}

TEST_F(GameServicesTest, DesktopBridgeIsSignedOutUntilSignIn) {
    EXPECT_FALSE(GameServices::isSignedIn());
    GameServices::signIn();
    EXPECT_TRUE(GameServices::isSignedIn());
    GameServices::showAchievements();
    // signIn is recorded as a call itself, unlike setSignedIn, which other tests use so that their
    // expected lists hold only the reports.
    EXPECT_EQ(GameServices::calls(), (std::vector<Call>{{"signIn", "", 0}, {"showAchievements", "", 0}}));
}

// The next run (statics back at start, the store read again from its file)
// is still signed in, and counts what is served; a new store is signed out.
TEST_F(GameServicesTest, TheSignInIsRememberedAcrossRuns) {
    const std::string file = root() / "settings.sqlite";
    Settings::setStorePath(file);
    GameServices::signIn();
    // Closing the store and resetting the statics leaves the file as the only place the sign-in
    // can come back from.
    Settings::close();
    GameServices::reset();
    Settings::setStorePath(file);
    EXPECT_TRUE(GameServices::isSignedIn());
    AchievementsManager::reportAchievement(CANDY_100, 1);
    // The reset also dropped the recorded signIn call, so the increment stands alone.
    EXPECT_EQ(GameServices::calls(), (std::vector<Call>{{"incrementAchievement", AchievementsManager::GOOGLE_IDS[CANDY_100], 1}}));

    GameServices::reset();
    Settings::setStorePath((root() / "other.sqlite").string());
    EXPECT_FALSE(GameServices::isSignedIn());
}

TEST_F(GameServicesTest, TheAchievementsStandInListsTheStepsSentOnAPanelClosedByAClick) {
    ASSERT_TRUE(testframes::loadGameSheet());
    engine::Scene* scene = engine::Scene::create();
    harness().runScene(scene);
    GameServices::setSignedIn(true);
    AchievementsManager::reportAchievement(CANDY_100, 1);
    AchievementsManager::reportAchievement(CANDY_100, 1);
    AchievementsManager::reportAchievement(BUSINESSOWNER, 7);
    // A level past the total shows the total.
    AchievementsManager::reportAchievement(JUSTSTARTED, 9);

    GameServices::showAchievements();
    harness().step();
    platform::AchievementsPanel* panel = nullptr;
    for (engine::Node* child : scene->getChildren())
        if (auto* p = dynamic_cast<platform::AchievementsPanel*>(child)) panel = p;
    ASSERT_NE(panel, nullptr);
    // Each row shows the steps sent against the total: two candy reports make 2 / 100.
    // Achievements without a report are listed too, with 0.
    for (const char* row : {"100 candy bags   2 / 100", "Business owner   7 / 20", "Just started   5 / 5",
                            "100 ice creams   0 / 100", "Entrepreneur   0 / 50"})
        EXPECT_NE(panel->getText().find(row), std::string::npos) << row;

    // A click anywhere closes it and reaches nothing behind it.
    bool behind = false;
    // Tied to the scene behind the panel, this listener would set the flag if the tap got past the
    // panel.
    engine::TouchListener* listener = engine::TouchListener::create();
    listener->onTouchBegan = [&](engine::Touch*) { return behind = true; };
    engine::Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, scene);
    harness().tap(engine::Vec2(30, 30));
    harness().step();
    EXPECT_FALSE(behind);
    for (engine::Node* child : scene->getChildren())
        EXPECT_EQ(dynamic_cast<platform::AchievementsPanel*>(child), nullptr);
}

}  // namespace
