// The play screen by touch: what a touch reaches and in which order, what
// each piece does when touched, the purchase flow, drops, serving, the trash,
// the yoghurt pour, the popcorn heap's way home and the swipe.

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/SpriteFrame.h"
#include "framework/ads/AdsManager.h"
#include "people/hero/HeroMouth.h"
#include "framework/managers/VQCoinManager.h"
#include "framework/managers/VQLevelManager.h"
#include "people/orders/OrderManager.h"
#include "products/candy/ProductCandy.h"
#include "scene/CatalogueButton.h"
#include "scene/CatalogueItem.h"
#include "scene/CharWindow.h"
#include "scene/FlyingInfo.h"
#include "scene/FlyingInfoManager.h"
#include "scene/Hand.h"
#include "scene/OpenCloseBadge.h"
#include "scene/TruckWindow.h"
#include "people/customers/CustomerFace.h"
#include "people/customers/CustomerManager.h"
#include "stations/candy/ActivityCandy.h"
#include "stations/cottoncandy/ActivityCottonCandy.h"
#include "stations/froyo/ActivityFroyo.h"
#include "stations/froyo/FroyoMachine.h"
#include "stations/froyo/FroyoMachineHandle.h"
#include "stations/icecream/ActivityIceCream.h"
#include "stations/popcorn/ActivityPopcorn.h"
#include "stations/scoops/ActivityScoops.h"
#include "tests/scene/PlayFixture.h"
#include "tutorial/TutorialManager.h"

