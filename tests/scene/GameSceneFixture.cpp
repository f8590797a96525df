/*
 * Builds the headless game around each test, tears it down again, and counts the sounds and log
 * lines it left. A start and a teardown share one order: the scene pointer is forgotten, the
 * harness destroyed, the statics reset and the services dropped, and a start then builds a new
 * harness and loads its sheet. play puts a game scene on that harness and keeps in game a pointer
 * it does not own, so whatever ends the scene also sets it to null.
 */
#include "tests/scene/GameSceneFixture.h"

#include <algorithm>

#include "app/GameStatics.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/scene/SpriteFrame.h"
#include "framework/managers/ManagerHeroes.h"
#include "framework/managers/VQCoinManager.h"
#include "framework/managers/VQLevelManager.h"
#include "framework/managers/VQSoundManager.h"
#include "people/customers/CustomerManager.h"
#include "people/orders/Order.h"
#include "people/orders/OrderManager.h"
#include "platform/services/GameServices.h"
#include "products/Product.h"
#include "tests/support/GameSheet.h"

namespace {

// The statics that outlive a game scene, as a new run of the game has them.
void resetStatics() {
    OrderManager* orders = OrderManager::getInstance();
    if (orders && orders->isOrderPlaced()) orders->removeOrder();
    resetGameStatics();
}

// Services cache what they read from the store: a new store needs new ones.
void dropServices() { dropGameManagers(); }

}  // namespace

void GameSceneTest::SetUp() { startHarness(engine::Size(852, 640)); }

void GameSceneTest::TearDown() {
    game = nullptr;
    harness.reset();
    resetStatics();
    dropServices();
    engine::SpriteFrameCache::getInstance().removeAll();
}

void GameSceneTest::startHarness(engine::Size frame) {
    game = nullptr;
    harness.reset();
    resetStatics();
    dropServices();
    // The second argument is the height over 320, so a 640-high frame gives 2. The next line takes
    // the Scale2 sheet for heights above 320 and Scale1 for the rest.
    harness = std::make_unique<engine::testing::Harness>(frame, frame.height / 320.f);
    ASSERT_TRUE(testframes::loadGameSheet(frame.height > 320 ? "Scale2" : "Scale1"))
        << "the built sprite sheet is missing: build the assets target";
}

SceneGame* GameSceneTest::play() {
    // The views are singletons: the last game's go before new ones are made.
    if (game) leave();
    engine::Scene* scene = SceneGame::createScene();
    if (!scene) return game = nullptr;
    harness->runScene(scene);
    harness->step();
    game = harness->find<SceneGame>();
    return game;
}

void GameSceneTest::leave() {
    harness->runScene(engine::Scene::create());
    harness->step();
    game = nullptr;
}

int GameSceneTest::played(const std::string& file) {
    engine::AudioRecorder* recorder = engine::AudioEngine::getInstance().getRecorder();
    if (!recorder) return 0;
    // An empty stem asks for the exact file name, any other for a prefix: "grab" counts grab.mp3
    // and grab2.mp3, "grab.mp3" just the first.
    const std::string stem = file.size() > 4 && file.ends_with(".mp3") ? "" : file;
    return int(std::count_if(recorder->calls().begin(), recorder->calls().end(), [&](const auto& call) {
        if (call.what != "playEffect") return false;
        // Without a slash, find_last_of gives npos, and npos + 1 wraps to 0, so the whole path is
        // the name.
        const std::string name = call.path.substr(call.path.find_last_of('/') + 1);
        return stem.empty() ? name == file : name.rfind(stem, 0) == 0;
    }));
}

void GameSceneTest::clearSounds() {
    if (engine::AudioRecorder* recorder = engine::AudioEngine::getInstance().getRecorder()) recorder->clear();
}

int GameSceneTest::logged(const std::string& line) {
    const auto& lines = engine::Log::capturedLines();
    return int(std::count(lines.begin(), lines.end(), line));
}
