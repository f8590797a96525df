// What the six stations save and show of their eight kinds of pieces: the
// row of pieces for each saved count, every key after a purchase, fill, grab,
// give-back and use, restore from a saved store (hostile values too), and the
// order of the products they offer.

#include "engine/store/Settings.h"
#include "stations/StationList.h"
#include "tests/stations/StationCases.h"
#include "tests/stations/StationsFixture.h"

namespace {

struct Portions {
    int type;
    int n;
};

class StationStockTest : public StationsTest, public ::testing::WithParamInterface<int> {
protected:
    const StationCase& c() const { return stationCases()[size_t(GetParam())]; }
    // Stations that must be bought are bought already: their rows are the subject.
    void SetUp() override {
        StationsTest::SetUp();
        if (!c().lockKey.empty()) storeBool(c().lockKey, false);
    }
    Activity* build() {
        Activity* station = c().instance();
        if (station) add(station);
        return station;
    }
    // The station as the next game scene builds it from the store.
    Activity* rebuild() {
        newScene();
        return build();
    }
    std::string key(int k, const std::string& suffix) const {
        std::string tag = suffix == "_Unlocked" && c().unlockTag ? c().unlockTag(k) : c().tag(k);
        return c().keyPrefix + "_" + tag + suffix;
    }
    int otherKind() const { return c().firstType + 7; }
    // Pictures are checked where they show one portion each.
    void expectShown(int k, int n) const {
        if (c().shown) {
            EXPECT_EQ(c().shown(c().piece(k)), n) << "piece " << k;
        }
    }
    // The held portion, as the game scene takes it: a yoghurt tray pours
    // without one.
    engine::RefPtr<Product> take(int k) {
        engine::RefPtr<Product> portion(c().grab(k));
        EXPECT_EQ(bool(portion), c().grabs);
        return portion;
    }
};

std::string caseName(const ::testing::TestParamInfo<int>& info) { return stationCases()[size_t(info.param)].name; }

INSTANTIATE_TEST_SUITE_P(Pieces, StationStockTest, ::testing::Range(0, int(stationCases().size())), caseName);

// Every station of the game's list has its pieces in the table.
TEST(StationCases, CoverEveryStationOfTheGamesList) {
    for (const StationEntry& entry : stationList()) {
        bool found = false;
        for (const StationCase& c : stationCases()) found = found || c.station == entry.type;
        EXPECT_TRUE(found) << entry.type;
    }
}

TEST_P(StationStockTest, FirstRunOwnsOneEmptyPieceWithTheNextOnSale) {
    ASSERT_NE(build(), nullptr);
    EXPECT_EQ(storedInt(c().countKey), 1);
    EXPECT_TRUE(storedBool(key(0, "_Unlocked")));
    EXPECT_EQ(c().count(), 1);
    Equipment* first = c().piece(0);
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(first->isLocked());
    EXPECT_FALSE(first->isFilled());
    EXPECT_TRUE(first->getBadgeFlipped()->isVisible()) << "empty: fill me";
    EXPECT_EQ(c().body(first)->getOpacity(), 255);
    EXPECT_TRUE(c().piece(1)->isVisible());
    EXPECT_TRUE(c().piece(1)->isLocked());
    EXPECT_EQ(c().body(c().piece(1))->getOpacity(), 55) << "on sale: dimmed";
    EXPECT_TRUE(c().piece(1)->getBadgeFlipped()->isVisible());
    for (int k = 2; k < c().pieces; ++k) EXPECT_FALSE(c().piece(k)->isVisible()) << k;
    EXPECT_TRUE(c().offered().empty());
    EXPECT_EQ(c().piece(c().pieces), nullptr);
    EXPECT_EQ(c().piece(-1), nullptr);
}

TEST_P(StationStockTest, EachSavedCountShowsItsRow) {
    const int max = c().pieces;
    // A saved count outside 1..max (0 included) behaves as 1 and is saved so.
    for (int saved : {0, 1, 2, 3, max - 1, max, max + 1, -4, 1000}) {
        const int effective = saved >= 1 && saved <= max ? saved : 1;
        SCOPED_TRACE(saved);
        storeInt(c().countKey, saved);
        ASSERT_NE(rebuild(), nullptr);
        EXPECT_EQ(c().count(), effective);
        EXPECT_EQ(storedInt(c().countKey), effective);
        for (int k = 0; k < max; ++k) {
            Equipment* piece = c().piece(k);
            EXPECT_EQ(piece->isVisible(), k <= effective) << k;
            if (k <= effective) {
                EXPECT_EQ(piece->isLocked(), k == effective) << k;
            }
        }
    }
}

TEST_P(StationStockTest, EveryKeyAfterPurchaseFillGrabGiveBackAndUse) {
    ASSERT_NE(build(), nullptr);
    const int type = otherKind();
    c().unlock(1);
    EXPECT_TRUE(storedBool(key(1, "_Unlocked")));
    EXPECT_EQ(storedInt(c().countKey), 2);
    EXPECT_EQ(c().count(), 2);
    EXPECT_FALSE(c().piece(1)->isLocked());
    EXPECT_EQ(c().body(c().piece(1))->getOpacity(), 255);
    if (c().pieces > 2) {
        EXPECT_TRUE(c().piece(2)->isVisible() && c().piece(2)->isLocked());
    }
    // Buying a piece already owned never lowers the count.
    c().unlock(0);
    EXPECT_EQ(c().count(), 2);
    EXPECT_EQ(storedInt(c().countKey), 2);

    c().fill(1, type, 10);
    EXPECT_EQ(storedInt(key(1, "_Type")), type);
    EXPECT_EQ(storedInt(key(1, "_Num")), 10);
    EXPECT_FALSE(c().piece(1)->getBadgeFlipped()->isVisible());

    if (c().grabs) {
        engine::RefPtr<Product> portion = take(1);
        ASSERT_TRUE(portion);
        EXPECT_EQ(portion->getProductType(), type);
        expectShown(1, 9);
        // The popcorn machine's stock drops at the grab, but is saved at the use.
        EXPECT_EQ(c().piece(1)->getFilledAmount(), c().takenAtGrab ? 9 : 10);
        EXPECT_EQ(storedInt(key(1, "_Num")), 10);
        c().giveBack(1);
        expectShown(1, 10);
        EXPECT_EQ(c().piece(1)->getFilledAmount(), 10);
        EXPECT_EQ(storedInt(key(1, "_Num")), 10);
    }

    for (int used = 1; used <= 10; ++used) {
        engine::RefPtr<Product> next = take(1);
        c().use(1);
        EXPECT_EQ(storedInt(key(1, "_Num")), 10 - used);
        EXPECT_EQ(storedInt(key(1, "_Type")), used < 10 ? type : 0);
    }
    Equipment* piece = c().piece(1);
    EXPECT_FALSE(piece->isFilled());
    EXPECT_FALSE(piece->isLocked());
    EXPECT_EQ(piece->getFilledType(), PRODUCT_NONE);
    EXPECT_TRUE(piece->getBadgeFlipped()->isVisible());
    expectShown(1, 0);
    EXPECT_EQ(c().grab(1), nullptr);
    // Used again while empty: nothing left to save but nothing.
    c().use(1);
    EXPECT_EQ(piece->getFilledAmount(), 0);
    EXPECT_EQ(storedInt(key(1, "_Num")), 0);
}

TEST_P(StationStockTest, BuyingEveryPieceInTurnLeavesNoneOnSale) {
    ASSERT_NE(build(), nullptr);
    for (int k = 1; k < c().pieces; ++k) {
        c().unlock(k);
        EXPECT_EQ(storedInt(c().countKey), k + 1);
        EXPECT_TRUE(storedBool(key(k, "_Unlocked"))) << k;
    }
    for (int k = 0; k < c().pieces; ++k) {
        EXPECT_TRUE(c().piece(k)->isVisible()) << k;
        EXPECT_FALSE(c().piece(k)->isLocked()) << k;
    }
}

TEST_P(StationStockTest, UnlockingNeverLowersTheOwnedCount) {
    const int owned = c().pieces > 5 ? 5 : c().pieces;
    storeInt(c().countKey, owned);
    ASSERT_NE(build(), nullptr);
    c().unlock(owned - 1);
    c().unlock(0);
    EXPECT_EQ(storedInt(c().countKey), owned);
    EXPECT_EQ(c().count(), owned);
    if (owned < c().pieces) {
        EXPECT_TRUE(c().piece(owned)->isLocked());
    }
}

TEST_P(StationStockTest, RestoreTakesOnlySaneStock) {
    // Where a saved kind is counted from.
    enum From { NONE, FIRST, PAST_LAST };
    struct Case {
        const char* what;
        bool unlocked;
        From from;  // NONE: kind 0
        int typeOffset;
        int num;
        bool restored;
    };
    const Case cases[] = {
        {"a sane stock", true, FIRST, 3, 4, true},
        {"a full stock", true, FIRST, 3, 10, true},
        {"one portion", true, FIRST, 3, 1, true},
        {"not bought", false, FIRST, 3, 4, false},
        {"used up", true, NONE, 0, 7, false},
        {"another block's kind", true, FIRST, 100, 4, false},
        {"the block's last kind", true, PAST_LAST, -1, 4, true},
        {"just past the block's kinds", true, PAST_LAST, 0, 4, false},
        {"below the block", true, FIRST, -1, 4, false},
        {"no portions", true, FIRST, 3, 0, false},
        {"eleven portions", true, FIRST, 3, 11, false},
        {"negative portions", true, FIRST, 3, -5, false},
        {"more than a short holds", true, FIRST, 3, 70000, false},
    };
    // The third piece (the second of a pair), bought with the ones before it.
    const int k = c().pieces > 2 ? 2 : 1;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const int base = test.from == PAST_LAST ? c().firstType + c().kinds : c().firstType;
        const int type = test.from == NONE ? 0 : base + test.typeOffset;
        storeInt(c().countKey, k + 1);
        storeBool(key(k, "_Unlocked"), test.unlocked);
        storeInt(key(k, "_Type"), type);
        storeInt(key(k, "_Num"), test.num);
        ASSERT_NE(rebuild(), nullptr);
        Equipment* piece = c().piece(k);
        EXPECT_EQ(piece->isFilled(), test.restored);
        EXPECT_EQ(piece->getFilledType(), test.restored ? type : 0);
        EXPECT_EQ(piece->getFilledAmount(), test.restored ? test.num : 0);
        EXPECT_EQ(piece->getBadgeFlipped()->isVisible(), !test.restored);
        expectShown(k, test.restored ? test.num : 0);
        EXPECT_EQ(int(c().offered().size()), test.restored ? test.num : 0);
        // A restored piece saves on from what it restored.
        if (test.restored) {
            engine::RefPtr<Product> portion = take(k);
            c().use(k);
            EXPECT_EQ(storedInt(key(k, "_Num")), test.num - 1);
        }
    }
}