namespace {

using engine::Rect;
using engine::Vec2;

// A point on the piece's touch area but off its badge, in the scene.
Vec2 offBadge(Equipment* piece, engine::Node* area) {
    // Both boxes are compared as they are and the result is converted from the piece's own space,
    // so the area and the badge must both be laid out in that space.
    const Rect box = area->getBoundingBox(), badge = piece->getBadgeFlipped()->getBoundingBox();
    // Tries a grid of nine by nine points at tenths of the area, from about 0.1 to 0.9, which
    // keeps off the area's edges where a hit could go either way.
    for (float fy = 0.1f; fy < 1.f; fy += 0.1f)
        for (float fx = 0.1f; fx < 1.f; fx += 0.1f) {
            const Vec2 p(box.origin.x + box.size.width * fx, box.origin.y + box.size.height * fy);
            if (!badge.containsPoint(p)) return piece->convertToWorldSpace(p);
        }
    // A helper that returns a value cannot use an ASSERT, so this records a failure and the caller
    // goes on with the point (0, 0).
    ADD_FAILURE() << "no point off the badge";
    return Vec2();
}

// The empty class only gives these tests their own suite name; all the helpers come from PlayTest.
class PlayRouting : public PlayTest {};

TEST_F(PlayRouting, APieceAnswersByItsStateAndWhereItIsTouched) {
    // A failed ASSERT leaves the test body at once, so nothing below runs on a scene that did not
    // come up.
    ASSERT_NE(play(), nullptr);
    ASSERT_TRUE(goTo(ACTIVITY_SCOOPS));
    ActivityScoops* scoops = ActivityScoops::getInstance();
    ScoopTray* first = scoops->getScoopTray(SCOOPTRAY_NAME(0));
    ScoopTray* onSale = scoops->getScoopTray(SCOOPTRAY_NAME(1));
    ASSERT_FALSE(first->isLocked());
    ASSERT_TRUE(onSale->isLocked());
    // More than the 50 the tray costs, so its badge brings up the unlock prompt and not the
    // refusal for coins.
    coins(1000);

    // Locked, off its badge: passed over; the touch is claimed for a swipe.
    harness->tap(offBadge(onSale, onSale->getTraySprite()));
    settle();
    EXPECT_FALSE(popUp()->isOpened());
    EXPECT_FALSE(book()->isOpened());
    // Locked, on its badge: its own price.
    harness->tap(centreOf(onSale->getBadgeFlipped()));
    // The dialog does not count as opened until its opening has finished, so isOpened() is read
    // only after this.
    settle();
    EXPECT_TRUE(popUp()->isOpened());
    EXPECT_EQ(popUp()->getKind(), POPUP_SCOOPTRAY_UNLOCK);
    EXPECT_EQ(game->getPurchase().price, 50);
    // The purchase record must name the tray that was touched, because YES acts on the record and
    // not on the touch.
    EXPECT_EQ(game->getPurchase().container, onSale);
    popUp()->hide();
    settle();

    // Empty, off its badge: nothing; on its badge: the catalogue's scoop page.
    ASSERT_FALSE(first->isFilled());
    // The tray is unlocked but holds nothing, so there is nothing to grab here and only the badge
    // has an answer.
    harness->tap(offBadge(first, first->getTraySprite()));
    settle();
    EXPECT_FALSE(book()->isOpened());
    harness->tap(centreOf(first->getBadgeFlipped()));
    settle();
    EXPECT_TRUE(book()->isOpened());
    EXPECT_EQ(book()->getCurrentProductCategory(), CATEGORY_SCOOP_SCOOP);
    EXPECT_EQ(game->getCatalogueContainer(FAMILY_SCOOPTRAY), first);
    book()->hide();
    settle();

    // Filled: grabbed, also on its badge's area.
    scoops->fillScoopTray(first, PRODUCT_TYPE(200), 10);
    // The same point opened the catalogue while the tray was empty; with ten portions in it the
    // fill decides, and the book must stay shut.
    harness->press(centreOf(first->getBadgeFlipped()));
    EXPECT_TRUE(game->isDraggingProduct());
    EXPECT_FALSE(book()->isOpened());
    ASSERT_NE(game->getDraggedProduct(), nullptr);
    EXPECT_EQ(game->getDraggedProduct()->getProductCategory(), CATEGORY_SCOOP_SCOOP);
    // Released where it was pressed, the ball is over no target and goes back, so the tray holds
    // 10 again and not 9.
    harness->release(centreOf(first->getBadgeFlipped()));
    EXPECT_FALSE(game->isDraggingProduct());
    EXPECT_EQ(first->getFilledAmount(), 10);
}

TEST_F(PlayRouting, EachPieceAsksItsOwnEntryAndOpensItsOwnPage) {
    ASSERT_NE(play(), nullptr);
    ActivityFroyo::getInstance()->unlockActivity();
    ActivityCottonCandy::getInstance()->unlockActivity();
    ActivityFroyo* froyo = ActivityFroyo::getInstance();
    // Boxes 1 to 4 are opened first so that box 5 is the one on offer; the ASSERT on its
    // visibility below checks that this worked.
    for (int k = 1; k <= 4; ++k) froyo->unlockFroyoTopTray(froyo->getFroyoTopTray(k));
    // Covers the 1000 asked for box 5, so the prompt is the unlock itself.
    coins(5000);

    ASSERT_TRUE(goTo(ACTIVITY_FROYO));
    FroyoTopTray* box5 = froyo->getFroyoTopTray(5);
    ASSERT_TRUE(box5->isVisible());
    harness->tap(centreOf(box5->getBadgeFlipped()));
    settle();
    EXPECT_EQ(popUp()->getKind(), POPUP_FROYOTOPTRAY_UNLOCK);
    EXPECT_EQ(game->getPurchase().price, 1000);
    popUp()->hide();
    settle();

    ASSERT_TRUE(goTo(ACTIVITY_COTTONCANDY));
    CottonCandyTray* sugar = ActivityCottonCandy::getInstance()->getCottonCandyTray(0);
    // This tray is unlocked and empty, so its badge leads to the catalogue and not to a purchase
    // prompt like the box above.
    harness->tap(centreOf(sugar->getBadgeFlipped()));
    settle();
    EXPECT_TRUE(book()->isOpened());
    EXPECT_EQ(book()->getCurrentProductCategory(), 14);
}

TEST_F(PlayRouting, StandProductsAreTakenOnlyWhenReady) {
    ASSERT_NE(play(), nullptr);
    ActivityFroyo::getInstance()->unlockActivity();
    ActivityPopcorn::getInstance()->unlockActivity();
    // The cup is held as a function and not as a pointer, so it is looked up only after the
    // carousel has reached its station. The casts make each lambda return exactly Product*, which
    // the function pointer type requires.
    struct Case {
        const char* what;
        ACTIVITY_TYPE station;
        Product* (*cup)();
    };
    const Case cases[] = {
        {"the yoghurt cup under the machine", ACTIVITY_FROYO,
         [] { return static_cast<Product*>(ActivityFroyo::getInstance()->getStandProduct()); }},
        {"the empty popcorn cup", ACTIVITY_POPCORN,
         [] { return static_cast<Product*>(ActivityPopcorn::getInstance()->getStandProduct()); }},
    };
    for (const Case& c : cases) {
        // Names the case in a failure message, since both cases share the same lines.
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(goTo(c.station));
        Product* cup = c.cup();
        ASSERT_NE(cup, nullptr);
        harness->press(centreOf(cup));
        // Nothing has been poured into either cup, so a press right on it must not start a drag.
        EXPECT_FALSE(game->isDraggingProduct());
        harness->release(centreOf(cup));
    }
}

TEST_F(PlayRouting, WhileADialogIsOpenOnlyItsButtonsAnswerAndTheTouchIsClaimed) {
    ASSERT_NE(play(), nullptr);
    ASSERT_TRUE(goTo(ACTIVITY_SCOOPS));
    ScoopTray* tray = ActivityScoops::getInstance()->getScoopTray(SCOOPTRAY_NAME(0));
    ActivityScoops::getInstance()->fillScoopTray(tray, PRODUCT_TYPE(200), 10);
    // The dialog is shown directly, without a purchase behind it; the tray is filled beforehand so
    // that the press below would grab if the dialog let it through.
    popUp()->show(POPUP_NO_COINS, 10, nullptr);
    settle();
    harness->press(centreOf(tray->getTraySprite()));
    EXPECT_FALSE(game->isDraggingProduct());
    harness->release(centreOf(tray->getTraySprite()));
    // The arrow does not answer either.
    const ACTIVITY_TYPE before = carousel()->GetCurrentActivityType();
    // The scene is 426 wide, so this is x = 411, 15 points in from the right edge.
    harness->tap(Vec2(426 - 15, 19));
    settle();
    EXPECT_EQ(carousel()->GetCurrentActivityType(), before);
    // YES still reaches the modal gate in the same touch; its action runs later.
    harness->tap(centreOf(popUp()->getButtonYes()->getFaceSlice()));
    // Read before any settling: the press has already been logged, but the dialog closes only when
    // the delayed action runs. The count of 1 also shows that one touch presses the button once.
    EXPECT_TRUE(popUp()->isOpened());
    EXPECT_EQ(logged("POP BTn YES"), 1);
    settle();
    EXPECT_FALSE(popUp()->isOpened());
}

// While the ad overlay announces an interstitial nothing is touched and the
// hint engine keeps counting.
TEST_F(PlayRouting, TheAdAnnouncementTakesNoTouch) {
    ASSERT_NE(play(), nullptr);
    ActivityIceCream* station = ActivityIceCream::getInstance();
    Cage* cage = station->getCage(CAGE_0);
    // The cage needs stock, or the press would start no drag even without the overlay and the test
    // would prove nothing.
    station->fillCage(cage, PRODUCT_TYPE(100), 10);
    // Lets the idle timer rise above zero, so that a reset by the touch could be told from a timer
    // that runs on.
    advance(1.f);
    const float idle = TutorialManager::getInstance()->getIdleTimer();
    ASSERT_GT(idle, 0.f);
    AdsManager::_adInter = true;
    AdsManager::getInstance()->show();
    ASSERT_TRUE(AdsManager::getInstance()->isShowing());
    const Vec2 on = centreOf(cage->getBadgeFlipped());
    harness->press(on);
    EXPECT_FALSE(game->isDraggingProduct());
    // The start point must not be taken over either; a touch that only failed to grab could still
    // leave it behind for a swipe.
    EXPECT_NE(game->getTouchStart(), on);
    // A strict comparison: the timer must have moved on past the earlier reading, not merely have
    // kept it.
    EXPECT_GT(TutorialManager::getInstance()->getIdleTimer(), idle);
    harness->release(on);
    // Outlasts the announcement, which the next ASSERT confirms.
    advance(2.5f);
    ASSERT_FALSE(AdsManager::getInstance()->isShowing());
    // The same press at the same point now grabs, which shows that the overlay and not the place
    // was the reason before.
    harness->press(on);
    EXPECT_TRUE(game->isDraggingProduct());
    harness->release(on);
}

TEST_F(PlayRouting, TheCatalogueCornersCountWhateverTheirOpacity) {
    ASSERT_NE(play(), nullptr);
    ASSERT_TRUE(goTo(ACTIVITY_SCOOPS));
    ScoopTray* tray = ActivityScoops::getInstance()->getScoopTray(SCOOPTRAY_NAME(0));
    harness->tap(centreOf(tray->getBadgeFlipped()));
    settle();
    ASSERT_TRUE(book()->isOpened());
    // With a single page there would be nothing to turn to and the tap could not show anything.
    ASSERT_GT(book()->getLastPage(), 0);
    // The corner cannot be seen at opacity 0, yet its area must still take the touch: the hit goes
    // by place, not by look.
    book()->getCornerNext()->setOpacity(0);
    harness->tap(centreOf(book()->getCornerNext()));
    settle();
    // Pages count from 0, so 1 means exactly one page forward for one tap.
    EXPECT_EQ(book()->getCurrentPage(), 1);
}

class PlaySwipe : public PlayTest {};

TEST_F(PlaySwipe, AFifthOfTheWidthIsNotEnoughOnePointMoreIs) {
    ASSERT_NE(play(), nullptr);
    ASSERT_TRUE(goTo(ACTIVITY_SCOOPS));
    struct Case {
        float distance;
        ACTIVITY_TYPE after;
    };
    // 0.2 x 426 = 85.2; the swipe starts on the bare counter front.
    const Case cases[] = {{85.2f, ACTIVITY_SCOOPS}, {86.2f, ACTIVITY_CANDY}};
    // The limit itself does not count as a swipe: 85.2 stays on the scoops, while 86.2 goes one
    // station on.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        // Going back to the scoops for each case keeps the result of one swipe out of the next.
        ASSERT_TRUE(goTo(ACTIVITY_SCOOPS));
        const Vec2 from(300.f, 300.f);
        // The finger moves left and stays level; for 86.2 it goes from x = 300 to x = 213.8.
        dragTo(from, Vec2(from.x - c.distance, from.y));
        // Gives the carousel time to finish sliding before the current station is read.
        advance(1.f);
        EXPECT_EQ(carousel()->GetCurrentActivityType(), c.after);
    }
}

