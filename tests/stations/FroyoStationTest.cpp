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

// Counts the recorded playEffect calls whose path contains the given text, so a part of a file
// name is enough. Without a recorder the result is 0.
int effectsPlayed(const std::string& file) {
    int count = 0;
    if (engine::AudioRecorder* recorder = engine::AudioEngine::getInstance().getRecorder())
        for (const auto& call : recorder->calls())
            if (call.what == "playEffect" && call.path.find(file) != std::string::npos) ++count;
    return count;
}

// Counts the dots that are switched on, whichever they are, from 0 up to kDots.
int visibleDots(const FroyoMachineLCD* lcd) {
    int shown = 0;
    for (int k = 0; k < FroyoMachineLCD::kDots; ++k) shown += lcd->getDot(k)->isVisible() ? 1 : 0;
    return shown;
}

class FroyoStationTest : public StationsTest {
protected:
    ActivityFroyo* station() {
        ActivityFroyo* froyo = ActivityFroyo::getInstance();
        // The parent check lets machine() and tray() call this as often as they like without
        // adding the station a second time.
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
        // This has to be asked before the cup is filled below: the answer selects the first or
        // second half of the filmstrip, and fillYougurt() would change it.
        if (cup->isYogurtOneFilled()) m->getLCD(side)->fillTwo();
        else m->getLCD(side)->fillOne();
        // The flavour is read from the tray before useFroyo(), because using the last portion also
        // clears the tray's type.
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
    // Amounts outside 1 to 10 are not clamped: 11 shows no dots and counts as empty, just like 0
    // and -1.
    const Case cases[] = {{0, 0, true}, {1, 1, false}, {4, 4, false}, {10, 10, false}, {11, 0, true}, {-1, 0, true}};
    for (const Case& c : cases) {
        // Each case gets a new display, so no state from the amount before can leak in.
        FroyoMachineLCD* lcd = FroyoMachineLCD::create();
        ASSERT_NE(lcd, nullptr);
        add(lcd);
        // Since all ten dots start out visible, a smaller count later has to come from
        // showFillingLevel().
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
        // Looks in the middle of each half second, at 0.25 s, 0.75 s and so on, to stay clear of
        // the moments when the picture changes. Eight looks cover 4 s, which is more than one 3 s
        // round of six frames.
        harness->advance(0.25f);
        seen.push_back(showsFrame(lcd->getIconMain(), "fm_lcd_plus.png") ? "+" : ".");
        harness->advance(0.25f);
    }
    // Six frames per round, then the blink starts over: on, off, on, off ...
    EXPECT_EQ(seen, (std::vector<std::string>{"+", ".", "+", ".", "+", ".", "+", "."}));
    EXPECT_TRUE(showsFrame(lcd->getIconOver(), "fm_lcd_empty.png"));
    // Already empty: no restart of the blink.
    harness->advance(0.25f);
    // At 4.25 s the plus is in a lit half again, and a repeated setEmpty() must leave it showing.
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
    // The pop overshoots: the icon starts at 0.3, is near 1.2 after 0.2 s and settles at 1 after
    // 0.3 s.
    EXPECT_FLOAT_EQ(lcd->getIconMain()->getScale(), 0.3f);
    harness->advance(0.2f);
    EXPECT_NEAR(lcd->getIconMain()->getScale(), 1.2f, 0.02f);
    harness->advance(0.1f);
    EXPECT_FLOAT_EQ(lcd->getIconMain()->getScale(), 1.f);
    // Already full: no second pop.
    lcd->setFull();
    // A lower level on a display that is already full changes the dots only; a new pop would put
    // the scale back to 0.3.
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
    // Both pours share one strip. The first rests on the empty picture and plays frames 1 to 6;
    // the second rests on frame 6, where the first ended, and plays 7 to 12.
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
        // Stops just short of the 0.3 s at which the strip starts to move.
        harness->advance(0.29f, kFine);
        EXPECT_TRUE(showsFrame(lcd->getIconMain(), c.rest)) << "rests 0.3 s first";
        for (int k = 0; k < 6; ++k) {
            // The first step leads to 0.315 s, the middle of a frame that lasts from 0.30 to 0.33
            // s. Steps of 0.03 s then land in the middle of each following frame, the last at
            // 0.465 s.
            harness->advance(k == 0 ? 0.025f : 0.03f, kFine);
            EXPECT_TRUE(showsFrame(lcd->getIconMain(), "fm_lcd_an_2_" + std::to_string(c.first + k) + ".png"))
                << "frame " << c.first + k;
        }
        // At 0.745 s the last frame is still held. The whole pour takes 0.3 s of rest, 6 x 0.03 s
        // of frames and 0.3 s of hold, which makes 0.78 s, so the next look at 0.785 s falls just
        // after it.
        harness->advance(0.28f, kFine);
        EXPECT_TRUE(showsFrame(lcd->getIconMain(), "fm_lcd_an_2_" + std::to_string(c.first + 5) + ".png"));
        harness->advance(0.04f, kFine);
        EXPECT_TRUE(showsFrame(lcd->getIconMain(), "fm_lcd_2.png")) << "the flavour is back after 0.78 s";
        EXPECT_TRUE(showsFrame(lcd->getIconOver(), "fm_lcd_empty.png"));
    }
}

