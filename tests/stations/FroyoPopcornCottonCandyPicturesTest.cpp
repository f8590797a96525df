// The frozen-yoghurt, popcorn and cotton-candy stations drawn offscreen with
// the game's own sheet, each empty (first opened) and full, for a person to
// look at: <build>/test-pictures/station_<name>_<empty|full>.png.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/render/OffscreenContext.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/testing/Harness.h"
#include "framework/managers/VQColorManager.h"
#include "stations/cottoncandy/ActivityCottonCandy.h"
#include "stations/froyo/ActivityFroyo.h"
#include "stations/popcorn/ActivityPopcorn.h"
#include "tests/support/GameSheet.h"

namespace {

// Draws each of three stations twice, newly opened and stocked, and saves the results as PNG
// files. The stock functions reach their station through getInstance() and expect it to be open
// already, which the test sees to before calling them. Every picture gets its own harness, GL
// context and scene. The test itself checks only that an image was made and written.
void stockFroyo() {
    ActivityFroyo* froyo = ActivityFroyo::getInstance();
    FroyoMachine* machine = froyo->getMachine();
    machine->unlockFroyoMachineTray(machine->getTray(1));
    machine->fillFroyoMachineTray(machine->getTray(0), FROYO_YOGURT_8, 10);
    machine->fillFroyoMachineTray(machine->getTray(1), FROYO_YOGURT_3, 4);
    // Unlocking starts at 1 because the first box opens together with the station; filling starts
    // at 0. The nine boxes get types 500, 502 up to 516 and amounts from 10 down to 2, so each
    // looks different.
    for (int k = 1; k < 9; ++k) froyo->unlockFroyoTopTray(froyo->getFroyoTopTray(k));
    for (int k = 0; k < 9; ++k) froyo->fillFroyoTopTray(froyo->getFroyoTopTray(k), PRODUCT_TYPE(500 + 2 * k), int16_t(10 - k));
    ProductFroyo* cup = froyo->getStandProduct();
    cup->fillYougurt(FROYO_YOGURT_8);
}

void stockPopcorn() {
    ActivityPopcorn* popcorn = ActivityPopcorn::getInstance();
    popcorn->unlockPopcornMachine(popcorn->getPopcornMachine(1));
    popcorn->fillPopcornMachine(popcorn->getPopcornMachine(0), POPCORN_4, 10);
    popcorn->fillPopcornMachine(popcorn->getPopcornMachine(1), POPCORN_10, 5);
    for (int k = 1; k < 4; ++k) popcorn->unlockPopcornBowl(popcorn->getPopcornBowl(k));
    const PRODUCT_TYPE sauces[] = {POPCORN_TOPPING_1, POPCORN_TOPPING_4, POPCORN_TOPPING_7, POPCORN_TOPPING_11};
    // The amounts are 10, 7, 4 and 1, which shows a bowl at four levels.
    for (int k = 0; k < 4; ++k) popcorn->fillPopcornBowl(popcorn->getPopcornBowl(k), sauces[k], int16_t(10 - 3 * k));
    // Goes through the steps of a real serving: take a portion, put it on the stand's product,
    // then tell the station it was used. The RefPtr keeps the portion alive in between.
    engine::RefPtr<ProductPopcornPopcorn> heap(popcorn->getPopcornMachine(0)->getProduct());
    popcorn->getStandProduct()->fillPopcorn(heap->getProductType());
    popcorn->usePopcornFromMachine(popcorn->getPopcornMachine(0));
    engine::RefPtr<ProductPopcornTopping> sauce(popcorn->getPopcornBowl(1)->getProduct());
    popcorn->getStandProduct()->addTopping(sauce.get());
    popcorn->usePopcornTopFromBowl(popcorn->getPopcornBowl(1));
}

void stockCottonCandy() {
    ActivityCottonCandy* candy = ActivityCottonCandy::getInstance();
    for (int k = 1; k < 6; ++k) candy->unlockCottonCandyTray(candy->getCottonCandyTray(k));
    // Types run 800, 802 up to 810 and amounts from 10 down to 5.
    for (int k = 0; k < 6; ++k)
        candy->fillCottonCandyTray(candy->getCottonCandyTray(k), PRODUCT_TYPE(800 + 2 * k), int16_t(10 - k));
    // The stick's floss is made directly and not taken from the machine, so that the machine can
    // show floss of its own in the same picture.
    engine::RefPtr<ProductCottonCandyCandy> floss(ProductCottonCandyCandy::createWithProductType(COTTONCANDY_7, false));
    candy->getStandProduct()->addCottonCandy(floss.get());
    candy->getMachine()->fillMachine(COTTONCANDY_1);
}

struct Picture {
    const char* name;
    // Held as a function so that the station is built only after the picture's harness and sheet
    // are in place.
    std::function<Activity*()> station;
    std::function<void()> stock;
};

TEST(StationsPictures, FrozenYoghurtPopcornAndCottonCandyEmptyAndFull) {
    const Picture pictures[] = {
        {"froyo", [] { return ActivityFroyo::getInstance(); }, stockFroyo},
        {"popcorn", [] { return ActivityPopcorn::getInstance(); }, stockPopcorn},
        {"cottoncandy", [] { return ActivityCottonCandy::getInstance(); }, stockCottonCandy},
    };
    std::filesystem::path dir = std::filesystem::path(PUDDLEMOOR_BINARY_DIR) / "test-pictures";
    std::error_code ec;
    // The error_code form does not throw; if the folder cannot be made, saving the picture fails
    // instead.
    std::filesystem::create_directories(dir, ec);
    for (const Picture& picture : pictures) {
        for (bool full : {false, true}) {
            engine::testing::Harness harness(engine::Size(852, 640), 2);
            // A machine without the sheet or a GL context skips the test instead of failing it.
            if (!testframes::loadGameSheet("Scale2")) GTEST_SKIP() << "the game's sheet is not built";
            std::unique_ptr<engine::OffscreenContext> gl = engine::OffscreenContext::create(852, 640);
            if (!gl) GTEST_SKIP() << "no offscreen GL context";
            engine::Scene* scene = engine::Scene::createWithPhysics();
            harness.runScene(scene);
            scene->addChild(engine::LayerColor::create(VQColorManager::getColor4B(VQCOLOR_UI_1)), -10);
            Activity* station = picture.station();
            ASSERT_NE(station, nullptr);
            station->setPosition(0, 5);
            scene->addChild(station);
            // The empty picture also needs this, as a locked station hides its equipment.
            station->unlockActivity();
            if (full) picture.stock();
            // Pops fall and settle; growths and pours end.
            harness.advance(3.f);
            engine::RefPtr<engine::Image> image(gl->renderNode(scene));
            ASSERT_TRUE(image);
            std::string file = std::string("station_") + picture.name + (full ? "_full" : "_empty") + ".png";
            EXPECT_TRUE(image->saveToPNG((dir / file).string()));
        }
    }
    // Drops the game's real frames so that later tests in this process do not find them in the
    // shared cache.
    engine::SpriteFrameCache::getInstance().removeAll();
}

}  // namespace
