// The catalogue book: its list per page key, page turns, opening and closing
// timing, the close button, and its slots priced against the coins.

#include <string>
#include <vector>

#include "engine/scene/SpriteFrame.h"
#include "products/Product.h"
#include "engine/base/Log.h"
#include "engine/store/Settings.h"
#include "scene/Catalogue.h"
#include "tests/overlays/OverlaysFixture.h"

using namespace engine;
using overlaytest::OverlaysTest;

namespace {

// The book joins the scene here but stays closed, so each test decides when to call show, and on
// which key.
class CatalogueTest : public OverlaysTest {
protected:
    void SetUp() override {
        OverlaysTest::SetUp();
        // A skip in the base SetUp only returns from that function, so it has to be checked again
        // here. Without this line the set-up would go on without the scene, which the base creates
        // only after its art has loaded.
        if (IsSkipped()) return;
        book = Catalogue::getInstance();
        ASSERT_NE(book, nullptr);
        add(book, 5000);
    }

    void openOn(PRODUCT_CATEGORY key) {
        book->show(key);
        // 0.4 s is just past the 0.375 s opening, so the slots are filled when the caller goes on.
        advance(0.4f);
        // A failed ASSERT leaves only this helper. The calling test still runs its next lines.
        ASSERT_TRUE(book->isOpened());
    }
    // Types shown in the six slots, 0 for a hidden slot.
    std::vector<int> shownTypes() const {
        std::vector<int> types;
        for (int i = 0; i < Catalogue::kItems; ++i) {
            CatalogueItem* item = book->getItem(i);
            // Visibility is asked first, so a product left in a hidden slot does not count. A
            // visible slot without a product also gives 0, which cannot be mistaken for a type
            // because the types listed below start at 100.
            types.push_back(item->isVisible() && item->getProduct() ? item->getProduct()->getProductType() : 0);
        }
        return types;
    }
    static bool shows(const Sprite* sprite, const char* frame) {
        // Compares the frame objects themselves, so the sprite must carry the cache's own frame
        // and not an equal copy.
        return sprite->getSpriteFrame() == SpriteFrameCache::getInstance().getSpriteFrameByName(frame);
    }

