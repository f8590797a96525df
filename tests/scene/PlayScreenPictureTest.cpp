// The play screen as a player sees it once the truck is open: a customer at
// the window and the order pinned on the cork board, at the default 1136 x
// 640 and the older 852 x 640, every station in turn. Written to
// build/<config>/test-pictures/play_screen_<width>_<station>.png for a person
// to look at (play_screen_order.png: the default size, the ice creams).

#include <filesystem>
#include <memory>

#include "engine/render/OffscreenContext.h"
#include "engine/store/Settings.h"
#include "people/orders/OrderManager.h"
#include "scene/OpenCloseBadge.h"
#include "scene/TruckWindow.h"
#include "stations/StationList.h"
#include "tutorial/TutorialManager.h"
#include "stations/icecream/ActivityIceCream.h"
#include "tests/scene/GameSceneFixture.h"

namespace {

TEST_F(GameSceneTest, PictureOfAnOpenTruckWithAnOrderPinned) {
    std::filesystem::path dir = std::filesystem::path(PUDDLEMOOR_BINARY_DIR) / "test-pictures";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    for (int width : {1136, 852}) {
        SCOPED_TRACE(width);
        startHarness(engine::Size(float(width), 640));
        // Enough coins that the rescue cheque stays away.
        engine::Settings::getInstance().setIntegerForKey("VQCoinManager_Coins", 240);
        ASSERT_NE(play(), nullptr);
        ActivityIceCream* station = ActivityIceCream::_instance;
        station->fillCage(station->getCage(CAGE_0), ICECREAM_4, 10);
        for (const StationEntry& entry : stationList())
            if (Activity* other = entry.liveInstance()) other->unlockActivity();
        OpenCloseBadge* sign = TruckWindow::_instance->getOpenCloseBadge();
        sign->Open();
        TruckWindow::_instance->open();
        CustomerManager::_instance->setOpened();
        for (int f = 0; f < 900 && !OrderManager::getInstance()->isOrderPlaced(); ++f) step();
        ASSERT_TRUE(OrderManager::getInstance()->isOrderPlaced());
        advance(1.5f);
        ASSERT_TRUE(game->isNoteOnBoard());
        ASSERT_TRUE(CustomerManager::_instance->isPlaceReached(0));

        std::unique_ptr<engine::OffscreenContext> context = engine::OffscreenContext::create(width, 640);
        ASSERT_NE(context, nullptr);
        ActivityContainer* strip = game->getTable()->getActivityContainer();
        for (int k = 0; k < 6; ++k) {
            if (k > 0) {
                strip->MoveRight();
                advance(1.f);
            }
            engine::RefPtr<engine::Image> image(context->renderNode(harness->scene()));
            ASSERT_TRUE(image);
            const std::string name = "play_screen_" + std::to_string(width) + "_" +
                                     std::to_string(strip->GetCurrentActivityType()) + ".png";
            EXPECT_TRUE(image->saveToPNG((dir / name).string()));
            if (width == 1136 && k == 0) EXPECT_TRUE(image->saveToPNG((dir / "play_screen_order.png").string()));
        }
    }
}

}  // namespace

namespace {

// The change-station hint at the moment it taps: the hand beside the arrow,
// on screen, at both sizes (test-pictures/hint_arrow_<width>.png).
TEST_F(GameSceneTest, PictureOfTheChangeStationHint) {
    std::filesystem::path dir = std::filesystem::path(PUDDLEMOOR_BINARY_DIR) / "test-pictures";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    for (int width : {1136, 852}) {
        SCOPED_TRACE(width);
        startHarness(engine::Size(float(width), 640));
        engine::Settings::getInstance().setIntegerForKey("VQCoinManager_Coins", 240);
        ASSERT_NE(play(), nullptr);
        ActivityContainer* strip = game->getTable()->getActivityContainer();
        strip->MoveRight();
        advance(1.f);
        ActivityIceCream::_instance->fillCage(ActivityIceCream::_instance->getCage(CAGE_0), ICECREAM_4, 10);
        TruckWindow::_instance->getOpenCloseBadge()->Open();
        TruckWindow::_instance->open();
        CustomerManager::_instance->setOpened();
        for (int f = 0; f < 900 && !OrderManager::getInstance()->isOrderPlaced(); ++f) step();
        ASSERT_TRUE(OrderManager::getInstance()->isOrderPlaced());
        advance(1.5f);
        TutorialManager::getInstance()->run();
        advance(0.5f);
        std::unique_ptr<engine::OffscreenContext> context = engine::OffscreenContext::create(width, 640);
        ASSERT_NE(context, nullptr);
        engine::RefPtr<engine::Image> image(context->renderNode(harness->scene()));
        ASSERT_TRUE(image);
        EXPECT_TRUE(image->saveToPNG((dir / ("hint_arrow_" + std::to_string(width) + ".png")).string()));
    }
}

}  // namespace
