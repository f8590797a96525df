// The frozen-yoghurt station: the machine's trays, displays and handles, the
// topping boxes, the cup's way from the machine to the napkin, and what is
// saved.

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "products/froyo/ProductFroyo.h"
#include "stations/froyo/ActivityFroyo.h"
#include "stations/froyo/FroyoMachine.h"
#include "stations/froyo/FroyoMachineHandle.h"
#include "stations/froyo/FroyoMachineLCD.h"
#include "stations/froyo/FroyoTopTray.h"
#include "tests/stations/StationsFixture.h"

namespace {

// Steps fine enough to see one frame of a 0.015 s filmstrip.
constexpr float kFine = 0.005f;

int effectsPlayed(const std::string& file) {
    int count = 0;
    if (engine::AudioRecorder* recorder = engine::AudioEngine::getInstance().getRecorder())
        for (const auto& call : recorder->calls())
            if (call.what == "playEffect" && call.path.find(file) != std::string::npos) ++count;
    return count;
}

int visibleDots(const FroyoMachineLCD* lcd) {
    int shown = 0;
    for (int k = 0; k < FroyoMachineLCD::kDots; ++k) shown += lcd->getDot(k)->isVisible() ? 1 : 0;
    return shown;
}

class FroyoStationTest : public StationsTest {
protected:
    // A fresh store and scene for the next case of a table.
    void restart() {
        TearDown();
        SetUp();
    }
    ActivityFroyo* station() {
        ActivityFroyo* froyo = ActivityFroyo::getInstance();
        if (froyo && !froyo->getParent()) add(froyo);
        return froyo;
    }
    FroyoMachine* machine() { return station()->getMachine(); }
    FroyoMachineTray* tray(int side) { return machine()->getTray(side); }

