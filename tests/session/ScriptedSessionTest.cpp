// Scripted sessions: the touch scripts in tests/scripts played by the desktop
// program on a fresh store (or one the row prepares) with a fixed seed, then
// the store and the log checked and screenshots at the session's key moments
// held to a few pixel rules.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Texture.h"
#include "tests/session/Program.h"

namespace fs = std::filesystem;
using namespace session;

namespace {

struct Rgb {
    int r, g, b;
};

struct PixelRule {
    // Pixels of the 1136 x 640 screenshot, from its top left corner.
    int x, y;
    const char* what;
    bool (*holds)(Rgb);
};

struct Shot {
    unsigned frame;
    std::vector<PixelRule> rules;
};

struct Session {
    const char* name;
    // Played together, from tests/scripts.
    std::vector<const char*> scripts;
    unsigned frames;
    // Keys and the values they must hold when the session ends.
    std::vector<std::pair<const char*, int64_t>> store;
    // Lines the game's log must hold, and lines it must not.
    std::vector<const char*> logs, noLogs;
    std::vector<Shot> shots;
    // Keys written to the store before the first launch (none: a fresh
    // store), and keys the session must leave unwritten.
    std::vector<std::pair<const char*, int64_t>> prepared = {};
    std::vector<const char*> absent = {};
    // When set, the next launch on the store the session left plays
    // relaunch.touch this many frames: every key keeps its value.
    unsigned relaunchFrames = 0;
    std::vector<Shot> relaunchShots = {};
    // The random generator's seed for every launch of the session.
    unsigned seed = 1;
};

bool nearWhite(Rgb c) { return c.r > 235 && c.g > 235 && c.b > 235; }
bool dimmed(Rgb c) { return c.r < 150 && c.g < 150 && c.b < 150; }
bool brightSky(Rgb c) { return c.b > 200 && c.g > 200 && c.r < c.b; }
bool lightCounter(Rgb c) { return c.b > 200 && c.g > 190 && c.b >= c.r; }
bool pink(Rgb c) { return c.r > 220 && c.g < 190 && c.b > 150; }
bool yellow(Rgb c) { return c.r > 230 && c.g > 170 && c.g < 230 && c.b < 90; }
bool green(Rgb c) { return c.g > 200 && c.r < 170 && c.b < 130; }

// Pixels of the 1136 x 640 frame (the default): the first ice cream in
// cage 0, an empty spot of the counter left of the cages, the start menu's sky.
constexpr int kCageX = 440, kCageY = 290;
constexpr int kCounterX = 337, kCounterY = 270;
const PixelRule kCageStocked{kCageX, kCageY, "an ice cream in cage 0", pink};
const PixelRule kSky{842, 100, "the start menu's sky", brightSky};

// With seed 1 the rescue cheque gives 11 coins, the ice-cream refill costs 10
// and the first order, served at once, pays its price of 2 untipped.
const std::vector<std::pair<const char*, int64_t>> kAfterFirstOrder = {
    {"PuddlemoorEuCookie", 1},
    {"VQCoinManager_Coins", 3},
    {"VQLevelManager_Points", 13},
    {"ActivityIceCream_Cage0u_Unlocked", 1},
    {"ActivityIceCream_Cage0u_Type", 100},
    {"ActivityIceCream_Cage0u_Num", 9}};

const Session kSessions[] = {
    {"FirstSession",
     {"first-session.touch"},
     1100,
     kAfterFirstOrder,
     {"Transaction successful. Coins left: 1", "Product OK, price = 2, TIP? = 1, price tipped = 2"},
     {},
     {
         // The EU notice's card over the dimmed menu.
         {339, {{568, 300, "the notice's card", nearWhite}, {842, 100, "the dimmed sky", dimmed}}},
         // The notice closed: the menu's sky, the truck where the card was.
         {440, {kSky, {568, 340, "the truck's window, no card", [](Rgb c) { return !nearWhite(c); }}}},
         // The cheque paid: the gift dialog's card and its green tick.
         {700,
          {{742, 400, "the gift dialog's card", nearWhite},
           {568, 410, "the dialog's tick", [](Rgb c) { return c.g > 200 && c.r < 80 && c.b < 80; }}}},
         // Served: the cage still holds nine.
         {1100, {kCageStocked}},
     }},
    // The empty cone is refused, nothing thrown away pays or changes the
    // level, and a cancelled drag puts its ice cream back.
    {"WrongProductTrashAndCancelledDrag",
     {"first-session.touch", "wrong-product.touch", "cancelled-drag.touch"},
     1500,
     {{"VQCoinManager_Coins", 3},
      {"VQLevelManager_Points", 13},
      {"ActivityIceCream_Cage0u_Type", 100},
      {"ActivityIceCream_Cage0u_Num", 8}},
     {"WRONG PRODUCT"},
     {"Product OK, price = 0"},
     {
         // The ice cream in the hand, off its cage.
         {1447, {{kCounterX, kCounterY, "the ice cream in the hand", pink}}},
         // Cancelled: the hand is empty, the cage still stocked.
         {1500, {{kCounterX, kCounterY, "the counter, the hand gone", lightCounter}, kCageStocked}},
     }},
    // Home to the start menu and back, then the next launch keeps it all.
    {"HomeAndBackThenRelaunch",
     {"first-session.touch", "home-and-back.touch"},
     1300,
     kAfterFirstOrder,
     {},
     {},
     {
         {1160, {kSky}},
         {1300, {kCageStocked}},
     },
     {},
     {},
     500,
     {
         // The relaunched game scene shows the cage as it was left.
         {500, {kCageStocked}},
     }},
    // Cage 1 (the lower cage) is tried with 0 coins, before the cheque, and
    // bought with the cheque's 86 (seed 9: seed 1's cheque gives 11); the
    // third station's prompt at level 1 tells the level is too low and
    // takes nothing.
    {"UnlockCageAndStationTriedWithTooFewCoins",
     {"unlock-cage-and-station.touch"},
     1330,
     {{"VQCoinManager_Coins", 61},
      {"VQLevelManager_Points", 86},
      {"ActivityIceCream_CurrentContainers", 2},
      {"ActivityIceCream_Cage0u_Unlocked", 1},
      {"ActivityIceCream_Cage0d_Unlocked", 1}},
     {"UNLOCK MY CAGE", "Transaction successful. Coins left: 61"},
     {},
     {
         // Not enough coins: the card with its empty purse.
         {540,
          {{742, 400, "the dialog's card", nearWhite},
           {468, 300, "the empty purse", [](Rgb c) { return c.r > 150 && c.g > 90 && c.g < 140 && c.b < 100; }}}},
         // Bought: cage 1 shows its plus badge where its lock was.
         {975,
          {{445, 505, "cage 1's plus badge, top", nearWhite}, {445, 525, "cage 1's plus badge, no lock", nearWhite}}},
         // The station's prompt: the ladder and its star, the level too low.
         {1330, {{742, 400, "the dialog's card", nearWhite}, {512, 243, "the ladder's star", yellow}}},
     },
     {},
     {"ActivityCandy_IsLocked"},
     0,
     {},
     9},
    // Reaching level 2 takes about 475 orders from a fresh store, so the
    // store is prepared 2 level points short of it; one tipped order crosses
    // it, signed in, so the level is reported to the leaderboard and the
    // three level achievements.
    {"LevelTwoFromPreparedStoreTwoPointsShort",
     {"level-two.touch"},
     1100,
     {{"VQCoinManager_Coins", 47},
      {"VQLevelManager_Points", 1004},
      {"LB_LEVEL_ONSERVER", 2},
      {"LB_LEVEL_WAITING", 0},
      {"ACHI_JUSTSTARTED_ONSERVER", 2},
      {"ACHI_BUSINESSOWNER_ONSERVER", 2},
      {"ACHI_ENTREPRENEUR_ONSERVER", 2},
      {"ActivityIceCream_Cage0u_Num", 8}},
     {"Product OK, price = 2, TIP? = 3, price tipped = 6", "Game services: score 2 to CgkIpmDesktopLvl00",
      "Game services: achievement CgkIpmDesktopAch06 +2"},
     {},
     {
         // 998 of 1000: the HUD's level bar is full.
         {950, {{882, 120, "the full level bar", green}}},
         // Level 2: the bar starts empty, the hero reacts open-mouthed.
         {1000,
          {{882, 120, "the emptied level bar", [](Rgb c) { return !green(c) && c.b > 200; }},
           {998, 140, "the hero's open mouth", [](Rgb c) { return c.r > 110 && c.g < 80 && c.b < 80; }}}},
     },
     {{"PuddlemoorEuCookie", 1},
      {"VQCoinManager_Coins", 41},
      {"VQLevelManager_Points", 998},
      {"ActivityIceCream_Cage0u_Unlocked", 1},
      {"ActivityIceCream_Cage0u_Type", 100},
      {"ActivityIceCream_Cage0u_Num", 9}}},
};

// gtest names the session rather than dumping its bytes.
void PrintTo(const Session& s, std::ostream* os) { *os << s.name; }

Rgb pixelAt(const engine::Image& image, int x, int y) {
    const size_t at = (size_t(y) * size_t(image.getWidth()) + size_t(x)) * 4;
    const auto& data = image.getData();
    return {data[at], data[at + 1], data[at + 2]};
}

class ScriptedSession : public ProgramTest<Session> {
protected:
    // The scripts' first `frames` frames on the store in root/name (fresh
    // unless a run left one there).
    fs::path play(const std::vector<const char*>& scripts, unsigned frames, const std::string& name,
                  const fs::path& shot = {}) {
        const fs::path dir = root / name;
        fs::create_directories(dir);
        // A later --seed wins over the launcher's own.
        std::vector<std::string> args = {"--verbose", "--frames", std::to_string(frames), "--seed",
                                         std::to_string(GetParam().seed)};
        for (const char* script : scripts)
            args.insert(args.end(), {"--touch-script", std::string(PUDDLEMOOR_SOURCE_DIR) + "/tests/scripts/" + script});
        if (!shot.empty()) args.insert(args.end(), {"--screenshot", shot.string()});
        const int code = waitFor(launch(dir, args, dir / "log"));
        EXPECT_EQ(code, 0) << readFile(dir / "log");
        return dir;
    }
    // Each shot is the session played again up to its frame, drawn.
    void checkShots(const std::vector<const char*>& scripts, const std::vector<Shot>& shots, const std::string& prefix,
                    const fs::path& storeToCopy = {}) {
        for (const Shot& shot : shots) {
            SCOPED_TRACE(prefix + "frame " + std::to_string(shot.frame));
            const std::string name = prefix + "shot" + std::to_string(shot.frame);
            const fs::path png = root / (name + ".png");
            if (!storeToCopy.empty()) {
                fs::create_directories(root / name);
                fs::copy_file(storeToCopy, root / name / "settings.sqlite");
            }
            play(scripts, shot.frame, name, png);
            std::unique_ptr<engine::Image, void (*)(engine::Image*)> held(new engine::Image(),
                                                                          [](engine::Image* i) { i->release(); });
            engine::Image& image = *held;
            ASSERT_TRUE(image.initWithImageFile(png.string()));
            ASSERT_EQ(image.getWidth(), 1136);
            ASSERT_EQ(image.getHeight(), 640);
            for (const PixelRule& rule : shot.rules) {
                const Rgb c = pixelAt(image, rule.x, rule.y);
                EXPECT_TRUE(rule.holds(c)) << rule.what << " at " << rule.x << "," << rule.y << " is " << c.r << ","
                                           << c.g << "," << c.b;
            }
        }
    }
};

}  // namespace

