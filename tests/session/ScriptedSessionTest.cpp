// Scripted sessions: the touch scripts in tests/session/scripts played by the
// desktop program on a fresh store with a fixed seed, then the store checked
// and screenshots at the session's key moments held to a few pixel rules.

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
    // Pixels of the 852 x 640 screenshot, from its top left corner.
    int x, y;
    const char* what;
    bool (*holds)(Rgb);
};

struct Shot {
    unsigned frame;
    std::vector<PixelRule> rules;
};

struct Session {
    const char* script;
    unsigned frames;
    // Keys and the values they must hold when the session ends.
    std::vector<std::pair<const char*, int64_t>> store;
    std::vector<Shot> shots;
};

bool nearWhite(Rgb c) { return c.r > 235 && c.g > 235 && c.b > 235; }
bool dimmed(Rgb c) { return c.r < 150 && c.g < 150 && c.b < 150; }
bool brightSky(Rgb c) { return c.b > 200 && c.g > 200 && c.r < c.b; }
bool lightCounter(Rgb c) { return c.b > 200 && c.g > 190 && c.b >= c.r; }

const Session kSessions[] = {
    {"first-launch.touch",
     900,
     {{"PuddlemoorEuCookie", 1},
      {"VQCoinManager_Coins", 0},
      {"VQLevelManager_Points", 0},
      {"ActivityIceCream_Cage0u_Unlocked", 1},
      {"ActivityScoops_Tray0u_Unlocked", 1}},
     {
         // The EU notice's card over the dimmed menu.
         {339, {{426, 300, "the notice's card", nearWhite}, {700, 100, "the dimmed sky", dimmed}}},
         // The notice closed: the menu's sky, the truck where the card was.
         {380, {{700, 100, "the sky", brightSky}, {426, 300, "no card", [](Rgb c) { return !nearWhite(c); }}}},
         // The play screen: the counter across the lower half.
         {900, {{426, 450, "the counter", lightCounter}}},
     }},
};

Rgb pixelAt(const engine::Image& image, int x, int y) {
    const size_t at = (size_t(y) * size_t(image.getWidth()) + size_t(x)) * 4;
    const auto& data = image.getData();
    return {data[at], data[at + 1], data[at + 2]};
}

class ScriptedSession : public ::testing::TestWithParam<Session> {
protected:
    void SetUp() override {
        if (!fs::exists(kProgram)) GTEST_SKIP() << "no program at " << kProgram;
        std::string pattern = (fs::temp_directory_path() / "puddlemoor-session-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
    }
    void TearDown() override {
        std::error_code ec;
        if (!root.empty()) fs::remove_all(root, ec);
    }
    // The session's first `frames` frames on a fresh store of its own.
    fs::path play(const Session& s, unsigned frames, const std::string& name, const fs::path& shot = {}) {
        const fs::path dir = root / name;
        fs::create_directories(dir);
        std::vector<std::string> args = {"--frames", std::to_string(frames), "--touch-script",
                                         std::string(PUDDLEMOOR_SOURCE_DIR) + "/tests/session/scripts/" + s.script};
        if (!shot.empty()) args.insert(args.end(), {"--screenshot", shot.string()});
        const int code = waitFor(launch(dir, args, dir / "log"));
        EXPECT_EQ(code, 0) << readFile(dir / "log");
        return dir;
    }
    fs::path root;
};

}  // namespace

TEST_P(ScriptedSession, EndsWithTheStoreItShouldAndLooksRightOnTheWay) {
    const Session& s = GetParam();
    const fs::path dir = play(s, s.frames, "whole");
    Store store;
    ASSERT_EQ(inspect(dir / "settings.sqlite", store), "ok");
    for (const auto& [key, value] : s.store) {
        ASSERT_TRUE(store.count(key)) << key;
        EXPECT_EQ(store.at(key), value) << key;
    }
    for (const Shot& shot : s.shots) {
        SCOPED_TRACE("frame " + std::to_string(shot.frame));
        const fs::path png = root / ("frame" + std::to_string(shot.frame) + ".png");
        play(s, shot.frame, "shot" + std::to_string(shot.frame), png);
        std::unique_ptr<engine::Image, void (*)(engine::Image*)> held(new engine::Image(),
                                                                      [](engine::Image* i) { i->release(); });
        engine::Image& image = *held;
        ASSERT_TRUE(image.initWithImageFile(png.string()));
        ASSERT_EQ(image.getWidth(), 852);
        ASSERT_EQ(image.getHeight(), 640);
        for (const PixelRule& rule : shot.rules) {
            const Rgb c = pixelAt(image, rule.x, rule.y);
            EXPECT_TRUE(rule.holds(c)) << rule.what << " at " << rule.x << "," << rule.y << " is " << c.r << ","
                                       << c.g << "," << c.b;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scripts, ScriptedSession, ::testing::ValuesIn(kSessions),
                         [](const ::testing::TestParamInfo<Session>& info) {
                             std::string name = info.param.script;
                             name = name.substr(0, name.find('.'));
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });
