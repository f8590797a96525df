// The rules of a whole game see a purchase paid twice: a refill bought
// with YES pressed twice 12 frames apart (the gap at which the dialog's
// button is live again while its first answer is on its way), every rule
// checked after every frame; and the spend rule's own verdicts on a few
// frames of purchases.

#include <gtest/gtest.h>

#include "engine/scene/Node.h"
#include "framework/managers/VQCoinManager.h"
#include "products/Product.h"
#include "scene/Catalogue.h"
#include "scene/CatalogueButton.h"
#include "scene/CatalogueItem.h"
#include "scene/PopUpBox.h"
#include "stations/icecream/ActivityIceCream.h"
#include "tests/session/PlaySession.h"
#include "tests/start/StartFixture.h"

using namespace session;
using engine::Vec2;
using starttest::worldCentre;

namespace {

// Press and release share one point, so the touch never turns into a drag.
void tap(PlaySession& play, const Vec2& at) {
    play.press(at);
    play.release(at);
}

// Compared with the rule name in check()'s reports. If the wordings drift apart no report matches,
// holds stays true and the cases that expect false fail.
const char* const kSpendRule = "every spend buys one thing at its price";

}  // namespace

TEST(SecondPayment, YesTwiceOnARefillPaysOnceWithEveryRuleWatching) {
    PlaySession play(1);
    if (play.harness().settingsPath().empty()) GTEST_SKIP();
    play.frames(2);
    play.relaunchGameScene();
    ASSERT_EQ(play.screen(), Screen::Game);
    // Enough for many refills at 10 each, so a second payment would go through and show in the
    // balance instead of being refused for lack of coins.
    VQCoinManager::getInstance()->addCoins(1000);
    play.frames(30);

    tap(play, worldCentre(ActivityIceCream::getInstance()->getCage(CAGE_0)->getBadgeFlipped()));
    // Opening the catalogue announces an interstitial that takes no touch for a while.
    play.frames(240);
    Catalogue* book = Catalogue::existingInstance();
    ASSERT_TRUE(book && book->isOpened());
    CatalogueItem* first = book->getItem(0);
    ASSERT_EQ(first->getButton()->getButtonType(), CATALOGUEBUTTON_PLUS_GREEN);
    tap(play, worldCentre(first->getButton()->getButtonShadow()));
    play.frames(60);
    PopUpBox* dialog = PopUpBox::existingInstance();
    ASSERT_TRUE(dialog && dialog->isOpened());
    ASSERT_EQ(dialog->getKind(), POPUP_PRODUCT_FILL);

    // Taken once, before the first tap, so the second tap lands on the same spot even if the first
    // has set the dialog moving.
    const Vec2 yes = worldCentre(dialog->getButtonYes()->getFaceSlice());
    tap(play, yes);
    play.frames(10);
    tap(play, yes);
    play.frames(60);
    EXPECT_TRUE(play.broken().empty()) << play.report();
    // 1000 - 10 = 990; a second payment would leave 980.
    EXPECT_EQ(VQCoinManager::getInstance()->getCoinsAvailable(), 990u);
    EXPECT_EQ(ActivityIceCream::getInstance()->getCage(CAGE_0)->getFilledAmount(), 10);
}

TEST(SecondPayment, EachSpendMustMatchAThingBoughtThatFrameAtItsPrice) {
    // Piece 0 sold for 25, an ice-cream cage; station 0 sold for 5000.
    GameLook before;
    // In these rows a piece reads as product type, filled amount, locked, unlock price, and a
    // station as locked, price. Type 0 with amount 0 is an empty cage.
    before.screen = Screen::Game;
    before.pieces = {{0, 0, true, 25}, {0, 0, false, 0}};
    before.stations = {{true, 5000}};
    // The lists hold the whole look after the purchase, not just what changed, so an untouched
    // piece or station has to be repeated in the row. The field holds is the verdict expected of
    // the spend rule alone.
    struct Case {
        const char* what;
        std::vector<PieceLook> pieces;
        std::vector<StationLook> stations;
        std::vector<int> unlocked;
        std::vector<int64_t> spends;
        bool holds;
    };
    const int64_t unlock102 = Product::getProductPrices(PRODUCT_TYPE(102)).unlock;
    const int64_t fill102 = Product::getProductPrices(PRODUCT_TYPE(102)).fill;
    // If both prices were equal, the row that pays the refill price for an unlock would be a
    // correct payment and could not be expected to fail.
    ASSERT_NE(unlock102, fill102);
    const Case kCases[] = {
        {"a piece unlocked for its price", {{0, 0, false, 25}, {0, 0, false, 0}}, {{true, 5000}}, {100, 101}, {25}, true},
        {"a piece paid twice", {{0, 0, false, 25}, {0, 0, false, 0}}, {{true, 5000}}, {100, 101}, {25, 25}, false},
        {"a refill poured for its price", {{0, 0, true, 25}, {100, 10, false, 0}}, {{true, 5000}}, {100, 101}, {10}, true},
        {"a refill paid for nothing poured", before.pieces, {{true, 5000}}, {100, 101}, {10}, false},
        {"a kind unlocked and poured for its unlock price",
         {{0, 0, true, 25}, {102, 10, false, 0}}, {{true, 5000}}, {100, 101, 102}, {unlock102}, true},
        {"a kind unlocked but paid at its refill price",
         {{0, 0, true, 25}, {102, 10, false, 0}}, {{true, 5000}}, {100, 101, 102}, {fill102}, false},
        {"a station bought for its price", before.pieces, {{false, 5000}}, {100, 101}, {5000}, true},
        {"a station paid at another price", before.pieces, {{false, 5000}}, {100, 101}, {4999}, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        GameLook now = before;
        now.pieces = c.pieces;
        now.stations = c.stations;
        now.unlockedProducts = c.unlocked;
        now.spends = c.spends;
        // Keeps the running total in step with the list: for the piece paid twice, 25 + 25 adds
        // 50.
        for (int64_t price : c.spends) now.spent += price;
        Ledger ledger;
        // A new ledger for each case, so nothing carries over from the one before. Products 100
        // and 101 are already unlocked in it, which leaves 102 as the one kind a row can newly
        // unlock.
        ledger.unlockedProducts = {100, 101};
        ledger.unlockedKnown = true;
        bool holds = true;
        // Other rules may object to these hand-made frames; their reports are passed over.
        for (const Broken& b : check(before, now, ledger))
            if (b.rule == kSpendRule) holds = false;
        EXPECT_EQ(holds, c.holds);
    }
}
