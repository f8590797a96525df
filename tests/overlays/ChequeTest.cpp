// The rescue cheque: its gift odds, its slides and wiggle, and one payment
// per showing.

#include <cmath>
#include <map>

#include "engine/base/Random.h"
#include "framework/managers/VQCoinManager.h"
#include "scene/ExtraMoneyManager.h"
#include "scene/PopUpBox.h"
#include "tests/overlays/OverlaysFixture.h"

using namespace engine;
using overlaytest::OverlaysTest;

namespace {

class ChequeTest : public OverlaysTest {
protected:
    void SetUp() override {
        OverlaysTest::SetUp();
        if (IsSkipped()) return;
        cheque = ExtraMoneyManager::getInstance();
        ASSERT_NE(cheque, nullptr);
        add(cheque, 210);
        // The cheque's places are measured from the right edge: its layer rests at width + 50 when
        // hidden and at width - 50 when shown.
        width = scene()->getContentSize().width;
    }
    ExtraMoneyManager* cheque = nullptr;
    float width = 0;
};

TEST_F(ChequeTest, GiftOddsAndAmountsFromASeededGenerator) {
    // A fixed seed makes the 20000 draws the same in every run, so the shares below cannot fail by
    // chance.
    Random::seed(2024);
    std::map<int, int> kinds;
    const int draws = 20000;
    for (int i = 0; i < draws; ++i) {
        // Each call draws a new gift, even though the cheque already counts as shown from the
        // first one.
        cheque->notify();
        const int amount = cheque->getGiftAmount();
        switch (cheque->getGiftKind()) {
            case POPUP_MONEY_GRANDMA: EXPECT_TRUE(amount >= 10 && amount <= 20) << amount; break;
            case POPUP_MONEY_BANK: EXPECT_TRUE(amount >= 21 && amount <= 50) << amount; break;
            case POPUP_MONEY_LOTTERY: EXPECT_TRUE(amount >= 70 && amount <= 100) << amount; break;
            default: ADD_FAILURE() << "kind " << cheque->getGiftKind();
        }
        ++kinds[cheque->getGiftKind()];
    }
    // The tolerances are at least four standard deviations wide. For the 0.81 share one deviation
    // is about 0.0028, against 0.015 allowed.
    EXPECT_NEAR(kinds[POPUP_MONEY_GRANDMA] / double(draws), 0.81, 0.015);
    EXPECT_NEAR(kinds[POPUP_MONEY_BANK] / double(draws), 0.14, 0.01);
    EXPECT_NEAR(kinds[POPUP_MONEY_LOTTERY] / double(draws), 0.05, 0.007);
}

TEST_F(ChequeTest, TheDrawsBordersPickTheKinds) {
    struct Case {
        int draw;
        POP_UP_BOX_KIND kind;
    } cases[] = {{0, POPUP_MONEY_GRANDMA}, {80, POPUP_MONEY_GRANDMA}, {81, POPUP_MONEY_BANK},
                 {94, POPUP_MONEY_BANK},   {95, POPUP_MONEY_LOTTERY}, {99, POPUP_MONEY_LOTTERY}};
    for (const Case& c : cases) {
        // Only the draw from 0 to 99 gets the chosen value, and any other range returns its upper
        // end. The borders give 81 draws for grandma (0 to 80), 14 for the bank (81 to 94) and 5
        // for the lottery (95 to 99).
        Random::setIntSource([&c](int low, int high) { return low == 0 && high == 99 ? c.draw : high; });
        cheque->notify();
        EXPECT_EQ(cheque->getGiftKind(), c.kind) << c.draw;
    }
    // The source is shared by the whole program, so a later test would otherwise keep drawing
    // fixed numbers.
    Random::clearSources();
}

TEST_F(ChequeTest, SlidesInOnceWigglesAndSlidesOutWhenPaid) {
    Layer* layer = cheque->getChequeLayer();
    const float y = layer->getPositionY();
    EXPECT_FLOAT_EQ(layer->getPositionX(), width + 50);
    // Hidden, no part of the cheque is on screen.
    const Rect hidden = cheque->getChequePicture()->getBoundingBox();
    // The picture's box is relative to its layer, so the layer's x is added before comparing with
    // the screen edge.
    EXPECT_GE(layer->getPositionX() + hidden.getMinX(), width);

    cheque->notify();
    EXPECT_TRUE(cheque->isShown());
    advance(0.2f);
    EXPECT_FLOAT_EQ(layer->getPositionX(), width - 50);
    for (int i = 0; i < 30; ++i) {  // the scene's repeated checks
        if (!cheque->isShown()) cheque->notify();
        // Asking again on a shown cheque must not start another slide, or the layer would move
        // past width - 50.
        cheque->checkShow();
        step();
    }
    EXPECT_FLOAT_EQ(layer->getPositionX(), width - 50);
    EXPECT_FLOAT_EQ(layer->getPositionY(), y);
    float turned = 0;
    for (int i = 0; i < 80; ++i) {
        step();
        // Keeps the largest turn to either side, because the frame in which the wiggle peaks is
        // not fixed.
        turned = std::max(turned, std::abs(layer->getRotation()));
    }
    EXPECT_NEAR(turned, 5, 0.5f);

    cheque->giveMoney();
    EXPECT_FALSE(cheque->isShown());
    advance(0.2f);
    EXPECT_FLOAT_EQ(layer->getPositionX(), width + 50);
    EXPECT_FLOAT_EQ(layer->getRotation(), 0);
    advance(1.5f);
    EXPECT_FLOAT_EQ(layer->getRotation(), 0) << "no wiggle while away";
}

TEST_F(ChequeTest, PaysTheDrawnGiftOncePerShowingAndTellsOfItInThePopUp) {
    PopUpBox* box = PopUpBox::getInstance();
    add(box, 6000);
    setCoins(3);
    cheque->notify();
    const int amount = cheque->getGiftAmount();
    const POP_UP_BOX_KIND kind = cheque->getGiftKind();
    cheque->giveMoney();
    // The first call already ended the showing, so this one pays nothing. With a gift of 15 the
    // balance is 3 + 15 = 18, not 33.
    cheque->giveMoney();  // a double click
    EXPECT_EQ(VQCoinManager::getInstance()->getCoinsAvailable(), uint32_t(3 + amount));
    EXPECT_EQ(box->getKind(), kind);
    EXPECT_EQ(box->getLabelAmount()->getString(), "+" + std::to_string(amount));
    advance(0.5f);
    cheque->giveMoney();  // a tap on the hidden cheque
    EXPECT_EQ(VQCoinManager::getInstance()->getCoinsAvailable(), uint32_t(3 + amount));
    EXPECT_GE(VQCoinManager::getInstance()->getCoinsAvailable(), 10u);
}

TEST_F(ChequeTest, TheChequeNeverBuildsThePopUp) {
    cheque->notify();
    cheque->giveMoney();
    // existingInstance looks without creating, whereas getInstance would build the very box whose
    // absence is checked.
    EXPECT_EQ(PopUpBox::existingInstance(), nullptr);
    EXPECT_GE(VQCoinManager::getInstance()->getCoinsAvailable(), 10u);
}

}  // namespace
