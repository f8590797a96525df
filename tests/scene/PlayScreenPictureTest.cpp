// The play screen as a player sees it once the truck is open: a customer at
// the window and the order pinned on the cork board. Written to
// build/<config>/test-pictures/play_screen_order.png for a person to look at.

#include <filesystem>
#include <memory>

#include "engine/render/OffscreenContext.h"
#include "engine/store/Settings.h"
#include "people/orders/OrderManager.h"
#include "scene/OpenCloseBadge.h"
#include "scene/TruckWindow.h"
#include "stations/icecream/ActivityIceCream.h"
#include "tests/scene/GameSceneFixture.h"

namespace {

TEST_F(GameSceneTest, PictureOfAnOpenTruckWithAnOrderPinned) {
    // Enough coins that the rescue cheque stays away.
    engine::Settings::getInstance().setIntegerForKey("VQCoinManager_Coins", 240);
    ASSERT_NE(play(), nullptr);
    ActivityIceCream* station = ActivityIceCream::existingInstance();
    station->fillCage(station->getCage(CAGE_0), ICECREAM_4, 10);
    OpenCloseBadge* sign = TruckWindow::existingInstance()->getOpenCloseBadge();
    sign->Open();
    TruckWindow::existingInstance()->open();
    CustomerManager::existingInstance()->setOpened();
    for (int f = 0; f < 900 && !OrderManager::getInstance()->isOrderPlaced(); ++f) step();
    ASSERT_TRUE(OrderManager::getInstance()->isOrderPlaced());
    advance(1.5f);
    ASSERT_TRUE(game->isNoteOnBoard());
    ASSERT_TRUE(CustomerManager::existingInstance()->isPlaceReached(0));

    std::unique_ptr<engine::OffscreenContext> context = engine::OffscreenContext::create(852, 640);
    ASSERT_NE(context, nullptr);
    engine::RefPtr<engine::Image> image(context->renderNode(harness->scene()));
    ASSERT_TRUE(image);
    std::filesystem::path dir = std::filesystem::path(PUDDLEMOOR_BINARY_DIR) / "test-pictures";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    EXPECT_TRUE(image->saveToPNG((dir / "play_screen_order.png").string()));
}

}  // namespace