    Catalogue* book = nullptr;
};

struct KeyCase {
    PRODUCT_CATEGORY key;
    // Types run without gaps from first to first + count - 1. Pages count from 0 with six slots
    // each, so lastPage is (count - 1) / 6 rounded down: 20 products give 19 / 6 = 3, and 12 give
    // 11 / 6 = 1.
    int first, count, lastPage;
    // The category the listed products report about themselves. It differs from the key in the
    // cotton candy row only.
    PRODUCT_CATEGORY productCategory;
};
const KeyCase kKeys[] = {
    {CATEGORY_ICECREAM, 100, 20, 3, CATEGORY_ICECREAM},
    {CATEGORY_SCOOP_SCOOP, 200, 24, 3, CATEGORY_SCOOP_SCOOP},
    {CATEGORY_CANDY_CANDY, 300, 24, 3, CATEGORY_CANDY_CANDY},
    {CATEGORY_FROYO_YOGURT, 400, 12, 1, CATEGORY_FROYO_YOGURT},
    {CATEGORY_FROYO_TOPPING, 500, 18, 2, CATEGORY_FROYO_TOPPING},
    {CATEGORY_POPCORN_POPCORN, 700, 12, 1, CATEGORY_POPCORN_POPCORN},
    {CATEGORY_POPCORN_TOPPING, 600, 12, 1, CATEGORY_POPCORN_TOPPING},
    {CATEGORY_COTTONCANDY_CANDY, 800, 12, 1, CATEGORY_COTTONCANDY_SUGAR},
};

TEST_F(CatalogueTest, EveryKeyListsItsProductsInTypeOrder) {
    for (const KeyCase& c : kKeys) {
        SCOPED_TRACE("key " + std::to_string(c.key));
        // Fills the list without opening the book, so no time has to pass. Each call must replace
        // the list of the key before it, or the counts would add up from row to row.
        book->getContentFor(c.key);
        // An ASSERT, because the loop below indexes up to count and must not run on a shorter
        // list.
        ASSERT_EQ(int(book->getProducts().size()), c.count);
        for (int i = 0; i < c.count; ++i) {
            EXPECT_EQ(book->getProducts().at(size_t(i))->getProductType(), c.first + i);
            EXPECT_EQ(book->getProducts().at(size_t(i))->getProductCategory(), c.productCategory);
        }
        EXPECT_EQ(book->getLastPage(), c.lastPage);
    }
    // Run after the valid keys, so a list or last page left over from them would show. With
    // nothing to list the last page is 0, not -1.
    book->getContentFor(CATEGORY_SCOOP);  // not a page key
    EXPECT_TRUE(book->getProducts().empty());
    EXPECT_EQ(book->getLastPage(), 0);
}

TEST_F(CatalogueTest, IsUsableThreeHundredSeventyFiveMillisecondsAfterShow) {
    book->show(CATEGORY_ICECREAM);
    // The key is set by the call itself, well before the book counts as opened.
    EXPECT_EQ(book->getCurrentProductCategory(), CATEGORY_ICECREAM);
    // 0.36 s and then 0.39 s enclose the 0.375 s at which the slots fill and isOpened turns true.
    // Changing the opening time means moving both steps.
    advance(0.36f);
    EXPECT_FALSE(book->isOpened());
    EXPECT_FALSE(book->getItem(0)->isVisible());
    advance(0.03f);
    EXPECT_TRUE(book->isOpened());
    EXPECT_TRUE(shows(book->getPageLeft(), "book_6.png"));
    EXPECT_TRUE(shows(book->getPageRight(), "book_6.png"));
    EXPECT_TRUE(book->getSheetLeft()->isVisible());
    EXPECT_EQ(shownTypes(), (std::vector<int>{100, 101, 102, 103, 104, 105}));
    EXPECT_FALSE(book->getCornerPrev()->isVisible());
    EXPECT_TRUE(book->getCornerNext()->isVisible());
    // The fades are checked a little later than the opening. The close button ends fully opaque,
    // while the book's own opacity stops at 125.
    advance(0.1f);
    EXPECT_EQ(book->getCloseButton()->getOpacity(), 255);
    EXPECT_EQ(book->getOpacity(), 125);
}

TEST_F(CatalogueTest, TheCornersBoxesSitOnThePagesLowerCornersWhileTransparent) {
    // The middle of the book, where the two pages meet: the left page reaches from c.x -
    // page.width to c.x, the right one from c.x to c.x + page.width.
    const Vec2 c(book->getContentSize().width * 0.5f, book->getContentSize().height * 0.5f);
    const Size page = book->getPageLeft()->getContentSize();
    EXPECT_EQ(book->getCornerPrev()->getOpacity(), 0);
    const Rect prev = book->getCornerPrev()->getBoundingBox();
    const Rect next = book->getCornerNext()->getBoundingBox();
    EXPECT_FLOAT_EQ(prev.getMinX(), c.x - page.width);
    EXPECT_FLOAT_EQ(prev.getMinY(), c.y - page.height * 0.5f);
    EXPECT_FLOAT_EQ(next.getMaxX(), c.x + page.width);
    EXPECT_FLOAT_EQ(next.getMinY(), c.y - page.height * 0.5f);
    // The edge checks alone would also pass for an empty box lying exactly on the corner, so the
    // box must have some width too.
    EXPECT_GT(prev.size.width, 10);
    EXPECT_EQ(book->getCloseButton()->getPosition(), c + Vec2(140, 100));
}

TEST_F(CatalogueTest, TurnsRefillThePageAfterTheSheetsAndStayWithinTheBook) {
    openOn(CATEGORY_ICECREAM);
    // The recorder keeps every earlier sound, so turns are counted from this baseline and not from
    // zero.
    const int turns = effectsPlayed("fx_catalogue_page_turn.mp3");
    book->prevPage();
    EXPECT_EQ(book->getCurrentPage(), 0);
    EXPECT_EQ(effectsPlayed("fx_catalogue_page_turn.mp3"), turns) << "no sound on the first page";

    book->nextPage();
    // The page number changes in the call, while the slots stay empty until the refill between
    // 0.15 s and 0.2 s later. Page 1 starts at product 1 * 6, which is type 106.
    EXPECT_EQ(book->getCurrentPage(), 1);
    EXPECT_EQ(effectsPlayed("fx_catalogue_page_turn.mp3"), turns + 1);
    EXPECT_EQ(shownTypes(), std::vector<int>(6, 0)) << "items hidden during the turn";
    EXPECT_TRUE(book->getCornerPrev()->isVisible());
    advance(0.15f);
    EXPECT_EQ(shownTypes(), std::vector<int>(6, 0));
    advance(0.05f);
    EXPECT_EQ(shownTypes(), (std::vector<int>{106, 107, 108, 109, 110, 111}));

    // Two turns started together land on the page two further on.
    book->nextPage();
    advance(0.05f);
    // Starts 0.05 s into the running turn, before its refill. The page goes 1, 2, 3, and the slots
    // must end on page 3: it starts at product 18, so only types 118 and 119 are left of the 20
    // and four slots stay hidden.
    book->nextPage();
    EXPECT_EQ(book->getCurrentPage(), 3);
    EXPECT_FALSE(book->getCornerNext()->isVisible());
    advance(0.3f);
    EXPECT_EQ(shownTypes(), (std::vector<int>{118, 119, 0, 0, 0, 0}));
    book->nextPage();
    EXPECT_EQ(book->getCurrentPage(), 3);

    // Back and forth shows the same product in the same slot.
    Product* first = book->getItem(0)->getProduct();
    book->prevPage();
    advance(0.3f);
    book->nextPage();
    advance(0.3f);
    // Compares pointers, so the products must live as long as the list and not be made anew at
    // each turn.
    EXPECT_EQ(book->getItem(0)->getProduct(), first);
}

TEST_F(CatalogueTest, ToppingsHaveExactlyThreeDoublePages) {
    openOn(CATEGORY_FROYO_TOPPING);
    // No time passes between these turns. That is enough here, because the test looks only at the
    // page number and the sound, and both change within the call. 18 toppings fill pages 0 to 2,
    // so the third call has nowhere to go.
    book->nextPage();
    book->nextPage();
    const int turns = effectsPlayed("fx_catalogue_page_turn.mp3");
    book->nextPage();
    EXPECT_EQ(book->getCurrentPage(), 2);
    EXPECT_EQ(effectsPlayed("fx_catalogue_page_turn.mp3"), turns);
}

TEST_F(CatalogueTest, StaysOpenedForTheCloseAndForgetsItsKeyAtOnce) {
    openOn(CATEGORY_COTTONCANDY_CANDY);
    EXPECT_EQ(book->getCurrentProductCategory(), CATEGORY_COTTONCANDY_CANDY);
    book->hide();
    // The key and the slots are cleared by hide itself, but isOpened stays true until the closing
    // movement ends, between 0.38 s and 0.42 s later. Code that waits for the book to be gone must
    // ask isOpened, not the key.
    EXPECT_EQ(book->getCurrentProductCategory(), CATEGORY_NONE);
    EXPECT_EQ(shownTypes(), std::vector<int>(6, 0));
    EXPECT_FALSE(book->getSheetLeft()->isVisible());
    advance(0.38f);
    EXPECT_TRUE(book->isOpened());
    advance(0.04f);
    EXPECT_FALSE(book->isOpened());
    EXPECT_FALSE(book->getContentLayer()->isVisible());
    // The resting state of a closed book: layer hidden at half scale, both pages on their first
    // frame, the veil fully transparent.
    EXPECT_FLOAT_EQ(book->getContentLayer()->getScale(), 0.5f);
    EXPECT_TRUE(shows(book->getPageLeft(), "book_1.png"));
    EXPECT_TRUE(shows(book->getPageRight(), "book_1.png"));
    EXPECT_EQ(book->getOpacity(), 0);
}

TEST_F(CatalogueTest, AHideDuringATurnLeavesNoHalfTurnedSheetAndNoRefill) {
    openOn(CATEGORY_ICECREAM);
    book->nextPage();
    // 0.1 s lies inside the turn and before its refill. The hide must cancel that refill, or the
    // slots would fill again on a book that is closing.
    advance(0.1f);
    book->hide();
    advance(0.5f);
    EXPECT_EQ(shownTypes(), std::vector<int>(6, 0));
    EXPECT_EQ(book->getCloseButton()->getOpacity(), 0);
    // The sheets must return to their flat frame with no action left running, or the next opening
    // would start with a sheet stuck in mid-turn.
    EXPECT_TRUE(shows(book->getSheetLeft(), "book_6.png"));
    EXPECT_TRUE(shows(book->getSheetRight(), "book_6.png"));
    EXPECT_EQ(book->getSheetLeft()->getNumberOfRunningActions(), 0u);

    // Reopening on another key starts on its first page.
    book->show(CATEGORY_FROYO_YOGURT);
    // The book was hidden on page 1, so a page number kept from the last opening would fail here.
    EXPECT_EQ(book->getCurrentPage(), 0);
    advance(0.4f);
    EXPECT_TRUE(shows(book->getSheetLeft(), "book_6.png"));
    EXPECT_EQ(shownTypes(), (std::vector<int>{400, 401, 402, 403, 404, 405}));
}

TEST_F(CatalogueTest, TheCloseButtonPressesOnceAndThenCloses) {
    openOn(CATEGORY_ICECREAM);
    const int clicks = effectsPlayed("buttonclick.mp3");
    book->actionBtnClose();
    advance(0.1f);
    // A second press 0.1 s into the first one is ignored, so only one click sounds.
    book->actionBtnClose();
    EXPECT_EQ(effectsPlayed("buttonclick.mp3"), clicks + 1);
    advance(0.15f);
    // 0.25 s after the press the book has not begun to close, and at 0.35 s it has: the hide
    // follows the press animation instead of running at the tap.
    EXPECT_NE(book->getCurrentProductCategory(), CATEGORY_NONE);
    advance(0.1f);
    EXPECT_EQ(book->getCurrentProductCategory(), CATEGORY_NONE);
    advance(0.5f);
    EXPECT_FALSE(book->isOpened());
    book->actionBtnClose();
    EXPECT_EQ(effectsPlayed("buttonclick.mp3"), clicks + 2) << "pressable again after its press";
}

TEST_F(CatalogueTest, TheAdIsShownOncePerOpeningAndHiddenOncePerClose) {
    openOn(CATEGORY_ICECREAM);
    // The book is already open, so this call must not ask for a second ad. The same holds for the
    // second hide below.
    book->show(CATEGORY_CANDY_CANDY);  // a show while open
    EXPECT_EQ(adShows(), 1);
    EXPECT_TRUE(Log::captured("CATALOG ADSMANAGER::getInstance()->show()"));
    book->hide();
    book->hide();
    EXPECT_EQ(adHides(), 1);
    // Lets the close finish, so that the next show counts as a new opening.
    advance(0.5f);
    openOn(CATEGORY_ICECREAM);
    EXPECT_EQ(adShows(), 2);
}

// Slots: the button type and price by product state, the coins compared as
// signed numbers.
struct SlotCase {
    const char* what;
    PRODUCT_TYPE type;
    bool unlocked;
    // Given to every product group through setContainers, although only the ice cream page is
    // opened.
    int32_t containers;
    int32_t coins;
    CATALOGUEBUTTONTYPE expected;
    const char* price;
    // True when the slot shows the product itself, false when a question mark stands in its place.
    bool productShown;
};
// An unlocked product shows its fill price and a locked one its unlock price, so ICECREAM_2 costs
// 15 or 30. A balance equal to the price is enough: 10 coins against 10 give green, 9 give red.
// Too few containers keep the lock red even with 1000 coins. The last row holds the largest signed
// 32-bit number.
const SlotCase kSlots[] = {
    {"starter, fill price equal to coins", ICECREAM_0, true, 1, 10, CATALOGUEBUTTON_PLUS_GREEN, "10", true},
    {"starter, one coin short", ICECREAM_0, true, 1, 9, CATALOGUEBUTTON_PLUS_RED, "10", true},
    {"unlocked later, enough", ICECREAM_2, true, 1, 15, CATALOGUEBUTTON_PLUS_GREEN, "15", true},
    {"locked, can unlock, enough", ICECREAM_2, false, 2, 30, CATALOGUEBUTTON_LOCK_GREEN, "30", false},
    {"locked, can unlock, short", ICECREAM_2, false, 2, 29, CATALOGUEBUTTON_LOCK_RED, "30", false},
    {"locked, too few containers", ICECREAM_2, false, 1, 1000, CATALOGUEBUTTON_LOCK_RED, "30", false},
    {"the largest balance", ICECREAM_2, false, 2, 2147483647, CATALOGUEBUTTON_LOCK_GREEN, "30", false},
};

TEST_F(CatalogueTest, SlotsPriceEachProductAgainstTheCoins) {
    for (const SlotCase& c : kSlots) {
        SCOPED_TRACE(c.what);
        setCoins(c.coins);
        overlaytest::setContainers(c.containers);
        // The unlock flag is stored and outlives a row. The third row unlocks ICECREAM_2, so the
        // locked rows after it have to write the flag back to false.
        if (c.unlocked) Product::unlockProduct(c.type);
        else Settings::getInstance().setBoolForKey("Product_Unlock_" + std::to_string(c.type), false);
        // Coins, containers and lock state are set before this call, since opening the book is
        // what fills the slots.
        openOn(CATEGORY_ICECREAM);
        // The first ice cream type is 100, so the type minus 100 is also the slot on page 0.
        CatalogueItem* item = book->getItem(c.type - 100);
        ASSERT_TRUE(item->isVisible());
        EXPECT_EQ(item->getButton()->getButtonType(), c.expected);
        EXPECT_EQ(item->getPriceLabel()->getString(), c.price);
        EXPECT_EQ(item->getProduct()->isVisible(), c.productShown);
        EXPECT_EQ(item->getQuestionMark()->isVisible(), !c.productShown);
        book->hide();
        advance(0.5f);
    }
}

TEST_F(CatalogueTest, AButtonIsNotTappableDuringItsPress) {
    openOn(CATEGORY_ICECREAM);
    CatalogueButton* button = book->getItem(0)->getButton();
    ASSERT_TRUE(button->canTap());
    button->tap();
    EXPECT_FALSE(button->canTap());
    advance(0.15f);
    // The press blocks taps until some time between 0.15 s and 0.25 s after it began.
    EXPECT_FALSE(button->canTap());
    advance(0.1f);
    EXPECT_TRUE(button->canTap());
    // The face comes to rest at 0.9, not at full size.
    EXPECT_FLOAT_EQ(button->getButtonFace()->getScale(), 0.9f);
    const Rect area = button->getButtonShadow()->getBoundingBox();
    EXPECT_FLOAT_EQ(area.size.width, 30);
    EXPECT_FLOAT_EQ(area.getMidX(), 0);
}

}  // namespace

