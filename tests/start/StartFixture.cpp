/*
 * Brings a headless run to the state the start-up tests begin from. SetUp builds the harness,
 * resets the process-wide flags and then points the file system at the generated art, skipping the
 * test if the sprite sheet cannot be found. Links go into one static list that outlives a test, so
 * each reset has to empty it. TearDown drops the harness before it clears the link opener.
 */
#include "tests/start/StartFixture.h"

#include <filesystem>

#include "app/GameApplication.h"
#include "app/GameStatics.h"
#include "app/SceneStart.h"
#include "engine/net/Links.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/store/FileSystem.h"
#include "framework/managers/ManagerHeroes.h"
#include "framework/managers/VQSoundManager.h"
#include "platform/ads/AdKit.h"
#include "platform/services/Deployment.h"
#include "platform/services/GameServices.h"

using namespace engine;

namespace starttest {

std::string gameDataRoot() {
    for (const char* root : {PUDDLEMOOR_BINARY_DIR, PUDDLEMOOR_SOURCE_DIR})
        if (std::filesystem::exists(std::filesystem::path(root) / "Resources" / "Scale1")) return root;
    // Falls back to the source folder even without art there; SetUp then finds no sheet and skips
    // instead of failing.
    return PUDDLEMOOR_SOURCE_DIR;
}

void useGameData(const std::string& scaleFolder) {
    FileSystem& files = FileSystem::getInstance();
    files.setDataRoot(gameDataRoot());
    files.setSearchPaths({"Resources"});
    files.setSearchResolutionsOrder({"audio", "language", scaleFolder});
    SpriteFrameCache::getInstance().addSpriteFramesWithFile("texture1.plist");
}

void resetProcessState() {
    resetGameStatics();
    ManagerHeroes::setHero(HERO_G);
    VQSoundManager::getInstance()->setMusicOff(false);
    VQSoundManager::getInstance()->setSoundOff(false);
    openedLinks().clear();
    Links::setOpener([](const std::string& url) {
        openedLinks().push_back(url);
        return true;
    });
}

std::vector<std::string>& openedLinks() {
    static std::vector<std::string> links;
    return links;
}

int effectsPlayed(const std::string& file) {
    AudioRecorder* recorder = AudioEngine::getInstance().getRecorder();
    if (!recorder) return 0;
    int count = 0;
    // Matches the end of the path, so the folder does not matter. The length test must come first:
    // the sizes are unsigned, and a path shorter than the name would wrap the subtraction.
    for (const AudioRecorder::Call& call : recorder->calls())
        if (call.what == "playEffect" && call.path.size() >= file.size() &&
            call.path.compare(call.path.size() - file.size(), file.size(), file) == 0)
            ++count;
    return count;
}

Vec2 worldCentre(const Node* node) {
    const Size size = node->getContentSize();
    return node->convertToWorldSpace(Vec2(size.width * 0.5f, size.height * 0.5f));
}

void StartTest::SetUp() {
    harness = std::make_unique<engine::testing::Harness>(frameSize);
    resetProcessState();
    useGameData();
    if (FileSystem::getInstance().fullPathForFilename("texture1.plist").empty())
        GTEST_SKIP() << "the game's generated art is not there yet";
}

void StartTest::TearDown() {
    harness.reset();
    Links::clearOpener();
}

void StartTest::runLayer(Node* layer) {
    Scene* scene = Scene::create();
    // A failed ASSERT returns from this helper only, so nothing is run with a null node.
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(layer, nullptr);
    scene->addChild(layer);
    harness->runScene(scene);
}

}  // namespace starttest
