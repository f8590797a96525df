// A drag hint and a tap hint drawn offscreen frame by frame with the game's
// own sheet, for a person to look at: the counter with the ice-cream
// station, the serving window and the right hand. Written to the build
// folder as "hint_drag_<n>.png" and "hint_tap_<n>.png".

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/Director.h"
#include "engine/render/OffscreenContext.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "engine/testing/Harness.h"
#include "framework/managers/VQColorManager.h"
#include "scene/Hand.h"
#include "scene/Table.h"
#include "scene/TruckWindow.h"
#include "stations/icecream/ActivityIceCream.h"
#include "tests/support/GameSheet.h"
#include "tutorial/TutorialManager.h"

namespace {

void saveFrames(engine::testing::Harness& harness, engine::OffscreenContext& gl, engine::Scene* scene,
                const std::string& name, const std::vector<float>& times) {
    float elapsed = 0.f;
    for (size_t n = 0; n < times.size(); ++n) {
        harness.advance(times[n] - elapsed);
        elapsed = times[n];
        engine::RefPtr<engine::Image> picture(gl.renderNode(scene));
        ASSERT_TRUE(picture);
        std::string file = std::string(PUDDLEMOOR_BINARY_DIR) + "/hint_" + name + "_" + std::to_string(n) + ".png";
        EXPECT_TRUE(picture->saveToPNG(file)) << file;
    }
}

TEST(HintPictures, ADragAndATapFrameByFrame) {
    engine::testing::Harness harness(engine::Size(852, 640), 2);
    if (!testframes::loadGameSheet("Scale2")) GTEST_SKIP() << "the game's sheet is not built";
    std::unique_ptr<engine::OffscreenContext> gl = engine::OffscreenContext::create(852, 640);
    if (!gl) GTEST_SKIP() << "no offscreen GL context";

    engine::Size w = engine::Director::getInstance().getVisibleSize();
    engine::Scene* scene = engine::Scene::create();
    harness.runScene(scene);
    scene->addChild(engine::LayerColor::create(VQColorManager::getColor4B(VQCOLOR_UI_1)), -10);
    Hand* hand = Hand::getInstanceRight();
    ASSERT_NE(hand, nullptr);
    hand->setPosition(w.width + 100, 100);
    scene->addChild(hand, 3500);
    Table* table = Table::getInstance();
    ASSERT_NE(table, nullptr);
    table->setPosition(0, 5);
    scene->addChild(table, 20);
    TutorialManager* hints = TutorialManager::getInstance();
    ASSERT_NE(hints, nullptr);
    scene->addChild(hints, 1);
    TruckWindow* window = TruckWindow::getInstance();
    ASSERT_NE(window, nullptr);
    window->setPosition(w.width / 2 - window->getWidth() / 2, 213 + window->getHeight() / 2);
    scene->addChild(window, 15);

    ActivityIceCream* iceCream = ActivityIceCream::existingInstance();
    iceCream->unlockCage(iceCream->getCage(CAGE_1));
    iceCream->fillCage(iceCream->getCage(CAGE_0), PRODUCT_TYPE(101), 10);
    iceCream->fillCage(iceCream->getCage(CAGE_1), PRODUCT_TYPE(105), 6);
    harness.step();

    // From cage 1 to the customer: on the way, closed at the cage, carried, opened.
    hints->animAICOrderedDragIceCreamToCustomer(iceCream->getCage(CAGE_1)->getPosition());
    saveFrames(harness, *gl, scene, "drag", {0.05f, 0.15f, 0.45f, 0.6f, 0.8f, 1.1f});
    harness.advance(0.3f);
    // The open-window tap: on the way, pointing, pressing, going home.
    hints->animOpenWindow();
    saveFrames(harness, *gl, scene, "tap", {0.1f, 0.25f, 0.45f, 0.9f});
}

}  // namespace
