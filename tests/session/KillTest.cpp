// Kills: the desktop program plays the first session (first-session.touch:
// launch, EU notice, hero, cheque, refill, the first order served) and is
// killed with SIGKILL at a moment drawn evenly over a whole run's length;
// then the store passes SQLite's integrity check, nothing it held before is
// gone, and the next launch is clean.
// Every other kill starts from a fresh store, the rest from the store a
// whole unkilled session left. 100 kills in four shards of 25.

#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/session/Program.h"

namespace fs = std::filesystem;
using namespace session;

namespace {

const std::string kScript = std::string(PUDDLEMOOR_SOURCE_DIR) + "/tests/scripts/first-session.touch";
const int kSessionFrames = 1100;
const int kShards = 4;
const int kKillsPerShard = 25;

std::vector<std::string> firstSession() {
    return {"--frames", std::to_string(kSessionFrames), "--touch-script", kScript};
}

// What may not be lost: every key stays, flags once set stay set, and the
// level points never fall. Other values (coins, stock) may move in play.
std::string lost(const Store& before, const Store& after) {
    std::string out;
    for (const auto& [key, value] : before) {
        auto it = after.find(key);
        if (it == after.end())
            out += key + " is gone; ";
        else if (key == "VQLevelManager_Points" ? it->second < value
                 : key.ends_with("_Unlocked") || key.starts_with("Product_Unlock_") || key.ends_with("EuCookie")
                     ? value && !it->second
                     : false)
            out += key + " went " + std::to_string(value) + " -> " + std::to_string(it->second) + "; ";
    }
    return out;
}

// Lines a clean launch never writes.
std::string alarms(const std::string& log) {
    std::string out;
    std::stringstream lines(log);
    for (std::string line; std::getline(lines, line);)
        for (const char* word : {"Settings:", "Sanitizer", "runtime error", "set aside", "ERROR"})
            if (line.find(word) != std::string::npos) out += line + "\n";
    return out;
}

using Kills = ProgramTest<int>;

}  // namespace

TEST_P(Kills, TheStoreSurvivesAKillAtAnyMoment) {
    // A whole session, unkilled: its length and the store it leaves.
    const fs::path base = root / "base";
    fs::create_directories(base);
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(waitFor(launch(base, firstSession(), root / "base.log")), 0) << readFile(root / "base.log");
    const auto length = std::chrono::steady_clock::now() - start;
    Store baseStore;
    ASSERT_EQ(inspect(base / "settings.sqlite", baseStore), "ok");
    ASSERT_FALSE(baseStore.empty());

    std::mt19937 random{uint32_t(GetParam())};
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(length).count();
    for (int k = 0; k < kKillsPerShard; ++k) {
        const fs::path dir = root / ("kill" + std::to_string(k));
        fs::create_directories(dir);
        const bool fresh = k % 2 == 0;
        if (!fresh)
            for (const auto& entry : fs::directory_iterator(base)) fs::copy(entry.path(), dir / entry.path().filename());
        const Store before = fresh ? Store() : baseStore;
        const auto delay = std::chrono::microseconds(std::uniform_int_distribution<long>(0, long(micros))(random));
        SCOPED_TRACE("kill " + std::to_string(k) + (fresh ? " on a fresh store" : " on a played store") +
                     " after " + std::to_string(delay.count() / 1000) + " ms of " + std::to_string(micros / 1000));

        const pid_t pid = launch(dir, firstSession(), dir / "killed.log");
        ASSERT_GT(pid, 0);
        std::this_thread::sleep_for(delay);
        kill(pid, SIGKILL);
        waitFor(pid);

        Store killed;
        if (fs::exists(dir / "settings.sqlite")) {
            EXPECT_EQ(inspect(dir / "settings.sqlite", killed), "ok");
            EXPECT_EQ(lost(before, killed), "");
        } else {
            EXPECT_TRUE(fresh) << "the played store is gone";
        }

        // The next launch, with no touches: clean, and it keeps what was there.
        ASSERT_EQ(waitFor(launch(dir, {"--frames", "400"}, dir / "next.log")), 0) << readFile(dir / "next.log");
        EXPECT_EQ(alarms(readFile(dir / "next.log")), "");
        Store next;
        EXPECT_EQ(inspect(dir / "settings.sqlite", next), "ok");
        EXPECT_EQ(lost(killed, next), "");
        for (const auto& [key, value] : killed) {
            if (!next.count(key)) continue;
            EXPECT_EQ(next.at(key), value) << key << " changed on a launch with no touch";
        }
        fs::remove_all(dir);
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, Kills, ::testing::Range(1, kShards + 1));
