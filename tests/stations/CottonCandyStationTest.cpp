// The cotton-candy station: the spinning machine, the sugar trays, the stick
// on its holder, what can be ordered and what is saved.

#include <cmath>
#include <string>
#include <vector>

#include "products/cottoncandy/ProductCottonCandy.h"
#include "stations/cottoncandy/ActivityCottonCandy.h"
#include "stations/cottoncandy/CottonCandyMachine.h"
#include "stations/cottoncandy/CottonCandyTray.h"
#include "tests/stations/StationsFixture.h"

namespace {

// Drives the cotton-candy station through its public calls and checks what it shows, offers and
// hands out. The helpers go through ActivityCottonCandy::getInstance(), so the machine and trays
// they return belong to the one shared station, which joins the test scene when first asked for.
// Time passes only through the harness, so an animation is looked at exactly when a test chooses.
// Grabbing follows one pattern throughout: getProduct hides the original, giveProductBack shows it
// again, and a use consumes it.
class CottonCandyStationTest : public StationsTest {
protected:
    ActivityCottonCandy* station() {
        ActivityCottonCandy* candy = ActivityCottonCandy::getInstance();
        // Only a station without a parent is added, so repeated calls through tray() and machine()
        // reuse the node instead of adding it twice.
        if (candy && !candy->getParent()) add(candy);
        return candy;
    }
    CottonCandyTray* tray(int k) { return station()->getCottonCandyTray(k); }
    CottonCandyMachine* machine() { return station()->getMachine(); }
};

// --- the machine -------------------------------------------------------------------

TEST_F(CottonCandyStationTest, SugarGrowsIntoFlossOnTheSpinningPlate) {
    CottonCandyMachine* m = machine();
    ASSERT_NE(m, nullptr);
    EXPECT_FALSE(m->isFarOnMachine());
    EXPECT_FALSE(m->getFar()->isVisible());
    m->fillMachine(COTTONCANDY_5);
    EXPECT_TRUE(m->isFarOnMachine());
    ProductCottonCandyCandy* floss = m->getFar();
    EXPECT_EQ(floss->getProductType(), COTTONCANDY_5);
    EXPECT_EQ(floss->getProductCategory(), 14);
    EXPECT_FLOAT_EQ(floss->getScale(), 0.1f);
    EXPECT_EQ(floss->getPosition(), engine::Vec2(0, 0));
    EXPECT_TRUE(floss->isVisible());
    harness->advance(2.1f);
    // The end size and height are checked as ranges, while x has to stay exactly 0: the floss
    // grows straight up from the plate's centre.
    EXPECT_GE(floss->getScale(), 0.7f);
    EXPECT_LE(floss->getScale(), 1.f);
    EXPECT_FLOAT_EQ(floss->getPositionX(), 0.f);
    EXPECT_GE(floss->getPositionY(), 20.f);
    EXPECT_LE(floss->getPositionY(), 40.f);
}

TEST_F(CottonCandyStationTest, ANewFillStopsTheGrowthStillRunning) {
    CottonCandyMachine* m = machine();
    m->fillMachine(COTTONCANDY_1);
    harness->advance(0.2f);
    // The floss is taken off after 0.2 s, well inside its growth, so the second fill meets actions
    // that have not ended.
    m->useProduct();
    m->fillMachine(COTTONCANDY_2);
    EXPECT_EQ(m->getFar()->getPosition(), engine::Vec2(0, 0));
    EXPECT_FLOAT_EQ(m->getFar()->getScale(), 0.1f);
    // One fill leaves two actions running; anything left of the first growth would raise this
    // count.
    EXPECT_EQ(m->getFar()->getNumberOfRunningActions(), 2u);
    harness->advance(2.1f);
    // Moves add up: with the first growth still running the floss would end beyond 40.
    EXPECT_LE(m->getFar()->getPositionY(), 40.f);
    EXPECT_GE(m->getFar()->getPositionY(), 20.f);
    EXPECT_EQ(m->getFar()->getProductType(), COTTONCANDY_2);
}

TEST_F(CottonCandyStationTest, TheSpinnerTurnsOneDegreeAFrameWhateverTheFrameTime) {
    CottonCandyMachine* m = machine();
    float start = m->getSpinner()->getRotation();
    // Ten frames of 1/60 s and ten of 0.1 s last about 0.17 s and 1 s, yet each batch must turn
    // the plate by the same ten degrees, in the negative direction.
    harness->step(10, 1.f / 60.f);
    EXPECT_FLOAT_EQ(m->getSpinner()->getRotation(), start - 10.f);
    harness->step(10, 0.1f);
    EXPECT_FLOAT_EQ(m->getSpinner()->getRotation(), start - 20.f);
}

TEST_F(CottonCandyStationTest, FlossIsGrabbedAsAFreshCopyGivenBackOrUsed) {
    CottonCandyMachine* m = machine();
    m->fillMachine(COTTONCANDY_8);
    harness->advance(0.3f);
    ProductCottonCandyCandy* copy = m->getProduct();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, m->getFar());
    EXPECT_EQ(copy->getProductType(), COTTONCANDY_8);
    EXPECT_FALSE(copy->isSugar());
    EXPECT_FLOAT_EQ(copy->getScale(), 1.f) << "the growth is not copied";
    EXPECT_FALSE(m->getFar()->isVisible());
    m->giveProductBack();
    EXPECT_TRUE(m->getFar()->isVisible());
    EXPECT_TRUE(m->isFarOnMachine());
    // The second grab ends in a use instead of a give-back: the machine counts as empty and the
    // original stays hidden.
    m->getProduct();
    m->useProduct();
    EXPECT_FALSE(m->isFarOnMachine());
    EXPECT_FALSE(m->getFar()->isVisible());
}

