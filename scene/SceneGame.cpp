#include "scene/SceneGame.h"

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

bool SceneGame::init() { return Layer::init(); }
