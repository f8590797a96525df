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

class CottonCandyStationTest : public StationsTest {
protected:
    void restart() {
        TearDown();
        SetUp();
    }
    ActivityCottonCandy* station() {
        ActivityCottonCandy* candy = ActivityCottonCandy::getInstance();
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
    m->useProduct();
    m->fillMachine(COTTONCANDY_2);
    EXPECT_EQ(m->getFar()->getPosition(), engine::Vec2(0, 0));
    EXPECT_FLOAT_EQ(m->getFar()->getScale(), 0.1f);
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
    m->getProduct();
    m->useProduct();
    EXPECT_FALSE(m->isFarOnMachine());
    EXPECT_FALSE(m->getFar()->isVisible());
}

// --- the sugar tray ------------------------------------------------------------------

TEST_F(CottonCandyStationTest, TrayGrabGiveBackAndUse) {
    struct Case {
        int stock;
        bool giveBack;
        int amountAfter;
        size_t heapsAfter;
    };
    const Case cases[] = {{10, true, 10, 10}, {10, false, 9, 9}, {1, true, 1, 1}, {1, false, 0, 0}};
    for (const Case& c : cases) {
        CottonCandyTray* t = CottonCandyTray::createWithCottonCandyTrayName(0);
        ASSERT_NE(t, nullptr);
        add(t);
        t->setLocked(false);
        t->fillWithCottonCandyFilling(COTTONCANDY_3, int16_t(c.stock));
        ASSERT_EQ(t->getFilling()->getChildrenCount(), size_t(c.stock));
        for (engine::Node* heap : t->getFilling()->getChildren()) {
            EXPECT_LE(std::fabs(heap->getPositionX()), 10.f);
            EXPECT_LE(std::fabs(heap->getPositionY()), 10.f);
        }
        ProductCottonCandyCandy* sugar = t->getProduct();
        ASSERT_NE(sugar, nullptr);
        EXPECT_EQ(sugar->getProductCategory(), 16);
        EXPECT_EQ(sugar->getProductType(), COTTONCANDY_3);
        EXPECT_FALSE(t->getFilling()->getChildren().back()->isVisible());
        EXPECT_EQ(t->getFilledAmount(), c.stock);
        if (c.giveBack) t->giveProductBack();
        else t->useCottonCandyFilling();
        EXPECT_EQ(t->getFilledAmount(), c.amountAfter);
        EXPECT_EQ(t->getFilling()->getChildrenCount(), c.heapsAfter);
        for (engine::Node* heap : t->getFilling()->getChildren()) EXPECT_TRUE(heap->isVisible());
        EXPECT_EQ(t->isFilled(), c.amountAfter > 0);
        EXPECT_EQ(t->getFilledType(), c.amountAfter > 0 ? COTTONCANDY_3 : PRODUCT_NONE);
        EXPECT_EQ(t->getBadgeFlipped()->isVisible(), c.amountAfter == 0);
    }
    CottonCandyTray* empty = CottonCandyTray::createWithCottonCandyTrayName(1);
    EXPECT_EQ(empty->getProduct(), nullptr);
    empty->useCottonCandyFilling();
    EXPECT_EQ(empty->getFilledAmount(), 0);
    EXPECT_TRUE(empty->isLocked());
    EXPECT_EQ(empty->getTraySprite()->getOpacity(), 55);
    EXPECT_EQ(CottonCandyTray::_unlockPrices[0], 0);
    EXPECT_EQ(CottonCandyTray::_unlockPrices[5], 5000);
}

// --- the station --------------------------------------------------------------------

TEST_F(CottonCandyStationTest, FirstStartIsLockedAndOpensWithTheFirstTray) {
    ActivityCottonCandy* candy = station();
    ASSERT_NE(candy, nullptr);
    EXPECT_EQ(candy->getActivityType(), ACTIVITY_COTTONCANDY);
    EXPECT_TRUE(candy->isLocked());
    EXPECT_EQ(candy->getUnlockPrice(), 20000);
    EXPECT_EQ(candy->getUnlockLevel(), 15);
    EXPECT_EQ(storedInt("ActivityCottonCandy_CurrentTrays"), 1);
    EXPECT_TRUE(storedBool("ActivityCottonCandy_Tray0_Unlocked"));
    EXPECT_FALSE(candy->getMachine()->isVisible());
    EXPECT_FALSE(candy->getHolder()->isVisible());
    EXPECT_FALSE(candy->getStandProduct()->isVisible());
    candy->unlockActivity();
    EXPECT_FALSE(storedBool("ActivityCottonCandy_IsLocked"));
    EXPECT_FALSE(tray(0)->isLocked());
    EXPECT_TRUE(tray(0)->getBadgeFlipped()->isVisible());
    EXPECT_TRUE(tray(1)->isLocked());
    for (int k = 2; k < 6; ++k) EXPECT_FALSE(tray(k)->isVisible()) << k;
    EXPECT_TRUE(candy->getAvailableProducts().empty());
    EXPECT_TRUE(candy->getStandProduct()->getCottonCandys().empty());
    EXPECT_EQ(candy->getCottonCandyTray(6), nullptr);

    float w = candy->getContentSize().width;
    engine::Size plate = frameSize("cc_plate.png");
    EXPECT_EQ(candy->getMachine()->getPosition(), engine::Vec2(w / 2 - 35, 101.5f));
    EXPECT_EQ(candy->getHolder()->getPosition(), engine::Vec2(w / 2 - 165, 41.5f));
    EXPECT_EQ(candy->getStandProduct()->getPosition(), engine::Vec2(w / 2 - 166, 61.5f));
    EXPECT_EQ(tray(0)->getPosition(), engine::Vec2(w / 2 + 1.57f * plate.width, 101.5f + plate.height));
    EXPECT_EQ(tray(5)->getPosition(),
              engine::Vec2(w / 2 + 1.57f * plate.width + plate.width + 2, 81.5f - plate.height));
}

TEST_F(CottonCandyStationTest, TraysAreBoughtFilledUsedAndSaved) {
    ActivityCottonCandy* candy = station();
    candy->unlockActivity();
    candy->unlockCottonCandyTray(tray(1));
    EXPECT_TRUE(storedBool("ActivityCottonCandy_Tray1_Unlocked"));
    EXPECT_EQ(storedInt("ActivityCottonCandy_CurrentTrays"), 2);
    EXPECT_TRUE(tray(2)->isVisible());
    EXPECT_TRUE(tray(2)->isLocked());
    for (int k = 2; k <= 3; ++k) candy->unlockCottonCandyTray(tray(k));
    candy->unlockCottonCandyTray(tray(1));
    EXPECT_EQ(candy->getCurrentTrays(), 4) << "never lowered";
    candy->fillCottonCandyTray(tray(3), COTTONCANDY_7, 10);
    EXPECT_EQ(storedInt("ActivityCottonCandy_Tray3_Type"), 807);
    EXPECT_EQ(storedInt("ActivityCottonCandy_Tray3_Num"), 10);
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(tray(3)->getProduct(), nullptr);
        candy->useCottonCandy(tray(3));
    }
    EXPECT_EQ(storedInt("ActivityCottonCandy_Tray3_Num"), 7);
    for (int i = 0; i < 7; ++i) {
        tray(3)->getProduct();
        candy->useCottonCandy(tray(3));
    }
    EXPECT_EQ(storedInt("ActivityCottonCandy_Tray3_Type"), 0);
    EXPECT_EQ(storedInt("ActivityCottonCandy_Tray3_Num"), 0);
    candy->useCottonCandy(tray(3));
    EXPECT_EQ(storedInt("ActivityCottonCandy_Tray3_Num"), 0);
}

