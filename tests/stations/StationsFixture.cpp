/*
 * Builds the surroundings a station test needs and takes them down again. SetUp starts the
 * harness, prepares sound files, resets the game's statics, registers the frames and runs a scene,
 * in that order, so that stations find their pictures when they are built. The store helpers work
 * on the same settings the stations use, so a test can plant values before building a station and
 * read back what it saved. Changing scenes leaves those settings and the frames alone, which is
 * what lets a rebuilt station restore its stock.
 */
#include "tests/stations/StationsFixture.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "app/GameStatics.h"
#include "engine/audio/Audio.h"
#include "engine/store/FileSystem.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/Texture.h"
#include "engine/store/Settings.h"
#include "tests/support/StationFrames.h"

namespace {

// Distinct sizes where a layout depends on a picture.
const std::map<std::string, engine::Size> kSizedFrames = {
    {"badge.png", {24, 24}},        {"badge_lock.png", {14, 16}},   {"badge_plus.png", {14, 14}},
    {"dot.png", {6, 6}},            {"fridge_cage.png", {56, 44}},  {"fridge_mid.png", {64, 96}},
    {"fridge_side.png", {10, 100}}, {"sc_tray.png", {42, 52}},      {"sc_holder.png", {40, 30}},
    {"sc_filling.png", {36, 44}},   {"cn_tray.png", {48, 36}},      {"cn_tray_mask.png", {46, 34}},
    {"sc_waffle_0.png", {40, 50}},  {"sc_waffle_1.png", {42, 52}},  {"sc_scoop.png", {36, 30}},
    {"cn_bag.png", {60, 70}},       {"ic_0.png", {20, 40}},
    {"fm_lid.png", {40, 20}},       {"fm_lcd_bg.png", {24, 12}},    {"fr_top_box.png", {40, 30}},
    {"fr_top_box_mask.png", {38, 28}}, {"fr_yo_cup.png", {64, 48}}, {"fr_yo_0.png", {50, 40}},
    {"pcm_bg.png", {60, 120}},      {"pcm_up.png", {60, 120}},      {"pc_bowl.png", {44, 30}},
    {"pc_bowl_fill.png", {30, 16}}, {"pc_cup.png", {60, 64}},       {"pc_cup_mask.png", {58, 60}},
    {"cc_plate.png", {40, 30}},     {"cc_plate_mask.png", {38, 28}}, {"cc_sugar.png", {30, 20}},
    {"cc_stick.png", {10, 80}},     {"cc_0.png", {50, 40}},         {"pc_corn_0.png", {9, 8}},
};

// Gathers the names from the size table, the numbered families and the two shared lists. A shared
// name that is also in the size table is skipped, as the table has added it already.
std::vector<std::string> allFrameNames() {
    std::vector<std::string> names;
    auto add = [&](const std::string& name) { names.push_back(name); };
    auto n = [](int i) { return std::to_string(i); };
    for (const auto& [name, size] : kSizedFrames) add(name);
    // Starts at 1 because ic_0.png has its own entry in the size table.
    for (int i = 1; i < 20; ++i) add("ic_" + n(i) + ".png");
    for (int i = 0; i < 8; ++i) add("sc_waves_" + n(i) + ".png");
    for (int i = 0; i < 23; ++i) add("sc_fars_" + n(i) + ".png");
    for (int i = 0; i < 3; ++i) add("sc_filling_mask_" + n(i) + ".png");
    // Gives 24 times 5, or 120 names, from cn_0_0.png to cn_23_4.png.
    for (int k = 0; k < 24; ++k)
        for (int r = 0; r < 5; ++r) add("cn_" + n(k) + "_" + n(r) + ".png");
    for (const std::vector<std::string>& more : {testframes::productFrames(), testframes::stationFrames()})
        for (const std::string& name : more)
            if (!kSizedFrames.count(name)) add(name);
    return names;
}

}  // namespace