// --- the handle -------------------------------------------------------------

TEST_F(FroyoStationTest, HandleSwingsDownAndBackIn038SecondsAndRefusesTapsMeanwhile) {
    // The handle is made on its own here, so its timing is tested without a machine or a cup.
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
    // Clearing the log first makes sure that the message found below comes from this second tap.
    engine::Log::clearCaptured();
    handle->tap();
    EXPECT_TRUE(engine::Log::captured("can't tap!"));
    // The two looks fall at 0.37 s and 0.39 s after the tap, on either side of the 0.38 s that the
    // swing lasts. The refused tap must not have started it again.
    harness->advance(0.28f, kFine);
    EXPECT_FALSE(handle->canTap());
    harness->advance(0.02f, kFine);
    EXPECT_TRUE(handle->canTap());
    EXPECT_FALSE(handle->isFlippedY());
    EXPECT_TRUE(showsFrame(handle, "fm_handle_1.png"));
}

// --- the machine ----------------------------------------------------------------

// The trays' row, keys, looks, restore and offers are the contract's
// (EquipmentTest, StationStockTest); what is the machine's own is its displays.
TEST_F(FroyoStationTest, FirstStartAsksForBothFillsOnTheDisplays) {
    FroyoMachine* m = machine();
    // The displays take their state from the trays in the frame update, so a new machine needs one
    // step before it asks for a fill.
    harness->step();
    for (int side = 0; side < 2; ++side) EXPECT_TRUE(m->getLCD(side)->isEmpty()) << side;
    // A side that does not exist gives null instead of a handle.
    EXPECT_EQ(m->getHandle(-1), nullptr);
}

TEST_F(FroyoStationTest, AFilledTrayShowsItsFlavourAndLevelUntilUsedUp) {
    FroyoMachine* m = machine();
    engine::Log::clearCaptured();
    m->fillFroyoMachineTray(tray(0), FROYO_YOGURT_3, 10);
    // FROYO_YOGURT_3 is type 403; the display's picture carries just the 3.
    EXPECT_TRUE(engine::Log::captured("FILL WITH FROYO! TYPE = 403, AMOUNT = 10"));
    harness->step(2);
    EXPECT_TRUE(showsFrame(m->getLCD(0)->getIconMain(), "fm_lcd_3.png"));
    EXPECT_EQ(visibleDots(m->getLCD(0)), 10);
    // Ten uses take the tray from 10 to 0; the display learns of it with the step that follows.
    for (int i = 0; i < 10; ++i) m->useFroyo(tray(0));
    harness->step();
    EXPECT_TRUE(m->getLCD(0)->isEmpty());
}