// --- the sugar tray ------------------------------------------------------------------

// Grab, give-back and use with their keys are the equipment contract's
// (EquipmentTest, StationStockTest); what is the tray's own is where its heaps lie.
TEST_F(CottonCandyStationTest, SugarLiesInHeapsNearTheTrayCentreAndAUsedHeapLeavesIt) {
    // This tray is made directly and not by the station, so the test has to add it to the scene
    // and unlock it itself.
    CottonCandyTray* t = CottonCandyTray::createWithCottonCandyTrayName(0);
    ASSERT_NE(t, nullptr);
    add(t);
    t->setLocked(false);
    t->fillWithCottonCandyFilling(COTTONCANDY_3, 10);
    ASSERT_EQ(t->getFilling()->getChildrenCount(), 10u);
    for (engine::Node* heap : t->getFilling()->getChildren()) {
        EXPECT_LE(std::fabs(heap->getPositionX()), 10.f);
        EXPECT_LE(std::fabs(heap->getPositionY()), 10.f);
    }
    ASSERT_NE(t->getProduct(), nullptr);
    // A grab hides the last heap and leaves it in the list; the use below then removes it.
    // Removing another heap would also give nine, but would leave a hidden one among them, which
    // the closing loop would catch.
    EXPECT_FALSE(t->getFilling()->getChildren().back()->isVisible());
    t->useCottonCandyFilling();
    EXPECT_EQ(t->getFilling()->getChildrenCount(), 9u);
    for (engine::Node* heap : t->getFilling()->getChildren()) EXPECT_TRUE(heap->isVisible());
}

// --- the station --------------------------------------------------------------------

