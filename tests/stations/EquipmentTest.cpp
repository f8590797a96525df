// The equipment contract on each of the eight piece kinds, from the one
// table of the stations' pieces: the locked, empty and filled looks, grab,
// give-back and use, and the badge bounce.

#include "engine/base/Log.h"
#include "stations/candy/CandyTray.h"
#include "stations/icecream/Cage.h"
#include "stations/scoops/ScoopTray.h"
#include "tests/stations/StationCases.h"
#include "tests/stations/StationsFixture.h"

namespace {

// Puts every row of stationCases() through the same checks, with the test parameter as the row's
// index. A row supplies the functions and flags in which the kinds differ, such as make, body,
// shown and grabs, so the test bodies speak only to Equipment. Pieces are made outside a station
// and therefore start locked and empty. look() turns a piece's visible state into one value that
// can be compared in a single line.
class EquipmentTest : public StationsTest, public ::testing::WithParamInterface<int> {
protected:
    const StationCase& kind() const { return stationCases()[size_t(GetParam())]; }
    // Three past the kind's first type, which leaves type() + 1 as a second, different type for
    // the refill test.
    int type() const { return kind().firstType + 3; }
    void fill(Equipment* piece, int t, int n) { piece->fill(PRODUCT_TYPE(t), int16_t(n)); }
    // Pictures are checked where they show one portion each.
    void expectShown(Equipment* piece, int n) {
        if (kind().shown) {
            EXPECT_EQ(kind().shown(piece), n);
        }
    }
    Equipment* make() {
        // Each call builds a separate piece, so one test can hold several side by side. A null
        // result is handed on for the caller to assert.
        Equipment* piece = kind().make();
        if (piece) add(piece);
        return piece;
    }
    // Which of the badge pair, lock and plus badges are shown.
    struct Look {
        bool pair, lock, plus;
        int opacity;
        bool operator==(const Look&) const = default;
    };
    // The badges are found by their picture among the piece's children. The upright badge has to
    // agree with the flipped one, which is why the single flag pair can stand for both.
    Look look(Equipment* piece) {
        Look seen{piece->getBadgeFlipped()->isVisible(), false, false, int(kind().body(piece)->getOpacity())};
        for (engine::Node* child : piece->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            if (showsFrame(sprite, "badge_lock.png")) seen.lock = sprite->isVisible();
            if (showsFrame(sprite, "badge_plus.png")) seen.plus = sprite->isVisible();
            if (showsFrame(sprite, "badge.png") && sprite != piece->getBadgeFlipped()) {
                EXPECT_EQ(sprite->isVisible(), seen.pair);
            }
        }
        return seen;
    }
};

// Names each run after its kind instead of its index; gtest needs these names to be unique and
// free of spaces and punctuation.
std::string kindName(const ::testing::TestParamInfo<int>& info) { return stationCases()[size_t(info.param)].name; }
INSTANTIATE_TEST_SUITE_P(Pieces, EquipmentTest, ::testing::Range(0, int(stationCases().size())), kindName);

TEST_P(EquipmentTest, LooksFollowLockedEmptyAndFilled) {
    Equipment* piece = make();
    ASSERT_NE(piece, nullptr);
    // A locked body is dimmed to opacity 55; unlocking brings it to 255 and swaps the lock for the
    // plus.
    EXPECT_EQ(look(piece), (Look{true, true, false, 55}));
    piece->setLocked(false);
    EXPECT_EQ(look(piece), (Look{true, false, true, 255}));
    fill(piece, type(), 10);
    EXPECT_EQ(look(piece), (Look{false, false, false, 255}));
    EXPECT_TRUE(piece->isFilled());

    // Filled before it is unlocked, as a restore does: no plus on unlocking.
    Equipment* restored = make();
    fill(restored, type(), 3);
    restored->setLocked(false);
    EXPECT_EQ(look(restored), (Look{false, false, false, 255}));
}

TEST_P(EquipmentTest, BadgePairSharesOneTurnAndTheMarksAreUpright) {
    Equipment* piece = make();
    float turn = piece->getBadgeFlipped()->getRotation();
    // The turn itself is left open within one full circle; what counts is that both halves of the
    // badge share it.
    EXPECT_GE(turn, 0.f);
    EXPECT_LT(turn, 360.f);
    EXPECT_TRUE(piece->getBadgeFlipped()->isFlippedY());
    for (engine::Node* child : piece->getChildren()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        if (showsFrame(sprite, "badge.png")) {
            EXPECT_FLOAT_EQ(sprite->getRotation(), turn);
            EXPECT_EQ(sprite->getLocalZOrder(), 10);
        }
        if (showsFrame(sprite, "badge_lock.png") || showsFrame(sprite, "badge_plus.png")) {
            EXPECT_FLOAT_EQ(sprite->getRotation(), 0.f);
            // One above the badge pair's 10, so the lock or plus is drawn on top of it.
            EXPECT_EQ(sprite->getLocalZOrder(), 11);
        }
    }
    EXPECT_EQ(piece->getContentSize(), kind().body(piece)->getContentSize());
}

TEST_P(EquipmentTest, GrabHidesOnePortionUntilGivenBackOrUsed) {
    Equipment* piece = make();
    piece->setLocked(false);
    EXPECT_EQ(piece->grab(), nullptr);
    fill(piece, type(), 2);
    expectShown(piece, 2);

    engine::RefPtr<Product> portion(piece->grab());
    if (!kind().grabs) {
        // A yoghurt tray pours through its handle: nothing is held.
        EXPECT_FALSE(portion);
    } else {
        ASSERT_TRUE(portion);
        EXPECT_EQ(portion->getProductType(), type());
        EXPECT_EQ(int(portion->getProductCategory()), kind().portionCategory);
        // The picture drops from 2 to 1 at the grab, while the counted amount normally stays at 2
        // until use() confirms it.
        expectShown(piece, 1);
        // Only the popcorn machine gives the portion up at the grab.
        EXPECT_EQ(piece->getFilledAmount(), kind().takenAtGrab ? 1 : 2);
        piece->giveBack();
        expectShown(piece, 2);
        EXPECT_EQ(piece->getFilledAmount(), 2);
    }

    // Starting from 2, the rounds must leave 1 and then 0. A kind that gives its portion up at the
    // grab must not lose a second one in use(), and a kind that grabs nothing is counted down by
    // use() alone.
    for (int left = 1; left >= 0; --left) {
        engine::RefPtr<Product> next(piece->grab());
        piece->use();
        EXPECT_EQ(piece->getFilledAmount(), left);
        expectShown(piece, left);
    }
    EXPECT_EQ(piece->getFilledType(), PRODUCT_NONE);
    EXPECT_FALSE(piece->isFilled());
    EXPECT_EQ(look(piece), (Look{true, false, true, 255}));

    // Used again while empty: nothing changes.
    piece->use();
    piece->giveBack();
    EXPECT_EQ(piece->getFilledAmount(), 0);
    EXPECT_EQ(look(piece), (Look{true, false, true, 255}));
}

TEST_P(EquipmentTest, AOnePortionGrabShowsNothingUntilReturned) {
    if (!kind().grabs) GTEST_SKIP() << "nothing is grabbed";
    Equipment* piece = make();
    // The piece is still locked here: a lock alone stops neither fill() nor grab().
    fill(piece, type(), 1);
    engine::RefPtr<Product> portion(piece->grab());
    ASSERT_TRUE(portion);
    expectShown(piece, 0);
    piece->giveBack();
    expectShown(piece, 1);
    EXPECT_TRUE(piece->isFilled());
    EXPECT_EQ(piece->getFilledAmount(), 1);
}

TEST_P(EquipmentTest, RefillReplacesTheOldStock) {
    Equipment* piece = make();
    fill(piece, type(), 4);
    // One portion is out when the new stock arrives. All 10 must show afterwards, so the portion
    // hidden by the old grab must not carry over.
    engine::RefPtr<Product> held(piece->grab());
    fill(piece, type() + 1, 10);
    EXPECT_EQ(piece->getFilledType(), type() + 1);
    EXPECT_EQ(piece->getFilledAmount(), 10);
    expectShown(piece, 10);
}

TEST_P(EquipmentTest, BadgeTapBouncesOnceAndEveryBadgeScales) {
    Equipment* piece = make();
    piece->badgeTap();
    piece->badgeTap();
    EXPECT_EQ(clicks(), 1);
    // At 0.1 s the badges are near 0.8 of their size and a tap is still ignored; by 0.25 s the
    // bounce is over and the next tap clicks again.
    advance(0.1f);
    for (engine::Node* child : piece->getChildren()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        if (showsFrame(sprite, "badge.png") || showsFrame(sprite, "badge_lock.png") ||
            showsFrame(sprite, "badge_plus.png")) {
            EXPECT_NEAR(sprite->getScale(), 0.8f, 0.02f);
        }
    }
    piece->badgeTap();
    EXPECT_EQ(clicks(), 1);
    advance(0.15f);
    piece->badgeTap();
    EXPECT_EQ(clicks(), 2);
}

TEST_P(EquipmentTest, TheFlippedBadgeKeepsItsAreaWhileHidden) {
    Equipment* piece = make();
    engine::Rect shown = piece->getBadgeFlipped()->getBoundingBox();
    fill(piece, type(), 10);
    EXPECT_FALSE(piece->getBadgeFlipped()->isVisible());
    // Hiding the badge must not shrink it, so whatever reads its area gets the same size as
    // before.
    EXPECT_EQ(piece->getBadgeFlipped()->getBoundingBox().size, shown.size);
}

TEST(EquipmentPrices, TablesAndTheirSafeLookup) {
    EXPECT_EQ(Equipment::priceAt(Cage::_unlockPrices, 9), 225);
    EXPECT_EQ(Equipment::priceAt(ScoopTray::_unlockPrices, 11), 550);
    EXPECT_EQ(Equipment::priceAt(CandyTray::_unlockPrices, 7), 700);
    EXPECT_EQ(Equipment::priceAt(CandyTray::_unlockPrices, 14), 1400);
    // Index 14 still has a price, while 15 and -1 give 0 instead of reading outside the table.
    EXPECT_EQ(Equipment::priceAt(CandyTray::_unlockPrices, 15), 0);
    EXPECT_EQ(Equipment::priceAt(Cage::_unlockPrices, -1), 0);
}

}  // namespace
