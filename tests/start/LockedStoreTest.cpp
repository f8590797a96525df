// The whole game while another program holds the store's write lock: from
// launch through the first game scene, which writes every unlock flag, no
// frame waits for the lock, and everything reaches the file once it goes.

#include <sqlite3.h>

#include <chrono>
#include <memory>
#include <string>

#include "app/GameApplication.h"
#include "app/SceneStart.h"
#include "engine/app/Director.h"
#include "engine/store/FileSystem.h"
#include "engine/store/Settings.h"
#include "framework/boxes/CookieEUBox.h"
#include "framework/buttons/ButtonPlay.h"
#include "scene/SceneGame.h"
#include "tests/start/StartFixture.h"

using namespace engine;
using Clock = std::chrono::steady_clock;

namespace {

int64_t countInFile(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_stmt* statement = nullptr;
    int64_t count = -1;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW)
        count = sqlite3_column_int64(statement, 0);
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return count;
}

// A store of a player who has seen the EU notice, and another program's
// connection to it.
struct LockedStore : ::testing::Test {
    std::unique_ptr<engine::testing::Harness> harness = std::make_unique<engine::testing::Harness>(Size(852, 640));
    std::string path = harness->settingsPath();
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> other{nullptr, sqlite3_close};

    void SetUp() override {
        starttest::resetProcessState();
        FileSystem::getInstance().setDataRoot(starttest::gameDataRoot());
        Settings::getInstance().setBoolForKey("PuddlemoorEuCookie", true);
    }
    // The other program takes its lock with `sql`.
    bool lockWith(const char* sql) {
        Settings::close();
        sqlite3* db = nullptr;
        if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) return false;
        other.reset(db);
        return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    }
};

}  // namespace

TEST_F(LockedStore, NoFrameOfTheGameWaitsForAnotherProgramsLock) {
    ASSERT_TRUE(lockWith("BEGIN IMMEDIATE"));
    GameApplication app;
    auto slowest = Clock::duration::zero();
    auto frame = [&](int count) {
        for (int i = 0; i < count; ++i) {
            const auto start = Clock::now();
            harness->step();
            slowest = std::max(slowest, Clock::now() - start);
        }
    };
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    if (FileSystem::getInstance().fullPathForFilename("texture1.plist").empty())
        GTEST_SKIP() << "the game's generated art is not there yet";
    frame(330);
    SceneStart* menu = harness->find<SceneStart>();
    ASSERT_NE(menu, nullptr);
    harness->tap(starttest::worldCentre(menu->getPlayButton(0)->getBadge()));
    frame(270);
    ASSERT_NE(harness->find<SceneGame>(), nullptr);
    const double slowestMs = std::chrono::duration<double, std::milli>(slowest).count();
    // A frame of the game scene's first build is slow under the sanitizers
    // on its own; a wait for the lock was seconds.
    EXPECT_LT(slowestMs, 1000.0);

    other.reset();
    Settings::close();
    EXPECT_GE(countInFile(path, "SELECT count(*) FROM settings WHERE key LIKE 'Product_Unlock_%'"), 134);
    harness.reset();
}

// Another program holds the store in exclusive locking mode at launch: the
// game plays as a new player, and once the lock goes the file keeps the
// player's products and coins (the first scene's set-up writing every
// product's flag as it read it is no change), with the session's own
// changes on top.
TEST_F(LockedStore, AStoreLockedAtLaunchKeepsThePlayersProductsOnceItOpens) {
    Settings::getInstance().setIntegerForKey("VQCoinManager_Coins", 41);
    Settings::Batch bought;
    for (int n = 0; n < 10; ++n) bought.setBool("Product_Unlock_" + std::to_string(100 + n), true);
    Settings::getInstance().apply(bought);
    ASSERT_TRUE(lockWith("PRAGMA locking_mode=EXCLUSIVE; BEGIN IMMEDIATE; "
                         "UPDATE settings SET value = 42 WHERE key = 'VQCoinManager_Coins'; COMMIT"));

    GameApplication app;
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    if (FileSystem::getInstance().fullPathForFilename("texture1.plist").empty())
        GTEST_SKIP() << "the game's generated art is not there yet";
    harness->step(330);
    SceneStart* menu = harness->find<SceneStart>();
    ASSERT_NE(menu, nullptr);
    // A new player's start menu: the EU notice first.
    ASSERT_TRUE(CookieEUBox::getInstance()->isOpened());
    harness->tap(starttest::worldCentre(CookieEUBox::getInstance()->getOkButton()->getFaceSlice()));
    harness->step(60);
    harness->tap(starttest::worldCentre(menu->getPlayButton(0)->getBadge()));
    harness->step(270);
    ASSERT_NE(harness->find<SceneGame>(), nullptr);
    EXPECT_FALSE(Settings::getInstance().getBoolForKey("Product_Unlock_109"));

    other.reset();
    Settings::close();
    for (int n = 0; n < 10; ++n)
        EXPECT_EQ(countInFile(path, ("SELECT value FROM settings WHERE key = 'Product_Unlock_" + std::to_string(100 + n) +
                                     "'").c_str()),
                  1)
            << n;
    EXPECT_EQ(countInFile(path, "SELECT value FROM settings WHERE key = 'VQCoinManager_Coins'"), 42);
    EXPECT_EQ(countInFile(path, "SELECT value FROM settings WHERE key = 'PuddlemoorEuCookie'"), 1);
    EXPECT_GE(countInFile(path, "SELECT count(*) FROM settings WHERE key LIKE 'Product_Unlock_%'"), 134);
    harness.reset();
}
