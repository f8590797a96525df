#include "scene/SceneGame.h"

#include "products/Product.h"
#include "stations/candy/ActivityCandy.h"
#include "stations/cottoncandy/ActivityCottonCandy.h"
#include "stations/froyo/ActivityFroyo.h"
#include "stations/icecream/ActivityIceCream.h"
#include "stations/popcorn/ActivityPopcorn.h"
#include "stations/scoops/ActivityScoops.h"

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
    Product::_A_ICECREAM_CONTAINERS = ActivityIceCream::_instance ? ActivityIceCream::_instance->getCurrentContainers() : 0;
    Product::_A_SCOOPS_CONTAINERS = ActivityScoops::_instance ? ActivityScoops::_instance->getCurrentTrays() : 0;
    Product::_A_CANDY_CONTAINERS = ActivityCandy::_instance ? ActivityCandy::_instance->getCurrentTrays() : 0;
    ActivityFroyo* froyo = ActivityFroyo::_instance;
    Product::_A_FROYO_MACHINE_CONTAINERS = froyo && froyo->getMachine() ? froyo->getMachine()->getCurrentTrays() : 0;
    Product::_A_FROYO_TOPPING_CONTAINERS = froyo ? froyo->getCurrentTrays() : 0;
    ActivityPopcorn* popcorn = ActivityPopcorn::_instance;
    Product::_A_POPCORN_MACHINE_CONTAINERS = popcorn ? popcorn->getCurrentMachines() : 0;
    Product::_A_POPCORN_TOPPING_CONTAINERS = popcorn ? popcorn->getCurrentTrays() : 0;
    Product::_A_COTTONCANDY_CONTAINERS =
        ActivityCottonCandy::_instance ? ActivityCottonCandy::_instance->getCurrentTrays() : 0;
}