TEST_F(CottonCandyStationTest, FlossIsOfferedOnePerSugarPortionInTrayOrder) {
    storeInt("ActivityCottonCandy_CurrentTrays", 2);
    storeBool("ActivityCottonCandy_Tray1_Unlocked", true);
    storeInt("ActivityCottonCandy_Tray0_Type", 801);
    storeInt("ActivityCottonCandy_Tray0_Num", 2);
    storeInt("ActivityCottonCandy_Tray1_Type", 810);
    storeInt("ActivityCottonCandy_Tray1_Num", 1);
    ProductList floss = station()->getAvailableProducts();
    EXPECT_EQ(typesOf(floss), (std::vector<int>{801, 801, 810}));
    for (Product* portion : floss) EXPECT_EQ(portion->getProductCategory(), 14);
}

TEST_F(CottonCandyStationTest, SavedTraysAndCountsRestoreSanely) {
    struct Case {
        int count;
        bool unlocked;
        int type;
        int num;
        int shownCount;
        int restored;
    };
    const Case cases[] = {
        {3, true, 803, 4, 3, 4},  {6, true, 811, 10, 6, 10}, {3, false, 803, 4, 3, 0}, {0, true, 803, 4, 1, 4},
        {7, true, 803, 4, 1, 4},  {3, true, 812, 4, 3, 0},   {3, true, 799, 4, 3, 0},  {3, true, 803, 0, 3, 0},
        {3, true, 803, 11, 3, 0}, {3, true, 803, -1, 3, 0},
    };
    for (const Case& c : cases) {
        restart();
        storeInt("ActivityCottonCandy_CurrentTrays", c.count);
        storeBool("ActivityCottonCandy_Tray2_Unlocked", c.unlocked);
        storeInt("ActivityCottonCandy_Tray2_Type", c.type);
        storeInt("ActivityCottonCandy_Tray2_Num", c.num);
        ActivityCottonCandy* candy = station();
        candy->unlockActivity();
        std::string label = std::to_string(c.count) + "/" + std::to_string(c.type) + "x" + std::to_string(c.num);
        EXPECT_EQ(candy->getCurrentTrays(), c.shownCount) << label;
        EXPECT_EQ(tray(2)->getFilledAmount(), c.restored) << label;
        for (int k = 0; k < 6; ++k) {
            EXPECT_EQ(tray(k)->isVisible(), k <= c.shownCount) << label << " tray " << k;
            if (k <= c.shownCount) {
                EXPECT_EQ(tray(k)->isLocked(), k == c.shownCount) << label << " tray " << k;
            }
        }
        if (c.restored > 0) {
            tray(2)->getProduct();
            candy->useCottonCandy(tray(2));
            EXPECT_EQ(storedInt("ActivityCottonCandy_Tray2_Num"), c.restored - 1) << label;
        }
    }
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
    EXPECT_EQ(typesOf(dragged->getCottonCandys()), (std::vector<int>{804}));
    candy->giveProductBack();
    EXPECT_TRUE(stick->isVisible());
    EXPECT_EQ(candy->getStandProduct(), stick);
    candy->getProduct();
    candy->useProduct();
    ProductCottonCandy* fresh = candy->getStandProduct();
    EXPECT_NE(fresh, stick);
    EXPECT_TRUE(fresh->getCottonCandys().empty());
    EXPECT_EQ(fresh->getPosition(), candy->getHolder()->getPosition() + engine::Vec2(-1, 30));
}

TEST_F(CottonCandyStationTest, ALockedStationStillRestoresItsTrays) {
    storeInt("ActivityCottonCandy_Tray0_Type", 806);
    storeInt("ActivityCottonCandy_Tray0_Num", 3);
    ActivityCottonCandy* candy = station();
    EXPECT_TRUE(candy->isLocked());
    EXPECT_FALSE(tray(0)->isVisible());
    EXPECT_EQ(tray(0)->getFilledAmount(), 3);
    endScene();
    EXPECT_EQ(ActivityCottonCandy::existingInstance(), nullptr);
    EXPECT_EQ(CottonCandyMachine::existingInstance(), nullptr);
}

}  // namespace