TEST_F(CottonCandyStationTest, FirstStartIsLockedAndOpensWithTheFirstTray) {
    ActivityCottonCandy* candy = station();
    ASSERT_NE(candy, nullptr);
    EXPECT_EQ(candy->getActivityType(), ACTIVITY_COTTONCANDY);
    EXPECT_TRUE(candy->isLocked());
    EXPECT_EQ(candy->getUnlockPrice(), 20000);
    EXPECT_EQ(candy->getUnlockLevel(), 15);
    EXPECT_FALSE(candy->getMachine()->isVisible());
    EXPECT_FALSE(candy->getHolder()->isVisible());
    EXPECT_FALSE(candy->getStandProduct()->isVisible());
    // The trays' row and keys on opening are the contract's (StationStockTest).
    candy->unlockActivity();
    EXPECT_TRUE(candy->getMachine()->isVisible());
    EXPECT_TRUE(candy->getStandProduct()->getCottonCandys().empty());

    // Every x below is measured from the middle of the station, so the checks hold for whatever
    // width it has.
    float w = candy->getContentSize().width;
    engine::Size plate = frameSize("cc_plate.png");
    EXPECT_EQ(candy->getMachine()->getPosition(), engine::Vec2(w / 2 - 35, 101.5f));
    EXPECT_EQ(candy->getHolder()->getPosition(), engine::Vec2(w / 2 - 165, 41.5f));
    EXPECT_EQ(candy->getStandProduct()->getPosition(), engine::Vec2(w / 2 - 166, 61.5f));
    EXPECT_EQ(tray(0)->getPosition(), engine::Vec2(w / 2 + 1.57f * plate.width, 101.5f + plate.height));
    // Tray 5 lies one plate width plus 2 to the right of tray 0, and 20 plus two plate heights
    // below it (101.5 + h against 81.5 - h).
    EXPECT_EQ(tray(5)->getPosition(),
              engine::Vec2(w / 2 + 1.57f * plate.width + plate.width + 2, 81.5f - plate.height));
}

TEST_F(CottonCandyStationTest, FlossIsOfferedOnePerSugarPortionInTrayOrder) {
    // The keys are written before the first station() call, because the station takes its stock
    // from the store when it is built.
    storeInt("ActivityCottonCandy_CurrentTrays", 2);
    storeBool("ActivityCottonCandy_Tray1_Unlocked", true);
    storeInt("ActivityCottonCandy_Tray0_Type", 801);
    storeInt("ActivityCottonCandy_Tray0_Num", 2);
    storeInt("ActivityCottonCandy_Tray1_Type", 810);
    storeInt("ActivityCottonCandy_Tray1_Num", 1);
    ProductList floss = station()->getAvailableProducts();
    // Two portions in tray 0 and one in tray 1 give three entries; equal portions are listed
    // singly and not merged.
    EXPECT_EQ(typesOf(floss), (std::vector<int>{801, 801, 810}));
    for (Product* portion : floss) EXPECT_EQ(portion->getProductCategory(), 14);
}

TEST_F(CottonCandyStationTest, TheStickIsGrabbedGivenBackAndReplacedHigherOnTheHolder) {
    ActivityCottonCandy* candy = station();
    candy->unlockActivity();
    ProductCottonCandy* stick = candy->getStandProduct();
    engine::RefPtr<ProductCottonCandyCandy> floss(ProductCottonCandyCandy::createWithProductType(COTTONCANDY_4, false));
    stick->addCottonCandy(floss.get());
    ProductCottonCandy* dragged = candy->getProduct();
    ASSERT_NE(dragged, nullptr);
    EXPECT_FALSE(stick->isVisible());
    // The dragged stick carries the floss already on the original: COTTONCANDY_4 is type 804.
    EXPECT_EQ(typesOf(dragged->getCottonCandys()), (std::vector<int>{804}));
    candy->giveProductBack();
    EXPECT_TRUE(stick->isVisible());
    EXPECT_EQ(candy->getStandProduct(), stick);
    candy->getProduct();
    candy->useProduct();
    ProductCottonCandy* fresh = candy->getStandProduct();
    EXPECT_NE(fresh, stick);
    EXPECT_TRUE(fresh->getCottonCandys().empty());
    // The new stick keeps the x of the first one (w/2 - 165 - 1 = w/2 - 166) but stands 10 higher,
    // at 41.5 + 30 = 71.5 instead of 61.5.
    EXPECT_EQ(fresh->getPosition(), candy->getHolder()->getPosition() + engine::Vec2(-1, 30));
}

// Its stock restores while it is locked (StationStockTest); its trays hide.
TEST_F(CottonCandyStationTest, ALockedStationHidesItsTraysAndGoesWithItsScene) {
    ActivityCottonCandy* candy = station();
    EXPECT_TRUE(candy->isLocked());
    EXPECT_FALSE(tray(0)->isVisible());
    endScene();
    // existingInstance() only looks, whereas getInstance() would build a new station here and hide
    // whether the old one had gone.
    EXPECT_EQ(ActivityCottonCandy::existingInstance(), nullptr);
    EXPECT_EQ(CottonCandyMachine::existingInstance(), nullptr);
}

}  // namespace