TEST_F(FroyoStationTest, AFillOfAnotherMachinesTrayOrAnUnknownTrayChangesNothing) {
    // This tray is made outside the machine and is neither of its two, so the machine has to tell
    // its own trays from others before it unlocks, fills or saves anything.
    FroyoMachineTray* stranger = FroyoMachineTray::createWithFroyoMachineTrayName(5);
    ASSERT_NE(stranger, nullptr);
    machine()->unlockFroyoMachineTray(stranger);
    machine()->fillFroyoMachineTray(stranger, FROYO_YOGURT_1, 10);
    machine()->unlockFroyoMachineTray(nullptr);
    // Only the tray that was open from the start is counted. Neither the foreign tray nor the null
    // one may raise the count or write a key for the left or right tray.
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
    // The right tray gets a single portion on purpose: the second pull then both completes the cup
    // and empties the tray.
    machine()->fillFroyoMachineTray(tray(1), FROYO_YOGURT_6, 1);
    harness->step(2);
    ProductFroyo* cup = station()->getStandProduct();
    EXPECT_TRUE(station()->isCupAtMachine());
    EXPECT_EQ(cup->getPosition(), station()->getMachineSpot());
    EXPECT_FALSE(station()->needToMoveFroyoToNapkin());

    pull(0);
    EXPECT_EQ(effectsPlayed("froyo_machine"), 0) << "sounds are the game scene's";
    // The stored amount drops from 10 to 9 within the pull itself, before another frame has run.
    EXPECT_EQ(storedInt("FroyoMachine_TrayL_Num"), 9);
    EXPECT_TRUE(showsFrame(machine()->getLCD(0)->getIconOver(), "fm_lcd_an_2_0.png"));
    EXPECT_FALSE(station()->needToMoveFroyoToNapkin()) << "one flavour is not a full cup";
    // 0.8 s outlasts both the display's 0.78 s pour and the handle's 0.38 s swing, so the next
    // pull starts from rest.
    harness->advance(0.8f);
    EXPECT_TRUE(cup->isYogurtOneFilled());
    EXPECT_TRUE(machine()->getHandle(0)->canTap());

    pull(1);
    EXPECT_TRUE(showsFrame(machine()->getLCD(1)->getIconMain(), "fm_lcd_an_2_6.png")) << "the second pour";
    // Running empty clears the stored type as well as the amount, and does so at once; the display
    // changes only with the next step.
    EXPECT_EQ(storedInt("FroyoMachine_TrayR_Type"), 0) << "the right tray ran empty";
    harness->step();
    // The empty tray cuts its pour short: the plus blinks at once.
    EXPECT_TRUE(machine()->getLCD(1)->isEmpty());
    EXPECT_TRUE(showsFrame(machine()->getLCD(1)->getIconOver(), "fm_lcd_empty.png"));
    harness->advance(0.8f);
    EXPECT_TRUE(cup->yogurtFullyLoaded());
    // The flavours keep the order of the pulls, left tray first and right tray second.
    EXPECT_EQ(cup->getYogurt()->getOneType(), FROYO_YOGURT_8);
    EXPECT_EQ(cup->getYogurt()->getTwoType(), FROYO_YOGURT_6);
    EXPECT_TRUE(station()->needToMoveFroyoToNapkin());
    // The wish to move needs a full cup that is still at the machine, so clearing this flag ends
    // it although the cup stays full.
    station()->setCupAtMachine(false);
    EXPECT_FALSE(station()->needToMoveFroyoToNapkin());
}

// --- the topping boxes --------------------------------------------------------------

TEST_F(FroyoStationTest, ANewBoxIsLockedAndFillsWithScatteredHeapsThatReplaceTheOldOnes) {
    // The box is made directly and not by the station, which shows the state it has before any
    // unlock or restore.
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
        // Every heap has to be a topping of the filled type, placed from -12 to 13 on both axes.
        // The positions are checked as a range because the heaps are scattered.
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
    // 13 heaps here would mean that the refill had been added to the old ten instead of replacing
    // them.
    EXPECT_EQ(box->getContents()->getChildrenCount(), 3u);
    EXPECT_EQ(box->getFilledType(), FROYO_TOPPING_1);
    // A used heap leaves the box.
    ASSERT_NE(box->getProduct(), nullptr);
    box->useFroyoTop();
    EXPECT_EQ(box->getContents()->getChildrenCount(), 2u);
}

// --- the station -------------------------------------------------------------------