TEST_P(StationStockTest, AHostileOrZeroCountKeepsTheFirstPieceAloneBought) {
    for (int count : {0, -1, c().pieces + 1, 1000}) {
        SCOPED_TRACE(count);
        // The second piece's stock is saved as bought, but the count says not.
        storeInt(c().countKey, count);
        storeBool(key(1, "_Unlocked"), true);
        storeInt(key(1, "_Type"), c().firstType + 2);
        storeInt(key(1, "_Num"), 5);
        ASSERT_NE(rebuild(), nullptr);
        EXPECT_EQ(c().count(), 1);
        EXPECT_EQ(storedInt(c().countKey), 1);
        EXPECT_TRUE(c().piece(1)->isLocked());
        // Its stock follows its own bought flag, but a piece on sale offers nothing.
        EXPECT_EQ(c().piece(1)->getFilledAmount(), 5);
        EXPECT_TRUE(c().offered().empty());
    }
}

TEST_P(StationStockTest, StockSurvivesANewGameScene) {
    ASSERT_NE(build(), nullptr);
    // Piece p keeps 7 portions, piece q is used up.
    const int p = c().pieces > 2 ? 2 : 1, q = p - 1;
    for (int k = 1; k <= p; ++k) c().unlock(k);
    c().fill(p, otherKind(), 10);
    for (int i = 0; i < 3; ++i) {
        engine::RefPtr<Product> portion = take(p);
        c().use(p);
    }
    c().fill(q, c().firstType, 10);
    for (int i = 0; i < 10; ++i) {
        engine::RefPtr<Product> portion = take(q);
        c().use(q);
    }
    ASSERT_NE(rebuild(), nullptr);
    EXPECT_EQ(c().count(), p + 1);
    EXPECT_EQ(c().piece(p)->getFilledType(), otherKind());
    EXPECT_EQ(c().piece(p)->getFilledAmount(), 7);
    EXPECT_FALSE(c().piece(q)->isFilled());
    EXPECT_FALSE(c().piece(q)->isLocked());
    if (p + 1 < c().pieces) {
        EXPECT_TRUE(c().piece(p + 1)->isLocked());
    }
}

