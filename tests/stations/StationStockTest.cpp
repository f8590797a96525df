// What the three stocked stations save and show: the row of pieces for each
// saved count, every key after a purchase, fill, grab, give-back and use,
// restore from a saved store (hostile values too), and the order of the
// products they offer.

#include "engine/store/Settings.h"
#include "tests/stations/StationCases.h"
#include "tests/stations/StationsFixture.h"

namespace {

class StationStockTest : public StationsTest, public ::testing::WithParamInterface<int> {
protected:
    const StationCase& c() const { return stationCases()[size_t(GetParam())]; }
    // Stations that must be bought are bought already: their rows are the subject.
    void SetUp() override {
        StationsTest::SetUp();
        if (!c().lockKey.empty()) storeBool(c().lockKey, false);
    }
    Activity* build() {
        Activity* station = c().station();
        if (station) add(station);
        return station;
    }
    // The station as the next game scene builds it from the store.
    Activity* rebuild() {
        newScene();
        return build();
    }
    std::string key(int k, const std::string& suffix) const {
        std::string tag = suffix == "_Unlocked" && c().unlockTag ? c().unlockTag(k) : pieceTag(c(), k);
        return c().name + "_" + tag + suffix;
    }
    int otherKind() const { return c().firstType + 7; }
};

std::string caseName(const ::testing::TestParamInfo<int>& info) { return stationCases()[size_t(info.param)].name; }

INSTANTIATE_TEST_SUITE_P(Stations, StationStockTest, ::testing::Values(0, 1, 2), caseName);

TEST_P(StationStockTest, FirstRunOwnsOneEmptyPieceWithTheNextOnSale) {
    ASSERT_NE(build(), nullptr);
    EXPECT_EQ(storedInt(c().countKey), 1);
    EXPECT_TRUE(storedBool(c().name + "_" + pieceTag(c(), 0) + "_Unlocked"));
    EXPECT_EQ(c().count(), 1);
    Equipment* first = c().piece(0);
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(first->isLocked());
    EXPECT_FALSE(first->isFilled());
    EXPECT_TRUE(c().piece(1)->isVisible());
    EXPECT_TRUE(c().piece(1)->isLocked());
    for (int k = 2; k < c().pieces; ++k) EXPECT_FALSE(c().piece(k)->isVisible()) << k;
    EXPECT_TRUE(c().station()->getAvailableProducts().empty());
}

TEST_P(StationStockTest, EachSavedCountShowsItsRow) {
    const int max = c().pieces;
    // saved count, the count it behaves as
    const std::pair<int, int> counts[] = {{0, 1}, {1, 1}, {2, 2}, {3, 3}, {max - 1, max - 1},
                                          {max, max}, {max + 1, 1}, {-4, 1}, {1000, 1}};
    for (auto [saved, effective] : counts) {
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
    EXPECT_TRUE(c().piece(2)->isVisible() && c().piece(2)->isLocked());

    c().fill(1, type, 10);
    EXPECT_EQ(storedInt(key(1, "_Type")), type);
    EXPECT_EQ(storedInt(key(1, "_Num")), 10);

    engine::RefPtr<Product> portion(c().grab(1));
    ASSERT_TRUE(portion);
    EXPECT_EQ(portion->getProductType(), type);
    EXPECT_EQ(c().shownPortions(1), 9);
    EXPECT_EQ(storedInt(key(1, "_Num")), 10);
    c().giveBack(1);
    EXPECT_EQ(c().shownPortions(1), 10);
    EXPECT_EQ(storedInt(key(1, "_Num")), 10);

    for (int used = 1; used <= 10; ++used) {
        engine::RefPtr<Product> next(c().grab(1));
        ASSERT_TRUE(next);
        c().use(1);
        EXPECT_EQ(storedInt(key(1, "_Num")), 10 - used);
        EXPECT_EQ(storedInt(key(1, "_Type")), used < 10 ? type : 0);
    }
    Equipment* piece = c().piece(1);
    EXPECT_FALSE(piece->isFilled());
    EXPECT_FALSE(piece->isLocked());
    EXPECT_EQ(piece->getFilledType(), PRODUCT_NONE);
    EXPECT_EQ(c().shownPortions(1), 0);
    EXPECT_EQ(c().grab(1), nullptr);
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
    storeInt(c().countKey, 5);
    ASSERT_NE(build(), nullptr);
    c().unlock(2);
    EXPECT_EQ(storedInt(c().countKey), 5);
    EXPECT_EQ(c().count(), 5);
    EXPECT_TRUE(c().piece(5)->isLocked());
}

TEST_P(StationStockTest, RestoreTakesOnlySaneStock) {
    struct Case {
        const char* what;
        bool unlocked;
        int typeOffset;  // from the station's first kind; -1000 stands for 0
        int num;
        bool restored;
    };
    const Case cases[] = {
        {"a sane stock", true, 3, 4, true},
        {"a full stock", true, 3, 10, true},
        {"one portion", true, 3, 1, true},
        {"not bought", false, 3, 4, false},
        {"used up", true, -1000, 7, false},
        {"another block's kind", true, 100, 4, false},
        {"past the block's kinds", true, 60, 4, false},
        {"below the block", true, -1, 4, false},
        {"no portions", true, 3, 0, false},
        {"eleven portions", true, 3, 11, false},
        {"negative portions", true, 3, -5, false},
        {"more than a short holds", true, 3, 70000, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        int type = test.typeOffset == -1000 ? 0 : c().firstType + test.typeOffset;
        storeInt(c().countKey, 3);
        storeBool(key(2, "_Unlocked"), test.unlocked);
        storeInt(key(2, "_Type"), type);
        storeInt(key(2, "_Num"), test.num);
        ASSERT_NE(rebuild(), nullptr);
        Equipment* piece = c().piece(2);
        EXPECT_EQ(piece->isFilled(), test.restored);
        EXPECT_EQ(piece->getFilledType(), test.restored ? type : 0);
        EXPECT_EQ(piece->getFilledAmount(), test.restored ? test.num : 0);
        EXPECT_EQ(c().shownPortions(2), test.restored ? test.num : 0);
        EXPECT_EQ(int(c().station()->getAvailableProducts().size()), test.restored ? test.num : 0);
    }
}

TEST_P(StationStockTest, StockSurvivesANewGameScene) {
    ASSERT_NE(build(), nullptr);
    c().unlock(1);
    c().unlock(2);
    c().fill(2, otherKind(), 10);
    for (int i = 0; i < 3; ++i) {
        engine::RefPtr<Product> portion(c().grab(2));
        c().use(2);
    }
    c().fill(1, c().firstType, 10);
    for (int i = 0; i < 10; ++i) {
        engine::RefPtr<Product> portion(c().grab(1));
        c().use(1);
    }
    ASSERT_NE(rebuild(), nullptr);
    EXPECT_EQ(c().count(), 3);
    EXPECT_EQ(c().piece(2)->getFilledType(), otherKind());
    EXPECT_EQ(c().piece(2)->getFilledAmount(), 7);
    EXPECT_FALSE(c().piece(1)->isFilled());
    EXPECT_FALSE(c().piece(1)->isLocked());
    EXPECT_TRUE(c().piece(3)->isLocked());
}

TEST_P(StationStockTest, UsingAnEmptyPieceChangesNothing) {
    ASSERT_NE(build(), nullptr);
    // A value the restore refused stays as it was saved.
    storeInt(key(0, "_Type"), 9999);
    storeInt(key(0, "_Num"), 3);
    c().use(0);
    EXPECT_EQ(storedInt(key(0, "_Type")), 9999);
    EXPECT_EQ(storedInt(key(0, "_Num")), 3);
    EXPECT_FALSE(c().piece(0)->isFilled());
    EXPECT_EQ(c().piece(0)->getFilledAmount(), 0);
}

TEST_P(StationStockTest, APieceOutsideTheStationWritesNoKey) {
    ASSERT_NE(build(), nullptr);
    c().unlock(-1);
    c().use(-1);
    c().fill(-1, otherKind(), 10);
    EXPECT_EQ(storedInt(c().countKey), 1);
    EXPECT_FALSE(stored(c().name + "__Type"));
}

TEST_P(StationStockTest, UnlockPricesStepFromZero) {
    const int32_t step = c().prices[1];
    ASSERT_EQ(int(c().prices.size()), c().pieces);
    for (int k = 0; k < c().pieces; ++k) EXPECT_EQ(c().prices[size_t(k)], step * k) << k;
}

TEST_P(StationStockTest, OfferedProductsAreOnePerPortionInPairOrder) {
    ASSERT_NE(build(), nullptr);
    for (int k = 1; k <= 4; ++k) c().unlock(k);
    const int a = c().firstType + 1, b = c().firstType + 10, d = c().firstType + 5;
    c().fill(0, a, 2);
    c().fill(1, b, 1);
    c().fill(2, d, 1);
    c().fill(4, a, 3);
    // A grab in progress still counts its portion.
    engine::RefPtr<Product> held(c().grab(4));
    const std::vector<int> expected = {b, a, a, d, a, a, a};
    ProductList offered = c().station()->getAvailableProducts();
    EXPECT_EQ(typesOf(offered), expected);
    // Fresh products, not the pieces' own pictures.
    for (Product* product : offered) EXPECT_EQ(product->getParent(), nullptr);
}

TEST_P(StationStockTest, LockedOrEmptyPiecesOfferNothing) {
    // Piece 3 holds stock but is on sale; piece 5 holds stock but is not shown.
    storeInt(c().countKey, 3);
    for (int k : {3, 5}) {
        storeBool(key(k, "_Unlocked"), true);
        storeInt(key(k, "_Type"), c().firstType + 2);
        storeInt(key(k, "_Num"), 4);
    }
    ASSERT_NE(build(), nullptr);
    EXPECT_TRUE(c().piece(3)->isLocked());
    EXPECT_TRUE(c().station()->getAvailableProducts().empty());
}

}  // namespace