TEST_F(PlaySwipe, NoSwipeWhileHoldingOrWithADialogOpen) {
    ASSERT_NE(play(), nullptr);
    ASSERT_TRUE(goTo(ACTIVITY_SCOOPS));
    ScoopTray* tray = ActivityScoops::getInstance()->getScoopTray(SCOOPTRAY_NAME(0));
    ActivityScoops::getInstance()->fillScoopTray(tray, PRODUCT_TYPE(200), 10);
    const Vec2 on = centreOf(tray->getTraySprite());
    // Far above the stand, so the ball comes back.
    dragTo(on, Vec2(on.x - 150.f, 280.f));
    // The finger went 150 to the left, well over the 85.2 a swipe needs, so only the ball in the
    // hand keeps the carousel still.
    advance(1.f);
    EXPECT_EQ(carousel()->GetCurrentActivityType(), ACTIVITY_SCOOPS);
    // The ball is back in the tray, so the drag neither turned the carousel nor used up a portion.
    EXPECT_EQ(tray->getFilledAmount(), 10);

    popUp()->show(POPUP_NO_COINS, 10, nullptr);
    settle();
    // Again 150 to the left, from the bare counter and with nothing held, so the open dialog is
    // the only thing that can stop the swipe.
    dragTo(Vec2(300, 300), Vec2(150, 300));
    advance(1.f);
    EXPECT_EQ(carousel()->GetCurrentActivityType(), ACTIVITY_SCOOPS);
}

// The helpers press the real buttons, so a purchase runs the whole way from the touch through the
// dialog to the delayed action. The dialog, or for the slots the catalogue, must be open before
// they are called.
class PlayPurchase : public PlayTest {
protected:
    // The button's action runs some time after the press, so the result can be checked only after
    // the settling done here.
    void yes() {
        harness->tap(centreOf(popUp()->getButtonYes()->getFaceSlice()));
        settle();
    }
    void no() {
        harness->tap(centreOf(popUp()->getButtonNo()->getFaceSlice()));
        settle();
    }
    // The catalogue open on the sugar page of tray 0, showing slot `slot`'s button.
    CatalogueButton* slotButton(int slot) { return book()->getItem(slot)->getButton(); }
    // Settles after the tap, which also runs the slot's delayed action; a test that has to act
    // between the press and that action must tap the button itself.
    void pressSlot(int slot) {
        harness->tap(centreOf(slotButton(slot)->getButtonShadow()));
        settle();
    }
};

TEST_F(PlayPurchase, AStationAsksTheLevelBeforeTheCoins) {
    ASSERT_NE(play(), nullptr);
    ASSERT_TRUE(goTo(ACTIVITY_CANDY));
    Activity* candy = ActivityCandy::getInstance();
    coins(100);  // level 1, far too few coins
    harness->tap(centreOf(candy->getBadgeFlipped()));
    settle();
    // Level and coins both fall short at this point, so the kind of refusal shows which of them is
    // checked first.
    EXPECT_EQ(popUp()->getKind(), POPUP_NO_LEVEL);
    yes();
    EXPECT_TRUE(candy->isLocked());
    // At level 3 (3000 points) with 3100 coins, still short of 5000.
    coins(2900);
    // The coins just added have raised the level as well, so the level check passes from here on
    // and only the coins can refuse.
    ASSERT_GE(VQLevelManager::getInstance()->getLevelNumber(), 3);
    harness->tap(centreOf(candy->getBadgeFlipped()));
    settle();
    EXPECT_EQ(popUp()->getKind(), POPUP_NO_COINS);
    yes();
    // The refusal took nothing: 100 and 2900 are still there in full.
    EXPECT_EQ(VQCoinManager::getInstance()->getCoinsAvailable(), 3000u);
    // Brings the sum to exactly 5000. Having just the price is enough, and the purchase leaves 0.
    coins(2000);
    harness->tap(centreOf(candy->getBadgeFlipped()));
    settle();
    EXPECT_EQ(popUp()->getKind(), POPUP_CANDY_ACTIVITY_UNLOCK);
    yes();
    EXPECT_FALSE(candy->isLocked());
    EXPECT_EQ(VQCoinManager::getInstance()->getCoinsAvailable(), 0u);
}

TEST_F(PlayPurchase, AProductUnlockedInTheCataloguePoursTenIntoItsTray) {
    ASSERT_NE(play(), nullptr);
    ActivityCottonCandy::getInstance()->unlockActivity();
    ASSERT_TRUE(goTo(ACTIVITY_COTTONCANDY));
    CottonCandyTray* tray = ActivityCottonCandy::getInstance()->getCottonCandyTray(0);
    harness->tap(centreOf(tray->getBadgeFlipped()));
    settle();
    ASSERT_TRUE(book()->isOpened());
    // Slot 2 is the third colour, 802: it needs two trays, so containers are
    // missing before the coins are looked at.
    CatalogueItem* item = book()->getItem(2);
    ASSERT_EQ(item->getProduct()->getProductType(), PRODUCT_TYPE(802));
    // No coins have been given yet, so the refusal for containers also shows that it comes before
    // the one for coins.
    pressSlot(2);
    EXPECT_EQ(popUp()->getKind(), POPUP_NO_CONTAINERS);
    yes();
    // YES on the refusal closes the dialog only; the book stays open for another choice.
    EXPECT_TRUE(book()->isOpened());

    // A starter colour is unlocked already: its button fills. NO keeps the book open.
    coins(1000);
    pressSlot(0);
    EXPECT_EQ(popUp()->getKind(), POPUP_PRODUCT_FILL);
    no();
    EXPECT_FALSE(popUp()->isOpened());
    EXPECT_TRUE(book()->isOpened());
    // The log line shows that the action behind NO ran, and ran once; the closed dialog alone
    // would not tell.
    EXPECT_EQ(logged("DO NOT WANT TO FILL THE PRODUCT"), 1);
    EXPECT_FALSE(tray->isFilled());

    // The same slot is pressed again after NO, so refusing must leave the prompt usable.
    pressSlot(0);
    yes();
    // Time for the book to close and for the pour into the tray, both of which follow the dialog's
    // own closing.
    advance(1.5f);
    EXPECT_FALSE(book()->isOpened());
    EXPECT_TRUE(tray->isFilled());
    EXPECT_EQ(tray->getFilledAmount(), 10);
    EXPECT_EQ(tray->getFilledType(), PRODUCT_TYPE(800));
    // The fill of ten costs 140 altogether, so 860 are left; the refusal and the NO before it cost
    // nothing.
    EXPECT_EQ(VQCoinManager::getInstance()->getCoinsAvailable(), 1000u - 140u);
}

// The item of the open page that shows `type`, or -1.
int slotOf(Catalogue* book, PRODUCT_TYPE type) {
    // Looks only at the six slots of the page now showing, so a type on another page also gives
    // -1.
    for (int slot = 0; slot < 6; ++slot) {
        CatalogueItem* item = book->getItem(slot);
        // The order of the conditions matters: a missing item or one without a product drops out
        // before its type is read, and a hidden item does not count even if its type matches.
        if (item && item->isVisible() && item->getProduct() && item->getProduct()->getProductType() == type) return slot;
    }
    // Callers must check for this before using the result as a slot number.
    return -1;
}

TEST_F(PlayPurchase, AKindUnlockedInTheCatalogueIsPouredTenForTheUnlockPriceAlone) {
    ASSERT_NE(play(), nullptr);
    ActivityIceCream* station = ActivityIceCream::getInstance();
    Cage* cage = station->getCage(CAGE_0);
    // The third ice cream asks for two cages.
    station->unlockCage(station->getCage(CAGE_1));
    // Lets the scene run on briefly after the unlock before the cage's badge is touched.
    advance(0.1f);
    coins(100);
    harness->tap(centreOf(cage->getBadgeFlipped()));
    settle();
    ASSERT_TRUE(book()->isOpened());
    const int slot = slotOf(book(), PRODUCT_TYPE(102));
    ASSERT_GE(slot, 0);
    // The kind has to be locked beforehand, or the slot would ask for a fill instead of an unlock.
    ASSERT_FALSE(Product::isProductUnlocked(PRODUCT_TYPE(102)));
    // Read while the book is still open on this item, since the purchase closes the book.
    const unsigned price = unsigned(book()->getItem(slot)->getProduct()->getPriceUnlock());
    pressSlot(slot);
    ASSERT_EQ(popUp()->getKind(), POPUP_PRODUCT_UNLOCK);
    yes();
    advance(1.5f);
    EXPECT_FALSE(book()->isOpened());
    EXPECT_TRUE(Product::isProductUnlocked(PRODUCT_TYPE(102)));
    EXPECT_EQ(cage->getFilledType(), PRODUCT_TYPE(102));
    EXPECT_EQ(cage->getFilledAmount(), 10);
    // Only the unlock price is gone; a separate charge for the ten portions would leave less.
    EXPECT_EQ(VQCoinManager::getInstance()->getCoinsAvailable(), 100u - price);
}

// The slot's action runs 0.25 s after the press; a book closed by then
// leaves the purchase without a container.
TEST_F(PlayPurchase, YesOnAPurchaseAskedAfterTheBookClosedBuysNothing) {
    ASSERT_NE(play(), nullptr);
    Cage* cage = ActivityIceCream::getInstance()->getCage(CAGE_0);
    coins(100);
    harness->tap(centreOf(cage->getBadgeFlipped()));
    settle();
    ASSERT_TRUE(book()->isOpened());
    // Taps without settling, unlike pressSlot(), so that the book can be closed before the slot's
    // action has run.
    harness->tap(centreOf(slotButton(0)->getButtonShadow()));
    book()->hide();
    // The delayed action runs in here and still asks its question, although the book is already
    // closing.
    settle();
    ASSERT_TRUE(popUp()->isOpened());
    // No family in the record means that there is no container to pour into, which is why YES must
    // neither fill nor charge.
    EXPECT_EQ(game->getPurchase().family, FAMILY_NONE);
    yes();
    EXPECT_FALSE(popUp()->isOpened());
    EXPECT_FALSE(cage->isFilled());
    EXPECT_EQ(VQCoinManager::getInstance()->getCoinsAvailable(), 100u);
}

TEST_F(PlayPurchase, YesOnARefusalOrAGiftOnlyCloses) {
    ASSERT_NE(play(), nullptr);
    coins(500);
    // For all four kinds YES has nothing to carry out. That includes the gift: the 500 coins stay
    // as they are, so pressing the button does not pay anything in.
    for (POP_UP_BOX_KIND kind : {POPUP_NO_COINS, POPUP_NO_CONTAINERS, POPUP_NO_LEVEL, POPUP_MONEY_GRANDMA}) {
        SCOPED_TRACE(kind);
        popUp()->show(kind, 10, nullptr);
        settle();
        yes();
        EXPECT_FALSE(popUp()->isOpened());
        EXPECT_EQ(VQCoinManager::getInstance()->getCoinsAvailable(), 500u);
    }
}

TEST_F(PlayPurchase, AGrabDuringTheDialogsOpeningLeavesThePromptsRecordAlone) {
    ASSERT_NE(play(), nullptr);
    ASSERT_TRUE(goTo(ACTIVITY_SCOOPS));
    ActivityScoops* scoops = ActivityScoops::getInstance();
    ScoopTray* first = scoops->getScoopTray(SCOOPTRAY_NAME(0));
    ScoopTray* onSale = scoops->getScoopTray(SCOOPTRAY_NAME(1));
    scoops->fillScoopTray(first, PRODUCT_TYPE(200), 10);
    coins(100);
    // Deliberately not followed by settle(): the test needs the short time in which the purchase
    // is already recorded but the dialog does not yet hold back touches.
    harness->tap(centreOf(onSale->getBadgeFlipped()));
    // The dialog is still opening: the touch reaches the tray and grabs.
    ASSERT_FALSE(popUp()->isOpened());
    harness->press(centreOf(first->getTraySprite()));
    EXPECT_TRUE(game->isDraggingProduct());
    harness->release(centreOf(first->getTraySprite()));
    settle();
    // The grab came from another tray, so a record shared with the drag would now name the first
    // tray, and YES would act on the wrong one.
    EXPECT_EQ(game->getPurchase().container, onSale);
    yes();
    EXPECT_FALSE(onSale->isLocked());
    EXPECT_EQ(first->getFilledAmount(), 10);
    // One tray at 50 out of 100 coins; the returned ball costs nothing.
    EXPECT_EQ(VQCoinManager::getInstance()->getCoinsAvailable(), 50u);
}

