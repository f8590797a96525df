/*
 * Gives each test a fresh harness, game statics, sheet and running scene, and undoes the hero and
 * the frame cache afterwards. endScene() swaps in an empty scene and steps once so the swap takes
 * effect; later add() calls go to the new scene.
 */
#include "tests/truck/TruckFixture.h"

#include "app/GameStatics.h"
#include "engine/scene/SpriteFrame.h"
#include "framework/managers/ManagerHeroes.h"
#include "products/Product.h"
#include "tests/support/GameSheet.h"

void TruckTest::SetUp() {
    harness = std::make_unique<engine::testing::Harness>(frameSize());
    resetGameStatics();
    ASSERT_TRUE(testframes::loadGameSheet()) << "the built sprite sheet is missing: build the assets target";
    _scene = engine::Scene::create();
    harness->runScene(_scene);
}

void TruckTest::TearDown() {
    harness.reset();
    ManagerHeroes::_CURRENT = HERO_G;
    engine::SpriteFrameCache::getInstance().removeAll();
}

void TruckTest::endScene() {
    _scene = engine::Scene::create();
    harness->runScene(_scene);
    harness->step();
}

// Compares with the cache's own entry for the name; a missing sprite, frame or name gives false.
bool showsFrame(const engine::Sprite* sprite, const std::string& name) {
    return sprite && sprite->getSpriteFrame() &&
           sprite->getSpriteFrame() == engine::SpriteFrameCache::getInstance().getSpriteFrameByName(name);
}
