// The candy station: bought once and then open, its grid, the shared
// purchase keys of its last three trays, its bag and its trays' heaps.

#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/scene/ClippingNode.h"
#include "stations/candy/ActivityCandy.h"
#include "tests/stations/StationsFixture.h"

namespace {

class CandyStationTest : public StationsTest {
protected:
    // Adds the station to the current scene and returns null if none could be made. Values a test
    // wants restored must be stored before this call, since they are read while the station is
    // built.
    ActivityCandy* build() {
        ActivityCandy* station = ActivityCandy::getInstance();
        if (station) add(station);
        return station;
    }
    ActivityCandy* rebuild() {
        // A new scene comes first, so that the station is built afresh from the stored values
        // instead of carrying on with what it held in memory.
        newScene();
        return build();
    }
    float W() const { return engine::Director::getInstance().getVisibleSize().width; }
    static bool anyTrayShown(ActivityCandy* station) {
        for (int k = 0; k < CandyTray::kCount; ++k)
            if (station->getCandyTray(CANDYTRAY_NAME(k))->isVisible()) return true;
        return false;
    }
};

TEST_F(CandyStationTest, LockedAtFirstStartShowingOnlyItsBadges) {
    ActivityCandy* station = build();
    ASSERT_NE(station, nullptr);
    EXPECT_TRUE(station->isLocked());
    EXPECT_EQ(station->getActivityType(), ACTIVITY_CANDY);
    EXPECT_EQ(station->getUnlockPrice(), 5000);
    EXPECT_EQ(station->getUnlockLevel(), 3);
    EXPECT_TRUE(station->getBadgeFlipped()->isVisible());
    EXPECT_FALSE(anyTrayShown(station));
    EXPECT_FALSE(station->getStandProduct()->isVisible());
    // A first start writes its starting values, one tray and the unlocked tray 0, but not the lock
    // itself. A missing lock key therefore means locked.
    EXPECT_EQ(storedInt("ActivityCandy_CurrentTrays"), 1);
    EXPECT_TRUE(storedBool("ActivityCandy_Tray0u_Unlocked"));
    EXPECT_FALSE(stored("ActivityCandy_IsLocked"));
}

TEST_F(CandyStationTest, BuyingItOpensItForGood) {
    ActivityCandy* station = build();
    station->unlockActivity();
    EXPECT_FALSE(station->isLocked());
    EXPECT_TRUE(stored("ActivityCandy_IsLocked"));
    // The key now exists and holds false; checking the value alone would also pass for a key that
    // was never written.
    EXPECT_FALSE(storedBool("ActivityCandy_IsLocked"));
    EXPECT_FALSE(station->getBadgeFlipped()->isVisible());
    EXPECT_TRUE(station->getStandProduct()->isVisible());
    CandyTray* first = station->getCandyTray(CANDYTRAY_0);
    // After the purchase tray 0 is open and empty, tray 1 is shown locked as the next one to buy,
    // and tray 2 stays hidden.
    EXPECT_TRUE(first->isVisible() && !first->isLocked() && !first->isFilled());
    EXPECT_TRUE(station->getCandyTray(CANDYTRAY_1)->isVisible() && station->getCandyTray(CANDYTRAY_1)->isLocked());
    EXPECT_FALSE(station->getCandyTray(CANDYTRAY_2)->isVisible());

    // The second station knows about the purchase only from the store.
    station = rebuild();
    EXPECT_FALSE(station->isLocked());
    EXPECT_TRUE(anyTrayShown(station));
    EXPECT_FALSE(station->getBadgeFlipped()->isVisible());
}

TEST_F(CandyStationTest, ALockedStationStillRestoresItsTrays) {
    // A tray's key is its number halved, with u for even and d for odd numbers, so tray 4 is
    // stored as 2u.
    storeBool("ActivityCandy_Tray2u_Unlocked", true);
    storeInt("ActivityCandy_CurrentTrays", 5);
    storeInt("ActivityCandy_Tray2u_Type", CANDY_3);
    storeInt("ActivityCandy_Tray2u_Num", 4);
    ActivityCandy* station = build();
    EXPECT_TRUE(station->isLocked());
    EXPECT_FALSE(anyTrayShown(station));
    CandyTray* tray = station->getCandyTray(CANDYTRAY_4);
    EXPECT_EQ(tray->getFilledType(), CANDY_3);
    EXPECT_EQ(tray->getFilledAmount(), 4);
    station->unlockActivity();
    EXPECT_TRUE(tray->isVisible());
    // Nothing is refilled on unlocking: the four portions restored while the station was locked
    // become available as they are, each as type 303.
    EXPECT_EQ(typesOf(station->getAvailableProducts()), (std::vector<int>{303, 303, 303, 303}));
}

TEST_F(CandyStationTest, TheLastThreeTraysShareTheirPurchaseKeys) {
    storeBool("ActivityCandy_IsLocked", false);
    // Twelve trays means 0 to 11, so the loop buys 12, 13 and 14 in turn and the stored count goes
    // to 13, 14 and 15.
    storeInt("ActivityCandy_CurrentTrays", 12);
    ActivityCandy* station = build();
    // tray, purchase key, stock tag
    const std::tuple<int, std::string, std::string> trays[] = {
        {12, "ActivityCandy_Tray4u_Unlocked", "6u"},
        {13, "ActivityCandy_Tray4d_Unlocked", "6d"},
        {14, "ActivityCandy_Tray5u_Unlocked", "7u"},
    };
    for (const auto& [k, purchaseKey, tag] : trays) {
        SCOPED_TRACE(k);
        // Set to false first, so that the true found afterwards must come from this unlock.
        storeBool(purchaseKey, false);
        station->unlockCandyTray(station->getCandyTray(CANDYTRAY_NAME(k)));
        EXPECT_TRUE(storedBool(purchaseKey));
        EXPECT_EQ(storedInt("ActivityCandy_CurrentTrays"), k + 1);
        station->fillCandyTray(station->getCandyTray(CANDYTRAY_NAME(k)), CANDY_20, 10);
        EXPECT_EQ(storedInt("ActivityCandy_Tray" + tag + "_Type"), 320);
        EXPECT_EQ(storedInt("ActivityCandy_Tray" + tag + "_Num"), 10);
    }
    // No purchase is ever written under the trays' own tags; only their type and amount are kept
    // there.
    for (const char* tag : {"6u", "6d", "7u"})
        EXPECT_FALSE(stored(std::string("ActivityCandy_Tray") + tag + "_Unlocked"));
    for (int k = 0; k < CandyTray::kCount; ++k) EXPECT_FALSE(station->getCandyTray(CANDYTRAY_NAME(k))->isLocked());
}

TEST_F(CandyStationTest, TrayTwelveIsRestoredByTrayEightsPurchase) {
    storeBool("ActivityCandy_IsLocked", false);
    storeInt("ActivityCandy_CurrentTrays", 15);
    storeInt("ActivityCandy_Tray6u_Type", CANDY_20);
    storeInt("ActivityCandy_Tray6u_Num", 6);
    // Only the purchase key of tray 8 changes between the rounds. Without it tray 12 comes back
    // empty, although the count of 15 covers it and six portions are in the store.
    for (bool bought : {true, false}) {
        SCOPED_TRACE(bought);
        storeBool("ActivityCandy_Tray4u_Unlocked", bought);
        ActivityCandy* station = rebuild();
        CandyTray* tray = station->getCandyTray(CANDYTRAY_12);
        EXPECT_EQ(tray->getFilledAmount(), bought ? 6 : 0);
        EXPECT_EQ(tray->getFilledType(), bought ? CANDY_20 : PRODUCT_NONE);
    }
}

TEST_F(CandyStationTest, TraysStandInFiveColumnsOfThree) {
    ActivityCandy* station = build();
    const engine::Size tray = frameSize("cn_tray.png");
    // Top, middle and bottom row, each a tray height plus 2 apart, the same gap as between the
    // columns.
    const float rows[] = {101.5f + tray.height, 99.5f, 97.5f - tray.height};
    for (int k = 0; k < CandyTray::kCount; ++k) {
        CandyTray* t = station->getCandyTray(CANDYTRAY_NAME(k));
        // Trays are numbered down each column: k / 3 is the column and k % 3 the row, so tray 7
        // stands in column 2, middle row.
        EXPECT_NEAR(t->getPositionX(), W() / 2 - 1.28f * tray.width + float(k / 3) * (tray.width + 2), 1e-3) << k;
        EXPECT_FLOAT_EQ(t->getPositionY(), rows[k % 3]) << k;
    }
    EXPECT_EQ(station->getStandProduct()->getPosition(), engine::Vec2(W() / 2 - 165, 41.5f));
}

TEST_F(CandyStationTest, TheBagIsDraggedAsACopyAndReplacedWhenUsed) {
    storeBool("ActivityCandy_IsLocked", false);
    ActivityCandy* station = build();
    CandyTray* tray = station->getCandyTray(CANDYTRAY_0);
    station->fillCandyTray(tray, CANDY_1, 10);
    for (int kind : {CANDY_1, CANDY_1}) {
        // The reference keeps the portion alive while it moves from the tray into the bag;
        // useCandy then takes it off the tray's stock.
        engine::RefPtr<Product> portion(tray->getProduct());
        ASSERT_EQ(portion->getProductType(), kind);
        station->getStandProduct()->addCandy(static_cast<ProductCandyCandy*>(portion.get()));
        station->useCandy(tray);
    }
    ProductCandy* bag = station->getStandProduct();
    // Picking up the bag hides the one on the stand and hands out another with the same two
    // candies; giving it back only has to show the first one again.
    engine::RefPtr<Product> dragged(station->getProduct());
    ASSERT_TRUE(dragged);
    EXPECT_FALSE(bag->isVisible());
    EXPECT_EQ(typesOf(static_cast<ProductCandy*>(dragged.get())->getCandys()), (std::vector<int>{301, 301}));
    station->giveProductBack();
    EXPECT_TRUE(bag->isVisible());

    // Holds on to the old bag, so that it can still be examined after the station has let go of
    // it.
    engine::RefPtr<ProductCandy> old(bag);
    station->useProduct();
    harness->step();
    EXPECT_EQ(old->getParent(), nullptr);
    // One reference left is the test's own, so neither the scene nor the station still holds the
    // used bag.
    EXPECT_EQ(old->getReferenceCount(), 1u);
    ASSERT_NE(station->getStandProduct(), nullptr);
    EXPECT_EQ(station->getStandProduct()->getPosition(), engine::Vec2(W() / 2 - 165, 41.5f));
    EXPECT_TRUE(station->getStandProduct()->getCandys().empty());
}

TEST_F(CandyStationTest, AFillHeapsItsPortionsAroundTheCentreAndSaysSo) {
    CandyTray* tray = CandyTray::createWithCandyTrayName(CANDYTRAY_3);
    add(tray);
    // Capturing has to start before the fill, because the message is written during it.
    engine::Log::startCapture();
    tray->fillWithCandy(CANDY_7, 10);
    EXPECT_TRUE(engine::Log::captured("FILL WITH CANDY! TYPE = 307, AMOUNT = 10"));
    engine::Log::stopCapture();
    const auto& heaps = tray->getFilling()->getChildren();
    // One heap for each of the ten portions.
    ASSERT_EQ(heaps.size(), 10u);
    for (engine::Node* heap : heaps) {
        // The bounds run from -12 to 13 on both axes, so the heaps scatter but stay close to the
        // middle of the tray.
        EXPECT_GE(heap->getPositionX(), -12.f);
        EXPECT_LE(heap->getPositionX(), 13.f);
        EXPECT_GE(heap->getPositionY(), -12.f);
        EXPECT_LE(heap->getPositionY(), 13.f);
        EXPECT_FLOAT_EQ(heap->getScale(), 0.8f);
    }
    // The heaps are cut to the tray's mask.
    auto* clipper = dynamic_cast<engine::ClippingNode*>(tray->getFilling()->getParent());
    ASSERT_NE(clipper, nullptr);
    EXPECT_FLOAT_EQ(clipper->getAlphaThreshold(), 0.f);
    EXPECT_FALSE(clipper->isInverted());
    // The stencil is a node whose only child is the mask sprite, so the frame is checked on the
    // child.
    ASSERT_EQ(clipper->getStencil()->getChildrenCount(), 1u);
    EXPECT_TRUE(showsFrame(dynamic_cast<engine::Sprite*>(clipper->getStencil()->getChildren()[0]), "cn_tray_mask.png"));
}

}  // namespace
