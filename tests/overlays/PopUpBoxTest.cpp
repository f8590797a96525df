// The pop-up dialog: what every kind shows, its opening and closing timing,
// and the ad it shows and hides in pairs.

#include <string>
#include <vector>

#include "engine/scene/SpriteFrame.h"
#include "framework/managers/VQCoinManager.h"
#include "framework/managers/VQColorManager.h"
#include "framework/managers/VQLevelManager.h"
#include "products/cottoncandy/ProductCottonCandyCandy.h"
#include "products/icecream/ProductIceCream.h"
#include "scene/Catalogue.h"
#include "scene/PopUpBox.h"
#include "tests/overlays/OverlaysFixture.h"

using namespace engine;
using overlaytest::OverlaysTest;

namespace {

// Puts the dialog on the fixture's running scene at z-order 6000 before a test body runs. That is
// above the catalogue, which the ad test adds at 5000.
class PopUpBoxTest : public OverlaysTest {
protected:
    void SetUp() override {
        OverlaysTest::SetUp();
        // A skip raised in the base SetUp only returns from that function, so this override has to
        // check for it. Without the check it would go on to use a scene that may not have been set
        // up.
        if (IsSkipped()) return;
        box = PopUpBox::getInstance();
        ASSERT_NE(box, nullptr);
        add(box, 6000);
        // Positions inside the dialog are expected as offsets from this point, so the tests hold
        // for whatever content size the box has.
        centre = Vec2(box->getContentSize().width * 0.5f, box->getContentSize().height * 0.5f);
    }

    // Compares frame objects by pointer, not by name or picture. It holds only while the sprite
    // uses the very object the cache keeps under that name.
    static bool shows(const Sprite* sprite, const char* frame) {
        return sprite->getSpriteFrame() == SpriteFrameCache::getInstance().getSpriteFrameByName(frame);
    }
    // Counts products among the direct children of the content layer instead of asking
    // getProductCopy(). A copy that was replaced but not removed from the layer would therefore
    // still be counted.
    int productsInDialog() const {
        int n = 0;
        for (Node* child : box->getContentLayer()->getChildren()) n += dynamic_cast<Product*>(child) != nullptr;
        return n;
    }