    // A pull as the game scene makes it: handle, display, cup, stock, sounds.
    void pull(int side) {
        FroyoMachine* m = machine();
        ProductFroyo* cup = station()->getStandProduct();
        FroyoMachineTray* t = m->getTray(side);
        m->getHandle(side)->tap();
        if (cup->isYogurtOneFilled()) m->getLCD(side)->fillTwo();
        else m->getLCD(side)->fillOne();
        cup->fillYougurt(t->getFilledType());
        m->useFroyo(t);
    }
};

// --- the display ------------------------------------------------------------

TEST_F(FroyoStationTest, DisplayShowsTheLevelAsDotsAndAsksForAFillOutsideOneToTen) {
    struct Case {
        int amount;
        int dots;
        bool empty;
    };
    const Case cases[] = {{0, 0, true}, {1, 1, false}, {4, 4, false}, {10, 10, false}, {11, 0, true}, {-1, 0, true}};
    for (const Case& c : cases) {
        FroyoMachineLCD* lcd = FroyoMachineLCD::create();
        ASSERT_NE(lcd, nullptr);
        add(lcd);
        EXPECT_EQ(visibleDots(lcd), 10) << "a new display shows every dot";
        lcd->setCurrentType(FROYO_YOGURT_3);
        lcd->showFillingLevel(c.amount);
        EXPECT_EQ(visibleDots(lcd), c.dots) << c.amount;
        EXPECT_EQ(lcd->isEmpty(), c.empty) << c.amount;
        for (int k = 1; k < FroyoMachineLCD::kDots; ++k)
            EXPECT_FLOAT_EQ(lcd->getDot(k)->getPositionX() - lcd->getDot(k - 1)->getPositionX(), 2.f);
    }
}

TEST_F(FroyoStationTest, EmptyDisplayBlinksThePlusEveryHalfSecondForAsLongAsItIsEmpty) {
    FroyoMachineLCD* lcd = FroyoMachineLCD::create();
    add(lcd);
    lcd->showFillingLevel(0);
    ASSERT_TRUE(lcd->isEmpty());
    std::vector<std::string> seen;
    for (int half = 0; half < 8; ++half) {
        harness->advance(0.25f);
        seen.push_back(showsFrame(lcd->getIconMain(), "fm_lcd_plus.png") ? "+" : ".");
        harness->advance(0.25f);
    }
    // Six frames per round, then the blink starts over: on, off, on, off ...
    EXPECT_EQ(seen, (std::vector<std::string>{"+", ".", "+", ".", "+", ".", "+", "."}));
    EXPECT_TRUE(showsFrame(lcd->getIconOver(), "fm_lcd_empty.png"));
    // Already empty: no restart of the blink.
    harness->advance(0.25f);
    lcd->setEmpty();
    EXPECT_TRUE(showsFrame(lcd->getIconMain(), "fm_lcd_plus.png"));
}

TEST_F(FroyoStationTest, FillingShowsTheFlavourIconPoppingUpOnce) {
    FroyoMachineLCD* lcd = FroyoMachineLCD::create();
    add(lcd);
    lcd->showFillingLevel(0);
    lcd->setCurrentType(FROYO_YOGURT_7);
    lcd->showFillingLevel(10);
    EXPECT_FALSE(lcd->isEmpty());
    EXPECT_TRUE(showsFrame(lcd->getIconMain(), "fm_lcd_7.png"));
    EXPECT_FLOAT_EQ(lcd->getIconMain()->getScale(), 0.3f);
    harness->advance(0.2f);
    EXPECT_NEAR(lcd->getIconMain()->getScale(), 1.2f, 0.02f);
    harness->advance(0.1f);
    EXPECT_FLOAT_EQ(lcd->getIconMain()->getScale(), 1.f);
    // Already full: no second pop.
    lcd->setFull();
    lcd->showFillingLevel(9);
    EXPECT_FLOAT_EQ(lcd->getIconMain()->getScale(), 1.f);
    EXPECT_EQ(visibleDots(lcd), 9);
    // A type without an icon shows the empty picture on both icons.
    lcd->setCurrentType(PRODUCT_TYPE(399));
    lcd->showFillingType(false);
    EXPECT_TRUE(showsFrame(lcd->getIconMain(), "fm_lcd_empty.png"));
    EXPECT_TRUE(showsFrame(lcd->getIconOver(), "fm_lcd_empty.png"));
}

TEST_F(FroyoStationTest, PoursPlayOneFilmstripAcrossTheCupsTwoFlavours) {
    struct Case {
        bool second;
        const char* rest;
        int first;
    };
    const Case cases[] = {{false, "fm_lcd_empty.png", 1}, {true, "fm_lcd_an_2_6.png", 7}};
    for (const Case& c : cases) {
        FroyoMachineLCD* lcd = FroyoMachineLCD::create();
        add(lcd);
        lcd->setCurrentType(FROYO_YOGURT_2);
        lcd->showFillingLevel(5);
        if (c.second) lcd->fillTwo();
        else lcd->fillOne();
        EXPECT_TRUE(showsFrame(lcd->getIconOver(), "fm_lcd_an_2_0.png"));
        EXPECT_TRUE(showsFrame(lcd->getIconMain(), c.rest));
        harness->advance(0.29f, kFine);
        EXPECT_TRUE(showsFrame(lcd->getIconMain(), c.rest)) << "rests 0.3 s first";
        for (int k = 0; k < 6; ++k) {
            harness->advance(k == 0 ? 0.025f : 0.03f, kFine);
            EXPECT_TRUE(showsFrame(lcd->getIconMain(), "fm_lcd_an_2_" + std::to_string(c.first + k) + ".png"))
                << "frame " << c.first + k;
        }
        harness->advance(0.28f, kFine);
        EXPECT_TRUE(showsFrame(lcd->getIconMain(), "fm_lcd_an_2_" + std::to_string(c.first + 5) + ".png"));
        harness->advance(0.04f, kFine);
        EXPECT_TRUE(showsFrame(lcd->getIconMain(), "fm_lcd_2.png")) << "the flavour is back after 0.78 s";
        EXPECT_TRUE(showsFrame(lcd->getIconOver(), "fm_lcd_empty.png"));
    }
}

// --- the handle -------------------------------------------------------------

TEST_F(FroyoStationTest, HandleSwingsDownAndBackIn038SecondsAndRefusesTapsMeanwhile) {
    FroyoMachineHandle* handle = FroyoMachineHandle::create();
    ASSERT_NE(handle, nullptr);
    add(handle);
    EXPECT_TRUE(showsFrame(handle, "fm_handle_1.png"));
    handle->tap();
    EXPECT_FALSE(handle->canTap());
    harness->advance(0.04f, kFine);
    EXPECT_TRUE(showsFrame(handle, "fm_handle_4.png"));
    EXPECT_FALSE(handle->isFlippedY());
    harness->advance(0.05f, kFine);
    EXPECT_TRUE(handle->isFlippedY()) << "the lower half mirrors the upper";
    EXPECT_TRUE(showsFrame(handle, "fm_handle_1.png"));
    engine::Log::clearCaptured();
    handle->tap();
    EXPECT_TRUE(engine::Log::captured("can't tap!"));
    harness->advance(0.28f, kFine);
    EXPECT_FALSE(handle->canTap());
    harness->advance(0.02f, kFine);
    EXPECT_TRUE(handle->canTap());
    EXPECT_FALSE(handle->isFlippedY());
    EXPECT_TRUE(showsFrame(handle, "fm_handle_1.png"));
}

// --- the machine ----------------------------------------------------------------

TEST_F(FroyoStationTest, FirstStartOffersTheRightTrayAndAsksForTheLeftOnesFill) {
    FroyoMachine* m = machine();
    harness->step();
    EXPECT_EQ(storedInt("FroyoMachine_CurrentTrays"), 1);
    EXPECT_TRUE(storedBool("FroyoMachine_TrayL_Unlocked"));
    EXPECT_EQ(m->getCurrentTrays(), 1);
    EXPECT_FALSE(tray(0)->isLocked());
    EXPECT_TRUE(tray(1)->isLocked());
    EXPECT_EQ(tray(0)->getLidSprite()->getOpacity(), 255);
    EXPECT_EQ(tray(1)->getLidSprite()->getOpacity(), 55);
    EXPECT_TRUE(tray(1)->getBadgeFlipped()->isVisible());
    for (int side = 0; side < 2; ++side) EXPECT_TRUE(m->getLCD(side)->isEmpty()) << side;
    EXPECT_TRUE(m->getAvailableProducts().empty());
    EXPECT_EQ(m->getTray(2), nullptr);
    EXPECT_EQ(m->getHandle(-1), nullptr);
    EXPECT_EQ(FroyoMachineTray::_unlockPrices[0], 0);
    EXPECT_EQ(FroyoMachineTray::_unlockPrices[1], 1000);
}

TEST_F(FroyoStationTest, TraysAreBoughtFilledAndUsedUpWithTheirKeys) {
    FroyoMachine* m = machine();
    m->unlockFroyoMachineTray(tray(1));
    EXPECT_TRUE(storedBool("FroyoMachine_TrayR_Unlocked"));
    EXPECT_EQ(storedInt("FroyoMachine_CurrentTrays"), 2);
    EXPECT_FALSE(tray(1)->isLocked());
    // Buying the first tray again never lowers the count.
    m->unlockFroyoMachineTray(tray(0));
    EXPECT_EQ(m->getCurrentTrays(), 2);
    EXPECT_EQ(storedInt("FroyoMachine_CurrentTrays"), 2);

    engine::Log::clearCaptured();
    m->fillFroyoMachineTray(tray(0), FROYO_YOGURT_3, 10);
    EXPECT_TRUE(engine::Log::captured("FILL WITH FROYO! TYPE = 403, AMOUNT = 10"));
    EXPECT_EQ(storedInt("FroyoMachine_TrayL_Type"), 403);
    EXPECT_EQ(storedInt("FroyoMachine_TrayL_Num"), 10);
    EXPECT_FALSE(tray(0)->getBadgeFlipped()->isVisible());
    harness->step(2);
    EXPECT_TRUE(showsFrame(m->getLCD(0)->getIconMain(), "fm_lcd_3.png"));
    EXPECT_EQ(visibleDots(m->getLCD(0)), 10);

    for (int i = 0; i < 10; ++i) m->useFroyo(tray(0));
    EXPECT_EQ(storedInt("FroyoMachine_TrayL_Type"), 0);
    EXPECT_EQ(storedInt("FroyoMachine_TrayL_Num"), 0);
    EXPECT_TRUE(tray(0)->getBadgeFlipped()->isVisible());
    EXPECT_TRUE(tray(0)->getBadgeFlipped()->isVisible());
    // Using an empty tray changes nothing.
    m->useFroyo(tray(0));
    EXPECT_EQ(tray(0)->getFilledAmount(), 0);
    EXPECT_EQ(storedInt("FroyoMachine_TrayL_Num"), 0);
    harness->step();
    EXPECT_TRUE(m->getLCD(0)->isEmpty());
}

TEST_F(FroyoStationTest, MachineOffersOnePortionPerSwirlLeftTrayFirstAndNothingLocked) {
    storeInt("FroyoMachine_TrayL_Type", 401);
    storeInt("FroyoMachine_TrayL_Num", 3);
    storeBool("FroyoMachine_TrayR_Unlocked", true);
    storeInt("FroyoMachine_TrayR_Type", 409);
    storeInt("FroyoMachine_TrayR_Num", 2);
    // The right tray is stocked but not bought (count 1): locked, offers nothing.
    EXPECT_EQ(typesOf(machine()->getAvailableProducts()), (std::vector<int>{401, 401, 401}));
    machine()->unlockFroyoMachineTray(tray(1));
    EXPECT_EQ(typesOf(machine()->getAvailableProducts()), (std::vector<int>{401, 401, 401, 409, 409}));
    EXPECT_EQ(typesOf(station()->getAvailableProducts()), (std::vector<int>{401, 401, 401, 409, 409}));
}

TEST_F(FroyoStationTest, SavedTraysRestoreOnlySaneStock) {
    struct Case {
        int type;
        int num;
        int restoredType;
        int restoredNum;
    };
    const Case cases[] = {
        {404, 4, 404, 4}, {411, 10, 411, 10}, {400, 1, 400, 1}, {399, 5, 0, 0},  {412, 5, 0, 0},
        {503, 5, 0, 0},   {0, 5, 0, 0},       {405, 0, 0, 0},   {405, 11, 0, 0}, {405, -3, 0, 0},
    };
    for (const Case& c : cases) {
        restart();
        storeInt("FroyoMachine_TrayL_Type", c.type);
        storeInt("FroyoMachine_TrayL_Num", c.num);
        EXPECT_EQ(tray(0)->getFilledType(), c.restoredType) << c.type << " x " << c.num;
        EXPECT_EQ(tray(0)->getFilledAmount(), c.restoredNum) << c.type << " x " << c.num;
        EXPECT_EQ(tray(0)->isFilled(), c.restoredNum > 0);
    }
}

TEST_F(FroyoStationTest, AHostileTrayCountBehavesAsOne) {
    for (int count : {0, 3, -1, 1000}) {
        restart();
        storeInt("FroyoMachine_CurrentTrays", count);
        storeBool("FroyoMachine_TrayR_Unlocked", true);
        storeInt("FroyoMachine_TrayR_Type", 402);
        storeInt("FroyoMachine_TrayR_Num", 5);
        EXPECT_EQ(machine()->getCurrentTrays(), 1) << count;
        EXPECT_TRUE(tray(1)->isLocked()) << count;
        EXPECT_TRUE(machine()->getAvailableProducts().empty()) << count;
    }
}

TEST_F(FroyoStationTest, AFillOfAnotherMachinesTrayOrAnUnknownTrayChangesNothing) {
    FroyoMachineTray* stranger = FroyoMachineTray::createWithFroyoMachineTrayName(5);
    ASSERT_NE(stranger, nullptr);
    machine()->unlockFroyoMachineTray(stranger);
    machine()->fillFroyoMachineTray(stranger, FROYO_YOGURT_1, 10);
    machine()->unlockFroyoMachineTray(nullptr);
    EXPECT_EQ(machine()->getCurrentTrays(), 1);
    EXPECT_TRUE(tray(1)->isLocked());
    EXPECT_FALSE(stored("FroyoMachine_TrayR_Unlocked"));
    EXPECT_FALSE(stored("FroyoMachine_TrayL_Type"));
}

// --- a pull, two pours, and the cup's way to the napkin ---------------------------

TEST_F(FroyoStationTest, TwoPullsFillTheCupWhichThenWantsToGoToTheNapkin) {
    station()->unlockActivity();
    machine()->unlockFroyoMachineTray(tray(1));
    machine()->fillFroyoMachineTray(tray(0), FROYO_YOGURT_8, 10);
    machine()->fillFroyoMachineTray(tray(1), FROYO_YOGURT_6, 1);
    harness->step(2);
    ProductFroyo* cup = station()->getStandProduct();
    EXPECT_TRUE(station()->isCupAtMachine());
    EXPECT_EQ(cup->getPosition(), station()->getMachineSpot());
    EXPECT_FALSE(station()->needToMoveFroyoToNapkin());

    pull(0);
    EXPECT_EQ(effectsPlayed("froyo_machine"), 0) << "sounds are the game scene's";
    EXPECT_EQ(storedInt("FroyoMachine_TrayL_Num"), 9);
    EXPECT_TRUE(showsFrame(machine()->getLCD(0)->getIconOver(), "fm_lcd_an_2_0.png"));
    EXPECT_FALSE(station()->needToMoveFroyoToNapkin()) << "one flavour is not a full cup";
    harness->advance(0.8f);
    EXPECT_TRUE(cup->isYogurtOneFilled());
    EXPECT_TRUE(machine()->getHandle(0)->canTap());

    pull(1);
    EXPECT_TRUE(showsFrame(machine()->getLCD(1)->getIconMain(), "fm_lcd_an_2_6.png")) << "the second pour";
    EXPECT_EQ(storedInt("FroyoMachine_TrayR_Type"), 0) << "the right tray ran empty";
    harness->step();
    // The empty tray cuts its pour short: the plus blinks at once.
    EXPECT_TRUE(machine()->getLCD(1)->isEmpty());
    EXPECT_TRUE(showsFrame(machine()->getLCD(1)->getIconOver(), "fm_lcd_empty.png"));
    harness->advance(0.8f);
    EXPECT_TRUE(cup->yogurtFullyLoaded());
    EXPECT_EQ(cup->getYogurt()->getOneType(), FROYO_YOGURT_8);
    EXPECT_EQ(cup->getYogurt()->getTwoType(), FROYO_YOGURT_6);
    EXPECT_TRUE(station()->needToMoveFroyoToNapkin());
    station()->setCupAtMachine(false);
    EXPECT_FALSE(station()->needToMoveFroyoToNapkin());
}

// --- the topping boxes --------------------------------------------------------------

TEST_F(FroyoStationTest, ANewBoxIsLockedAndFillsWithScatteredHeapsThatReplaceTheOldOnes) {
    FroyoTopTray* box = FroyoTopTray::createWithFroyoTopTrayName(4);
    ASSERT_NE(box, nullptr);
    add(box);
    EXPECT_TRUE(box->isLocked());
    EXPECT_EQ(box->getBoxSprite()->getOpacity(), 55);
    EXPECT_TRUE(box->getBadgeFlipped()->isVisible());
    EXPECT_EQ(box->getContents()->getChildrenCount(), 0u);
    EXPECT_EQ(box->getContentSize(), frameSize("fr_top_box.png"));
    box->setLocked(false);
    engine::Log::clearCaptured();
    box->fillWithFroyoTop(FROYO_TOPPING_5, 10);
    EXPECT_TRUE(engine::Log::captured("FILL WITH FROYO TOPPING! TYPE = 505, AMOUNT = 10"));
    ASSERT_EQ(box->getContents()->getChildrenCount(), 10u);
    for (engine::Node* heap : box->getContents()->getChildren()) {
        auto* topping = dynamic_cast<ProductFroyoTopping*>(heap);
        ASSERT_NE(topping, nullptr);
        EXPECT_EQ(topping->getProductType(), FROYO_TOPPING_5);
        EXPECT_GE(heap->getPositionX(), -12.f);
        EXPECT_LE(heap->getPositionX(), 13.f);
        EXPECT_GE(heap->getPositionY(), -12.f);
        EXPECT_LE(heap->getPositionY(), 13.f);
        EXPECT_FLOAT_EQ(heap->getScale(), 0.8f);
    }
    EXPECT_FALSE(box->getBadgeFlipped()->isVisible());
    box->fillWithFroyoTop(FROYO_TOPPING_1, 3);
    EXPECT_EQ(box->getContents()->getChildrenCount(), 3u);
    EXPECT_EQ(box->getFilledType(), FROYO_TOPPING_1);
}

TEST_F(FroyoStationTest, BoxGrabGiveBackAndUse) {
    struct Case {
        int stock;
        bool giveBack;
        int amountAfter;
        size_t portionsAfter;
        size_t visibleAfter;
    };
    const Case cases[] = {{10, true, 10, 10, 10}, {10, false, 9, 9, 9}, {1, true, 1, 1, 1}, {1, false, 0, 0, 0}};
    for (const Case& c : cases) {
        FroyoTopTray* box = FroyoTopTray::createWithFroyoTopTrayName(0);
        add(box);
        box->setLocked(false);
        box->fillWithFroyoTop(FROYO_TOPPING_12, int16_t(c.stock));
        ProductFroyoTopping* grabbed = box->getProduct();
        ASSERT_NE(grabbed, nullptr);
        EXPECT_EQ(grabbed->getProductType(), FROYO_TOPPING_12);
        EXPECT_EQ(box->getFilledAmount(), c.stock) << "a grab takes nothing yet";
        EXPECT_FALSE(box->getContents()->getChildren().back()->isVisible());
        if (c.giveBack) box->giveProductBack();
        else box->useFroyoTop();
        EXPECT_EQ(box->getFilledAmount(), c.amountAfter);
        EXPECT_EQ(box->getContents()->getChildrenCount(), c.portionsAfter);
        size_t visible = 0;
        for (engine::Node* heap : box->getContents()->getChildren()) visible += heap->isVisible() ? 1 : 0;
        EXPECT_EQ(visible, c.visibleAfter);
        EXPECT_EQ(box->isFilled(), c.amountAfter > 0);
        EXPECT_EQ(box->getFilledType(), c.amountAfter > 0 ? FROYO_TOPPING_12 : PRODUCT_NONE);
        EXPECT_EQ(box->getBadgeFlipped()->isVisible(), c.amountAfter == 0);
    }
    FroyoTopTray* empty = FroyoTopTray::createWithFroyoTopTrayName(1);
    EXPECT_EQ(empty->getProduct(), nullptr);
    empty->useFroyoTop();
    EXPECT_EQ(empty->getFilledAmount(), 0);
    EXPECT_EQ(FroyoTopTray::_unlockPrices[8], 1600);
}

TEST_F(FroyoStationTest, ABoxBadgeBouncesOnceForTwoQuickTaps) {
    FroyoTopTray* box = FroyoTopTray::createWithFroyoTopTrayName(2);
    add(box);
    int before = clicks();
    box->badgeTap();
    harness->advance(0.1f);
    box->badgeTap();
    EXPECT_EQ(clicks(), before + 1);
    harness->advance(0.15f);
    box->badgeTap();
    EXPECT_EQ(clicks(), before + 2);
}

// --- the station -------------------------------------------------------------------

TEST_F(FroyoStationTest, FirstStartIsLockedWithEverythingBuiltAndHidden) {
    ActivityFroyo* froyo = station();
    ASSERT_NE(froyo, nullptr);
    EXPECT_EQ(froyo->getActivityType(), ACTIVITY_FROYO);
    EXPECT_TRUE(froyo->isLocked());
    EXPECT_EQ(froyo->getUnlockPrice(), 10000);
    EXPECT_EQ(froyo->getUnlockLevel(), 6);
    EXPECT_EQ(storedInt("ActivityFroyo_CurrentTrays"), 1);
    EXPECT_TRUE(storedBool("ActivityFroyo_Tray0_Unlocked"));
    EXPECT_TRUE(froyo->getBadgeFlipped()->isVisible());
    EXPECT_FALSE(froyo->getMachine()->isVisible());
    EXPECT_FALSE(froyo->getStandProduct()->isVisible());
    EXPECT_FALSE(froyo->getSpoutSprite()->isVisible());
    for (int k = 0; k < 9; ++k) EXPECT_FALSE(froyo->getFroyoTopTray(k)->isVisible()) << k;
    EXPECT_EQ(ActivityFroyo::getInstance(), froyo);

    froyo->unlockActivity();
    EXPECT_FALSE(froyo->isLocked());
    EXPECT_FALSE(storedBool("ActivityFroyo_IsLocked"));
    EXPECT_FALSE(froyo->getBadgeFlipped()->isVisible());
    EXPECT_TRUE(froyo->getMachine()->isVisible());
    EXPECT_TRUE(froyo->getFroyoTopTray(0)->isVisible());
    EXPECT_FALSE(froyo->getFroyoTopTray(0)->isLocked());
    EXPECT_TRUE(froyo->getFroyoTopTray(1)->isVisible());
    EXPECT_TRUE(froyo->getFroyoTopTray(1)->isLocked());
    for (int k = 2; k < 9; ++k) EXPECT_FALSE(froyo->getFroyoTopTray(k)->isVisible()) << k;
    EXPECT_TRUE(froyo->getAvailableProducts().empty());
    EXPECT_TRUE(froyo->getAvailableToppings().empty());
    EXPECT_EQ(froyo->getFroyoTopTray(9), nullptr);

    float w = froyo->getContentSize().width;
    EXPECT_EQ(froyo->getMachine()->getPosition(), engine::Vec2(w / 2 + 135, 101.5f));
    EXPECT_EQ(froyo->getMachineSpot(), engine::Vec2(w / 2 + 135, 51.5f));
    EXPECT_EQ(froyo->getNapkinSpot(), engine::Vec2(w / 2 - 165, 41.5f));
    EXPECT_EQ(froyo->getSpoutSprite()->getPosition(), engine::Vec2(w / 2 + 135, 67.5f));
    engine::Size box = frameSize("fr_top_box.png");
    EXPECT_EQ(froyo->getFroyoTopTray(0)->getPosition(), engine::Vec2(w / 2 - 1.57f * box.width, 101.5f + box.height));
    EXPECT_EQ(froyo->getFroyoTopTray(4)->getPosition(),
              engine::Vec2(w / 2 - 1.57f * box.width + box.width + 2, 99.5f));
    EXPECT_EQ(froyo->getFroyoTopTray(8)->getPosition(),
              engine::Vec2(w / 2 - 1.57f * box.width + 2 * (box.width + 2), 97.5f - box.height));
}

TEST_F(FroyoStationTest, BoxesAreBoughtInOrderFilledUsedAndSaved) {
    ActivityFroyo* froyo = station();
    froyo->unlockActivity();
    froyo->unlockFroyoTopTray(froyo->getFroyoTopTray(1));
    EXPECT_TRUE(storedBool("ActivityFroyo_Tray1_Unlocked"));
    EXPECT_EQ(storedInt("ActivityFroyo_CurrentTrays"), 2);
    EXPECT_TRUE(froyo->getFroyoTopTray(2)->isVisible());
    EXPECT_TRUE(froyo->getFroyoTopTray(2)->isLocked());
    for (int k = 2; k <= 3; ++k) froyo->unlockFroyoTopTray(froyo->getFroyoTopTray(k));
    froyo->unlockFroyoTopTray(froyo->getFroyoTopTray(0));
    EXPECT_EQ(froyo->getCurrentTrays(), 4) << "never lowered";

    FroyoTopTray* box = froyo->getFroyoTopTray(3);
    froyo->fillFroyoTopTray(box, FROYO_TOPPING_7, 10);
    EXPECT_EQ(storedInt("ActivityFroyo_Tray3_Type"), 507);
    EXPECT_EQ(storedInt("ActivityFroyo_Tray3_Num"), 10);
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(box->getProduct(), nullptr);
        froyo->useFroyoTop(box);
    }
    EXPECT_EQ(storedInt("ActivityFroyo_Tray3_Num"), 7);
    for (int i = 0; i < 7; ++i) {
        box->getProduct();
        froyo->useFroyoTop(box);
    }
    EXPECT_EQ(storedInt("ActivityFroyo_Tray3_Type"), 0);
    EXPECT_EQ(storedInt("ActivityFroyo_Tray3_Num"), 0);
    froyo->useFroyoTop(box);
    EXPECT_EQ(storedInt("ActivityFroyo_Tray3_Num"), 0);
}