TEST_F(PlayPurchase, TheHomeButtonClosesTheTruckAndGoesHome) {
    ASSERT_NE(play(), nullptr);
    // Static, so that the lambda can count in it without capturing anything.
    static int made = 0;
    // A static keeps its value when the test is repeated in the same process, so it is set back by
    // hand.
    made = 0;
    SceneGame::setHomeScene([]() -> engine::Scene* {
        ++made;
        return engine::Scene::create();
    });
    harness->tap(centreOf(game->getButtonHome()->getFaceSlice()));
    // The truck must be closed within the touch itself, before any time passes and the scene is
    // left.
    EXPECT_FALSE(TruckWindow::getInstance()->getOpenCloseBadge()->isOpened());
    advance(0.3f);
    EXPECT_EQ(made, 1);
    // The factory is set on the class and not on this scene, so it would otherwise stay in place
    // for the tests that follow.
    SceneGame::setHomeScene(nullptr);
    // The home scene has taken over, so the fixture's pointer is dropped and not used again.
    game = nullptr;
}

class PlayPortions : public PlayTest {};

TEST_F(PlayPortions, AReturnedIceCreamShowsAgainAndTheHandGoesHome) {
    ASSERT_NE(play(), nullptr);
    ActivityIceCream* station = ActivityIceCream::getInstance();
    Cage* cage = station->getCage(CAGE_0);
    station->fillCage(cage, PRODUCT_TYPE(100), 10);
    const Vec2 on = centreOf(cage->getBadgeFlipped());
    // A short drag that ends over no target, so the portion has to go back where it came from.
    dragTo(on, Vec2(on.x + 40.f, on.y + 10.f));
    // The return and the hand's way home take time; the positions below are compared exactly, so
    // both must have ended.
    advance(0.5f);
    EXPECT_FALSE(game->isDraggingProduct());
    EXPECT_EQ(cage->getFilledAmount(), 10);
    EXPECT_EQ(Hand::getInstanceLeft()->getPosition(), game->getHandLeftRest());
    EXPECT_EQ(TrashCan::STATUS, TRASHCAN_HIDDEN);
}

TEST_F(PlayPortions, ACancelledTouchGivesTheProductBack) {
    ASSERT_NE(play(), nullptr);
    ActivityIceCream* station = ActivityIceCream::getInstance();
    Cage* cage = station->getCage(CAGE_0);
    station->fillCage(cage, PRODUCT_TYPE(100), 10);
    const Vec2 on = centreOf(cage->getBadgeFlipped());
    // Press and move are sent singly because the touch has to end in a cancel and not in the
    // release that dragTo() brings.
    harness->press(on);
    harness->moveTo(Vec2(on.x + 30.f, on.y));
    ASSERT_TRUE(game->isDraggingProduct());
    harness->cancel(Vec2(on.x + 30.f, on.y));
    advance(0.5f);
    EXPECT_FALSE(game->isDraggingProduct());
    // The pointer must be cleared together with the flag, or later code could reach a product that
    // is no longer held.
    EXPECT_EQ(game->getDraggedProduct(), nullptr);
    EXPECT_EQ(cage->getFilledAmount(), 10);
    // The count alone would not show a portion that is back in stock but still hidden, so the
    // layer's last picture is checked too.
    EXPECT_TRUE(cage->getIceCreamLayer()->getChildren().back()->isVisible());
    EXPECT_EQ(Hand::getInstanceLeft()->getPosition(), game->getHandLeftRest());
    EXPECT_EQ(TrashCan::STATUS, TRASHCAN_HIDDEN);
}

TEST_F(PlayPortions, TheLastPopcornReturnedFillsItsMachineAgain) {
    ASSERT_NE(play(), nullptr);
    ActivityPopcorn* popcorn = ActivityPopcorn::getInstance();
    popcorn->unlockActivity();
    PopcornMachine* machine = popcorn->getPopcornMachine(POPCORNMACHINE_RIGHT);
    // A single portion, so that grabbing it empties the machine and the return has to restore the
    // kind as well as the amount.
    popcorn->fillPopcornMachine(machine, PRODUCT_TYPE(701), 1);
    ASSERT_TRUE(goTo(ACTIVITY_POPCORN));
    advance(1.f);
    const Vec2 on = centreOf(machine->getUpSprite());
    harness->press(on);
    ASSERT_TRUE(game->isDraggingProduct());
    // The portion leaves the machine on the press, not on the drop: while it is in the hand the
    // machine already counts as empty.
    EXPECT_FALSE(machine->isFilled());
    harness->moveTo(Vec2(on.x, on.y - 20.f));
    harness->release(Vec2(on.x, on.y - 20.f));
    // Checked without advancing time: the release itself gives the portion back. The machine was
    // empty in between, so 701 has to come from the returned portion.
    EXPECT_TRUE(machine->isFilled());
    EXPECT_EQ(machine->getFilledAmount(), 1);
    EXPECT_EQ(machine->getFilledType(), PRODUCT_TYPE(701));
}

