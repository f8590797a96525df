/*
 * Builds a fresh game around each overlay test and takes it down again afterwards. SetUp starts a
 * harness, resets the shared state, finds and loads the art, begins capturing the log and runs an
 * empty scene, to which tests add their overlay. TearDown ends the harness first and then resets
 * what outlives it. Sounds and ad calls are read back as counts from the audio recorder, the
 * captured log and the ad kit's list of calls.
 */
#include "tests/overlays/OverlaysFixture.h"

#include <filesystem>

#include "app/GameStatics.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/store/FileSystem.h"
#include "engine/store/Settings.h"
#include "framework/ads/AdsManager.h"
#include "framework/managers/ManagerHeroes.h"
#include "framework/managers/VQCoinManager.h"
#include "framework/managers/VQLevelManager.h"
#include "framework/managers/VQSoundManager.h"
#include "platform/ads/AdKit.h"
#include "products/Product.h"

using namespace engine;

namespace overlaytest {

namespace {

// Takes the first folder that holds Resources/Scale1, trying the build folder before the source
// folder. With neither it still returns the build folder, and the art check in SetUp then skips
// the test.
std::string gameDataRoot() {
    for (const char* root : {PUDDLEMOOR_BINARY_DIR, PUDDLEMOOR_SOURCE_DIR})
        if (std::filesystem::exists(std::filesystem::path(root) / "Resources" / "Scale1")) return root;
    return PUDDLEMOOR_BINARY_DIR;
}

void resetStatics() {
    resetGameStatics();
    dropGameManagers();
}

}  // namespace

void setContainers(int32_t count) {
    Product::_A_ICECREAM_CONTAINERS = count;
    Product::_A_SCOOPS_CONTAINERS = count;
    Product::_A_CANDY_CONTAINERS = count;
    Product::_A_FROYO_MACHINE_CONTAINERS = count;
    Product::_A_FROYO_TOPPING_CONTAINERS = count;
    Product::_A_POPCORN_MACHINE_CONTAINERS = count;
    Product::_A_POPCORN_TOPPING_CONTAINERS = count;
    Product::_A_COTTONCANDY_CONTAINERS = count;
}

void OverlaysTest::SetUp() {
    // The design size stays 426 by 320. A scale of 2 gives an 852 by 640 view and, below, the
    // Scale2 art.
    harness = std::make_unique<engine::testing::Harness>(Size(426 * scale, 320 * scale), scale);
    resetStatics();
    FileSystem& files = FileSystem::getInstance();
    files.setDataRoot(gameDataRoot());
    files.setSearchPaths({"Resources"});
    files.setSearchResolutionsOrder({"audio", "language", scale > 1 ? "Scale2" : "Scale1"});
    // The frame cache is shared between tests, so frames from a run at another scale have to go
    // before loading.
    SpriteFrameCache::getInstance().removeAll();
    // The skip returns from here before the scene exists, yet TearDown still runs, so it must cope
    // with a half-finished set-up.
    if (!SpriteFrameCache::getInstance().addSpriteFramesWithFile("texture1.plist"))
        GTEST_SKIP() << "the game's generated art is not there yet";
    Log::clearCaptured();
    Log::startCapture();
    _scene = Scene::create();
    harness->runScene(_scene);
    harness->step();
}

void OverlaysTest::TearDown() {
    // Goes first, so that the scene is taken down while the managers its nodes may use still
    // exist.
    harness.reset();
    resetStatics();
    Log::stopCapture();
    Log::clearCaptured();
    SpriteFrameCache::getInstance().removeAll();
}

void OverlaysTest::add(Node* node, int zOrder) {
    ASSERT_NE(node, nullptr);
    _scene->addChild(node, zOrder);
}

void OverlaysTest::setCoinsAndPoints(int32_t coins, int32_t points) {
    // A living manager would keep its old numbers, so both are deleted and read the settings when
    // next created. Deleting null does nothing, and pointers taken earlier are no longer valid.
    delete VQCoinManager::existingInstance();
    delete VQLevelManager::existingInstance();
    Settings::getInstance().setIntegerForKey("VQCoinManager_Coins", coins);
    Settings::getInstance().setIntegerForKey("VQLevelManager_Points", points);
}

int OverlaysTest::adShows() {
    int n = 0;
    // Only the exact line counts, so the catalogue's own longer message about the ad is not added.
    for (const std::string& line : Log::capturedLines()) n += line == "AdsManager::show()";
    return n;
}

int OverlaysTest::adHides() {
    int n = 0;
    for (const platform::AdKit::Call& call : platform::AdKit::calls()) n += call.what == "admobHide";
    return n;
}

int OverlaysTest::effectsPlayed(const std::string& file) {
    AudioRecorder* recorder = AudioEngine::getInstance().getRecorder();
    if (!recorder) return 0;
    int count = 0;
    // Matches the end of the recorded path, so "audio/buttonclick.mp3" counts for
    // "buttonclick.mp3". The length is tested first because the unsigned subtraction would wrap on
    // a shorter path.
    for (const AudioRecorder::Call& call : recorder->calls())
        if (call.what == "playEffect" && call.path.size() >= file.size() &&
            call.path.compare(call.path.size() - file.size(), file.size(), file) == 0)
            ++count;
    return count;
}

Vec2 OverlaysTest::worldCentre(const Node* node) {
    const Size size = node->getContentSize();
    // Starts from the middle of the node's own box, so the result does not depend on its anchor
    // point.
    return node->convertToWorldSpace(Vec2(size.width * 0.5f, size.height * 0.5f));
}

}  // namespace overlaytest