TEST_F(FroyoStationTest, FirstStartIsLockedWithEverythingBuiltAndHidden) {
    ActivityFroyo* froyo = station();
    ASSERT_NE(froyo, nullptr);
    EXPECT_EQ(froyo->getActivityType(), ACTIVITY_FROYO);
    EXPECT_TRUE(froyo->isLocked());
    EXPECT_EQ(froyo->getUnlockPrice(), 10000);
    EXPECT_EQ(froyo->getUnlockLevel(), 6);
    EXPECT_TRUE(froyo->getBadgeFlipped()->isVisible());
    EXPECT_FALSE(froyo->getMachine()->isVisible());
    EXPECT_FALSE(froyo->getStandProduct()->isVisible());
    EXPECT_FALSE(froyo->getSpoutSprite()->isVisible());
    // All nine boxes exist while the station is locked and are merely hidden, so they can be asked
    // for at any time.
    for (int k = 0; k < 9; ++k) EXPECT_FALSE(froyo->getFroyoTopTray(k)->isVisible()) << k;
    // A second call returns the same station and does not build another.
    EXPECT_EQ(ActivityFroyo::getInstance(), froyo);

    // The boxes' row and keys on opening are the contract's (StationStockTest).
    froyo->unlockActivity();
    EXPECT_FALSE(froyo->isLocked());
    EXPECT_FALSE(froyo->getBadgeFlipped()->isVisible());
    EXPECT_TRUE(froyo->getMachine()->isVisible());
    EXPECT_TRUE(froyo->getFroyoTopTray(0)->isVisible());

    float w = froyo->getContentSize().width;
    EXPECT_EQ(froyo->getMachine()->getPosition(), engine::Vec2(w / 2 + 135, 101.5f));
    // The cup's spot lies 50 straight below the machine's position, and the spout is 16 above that
    // spot.
    EXPECT_EQ(froyo->getMachineSpot(), engine::Vec2(w / 2 + 135, 51.5f));
    EXPECT_EQ(froyo->getNapkinSpot(), engine::Vec2(w / 2 - 165, 41.5f));
    EXPECT_EQ(froyo->getSpoutSprite()->getPosition(), engine::Vec2(w / 2 + 135, 67.5f));
    // The boxes form a grid of three by three. Boxes 0, 4 and 8 lie on its diagonal, so these
    // three checks cover every column and row. Each step moves one box width plus 2 to the right
    // and one box height plus 2 down: 101.5 + h, 99.5, 97.5 - h.
    engine::Size box = frameSize("fr_top_box.png");
    EXPECT_EQ(froyo->getFroyoTopTray(0)->getPosition(), engine::Vec2(w / 2 - 1.57f * box.width, 101.5f + box.height));
    EXPECT_EQ(froyo->getFroyoTopTray(4)->getPosition(),
              engine::Vec2(w / 2 - 1.57f * box.width + box.width + 2, 99.5f));
    EXPECT_EQ(froyo->getFroyoTopTray(8)->getPosition(),
              engine::Vec2(w / 2 - 1.57f * box.width + 2 * (box.width + 2), 97.5f - box.height));
}

TEST_F(FroyoStationTest, TheCupIsGrabbedGivenBackAndReplacedUnderTheMachine) {
    ActivityFroyo* froyo = station();
    froyo->unlockActivity();
    ProductFroyo* cup = froyo->getStandProduct();
    cup->fillYougurt(FROYO_YOGURT_1);
    // Gives the pour time to run before the cup is picked up.
    harness->advance(0.6f);
    // The flag is cleared here so that the last check of this test means something: only replacing
    // the cup can set it again.
    froyo->setCupAtMachine(false);
    ProductFroyo* dragged = froyo->getProduct();
    ASSERT_NE(dragged, nullptr);
    // What is dragged is a separate cup with the same yoghurt; the original stays with the
    // station, hidden, until it is given back or used.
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
    // The replacement is put into the station by useProduct() itself, empty and back under the
    // machine, ready for the next pull.
    EXPECT_EQ(fresh->getParent(), froyo);
    EXPECT_FALSE(fresh->isYogurtOneFilled());
    EXPECT_EQ(fresh->getPosition(), froyo->getMachineSpot());
    EXPECT_TRUE(froyo->isCupAtMachine());
}

// A locked station restores the stock of its boxes and of the machine
// (StationStockTest); the machine goes with the station's scene.
TEST_F(FroyoStationTest, TheMachineGoesWithTheStationsSceneAndComesBackFromTheStore) {
    // Type 405 is FROYO_YOGURT_5. The keys are written before the station exists, because it is
    // filled from the store as it is built.
    storeInt("FroyoMachine_TrayL_Type", 405);
    storeInt("FroyoMachine_TrayL_Num", 4);
    ActivityFroyo* froyo = station();
    EXPECT_TRUE(froyo->isLocked());
    endScene();
    // Both are looked up without being created. The machine is a shared instance of its own, so it
    // has to be seen to go together with the station.
    EXPECT_EQ(ActivityFroyo::existingInstance(), nullptr);
    EXPECT_EQ(FroyoMachine::existingInstance(), nullptr);
    // The next scene builds a fresh station from the store.
    ActivityFroyo* next = ActivityFroyo::getInstance();
    ASSERT_NE(next, nullptr);
    // The first station is gone, so the flavour in the left tray must have been read from the
    // store a second time.
    EXPECT_EQ(next->getMachine()->getTray(0)->getFilledType(), FROYO_YOGURT_5);
}

}  // namespace