TEST_P(StationStockTest, ALockedStationStillRestoresItsStock) {
    if (c().lockKey.empty()) GTEST_SKIP() << "never locked";
    storeBool(c().lockKey, true);
    storeInt(key(0, "_Type"), c().firstType + 6);
    storeInt(key(0, "_Num"), 3);
    Activity* station = build();
    ASSERT_NE(station, nullptr);
    EXPECT_TRUE(station->isLocked());
    EXPECT_EQ(c().piece(0)->getFilledType(), c().firstType + 6);
    EXPECT_EQ(c().piece(0)->getFilledAmount(), 3);
    station->unlockActivity();
    EXPECT_FALSE(storedBool(c().lockKey));
    EXPECT_EQ(int(c().offered().size()), 3);
}

TEST_P(StationStockTest, UsingAnEmptyPieceChangesNothing) {
    ASSERT_NE(build(), nullptr);
    // A value the restore refused stays as it was saved; the popcorn
    // machine's use saves what it holds, which is nothing.
    storeInt(key(0, "_Type"), 9999);
    storeInt(key(0, "_Num"), 3);
    c().use(0);
    EXPECT_EQ(storedInt(key(0, "_Type")), c().takenAtGrab ? 0 : 9999);
    EXPECT_EQ(storedInt(key(0, "_Num")), c().takenAtGrab ? 0 : 3);
    EXPECT_FALSE(c().piece(0)->isFilled());
    EXPECT_EQ(c().piece(0)->getFilledAmount(), 0);
}