// Sounds are played only when their file exists: empty files will do.
static void useSoundFiles() {
    // The process id keeps test programs running at the same time out of each other's folder.
    std::filesystem::path root = std::filesystem::temp_directory_path() /
                                 ("puddlemoor_stations_" + std::to_string(getpid()));
    std::filesystem::create_directories(root / "audio");
    for (const char* name : {"buttonclick.mp3", "froyo_machine_handle.mp3", "froyo_machine.mp3", "popcorn_pop_0.mp3",
                             "popcorn_pop_1.mp3", "popcorn_pop_2.mp3", "popcorn_pop_3.mp3", "popcorn_pop_4.mp3"})
        std::ofstream(root / "audio" / name).flush();
    engine::FileSystem& files = engine::FileSystem::getInstance();
    files.setSearchPaths({root.string()});
    files.setSearchResolutionsOrder({"audio"});
}

void StationsTest::SetUp() {
    harness = std::make_unique<engine::testing::Harness>();
    useSoundFiles();
    resetGameStatics();
    loadFrames();
    _scene = engine::Scene::create();
    harness->runScene(_scene);
}

// The harness goes first, while the frames are still registered; emptying the cache then leaves
// nothing for the next test to pick up.
void StationsTest::TearDown() {
    harness.reset();
    engine::SpriteFrameCache::getInstance().removeAll();
}

// An empty scene takes over and runs one frame before the pointer is cleared. After this, add()
// has no scene to add to until newScene() sets one.
void StationsTest::endScene() {
    harness->runScene(engine::Scene::create());
    harness->step();
    _scene = nullptr;
}

// The store is not cleared here, so the next stations start from what the previous ones saved.
void StationsTest::newScene() {
    endScene();
    _scene = engine::Scene::create();
    harness->runScene(_scene);
}

void StationsTest::loadFrames() {
    engine::SpriteFrameCache& cache = engine::SpriteFrameCache::getInstance();
    cache.removeAll();
    // Four bytes a pixel, all 255, make an opaque white square.
    std::vector<unsigned char> white(128 * 128 * 4, 255);
    auto* image = engine::createWith<engine::Image>(&engine::Image::initWithRawData, white.data(), 128, 128);
    engine::Texture2D* texture = engine::Texture2D::createWithImage(image);
    for (const std::string& name : allFrameNames()) {
        // Every frame is cut from the same top corner, so frames overlap and only their sizes
        // differ. A size in the table must fit in 128 by 128; the tallest now is 120.
        engine::Size size = frameSize(name);
        cache.addSpriteFrame(engine::SpriteFrame::create(texture, engine::Rect(0, 0, size.width, size.height)),
                             name);
    }
}

// A name outside the table gets 8 by 8: ic_0.png is 20 by 40, but ic_5.png is 8 by 8.
engine::Size StationsTest::frameSize(const std::string& name) {
    auto it = kSizedFrames.find(name);
    return it == kSizedFrames.end() ? engine::Size(8, 8) : it->second;
}

void StationsTest::storeInt(const std::string& key, int value) {
    engine::Settings::getInstance().setIntegerForKey(key, value);
}
void StationsTest::storeBool(const std::string& key, bool value) {
    engine::Settings::getInstance().setBoolForKey(key, value);
}
int StationsTest::storedInt(const std::string& key) {
    // The odd default marks a missing key, so a key that was never written cannot pass for a saved
    // 0.
    return engine::Settings::getInstance().getIntegerForKey(key, -12345);
}
bool StationsTest::storedBool(const std::string& key) { return engine::Settings::getInstance().getBoolForKey(key); }
bool StationsTest::stored(const std::string& key) { return engine::Settings::getInstance().hasKey(key); }

int StationsTest::clicks() {
    int count = 0;
    engine::AudioRecorder* recorder = engine::AudioEngine::getInstance().getRecorder();
    if (!recorder) return 0;
    for (const auto& call : recorder->calls())
        if (call.what == "playEffect" && call.path.find("buttonclick") != std::string::npos) ++count;
    return count;
}

// Compares the frame objects themselves, since all test frames share one texture. A sprite with no
// frame gives false even when the name is not registered. Calling loadFrames() again makes new
// frame objects, so sprites built earlier no longer match.
bool showsFrame(const engine::Sprite* sprite, const std::string& name) {
    return sprite && sprite->getSpriteFrame() &&
           sprite->getSpriteFrame() == engine::SpriteFrameCache::getInstance().getSpriteFrameByName(name);
}