TEST_F(PlayPortions, TwoPullsPourTheFirstThenTheSecondFlavour) {
    ASSERT_NE(play(), nullptr);
    ActivityFroyo* froyo = ActivityFroyo::getInstance();
    froyo->unlockActivity();
    FroyoMachine* machine = froyo->getMachine();
    FroyoMachineTray* right = machine->getTray(FROYOMACHINETRAY_RIGHT);
    machine->fillFroyoMachineTray(right, PRODUCT_TYPE(400), 10);
    ASSERT_TRUE(goTo(ACTIVITY_FROYO));
    ProductFroyo* cup = froyo->getStandProduct();
    // Taken once while the handle is at rest and used for both pulls.
    const Vec2 handle = centreOf(machine->getHandle(FROYOMACHINETRAY_RIGHT));
    // The display on the pulled tray's side plays the first pour, then the second.
    engine::Sprite* display = machine->getLCD(FROYOMACHINETRAY_RIGHT)->getIconMain();
    auto shows = [display](const char* frame) {
        return display->getSpriteFrame() == engine::SpriteFrameCache::getInstance().getSpriteFrameByName(frame);
    };
    harness->tap(handle);
    EXPECT_FALSE(game->isDraggingProduct());
    // The portion is taken at the pull and not when the pour ends, so 10 is already 9 here.
    EXPECT_EQ(right->getFilledAmount(), 9);
    EXPECT_TRUE(shows("fm_lcd_empty.png"));
    // The right hand pulls down beside the machine, then goes home.
    const Vec2 m = machine->getPosition();
    // Short enough to catch the hand during the pull; by the end of the longer advance below it is
    // home again.
    advance(0.05f);
    EXPECT_NEAR(Hand::getInstanceRight()->getPositionX(), m.x - 17.f, 0.01f);
    advance(1.5f);
    EXPECT_EQ(Hand::getInstanceRight()->getPosition(), game->getHandRightRest());
    EXPECT_TRUE(cup->isYogurtOneFilled());
    // One pull fills only the first of the cup's two flavours, so the cup is not ready yet.
    EXPECT_FALSE(cup->yogurtFullyLoaded());
    // The same handle again: the cup already has its first flavour, so this pour goes into the
    // second.
    harness->tap(handle);
    EXPECT_TRUE(shows("fm_lcd_an_2_6.png"));
    advance(1.f);
    EXPECT_TRUE(cup->yogurtFullyLoaded());
    // Two pulls, one portion each: 10 less 2.
    EXPECT_EQ(right->getFilledAmount(), 8);
}

// The sugar grows a floss on the machine; the floss goes onto the stick and
// frees the machine.
TEST_F(PlayPortions, SugarOnTheMachineGrowsAFlossThatGoesOntoTheStick) {
    ASSERT_NE(play(), nullptr);
    ActivityCottonCandy* cotton = ActivityCottonCandy::getInstance();
    cotton->unlockActivity();
    CottonCandyTray* tray = cotton->getCottonCandyTray(COTTONCANDYTRAY_NAME(0));
    cotton->fillCottonCandyTray(tray, PRODUCT_TYPE(803), 10);
    ASSERT_TRUE(goTo(ACTIVITY_COTTONCANDY));
    CottonCandyMachine* machine = cotton->getMachine();
    ASSERT_FALSE(machine->isFarOnMachine());
    // The stand tests compare station points with scene points as they are;
    // the held product hangs 50 above the finger.
    const Vec2 raise(0.f, 50.f);
    // The finger stops 50 below the machine's position, which brings the held sugar exactly onto
    // it.
    dragTo(centreOf(tray->getTraySprite()), machine->getPosition() - raise);
    EXPECT_EQ(tray->getFilledAmount(), 9);
    EXPECT_TRUE(machine->isFarOnMachine());
    EXPECT_EQ(machine->getFar()->getProductType(), PRODUCT_TYPE(803));
    // Lets the floss finish growing before the next drag.
    advance(2.5f);

    // Sugar while a floss sits on the machine goes back to its tray.
    dragTo(centreOf(tray->getTraySprite()), machine->getPosition() - raise);
    // Still 9: sugar spent on the occupied machine would leave 8.
    EXPECT_EQ(tray->getFilledAmount(), 9);

    ProductCottonCandy* stick = cotton->getStandProduct();
    ASSERT_TRUE(stick->getCottonCandys().empty());
    // The press is on the floss itself, so what is grabbed is the candy and not another portion of
    // sugar.
    harness->press(centreOf(machine->getFar()->getPicture()));
    ASSERT_TRUE(game->isDraggingProduct());
    EXPECT_EQ(game->getDraggedProduct()->getProductCategory(), CATEGORY_COTTONCANDY_CANDY);
    harness->moveTo(stick->getPosition() - raise);
    harness->release(stick->getPosition() - raise);
    EXPECT_EQ(stick->getCottonCandys().size(), 1u);
    // The machine is free again as soon as the stick has the floss, and could take new sugar.
    EXPECT_FALSE(machine->isFarOnMachine());
}

// The steps build on each other: stock the candy, go to the station, open until an order is
// placed, fill the bag, then drag it. The stock comes before the opening because the order is made
// from what is there.
class PlayServing : public PlayTest {
protected:
    // One candy of kind 316 in the candy station's first tray, the only
    // stock there is: the order is a bag with that candy, 40 coins at five bars.
    void stockOneCandy() {
        ActivityCandy* candy = ActivityCandy::getInstance();
        candy->unlockActivity();
        candy->fillCandyTray(candy->getCandyTray(CANDYTRAY_NAME(0)), PRODUCT_TYPE(316), 1);
    }
    // The candy into the bag, then the bag to where the finger ends.
    void buildBag() {
        ActivityCandy* candy = ActivityCandy::getInstance();
        CandyTray* tray = candy->getCandyTray(CANDYTRAY_NAME(0));
        ProductCandy* bag = candy->getStandProduct();
        // The finger ends 50 below the bag's centre because the held candy hangs above it.
        dragTo(centreOf(tray->getTraySprite()), centreOf(bag) + Vec2(0.f, -50.f));
        // An ASSERT in a helper leaves only the helper, so the calling test goes on even when the
        // bag stayed empty.
        ASSERT_EQ(bag->getCandys().size(), 1u);
    }
    // Needs a customer at the window, so it is called only after openUntilOrdered(). Like the
    // drops above it aims 50 low, so that the held bag lies over the face.
    Vec2 fingerOnFace() {
        Customer* customer = CustomerManager::getInstance()->getFirstCustomerAtWindow();
        return centreOf(customer->getFace()->getFacePicture()) + Vec2(0.f, -50.f);
    }
    // The hero's reaction shows on its mouth.
    static bool mouthIs(const char* frame) {
        engine::Sprite* mouth = CharWindow::getInstance()->getHero()->getHeroMouth()->getMouthSprite();
        return mouth->getSpriteFrame() == engine::SpriteFrameCache::getInstance().getSpriteFrameByName(frame);
    }
    // Looks the bag up at each call, because serving puts a new one on the stand and an old
    // pointer would no longer be the one shown.
    Vec2 bagAt() { return centreOf(ActivityCandy::getInstance()->getStandProduct()->getBag()->getBagSprite()); }
};

