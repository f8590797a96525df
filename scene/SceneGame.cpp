#include "scene/SceneGame.h"

#include "stations/StationList.h"

using namespace engine;

Scene* SceneGame::createScene() {
    Scene* scene = Scene::createWithPhysics();
    SceneGame* layer = SceneGame::create();
    if (!scene || !layer) return nullptr;
    scene->addChild(layer);
    return scene;
}

SceneGame* SceneGame::create() { return createWithInit<SceneGame>(); }

SceneGame::~SceneGame() = default;

bool SceneGame::init() {
    if (!Layer::init()) return false;
    table = Table::getInstance();
    if (table) {
        table->setPosition(0.f, 5.f);
        addChild(table, 20);
    }
    scheduleUpdate();
    return true;
}

void SceneGame::update(float dt) {
    (void)dt;
    copyContainerCounts();
}

// Read through the live stations only: a station that is missing counts as
// owning nothing rather than being built here every frame.
void SceneGame::copyContainerCounts() {
    for (const StationEntry& entry : stationList()) entry.copyContainerCounts();
}