namespace {

// The prices draw together above the slots (one batch from their font), each
// where its slot shows it, left of its coin, and only while its slot shows.
TEST_F(CatalogueTest, EachPriceShowsBesideItsCoinOnlyWhileItsSlotShows) {
    openOn(CATEGORY_ICECREAM);
    engine::Node* prices = book->getItem(0)->getPriceLabel()->getParent();
    ASSERT_NE(prices, nullptr);
    for (int i = 0; i < Catalogue::kItems; ++i) {
        SCOPED_TRACE(i);
        CatalogueItem* item = book->getItem(i);
        Label* price = item->getPriceLabel();
        EXPECT_EQ(price->getParent(), prices);
        // A price is not a child of its slot, so it inherits neither place nor visibility from it.
        // Both have to be kept in step by hand, which the checks below compare.
        EXPECT_GT(prices->getLocalZOrder(), item->getLocalZOrder());
        EXPECT_EQ(price->isVisible(), item->isVisible());
        // Slot and price layer share the book's container; the coin sits at 60.
        EXPECT_EQ(prices->getParent(), item->getParent());
        // With the coin at 60, a slot at x = 100 has its price at 100 + 60 - 10 = 150, at the
        // coin's height.
        EXPECT_EQ(price->getPosition(), item->getPosition() + item->getCoinIcon()->getPosition() - Vec2(10, 0));
    }
    // Hides a single slot directly, without a page turn: its own price must follow and its
    // neighbour's must stay.
    book->getItem(1)->hide();
    EXPECT_FALSE(book->getItem(1)->getPriceLabel()->isVisible());
    EXPECT_TRUE(book->getItem(0)->getPriceLabel()->isVisible());
}

}  // namespace