TEST_F(FroyoStationTest, ToppingsAreOfferedOnePerPortionInBoxOrder) {
    storeInt("ActivityFroyo_CurrentTrays", 5);
    storeInt("ActivityFroyo_Tray0_Type", 501);
    storeInt("ActivityFroyo_Tray0_Num", 2);
    storeBool("ActivityFroyo_Tray4_Unlocked", true);
    storeInt("ActivityFroyo_Tray4_Type", 510);
    storeInt("ActivityFroyo_Tray4_Num", 1);
    // Stock saved for a box that was never bought is not restored.
    storeInt("ActivityFroyo_Tray2_Type", 503);
    storeInt("ActivityFroyo_Tray2_Num", 4);
    EXPECT_EQ(typesOf(station()->getAvailableToppings()), (std::vector<int>{501, 501, 510}));
    EXPECT_FALSE(station()->getFroyoTopTray(2)->isFilled());
}

TEST_F(FroyoStationTest, SavedBoxesAndCountsRestoreSanely) {
    struct Case {
        int count;
        int type;
        int num;
        int shownCount;
        int restoredNum;
    };
    const Case cases[] = {
        {3, 503, 4, 3, 4}, {9, 517, 10, 9, 10}, {0, 503, 4, 1, 4},  {10, 503, 4, 1, 4},
        {3, 518, 4, 3, 0}, {3, 499, 4, 3, 0},   {3, 503, 11, 3, 0}, {3, 503, 0, 3, 0},
    };
    for (const Case& c : cases) {
        restart();
        storeInt("ActivityFroyo_CurrentTrays", c.count);
        storeBool("ActivityFroyo_Tray2_Unlocked", true);
        storeInt("ActivityFroyo_Tray2_Type", c.type);
        storeInt("ActivityFroyo_Tray2_Num", c.num);
        ActivityFroyo* froyo = station();
        froyo->unlockActivity();
        std::string label = std::to_string(c.count) + "/" + std::to_string(c.type) + "x" + std::to_string(c.num);
        EXPECT_EQ(froyo->getCurrentTrays(), c.shownCount) << label;
        // The stock follows the box's own Unlocked key; a box above the count
        // stays locked and offers nothing.
        EXPECT_EQ(froyo->getFroyoTopTray(2)->getFilledAmount(), c.restoredNum) << label;
        for (int k = 0; k < 9; ++k) {
            EXPECT_EQ(froyo->getFroyoTopTray(k)->isVisible(), k <= c.shownCount) << label << " box " << k;
            if (k <= c.shownCount) {
                EXPECT_EQ(froyo->getFroyoTopTray(k)->isLocked(), k == c.shownCount) << label;
            }
        }
    }
}