    PopUpBox* box = nullptr;
    Vec2 centre;
};

// Separate bits, so a row can ask for several badges at once: LOCK | PLUS is 6 and fails only the
// WARNING test.
enum Badges { NONE = 0, WARNING = 1, LOCK = 2, PLUS = 4 };

// One show() call and what must be visible after it. A null text or picture means that the element
// is hidden, not that it is empty.
struct KindCase {
    POP_UP_BOX_KIND kind;
    int amount;
    bool withProduct;
    const char* picture;  // null: picture hidden
    float pictureScale;
    // Kept apart from withProduct because POPUP_NO_CONTAINERS is given a product and makes a copy,
    // yet hides it and shows the plate picture instead.
    bool copyShown;
    int badges;
    const char* amountText;  // null: hidden
    bool red;
    bool levelIcon;
    const char* countText;  // null: hidden
    bool yesAlone;
};

// Coins 120, level 4 (6000 points: 1000 x 4 x 3 / 2), one
// container of every kind owned; the products are a cotton-candy sugar 804
// (needs 3 trays) for kinds 2-4 and a ready ice cream for the stations.
const KindCase kKinds[] = {
    {POPUP_NO_COINS, 150, false, "no_coins.png", 1, false, WARNING, "+30", true, false, nullptr, true},
    {POPUP_PRODUCT_UNLOCK, 520, true, nullptr, 0, true, LOCK | PLUS, "520", false, false, nullptr, false},
    {POPUP_PRODUCT_FILL, 260, true, nullptr, 0, true, PLUS, "260", false, false, nullptr, false},
    {POPUP_NO_CONTAINERS, 520, true, "cc_plate.png", 0.75f, false, WARNING, nullptr, false, false, "+2", true},
    {POPUP_CAGE_UNLOCK, 25, false, "fridge_cage.png", 0.75f, false, LOCK, "25", false, false, nullptr, false},
    {POPUP_SCOOPTRAY_UNLOCK, 50, false, "sc_tray.png", 0.75f, false, LOCK, "50", false, false, nullptr, false},
    {POPUP_CANDYTRAY_UNLOCK, 100, false, "cn_tray.png", 0.75f, false, LOCK, "100", false, false, nullptr, false},
    {POPUP_NO_LEVEL, 6, false, "no_level.png", 1, false, WARNING, "+2", true, true, nullptr, true},
    {POPUP_CANDY_ACTIVITY_UNLOCK, 5000, true, nullptr, 0, true, LOCK, "5000", false, false, nullptr, false},
    {POPUP_FROYOMACHINETRAY_UNLOCK, 1000, false, "fm_lid.png", 0.75f, false, LOCK, "1000", false, false, nullptr,
     false},
    {POPUP_FROYOTOPTRAY_UNLOCK, 200, false, "fr_top_box.png", 0.75f, false, LOCK, "200", false, false, nullptr, false},
    {POPUP_FROYO_ACTIVITY_UNLOCK, 10000, true, nullptr, 0, true, LOCK, "10000", false, false, nullptr, false},
    {POPUP_POPCORN_ACTIVITY_UNLOCK, 15000, true, nullptr, 0, true, LOCK, "15000", false, false, nullptr, false},
    {POPUP_POPCORNMACHINE_UNLOCK, 2500, false, "pcm_icon.png", 0.75f, false, LOCK, "2500", false, false, nullptr,
     false},
    {POPUP_POPCORNTOPBOWL_UNLOCK, 500, false, "pc_bowl.png", 0.75f, false, LOCK, "500", false, false, nullptr, false},
    {POPUP_COTTONCANDY_ACTIVITY_UNLOCK, 20000, true, nullptr, 0, true, LOCK, "20000", false, false, nullptr, false},
    {POPUP_COTTONCANDYTRAY_UNLOCK, 1000, false, "cc_plate.png", 0.75f, false, LOCK, "1000", false, false, nullptr,
     false},
    {POPUP_MONEY_GRANDMA, 15, false, "money_grandma.png", 1, false, NONE, "+15", false, false, nullptr, true},
    {POPUP_MONEY_BANK, 42, false, "money_bank.png", 1, false, NONE, "+42", false, false, nullptr, true},
    {POPUP_MONEY_LOTTERY, 90, false, "money_lottery.png", 1, false, NONE, "+90", false, false, nullptr, true},
};

// The same box runs through all rows without being rebuilt, so a badge, icon or text left over
// from one kind makes a later row fail.
TEST_F(PopUpBoxTest, EveryKindShowsItsPictureBadgeNumberAndButtons) {
    // One container owned against the three that the sugar needs gives the "+2" of the
    // POPUP_NO_CONTAINERS row.
    overlaytest::setContainers(1);
    for (const KindCase& c : kKinds) {
        SCOPED_TRACE("kind " + std::to_string(c.kind));
        setCoinsAndPoints(120, 6000);
        // The "+2" of the POPUP_NO_LEVEL row is the asked level 6 minus this level 4, so a change
        // to the level curve is reported here first. In the same way "+30" is the price 150 minus
        // 120 coins.
        ASSERT_EQ(VQLevelManager::getInstance()->getLevelNumber(), 4);
        Product* product = nullptr;
        // The choice of product relies on the enum order: kinds up to POPUP_NO_CONTAINERS get the
        // cotton candy and later ones the ice cream. The cast gives both branches one pointer
        // type.
        if (c.withProduct)
            product = c.kind <= POPUP_NO_CONTAINERS
                          ? static_cast<Product*>(ProductCottonCandyCandy::createWithProductType(COTTONCANDY_4, true))
                          : ProductIceCream::createWithProductIceCreamType(ICECREAM_0);
        box->show(c.kind, c.amount, product);
        // Long enough for the opening zoom to end, since isOpened() stays false until then.
        advance(0.3f);
        EXPECT_EQ(box->getKind(), c.kind);
        EXPECT_TRUE(box->isOpened());

        EXPECT_EQ(box->getIconPicture()->isVisible(), c.picture != nullptr);
        if (c.picture) {
            EXPECT_TRUE(shows(box->getIconPicture(), c.picture));
            EXPECT_FLOAT_EQ(box->getIconPicture()->getScale(), c.pictureScale);
        }
        // Has to be an ASSERT, because the checks that follow dereference the copy.
        ASSERT_EQ(box->getProductCopy() != nullptr, c.withProduct);
        if (c.withProduct) {
            EXPECT_EQ(box->getProductCopy()->isVisible(), c.copyShown);
            EXPECT_EQ(box->getProductCopy()->getPosition(), centre + Vec2(-50, 15));
        }
        // The mask gives 0, 1, 2 or 4, and isVisible() gives a bool. Without the != 0, a visible
        // lock would be compared as 1 against 2.
        EXPECT_EQ(box->getBadgeWarning()->isVisible(), (c.badges & WARNING) != 0);
        EXPECT_EQ(box->getBadgeLock()->isVisible(), (c.badges & LOCK) != 0);
        EXPECT_EQ(box->getBadgePlus()->isVisible(), (c.badges & PLUS) != 0);

        EXPECT_EQ(box->getLabelAmount()->isVisible(), c.amountText != nullptr);
        if (c.amountText) {
            EXPECT_EQ(box->getLabelAmount()->getString(), c.amountText);
            EXPECT_EQ(box->getLabelAmount()->getColor(),
                      VQColorManager::getColor3B(c.red ? VQCOLOR_BUTTON_0 : VQCOLOR_UI_3));
        }
        EXPECT_EQ(box->getIconLevel()->isVisible(), c.levelIcon);
        // The coin goes with the number unless the level icon takes its place. With no number, as
        // for POPUP_NO_CONTAINERS, both icons are hidden.
        EXPECT_EQ(box->getIconCoin()->isVisible(), c.amountText != nullptr && !c.levelIcon);
        EXPECT_EQ(box->getLabelCount()->isVisible(), c.countText != nullptr);
        if (c.countText) {
            EXPECT_EQ(box->getLabelCount()->getString(), c.countText);
        }

        EXPECT_TRUE(box->getButtonYes()->isVisible());
        EXPECT_EQ(box->getButtonNo()->isVisible(), !c.yesAlone);
        // YES moves to the middle when it stands alone, and otherwise sits 60 to the right,
        // leaving room for NO.
        EXPECT_EQ(box->getButtonYes()->getPosition(), centre + Vec2(c.yesAlone ? 0 : 60, -45));
        box->hide();
        // Covers the shrink and the veil's fade after it, so the next row opens from a fully
        // closed dialog.
        advance(0.5f);
    }
}

// No time is advanced here, so show() itself must place the badges and not leave it to the opening
// animation.
TEST_F(PopUpBoxTest, ProductUnlockSetsTheTwoBadgesTwentyApart) {
    box->show(POPUP_PRODUCT_UNLOCK, 520, ProductCottonCandyCandy::createWithProductType(COTTONCANDY_4, true));
    EXPECT_EQ(box->getBadgeLock()->getPosition(), centre + Vec2(-10, 60));
    EXPECT_EQ(box->getBadgePlus()->getPosition(), centre + Vec2(10, 60));
    // The next kind puts them back in the middle.
    box->show(POPUP_PRODUCT_FILL, 260, ProductCottonCandyCandy::createWithProductType(COTTONCANDY_4, true));
    // If show() did not reset the position, the plus would stay at x = 10 from the kind before.
    EXPECT_EQ(box->getBadgePlus()->getPosition(), centre + Vec2(0, 60));
}

// The label is a plus sign followed by the plain difference, which may be negative: 100 - 150
// gives "+-50".
TEST_F(PopUpBoxTest, MissingCoinsAndLevelsAreSignedAndNeverWrap) {
    setCoins(150);
    box->show(POPUP_NO_COINS, 100, nullptr);
    EXPECT_EQ(box->getLabelAmount()->getString(), "+-50");
    // The largest int32 price stays in range, because the 150 coins are subtracted from it:
    // 2147483647 - 150 = 2147483497.
    box->show(POPUP_NO_COINS, 2147483647, nullptr);
    EXPECT_EQ(box->getLabelAmount()->getString(), "+2147483497");
    // setCoins() stores zero points, which is level 1, so asking for level 0 gives 0 - 1.
    box->show(POPUP_NO_LEVEL, 0, nullptr);
    EXPECT_EQ(box->getLabelAmount()->getString(), "+-1");
}

TEST_F(PopUpBoxTest, AShowWithoutAProductRemovesTheEarlierCopy) {
    box->show(POPUP_PRODUCT_FILL, 20, ProductCottonCandyCandy::createWithProductType(COTTONCANDY_0, true));
    EXPECT_EQ(productsInDialog(), 1);
    // The count stays at one, so the old copy has to leave the layer when the new one comes in.
    box->show(POPUP_PRODUCT_FILL, 20, ProductCottonCandyCandy::createWithProductType(COTTONCANDY_1, true));
    EXPECT_EQ(productsInDialog(), 1);
    box->show(POPUP_CAGE_UNLOCK, 25, nullptr);
    EXPECT_EQ(productsInDialog(), 0);
    // The pointer must be cleared along with the child, or a caller would reach the copy of an
    // earlier show.
    EXPECT_EQ(box->getProductCopy(), nullptr);
}

// The times bracket the end of the zoom: not yet open at 0.18 s, open at 0.23 s. The close is
// bracketed in the same way, with the veil's fade following the shrink.
TEST_F(PopUpBoxTest, OpensAfterTheZoomAndKeepsOpenedUntilTheCloseEnds) {
    box->show(POPUP_CAGE_UNLOCK, 25, nullptr);
    EXPECT_TRUE(box->getContentLayer()->isVisible());
    advance(0.18f);
    EXPECT_FALSE(box->isOpened()) << "YES and NO are not accepted during the zoom";
    advance(0.05f);
    EXPECT_TRUE(box->isOpened());
    EXPECT_FLOAT_EQ(box->getContentLayer()->getScale(), 1.0f);
    EXPECT_EQ(box->getOpacity(), 125);

    box->hide();
    // The kind is dropped when hide() is called while isOpened() stays true until the shrink ends,
    // so the two disagree during the close.
    EXPECT_EQ(box->getKind(), POPUP_NONE) << "cleared at once";
    advance(0.18f);
    EXPECT_TRUE(box->isOpened());
    EXPECT_EQ(box->getOpacity(), 125) << "the veil waits while the dialog shrinks";
    advance(0.05f);
    EXPECT_FALSE(box->isOpened());
    EXPECT_FALSE(box->getContentLayer()->isVisible());
    EXPECT_FLOAT_EQ(box->getContentLayer()->getScale(), 0.5f);
    advance(0.2f);
    EXPECT_EQ(box->getOpacity(), 0);
}

TEST_F(PopUpBoxTest, AShowWhileClosingReopensAndAHideWhileOpeningNeverOpens) {
    box->show(POPUP_CAGE_UNLOCK, 25, nullptr);
    advance(0.3f);
    box->hide();
    // Stops in the middle of the shrink. If the rest of the close still ran after the new show(),
    // it would hide the layer and clear the opened state.
    advance(0.1f);
    box->show(POPUP_NO_COINS, 50, nullptr);
    EXPECT_EQ(box->getKind(), POPUP_NO_COINS);
    advance(0.3f);
    EXPECT_TRUE(box->isOpened());
    EXPECT_TRUE(box->getContentLayer()->isVisible());
    EXPECT_FLOAT_EQ(box->getContentLayer()->getScale(), 1.0f);
    EXPECT_EQ(box->getOpacity(), 125);

    box->hide();
    advance(0.5f);
    box->show(POPUP_CAGE_UNLOCK, 25, nullptr);
    advance(0.1f);
    box->hide();
    bool everOpened = false;
    // Looks after every single frame, because a dialog that opened briefly and closed again would
    // pass a check made only at the end.
    for (int i = 0; i < 30; ++i) {
        step();
        everOpened = everOpened || box->isOpened();
    }
    EXPECT_FALSE(everOpened);
    EXPECT_FALSE(box->getContentLayer()->isVisible());
}

TEST_F(PopUpBoxTest, OverTheBareSceneItShowsAndHidesTheAdOnceEach) {
    box->show(POPUP_CAGE_UNLOCK, 25, nullptr);
    box->show(POPUP_NO_COINS, 50, nullptr);  // a second show while open
    EXPECT_EQ(adShows(), 1);
    box->hide();
    box->hide();  // YES pressed twice
    EXPECT_EQ(adHides(), 1);
    advance(0.5f);
    box->hide();  // a closed dialog
    EXPECT_EQ(adHides(), 1);
}

TEST_F(PopUpBoxTest, OverTheOpenCatalogueTheAdIsLeftToTheBook) {
    Catalogue* book = Catalogue::getInstance();
    add(book, 5000);
    book->show(CATEGORY_ICECREAM);
    advance(0.5f);
    ASSERT_TRUE(book->isOpened());
    // The book has asked for its own ad, so a total that stays at 1 below means the pop-up added
    // none.
    ASSERT_EQ(adShows(), 1);
    box->show(POPUP_PRODUCT_FILL, 10, book->getItem(0)->getProduct());
    advance(0.3f);
    box->hide();
    EXPECT_EQ(adShows(), 1);
    EXPECT_EQ(adHides(), 0);
    // A pop-up opened over the book and hidden after it closed owes no hide.
    box->show(POPUP_NO_COINS, 50, nullptr);
    // The book's own hide accounts for the 1. The pop-up is still open here and closes after the
    // book, so deciding at that moment by whether the book is open would give a second hide.
    book->hide();
    EXPECT_EQ(adHides(), 1);
    advance(0.5f);
    box->hide();
    EXPECT_EQ(adHides(), 1);
    EXPECT_EQ(adShows(), 1);
}

TEST_F(PopUpBoxTest, TheDialogNeverBuildsTheCatalogue) {
    box->show(POPUP_CAGE_UNLOCK, 25, nullptr);
    box->hide();
    // existingInstance() gives null when there is no book, so the check does not create what it is
    // looking for.
    EXPECT_EQ(Catalogue::existingInstance(), nullptr);
}

}  // namespace
