// The counter's stations drawn offscreen with the game's own sheet, for a
// person to look at: the ice-cream fridge on screen first, then the scoops
// and candy stations reached by sliding the carousel. Written to the build
// folder as "stations_<n>.png".

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/OffscreenContext.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "engine/testing/Harness.h"
#include "framework/managers/VQColorManager.h"
#include "scene/Table.h"
#include "stations/candy/ActivityCandy.h"
#include "stations/icecream/ActivityIceCream.h"
#include "stations/scoops/ActivityScoops.h"
#include "tests/support/GameSheet.h"

namespace {

// Leaves the pieces at different levels so one picture shows full, part-used and empty ones
// together. The unlock loops start at 1 because piece 0 is already owned on a first run, and each
// piece is unlocked before it is filled.
void stockTheStations() {
    ActivityIceCream* iceCream = ActivityIceCream::getInstance();
    for (int k = 1; k < 4; ++k) iceCream->unlockCage(iceCream->getCage(CAGE_NAME(k)));
    // Three of the four owned cages get stock, 10, 4 and 1 portions, so the last cage shows as
    // bought but empty.
    iceCream->fillCage(iceCream->getCage(CAGE_0), ICECREAM_3, 10);
    iceCream->fillCage(iceCream->getCage(CAGE_1), ICECREAM_11, 4);
    iceCream->fillCage(iceCream->getCage(CAGE_2), ICECREAM_7, 1);

    ActivityScoops* scoops = ActivityScoops::getInstance();
    for (int k = 1; k < 5; ++k) scoops->unlockScoopTray(scoops->getScoopTray(SCOOPTRAY_NAME(k)));
    const PRODUCT_TYPE flavours[] = {SCOOP_1, SCOOP_5, SCOOP_12, SCOOP_23};
    const int16_t portions[] = {10, 6, 2, 1};
    // Five trays are owned and four are filled, so SCOOPTRAY_NAME(4) stays empty.
    for (int k = 0; k < 4; ++k)
        scoops->fillScoopTray(scoops->getScoopTray(SCOOPTRAY_NAME(k)), flavours[k], portions[k]);
    // Each pass grabs a ball, puts it on the stand and then uses one portion. Stock drops at the
    // use and not at the grab, so two passes take the first tray from 10 to 8.
    for (int i = 0; i < 2; ++i) {
        engine::RefPtr<Product> ball(scoops->getScoopTray(SCOOPTRAY_0)->getProduct());
        scoops->getStandProduct()->addScoop(dynamic_cast<ProductScoopScoop*>(ball.get()));
        scoops->useScoop(scoops->getScoopTray(SCOOPTRAY_0));
    }

    ActivityCandy* candy = ActivityCandy::getInstance();
    candy->unlockActivity();
    // Six trays are owned and four filled, which leaves two empty ones in the picture.
    for (int k = 1; k < 6; ++k) candy->unlockCandyTray(candy->getCandyTray(CANDYTRAY_NAME(k)));
    const PRODUCT_TYPE kinds[] = {CANDY_0, CANDY_7, CANDY_15, CANDY_22};
    const int16_t counts[] = {10, 5, 2, 1};
    for (int k = 0; k < 4; ++k) candy->fillCandyTray(candy->getCandyTray(CANDYTRAY_NAME(k)), kinds[k], counts[k]);
    // The same grab, stand and use order as for the scoops; this tray goes from 5 portions to 4.
    engine::RefPtr<Product> portion(candy->getCandyTray(CANDYTRAY_1)->getProduct());
    candy->getStandProduct()->addCandy(dynamic_cast<ProductCandyCandy*>(portion.get()));
    candy->useCandy(candy->getCandyTray(CANDYTRAY_1));
}

// Nothing is compared with a reference picture: the test fails only when a station object is
// missing or a picture cannot be drawn or saved.
TEST(StationPictures, TheThreeStationsSlidIntoView) {
    engine::testing::Harness harness(engine::Size(852, 640), 2);
    if (!testframes::loadGameSheet("Scale2")) GTEST_SKIP() << "the game's sheet is not built";
    std::unique_ptr<engine::OffscreenContext> gl = engine::OffscreenContext::create(852, 640);
    if (!gl) GTEST_SKIP() << "no offscreen GL context";

    engine::Scene* scene = engine::Scene::create();
    harness.runScene(scene);
    scene->addChild(engine::LayerColor::create(VQColorManager::getColor4B(VQCOLOR_UI_1)), -10);
    Table* table = Table::getInstance();
    ASSERT_NE(table, nullptr);
    table->setPosition(0, 5);
    scene->addChild(table, 20);
    stockTheStations();
    ActivityContainer* carousel = table->getActivityContainer();
    ASSERT_NE(carousel, nullptr);

    for (int station = 0; station < 3; ++station) {
        // The first station is already in view, so only the later passes slide, one station each.
        // The frames run before drawing give the slide time to play.
        if (station > 0) carousel->MoveRight();
        harness.advance(0.3f);
        engine::RefPtr<engine::Image> picture(gl->renderNode(scene));
        ASSERT_TRUE(picture);
        std::string name = std::string(PUDDLEMOOR_BINARY_DIR) + "/stations_" + std::to_string(station) + ".png";
        EXPECT_TRUE(picture->saveToPNG(name));
    }
}

}  // namespace