TEST_F(PlayServing, AServedBagPaysPriceTimesTipWithItsLabels) {
    ASSERT_NE(play(), nullptr);
    stockOneCandy();
    ASSERT_TRUE(goTo(ACTIVITY_CANDY));
    ASSERT_TRUE(openUntilOrdered());
    buildBag();
    // The payment is compared with this reading, so the coins held at the start do not matter.
    const unsigned before = VQCoinManager::getInstance()->getCoinsAvailable();
    // The tip roll answers a triple tip.
    engine::Random::setIntSource([](int low, int high) { return low == 0 && high == 99 ? 0 : low; });
    // The tip is rolled during this drop. Only the roll from 0 to 99 is answered on purpose, here
    // with 0; any other roll gets its lowest value.
    dragTo(bagAt(), fingerOnFace());
    // The source is set for the whole program, so it is taken away right after the drop, before
    // time runs on or another test starts.
    engine::Random::clearSources();
    // 40 times a tip of 3 is 120, paid at the drop itself and before any label flies.
    EXPECT_EQ(VQCoinManager::getInstance()->getCoinsAvailable(), before + 120u);
    EXPECT_EQ(logged("Product OK, price = 40, TIP? = 3, price tipped = 120"), 1);
    EXPECT_FALSE(OrderManager::getInstance()->isOrderPlaced());
    // The money label flies 0.1 s after the serving, the tip 0.5 s after.
    advance(0.2f);
    EXPECT_EQ(FlyingInfoManager::getInstance()->getInfos().size(), 1u);
    advance(0.4f);
    EXPECT_EQ(FlyingInfoManager::getInstance()->getInfos().size(), 2u);
    EXPECT_TRUE(mouthIs("hero_g_mouth_5.png"));
    // A fresh empty bag stands on the stand.
    EXPECT_TRUE(ActivityCandy::getInstance()->getStandProduct()->getCandys().empty());
}

TEST_F(PlayServing, WithoutATipNoTipLabelFlies) {
    ASSERT_NE(play(), nullptr);
    stockOneCandy();
    ASSERT_TRUE(goTo(ACTIVITY_CANDY));
    ASSERT_TRUE(openUntilOrdered());
    buildBag();
    const unsigned before = VQCoinManager::getInstance()->getCoinsAvailable();
    // The other end of the roll: 99 gives no tip, so the plain price of 40 is paid.
    engine::Random::setIntSource([](int low, int high) { return low == 0 && high == 99 ? 99 : low; });
    dragTo(bagAt(), fingerOnFace());
    engine::Random::clearSources();
    EXPECT_EQ(VQCoinManager::getInstance()->getCoinsAvailable(), before + 40u);
    // Past the 0.5 s at which a tip label would have come, so a count of 1 means that there is
    // none and not that it is late.
    advance(0.6f);
    EXPECT_EQ(FlyingInfoManager::getInstance()->getInfos().size(), 1u);
    EXPECT_TRUE(mouthIs("hero_g_mouth_4.png"));
}

TEST_F(PlayServing, TheTrashTagWinsOverTheFace) {
    ASSERT_NE(play(), nullptr);
    stockOneCandy();
    ASSERT_TRUE(goTo(ACTIVITY_CANDY));
    ASSERT_TRUE(openUntilOrdered());
    buildBag();
    const unsigned before = VQCoinManager::getInstance()->getCoinsAvailable();
    // Move the trash can under the face so both are under the finger.
    TrashCan* can = game->getTrashCan();
    // Worked out before the press, so the finger's goal and the place for the can are the same
    // point.
    const Vec2 face = fingerOnFace();
    harness->press(bagAt());
    harness->moveTo(face);
    // Any movement still running on the can would carry it away from the position set next.
    can->stopAllActions();
    // Shifts the whole can by the gap between its tag and the finger. With the tag at (100, 50)
    // and the finger at (160, 90) the can moves by (60, 40), and the tag's centre lands on the
    // finger.
    can->setPosition(can->getPosition() + (face - centreOf(can->getTagPicture())));
    harness->release(face);
    // Nothing is paid and the order stays open, so the bag went into the trash and was not served
    // as well.
    EXPECT_EQ(VQCoinManager::getInstance()->getCoinsAvailable(), before);
    EXPECT_TRUE(OrderManager::getInstance()->isOrderPlaced());
    // The stand must be usable again after the trash: an empty bag, and one that can be seen.
    EXPECT_TRUE(ActivityCandy::getInstance()->getStandProduct()->getCandys().empty());
    EXPECT_TRUE(ActivityCandy::getInstance()->getStandProduct()->isVisible());
}

}  // namespace
