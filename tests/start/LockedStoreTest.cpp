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

}  // namespace

TEST(LockedStore, NoFrameOfTheGameWaitsForAnotherProgramsLock) {
    auto harness = std::make_unique<engine::testing::Harness>(Size(852, 640));
    starttest::resetProcessState();
    FileSystem::getInstance().setDataRoot(starttest::gameDataRoot());
    const std::string path = harness->settingsPath();
    Settings::getInstance().setBoolForKey("PuddlemoorEuCookie", true);

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> other(db, sqlite3_close);
    ASSERT_EQ(sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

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
