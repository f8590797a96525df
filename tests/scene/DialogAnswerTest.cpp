// A dialog answers once: a second YES, or a YES after NO, pressed while the
// first answer is still on its way (the buttons are live again after their
// 0.2 s dip, the dialog closes 0.25 s after the press) buys nothing more.
// Each purchase the game sells, asked in the real game scene by touch.

#include <algorithm>
#include <string>

#include "engine/base/Log.h"
#include "framework/managers/VQCoinManager.h"
#include "scene/CatalogueButton.h"
#include "scene/CatalogueItem.h"
#include "stations/candy/ActivityCandy.h"
#include "stations/icecream/ActivityIceCream.h"
#include "stations/scoops/ActivityScoops.h"
#include "tests/scene/PlayFixture.h"

namespace {

using engine::Vec2;

class DialogAnswer : public PlayTest {
public:
    // Opens the dialog of one purchase; its price, or -1 when it did not open.
    using Ask = int (DialogAnswer::*)();

    int askRefill() { return fromCatalogue(PRODUCT_TYPE(100), CATALOGUEBUTTON_PLUS_GREEN, POPUP_PRODUCT_FILL); }
    int askProductUnlock() {
        // The third ice cream asks for two cages.
        ActivityIceCream* station = ActivityIceCream::getInstance();
        station->unlockCage(station->getCage(CAGE_1));
        advance(0.1f);
        return fromCatalogue(PRODUCT_TYPE(102), CATALOGUEBUTTON_LOCK_GREEN, POPUP_PRODUCT_UNLOCK);
    }
    int askCage() {
        harness->tap(centreOf(ActivityIceCream::getInstance()->getCage(CAGE_1)->getBadgeFlipped()));
        return opened(POPUP_CAGE_UNLOCK) ? Cage::_unlockPrices[1] : -1;
    }
    int askScoopTray() {
        if (!goTo(ACTIVITY_SCOOPS)) return -1;
        harness->tap(centreOf(ActivityScoops::getInstance()->getScoopTray(SCOOPTRAY_NAME(1))->getBadgeFlipped()));
        return opened(POPUP_SCOOPTRAY_UNLOCK) ? ScoopTray::_unlockPrices[1] : -1;
    }
    int askStation() {
        if (!goTo(ACTIVITY_CANDY)) return -1;
        harness->tap(centreOf(ActivityCandy::getInstance()->getBadgeFlipped()));
        return opened(POPUP_CANDY_ACTIVITY_UNLOCK) ? ActivityCandy::getInstance()->getUnlockPrice() : -1;
    }

    int fromCatalogue(PRODUCT_TYPE type, CATALOGUEBUTTONTYPE button, POP_UP_BOX_KIND kind) {
        harness->tap(centreOf(ActivityIceCream::getInstance()->getCage(CAGE_0)->getBadgeFlipped()));
        settle();
        for (int slot = 0; slot < Catalogue::kItems; ++slot) {
            CatalogueItem* item = book()->getItem(slot);
            Product* product = item ? item->getProduct() : nullptr;
            if (!product || !item->isVisible() || product->getProductType() != type) continue;
            if (item->getButton()->getButtonType() != button) return -1;
            harness->tap(centreOf(item->getButton()->getButtonShadow()));
            return opened(kind) ? (kind == POPUP_PRODUCT_FILL ? product->getPriceFill() : product->getPriceUnlock())
                                : -1;
        }
        return -1;
    }

protected:
    bool opened(POP_UP_BOX_KIND kind) {
        settle();
        return popUp()->isOpened() && popUp()->getKind() == kind;
    }

    // Two presses `gap` frames apart (press to press), each a tap.
    void answer(ButtonBase* first, ButtonBase* second, int gap) {
        const Vec2 a = centreOf(first->getFaceSlice()), b = centreOf(second->getFaceSlice());
        harness->tap(a);
        step(gap - 2);
        harness->tap(b);
        settle();
    }
    static int spendsLogged() {
        const auto& lines = engine::Log::capturedLines();
        return int(std::count_if(lines.begin(), lines.end(),
                                 [](const std::string& l) { return l.starts_with("Coins available: "); }));
    }
};

struct Purchase {
    const char* what;
    DialogAnswer::Ask ask;
};
void PrintTo(const Purchase& p, std::ostream* out) { *out << p.what; }

const Purchase kPurchases[] = {
    {"Refill", &DialogAnswer::askRefill},
    {"ProductUnlock", &DialogAnswer::askProductUnlock},
    {"Cage", &DialogAnswer::askCage},
    {"ScoopTray", &DialogAnswer::askScoopTray},
    {"Station", &DialogAnswer::askStation},
};

class DialogAnswerOf : public DialogAnswer, public ::testing::WithParamInterface<Purchase> {};

TEST_P(DialogAnswerOf, TheFirstYesOrNoClosesTheQuestionForGood) {
    for (bool noFirst : {false, true}) {
        for (int gap = 8; gap <= 17; ++gap) {
            SCOPED_TRACE(std::string(noFirst ? "NO then YES " : "YES twice ") + std::to_string(gap) +
                         " frames apart");
            startHarness(engine::Size(852, 640));
            ASSERT_NE(play(), nullptr);
            // Enough for a second payment of anything, and level 3 for the station.
            coins(100000);
            const int price = (this->*GetParam().ask)();
            ASSERT_GT(price, 0);
            const unsigned before = VQCoinManager::getInstance()->getCoinsAvailable();
            const int spendsBefore = spendsLogged();
            ButtonBase* yes = popUp()->getButtonYes();
            answer(noFirst ? popUp()->getButtonNo() : yes, yes, gap);
            EXPECT_FALSE(popUp()->isOpened());
            EXPECT_EQ(spendsLogged() - spendsBefore, noFirst ? 0 : 1);
            EXPECT_EQ(VQCoinManager::getInstance()->getCoinsAvailable(), before - (noFirst ? 0u : unsigned(price)));
        }
    }
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Purchases, DialogAnswerOf, ::testing::ValuesIn(kPurchases),
                         [](const auto& info) { return std::string(info.param.what); });
