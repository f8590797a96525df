// Whole steps: a purchase (what it buys and its payment) and a serve (coins,
// level points, the portion used) reach the file together or not at all.
// The program plays a short session with the store's fail point armed to
// end it, as a kill -9 would, right after each commit in turn and inside
// each transaction of several rows; after every end the keys the step
// writes hold one of the states whole steps leave, never a mix.

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/session/Program.h"

namespace fs = std::filesystem;
using namespace session;

namespace {

const std::string kScripts = std::string(PUDDLEMOOR_SOURCE_DIR) + "/tests/scripts/";
// The inline scripts' points are for an 852 x 640 frame.
// The catalogue's third item (ice cream 102, unlock 30) and the dialogs' YES.
const char* const kUnlock102 = "450:372,25;520:152,152;700:123,120;760:272,114";
// Two stations to the right, the candy station's badge, YES (5000 coins).
const char* const kBuyCandy = "450:372,25;520:410,20;600:410,20;680:213,107;760:272,114";

using State = std::vector<int64_t>;

struct WholeStep {
    const char* name;
    // A touch script file in tests/scripts, or a --touch line.
    const char* script;
    bool inline_;
    int frames;
    // Keys written before the first launch (none: a fresh store).
    Store prepared;
    // What the launch adds to the seed and frame it is given by default.
    std::vector<std::string> launchArgs;
    // The keys the steps write, and every state of them whole steps leave
    // (a missing key reads 0), in play order; the last is the session's end.
    std::vector<const char*> keys;
    std::vector<State> states;
};

const Store kRich = {{"PuddlemoorEuCookie", 1},
                     {"VQCoinManager_Coins", 6000},
                     {"VQLevelManager_Points", 6000},
                     {"ActivityIceCream_CurrentContainers", 2},
                     {"ActivityIceCream_Cage0u_Unlocked", 1},
                     {"ActivityIceCream_Cage0d_Unlocked", 1},
                     {"ActivityCandy_IsLocked", 1}};

const WholeStep kSteps[] = {
    // The cheque (11 coins and points), then a refill of cage 0 for 10.
    {"Refill",
     "first-session.touch",
     false,
     1000,
     {},
     {},
     {"VQCoinManager_Coins", "VQLevelManager_Points", "ActivityIceCream_Cage0u_Type", "ActivityIceCream_Cage0u_Num"},
     {{0, 0, 0, 0}, {11, 11, 0, 0}, {1, 11, 100, 10}}},
    // The same, then the first order served for 2: coins, points and cage 0's portion.
    {"Serve",
     "first-session.touch",
     false,
     1100,
     {},
     {},
     {"VQCoinManager_Coins", "VQLevelManager_Points", "ActivityIceCream_Cage0u_Type", "ActivityIceCream_Cage0u_Num"},
     {{0, 0, 0, 0}, {11, 11, 0, 0}, {1, 11, 100, 10}, {3, 13, 100, 9}}},
    // Cage 1 bought for 25 of the cheque's 86 (seed 9): its lock, the count of cages, the coins.
    {"Cage",
     "unlock-cage-and-station.touch",
     false,
     990,
     {},
     {"--seed", "9"},
     {"VQCoinManager_Coins", "VQLevelManager_Points", "ActivityIceCream_CurrentContainers",
      "ActivityIceCream_Cage0d_Unlocked"},
     {{0, 0, 0, 0}, {0, 0, 1, 0}, {86, 86, 1, 0}, {61, 86, 2, 1}}},
    // Ice cream 102 unlocked for 30 and poured into cage 0.
    {"ProductUnlock",
     kUnlock102,
     true,
     800,
     kRich,
     {"--size", "852x640"},
     {"VQCoinManager_Coins", "Product_Unlock_102", "ActivityIceCream_Cage0u_Type", "ActivityIceCream_Cage0u_Num"},
     {{6000, 0, 0, 0}, {5970, 1, 102, 10}}},
    // The candy station bought for 5000.
    {"Station", kBuyCandy, true, 800, kRich, {"--size", "852x640"}, {"VQCoinManager_Coins", "ActivityCandy_IsLocked"}, {{6000, 1}, {1000, 0}}},
};

void PrintTo(const WholeStep& step, std::ostream* out) { *out << step.name; }

std::string show(const State& s) {
    std::ostringstream out;
    for (size_t k = 0; k < s.size(); ++k) out << (k ? ", " : "(") << s[k];
    out << ")";
    return out.str();
}

class WholeSteps : public ProgramTest<WholeStep> {
protected:
    // One session on its own store, ended by the fail point when `kill` is
    // set; its exit code, and the step's keys as the file holds them.
    int run(const std::string& kill, State& state) {
        const WholeStep& step = GetParam();
        const fs::path dir = root / "run";
        fs::remove_all(dir);
        fs::create_directories(dir);
        if (!step.prepared.empty() && !prepare(dir / "settings.sqlite", step.prepared)) return -1;
        std::vector<std::string> args = {"--frames", std::to_string(step.frames)};
        args.insert(args.end(), step.launchArgs.begin(), step.launchArgs.end());
        if (step.inline_) args.insert(args.end(), {"--touch", step.script});
        else args.insert(args.end(), {"--touch-script", kScripts + step.script});
        std::vector<std::string> env;
        if (!kill.empty()) env.push_back("PUDDLEMOOR_STORE_KILL=" + kill);
        const int code = waitFor(launch(dir, args, root / "log", env), 60);
        Store store;
        if (fs::exists(dir / "settings.sqlite")) {
            EXPECT_EQ(inspect(dir / "settings.sqlite", store), "ok") << kill;
        }
        state.clear();
        for (const char* key : step.keys) state.push_back(store.count(key) ? store.at(key) : 0);
        return code;
    }

    bool whole(const State& state) const {
        for (const State& s : GetParam().states)
            if (s == state) return true;
        return false;
    }
};

}  // namespace

TEST_P(WholeSteps, EveryEndLeavesAllOfAStepOrNone) {
    const WholeStep& step = GetParam();
    State state;
    ASSERT_EQ(run("", state), 0) << readFile(root / "log");
    ASSERT_EQ(show(state), show(step.states.back())) << "the session did not play as written";
    // Each kind of fail point in turn, until the session outlives it.
    for (const char* at : {"commit:", "between:"}) {
        int n = 1;
        for (;; ++n) {
            const std::string kill = at + std::to_string(n);
            const int code = run(kill, state);
            EXPECT_TRUE(whole(state)) << kill << " left " << show(state);
            if (code != 128 + SIGKILL) {
                ASSERT_EQ(code, 0) << kill << "\n" << readFile(root / "log");
                break;
            }
            ASSERT_LT(n, 400) << "the fail point never lets the session end";
        }
        EXPECT_GT(n, 1) << at << " never ended the session";
    }
}

INSTANTIATE_TEST_SUITE_P(Purchases, WholeSteps, ::testing::ValuesIn(kSteps),
                         [](const auto& info) { return std::string(info.param.name); });