TEST_P(StationStockTest, APieceOutsideTheStationWritesNoKey) {
    ASSERT_NE(build(), nullptr);
    c().unlock(-1);
    c().use(-1);
    c().fill(-1, otherKind(), 10);
    EXPECT_EQ(storedInt(c().countKey), 1);
    EXPECT_FALSE(stored(c().keyPrefix + "__Type"));
}

TEST_P(StationStockTest, UnlockPricesStepFromZero) {
    const int32_t step = c().prices[1];
    ASSERT_GE(int(c().prices.size()), c().pieces);
    EXPECT_GT(step, 0);
    for (size_t k = 0; k < c().prices.size(); ++k) EXPECT_EQ(c().prices[k], step * int32_t(k)) << k;
}

TEST_P(StationStockTest, OfferedProductsAreOnePerPortionInTheStationsOrder) {
    ASSERT_NE(build(), nullptr);
    const int n = c().pieces < 5 ? c().pieces : 5;
    for (int k = 1; k < n; ++k) c().unlock(k);
    const int a = c().firstType + 1, b = c().firstType + 10, d = c().firstType + 5;
    // Piece 3 is bought but empty.
    const Portions stock[] = {{a, 2}, {b, 1}, {d, 1}, {0, 0}, {a, 3}};
    int last = 0;
    for (int k = 0; k < n; ++k) {
        if (stock[k].n == 0) continue;
        c().fill(k, stock[k].type, stock[k].n);
        last = k;
    }
    // A grab in progress still counts its portion, but at the popcorn
    // machine, which has given it up.
    engine::RefPtr<Product> held = take(last);
    std::vector<int> expected;
    for (int k : c().offerOrder) {
        const int portions = k < n ? stock[k].n - (c().takenAtGrab && k == last ? 1 : 0) : 0;
        for (int i = 0; i < portions; ++i) expected.push_back(stock[k].type);
    }
    ProductList offered = c().offered();
    EXPECT_EQ(typesOf(offered), expected);
    // Fresh products, not the pieces' own pictures.
    for (Product* product : offered) EXPECT_EQ(product->getParent(), nullptr);
}

TEST_P(StationStockTest, LockedOrEmptyPiecesOfferNothing) {
    // The piece on sale holds stock, and so does one not shown.
    const int count = c().pieces > 3 ? 3 : c().pieces - 1;
    storeInt(c().countKey, count);
    for (int k : {count, count + 2}) {
        if (k >= c().pieces) continue;
        storeBool(key(k, "_Unlocked"), true);
        storeInt(key(k, "_Type"), c().firstType + 2);
        storeInt(key(k, "_Num"), 4);
    }
    ASSERT_NE(build(), nullptr);
    EXPECT_TRUE(c().piece(count)->isLocked());
    EXPECT_TRUE(c().offered().empty());
}

}  // namespace