TEST_F(FroyoStationTest, TheCupIsGrabbedGivenBackAndReplacedUnderTheMachine) {
    ActivityFroyo* froyo = station();
    froyo->unlockActivity();
    ProductFroyo* cup = froyo->getStandProduct();
    cup->fillYougurt(FROYO_YOGURT_1);
    harness->advance(0.6f);
    froyo->setCupAtMachine(false);
    ProductFroyo* dragged = froyo->getProduct();
    ASSERT_NE(dragged, nullptr);
    EXPECT_NE(dragged, cup);
    EXPECT_FALSE(cup->isVisible());
    EXPECT_EQ(dragged->getYogurt()->getOneType(), FROYO_YOGURT_1);
    froyo->giveProductBack();
    EXPECT_TRUE(cup->isVisible());
    EXPECT_EQ(froyo->getStandProduct(), cup);

    froyo->getProduct();
    froyo->useProduct();
    ProductFroyo* fresh = froyo->getStandProduct();
    EXPECT_NE(fresh, cup);
    EXPECT_EQ(fresh->getParent(), froyo);
    EXPECT_FALSE(fresh->isYogurtOneFilled());
    EXPECT_EQ(fresh->getPosition(), froyo->getMachineSpot());
    EXPECT_TRUE(froyo->isCupAtMachine());
}

TEST_F(FroyoStationTest, ALockedStationRestoresTheStockOfItsBoxesAndOfTheMachine) {
    storeInt("ActivityFroyo_Tray0_Type", 512);
    storeInt("ActivityFroyo_Tray0_Num", 6);
    storeInt("FroyoMachine_TrayL_Type", 405);
    storeInt("FroyoMachine_TrayL_Num", 4);
    ActivityFroyo* froyo = station();
    EXPECT_TRUE(froyo->isLocked());
    EXPECT_EQ(froyo->getFroyoTopTray(0)->getFilledAmount(), 6);
    EXPECT_EQ(froyo->getMachine()->getTray(0)->getFilledAmount(), 4);
    endScene();
    EXPECT_EQ(ActivityFroyo::existingInstance(), nullptr);
    EXPECT_EQ(FroyoMachine::existingInstance(), nullptr);
    // The next scene builds a fresh station from the store.
    ActivityFroyo* next = ActivityFroyo::getInstance();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->getMachine()->getTray(0)->getFilledType(), FROYO_YOGURT_5);
}

}  // namespace
