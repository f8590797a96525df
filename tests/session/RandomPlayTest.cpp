// Random play: seeded random gestures through every screen, the game's rules
// checked after every frame, and every so often a relaunch of the game scene
// from the store that must show what the last one held.
//
// Each shard plays PUDDLEMOOR_RANDOM_EVENTS touch events (default 12,500:
// eight shards make the 10^5 of a test run) from its own seed, offset by
// PUDDLEMOOR_RANDOM_SEED; tools/random-play.sh runs the long form.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/session/PlaySession.h"

using namespace session;

namespace {

long fromEnvironment(const char* name, long fallback) {
    const char* value = std::getenv(name);
    if (!value || !*value) return fallback;
    char* end = nullptr;
    const long n = std::strtol(value, &end, 10);
    return end && *end == '\0' && n >= 0 ? n : fallback;
}

class RandomPlay : public ::testing::TestWithParam<int> {};

}  // namespace

TEST_P(RandomPlay, KeepsEveryRuleOnEveryScreen) {
    const long events = fromEnvironment("PUDDLEMOOR_RANDOM_EVENTS", 12500);
    const uint32_t seed = uint32_t(fromEnvironment("PUDDLEMOOR_RANDOM_SEED", 0) * 1000 + GetParam());
    PlaySession play(seed);
    RandomPlayer player(seed);
    if (play.harness().settingsPath().empty()) GTEST_SKIP();

    long sent = 0;
    long nextRelaunch = 2000;
    int screensSeen[4] = {};
    int relaunches = 0;
    while (sent < events && play.broken().empty()) {
        sent += player.playOne(play);
        ++screensSeen[int(play.screen())];
        if (sent >= nextRelaunch && play.screen() == Screen::Game) {
            nextRelaunch = sent + 2000;
            ++relaunches;
            const std::string differences = play.relaunchGameScene();
            ASSERT_EQ(differences, "") << "seed " << seed << ", relaunch after " << sent << " events\n"
                                       << player.trail();
        }
    }
    EXPECT_TRUE(play.broken().empty()) << "seed " << seed << " after " << sent << " events:\n"
                                       << play.report() << "last gestures:\n"
                                       << player.trail();
    // Every screen came round.
    EXPECT_GT(screensSeen[int(Screen::Start)], 0) << "seed " << seed << "\n" << player.trail();
    EXPECT_GT(screensSeen[int(Screen::Game)], 0) << "seed " << seed << "\n" << player.trail();
    RecordProperty("events", int(sent));
    RecordProperty("frames", int(play.frameCount()));
    RecordProperty("relaunches", relaunches);
    RecordProperty("purchases", int(play.spendsMatched()));
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, ::testing::Range(1, 9));
