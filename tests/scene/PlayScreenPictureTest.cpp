// The play screen as a player sees it once the truck is open: a customer at
// the window and the order pinned on the cork board, at the default 1136 x
// 640 and the older 852 x 640, every station in turn, and the change-station
// hint as it taps. Written to build/<config>/test-pictures/ for a person to
// look at: play_screen_<width>_<station>.png, hint_arrow_<width>.png and
// play_screen_order.png (the default size, the ice creams). And half a
// minute of the open truck, frame after frame, drawn the same with the
// renderer's cuts of what cannot show and without them.

#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/GLRenderer.h"
#include "engine/render/OffscreenContext.h"
#include "engine/store/Settings.h"
#include "people/orders/OrderManager.h"
#include "scene/Catalogue.h"
#include "scene/OpenCloseBadge.h"
#include "scene/TruckWindow.h"
#include "stations/StationList.h"
#include "stations/icecream/ActivityIceCream.h"
#include "tests/scene/GameSceneFixture.h"
#include "tutorial/TutorialManager.h"

namespace {

class PlayScreenPicture : public GameSceneTest {
protected:
    // A new game at that width, stocked with ice creams (and enough coins
    // that the rescue cheque stays away); `before` runs ahead of the opening.
    void playAt(int width, void (*before)(SceneGame*) = nullptr) {
        startHarness(engine::Size(float(width), 640));
        engine::Settings::getInstance().setIntegerForKey("VQCoinManager_Coins", 240);
        ASSERT_NE(play(), nullptr);
        if (before) before(game);
        ActivityIceCream* station = ActivityIceCream::existingInstance();
        station->fillCage(station->getCage(CAGE_0), ICECREAM_4, 10);
    }
    // The truck opened and time run until the order is pinned.
    void openUntilPinned() {
        TruckWindow::existingInstance()->getOpenCloseBadge()->Open();
        TruckWindow::existingInstance()->open();
        CustomerManager::existingInstance()->setOpened();
        for (int f = 0; f < 900 && !OrderManager::getInstance()->isOrderPlaced(); ++f) step();
        ASSERT_TRUE(OrderManager::getInstance()->isOrderPlaced());
        advance(1.5f);
        ASSERT_TRUE(game->isNoteOnBoard());
    }
    void save(const std::string& name, int width) {
        std::filesystem::path dir = std::filesystem::path(PUDDLEMOOR_BINARY_DIR) / "test-pictures";
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        if (!context || context->getWidth() != width) context = engine::OffscreenContext::create(width, 640);
        ASSERT_NE(context, nullptr);
        engine::RefPtr<engine::Image> image(context->renderNode(harness->scene()));
        ASSERT_TRUE(image);
        EXPECT_TRUE(image->saveToPNG((dir / name).string()));
    }
    static void unlockEveryStation(SceneGame*) {
        for (const StationEntry& entry : stationList())
            if (Activity* other = entry.liveInstance()) other->unlockActivity();
    }
    std::unique_ptr<engine::OffscreenContext> context;
};

TEST_F(PlayScreenPicture, AnOpenTruckWithAnOrderPinnedAtEveryStation) {
    for (int width : {1136, 852}) {
        SCOPED_TRACE(width);
        playAt(width, unlockEveryStation);
        openUntilPinned();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(CustomerManager::existingInstance()->isPlaceReached(0));
        ActivityContainer* strip = game->getTable()->getActivityContainer();
        for (int k = 0; k < 6; ++k) {
            if (k > 0) {
                strip->MoveRight();
                advance(1.f);
            }
            const int type = strip->GetCurrentActivityType();
            save("play_screen_" + std::to_string(width) + "_" + std::to_string(type) + ".png", width);
            if (width == 1136 && k == 0) save("play_screen_order.png", width);
        }
    }
}

// Customers come, order and wait, the stations change, the catalogue opens
// and closes: every 30th frame is drawn with the cuts off and on, and the
// two are the same pixels.
TEST_F(PlayScreenPicture, TheRenderersCutsChangeNoPixelOfAPlayedHalfMinute) {
    for (int width : {1136, 852}) {
        SCOPED_TRACE(width);
        playAt(width, unlockEveryStation);
        openUntilPinned();
        if (HasFatalFailure()) return;
        context = engine::OffscreenContext::create(width, 640);
        ASSERT_NE(context, nullptr);
        engine::GLRenderer& renderer = context->getRenderer();
        double leftOut = 0;
        for (int frame = 1; frame <= 1800; ++frame) {
            step();
            if (frame % 300 == 0) game->getTable()->getActivityContainer()->MoveRight();
            if (frame == 900) Catalogue::getInstance()->show(CATEGORY_ICECREAM);
            if (frame == 1350) Catalogue::getInstance()->hide();
            if (frame % 30 != 0) continue;
            renderer.setCutsUnseenParts(false);
            engine::RefPtr<engine::Image> whole(context->renderNode(harness->scene()));
            const double wholeFragments = renderer.getFragmentsBlended();
            renderer.setCutsUnseenParts(true);
            engine::RefPtr<engine::Image> cut(context->renderNode(harness->scene()));
            ASSERT_TRUE(whole && cut);
            ASSERT_TRUE(whole->getData() == cut->getData()) << "frame " << frame;
            leftOut += wholeFragments - renderer.getFragmentsBlended();
        }
        // The cuts did run: on every frame the serving window's sides lose
        // their clear middles.
        EXPECT_GT(leftOut, 60 * 10000.0);
    }
}

// An ice-cream order seen from the scoops: the hand taps beside the left arrow.
TEST_F(PlayScreenPicture, TheChangeStationHintAsItTaps) {
    for (int width : {1136, 852}) {
        SCOPED_TRACE(width);
        playAt(width, [](SceneGame* game) { game->getTable()->getActivityContainer()->MoveRight(); });
        advance(1.f);
        openUntilPinned();
        if (HasFatalFailure()) return;
        TutorialManager::getInstance()->run();
        advance(0.5f);
        save("hint_arrow_" + std::to_string(width) + ".png", width);
    }
}

}  // namespace