TEST_P(ScriptedSession, EndsWithTheStoreItShouldAndLooksRightOnTheWay) {
    const Session& s = GetParam();
    fs::path prepared;
    if (!s.prepared.empty()) {
        prepared = root / "prepared.sqlite";
        ASSERT_TRUE(prepare(prepared, {s.prepared.begin(), s.prepared.end()}));
        fs::create_directories(root / "whole");
        fs::copy_file(prepared, root / "whole" / "settings.sqlite");
    }
    const fs::path dir = play(s.scripts, s.frames, "whole");
    Store store;
    ASSERT_EQ(inspect(dir / "settings.sqlite", store), "ok");
    for (const auto& [key, value] : s.store) {
        ASSERT_TRUE(store.count(key)) << key;
        EXPECT_EQ(store.at(key), value) << key;
    }
    const std::string log = readFile(dir / "log");
    for (const char* line : s.logs) EXPECT_NE(log.find(line), std::string::npos) << "no log line " << line;
    for (const char* line : s.noLogs) EXPECT_EQ(log.find(line), std::string::npos) << "log line " << line;
    for (const char* key : s.absent) EXPECT_FALSE(store.count(key)) << key << " was written";
    checkShots(s.scripts, s.shots, "", prepared);
    if (!s.relaunchFrames) return;

    // The next launch: what the session left is all there, unchanged.
    const fs::path saved = root / "saved.sqlite";
    fs::copy_file(dir / "settings.sqlite", saved);
    play({"relaunch.touch"}, s.relaunchFrames, "whole");
    Store next;
    ASSERT_EQ(inspect(dir / "settings.sqlite", next), "ok");
    for (const auto& [key, value] : store) {
        ASSERT_TRUE(next.count(key)) << key << " is gone after the relaunch";
        EXPECT_EQ(next.at(key), value) << key << " changed on the relaunch";
    }
    checkShots({"relaunch.touch"}, s.relaunchShots, "relaunch", saved);
}

INSTANTIATE_TEST_SUITE_P(Scripts, ScriptedSession, ::testing::ValuesIn(kSessions),
                         [](const ::testing::TestParamInfo<Session>& info) {
                             return std::string(info.param.name);
                         });
