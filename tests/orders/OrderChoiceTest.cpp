// Choosing and building an order: the station drawn from the open stations
// with stock, and the order product built from that station's stock.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

#include "products/candy/ProductCandy.h"
#include "products/cottoncandy/ProductCottonCandy.h"
#include "products/froyo/ProductFroyo.h"
#include "products/icecream/ProductIceCream.h"
#include "products/popcorn/ProductPopcorn.h"
#include "products/scoops/ProductScoop.h"
#include "stations/candy/ActivityCandy.h"
#include "stations/cottoncandy/ActivityCottonCandy.h"
#include "stations/froyo/ActivityFroyo.h"
#include "stations/icecream/ActivityIceCream.h"
#include "stations/popcorn/ActivityPopcorn.h"
#include "stations/scoops/ActivityScoops.h"
#include "tests/orders/OrdersFixture.h"

namespace {

using OrderChoiceTest = OrdersTest;

// These are positions in OrdersTest::stations() and serve as answers to the first station draw.
// They fit that first draw only: once a station has been dropped, the ones behind it move down by
// one.
constexpr int kIceCream = 0, kScoops = 1, kCandy = 2, kFroyo = 3, kPopcorn = 4, kCottonCandy = 5;

// The first index draw over the candidate stations.
int anyStation() { return int(OrdersTest::stations().size()) - 1; }

// Tells whether a percentage roll was made, by looking for a draw over 0..99. This works while no
// stock list holds 100 portions, as an index draw over such a list would have the same range.
bool rolled(const ScriptedDraws& draws) {
    const auto& ranges = draws.intRanges();
    return std::find(ranges.begin(), ranges.end(), std::make_pair(0, 99)) != ranges.end();
}

TEST_F(OrderChoiceTest, NothingStockedPlacesNothingAndDrawsEveryStationOnce) {
    ScriptedDraws draws;
    EXPECT_FALSE(manager()->makeAnOrder());
    EXPECT_FALSE(manager()->isOrderPlaced());
    EXPECT_EQ(manager()->getCurrentOrder(), nullptr);
    EXPECT_FALSE(Order::statusNeedShow);
    std::vector<std::pair<int, int>> expected;
    // A station with nothing to offer is dropped before the next draw. Six stations therefore give
    // the ranges 0..5, 0..4 and so on down to 0..0, after which no candidate is left.
    for (int n = int(stations().size()); n >= 1; --n) expected.emplace_back(0, n - 1);
    EXPECT_EQ(draws.intRanges(), expected);
    EXPECT_TRUE(manager()->nothingToOrder());
}

// One row of the station choice table. The category is checked only when an order is placed, and
// nothingToOrder is a separate column because stock in a locked station counts as stock although
// no order can be made from it.
struct ChoiceCase {
    const char* name;
    std::function<void()> stock;
    std::vector<int> stationDraws;  // answers, the candidate list shrinking by one each time
    bool placed;
    PRODUCT_CATEGORY category;
    bool nothingToOrder;
};

TEST_F(OrderChoiceTest, StationChoiceSkipsLockedAndEmptyStationsForGood) {
    // The answers are indices into the shrinking list. Six zeros always take the front station, so
    // cotton candy at index 5 is reached last. {kFroyo, 4, 3, 2, 1, 0} drops yoghurt first and
    // then takes the last remaining station each time.
    const ChoiceCase cases[] = {
        {"only cotton candy: every other station drawn and dropped first",
         [] { stockCottonCandy({{COTTONCANDY_3, 2}}); }, {0, 0, 0, 0, 0, 0}, true, CATEGORY_COTTONCANDY, false},
        {"only candy, drawn first", [] { stockCandy({{CANDY_2, 6}}); }, {kCandy}, true, CATEGORY_CANDY, false},
        {"candy stocked but locked: offers nothing, yet counts as stock",
         [] { stockCandy({{CANDY_2, 6}}, false); }, {5, 4, 3, 2, 1, 0}, false, CATEGORY_NONE, false},
        {"one yoghurt portion: no order, nothing to order", [] { stockFroyo({{FROYO_YOGURT_1, 1}}); },
         {kFroyo, 4, 3, 2, 1, 0}, false, CATEGORY_NONE, true},
        {"two yoghurt portions", [] { stockFroyo({{FROYO_YOGURT_1, 2}}); }, {kFroyo}, true, CATEGORY_FROYO, false},
        {"popcorn in a locked station", [] { stockPopcorn({{POPCORN_2, 3}}, {}, false); }, {kPopcorn, 4, 3, 2, 1, 0},
         false, CATEGORY_NONE, false},
        {"ice cream and scoops: scoops drawn",
         [] {
             stockIceCream({{ICECREAM_1, 4}});
             stockScoops({{SCOOP_3, 5}});
         },
         {kScoops}, true, CATEGORY_SCOOP, false},
        {"only ice cream, drawn last", [] { stockIceCream({{ICECREAM_1, 4}}); }, {5, 4, 3, 2, 1, 0}, true,
         CATEGORY_ICECREAM, false},
    };
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.name);
        c.stock();
        EXPECT_EQ(manager()->nothingToOrder(), c.nothingToOrder);
        ScriptedDraws draws;
        int left = int(stations().size());
        // left starts at 6 and is lowered before use, so the first draw is expected over 0..5 and
        // each further one over a range smaller by one.
        for (int answer : c.stationDraws) draws.then(0, --left, answer);
        EXPECT_EQ(manager()->makeAnOrder(), c.placed);
        // Answers left over would mean that the choice stopped before it had tried the stations
        // listed in the row.
        EXPECT_TRUE(draws.used()) << draws.left();
        EXPECT_EQ(manager()->isOrderPlaced(), c.placed);
        if (c.placed) {
            ASSERT_NE(manager()->getCurrentOrder(), nullptr);
            EXPECT_EQ(manager()->getCurrentOrder()->getProductCategory(), c.category);
            EXPECT_EQ(note()->getOrderProduct(), manager()->getCurrentOrder());
        } else {
            EXPECT_FALSE(Order::statusNeedShow);
        }
        // Stock, locks and the placed order must not leak into the next row, whose expected draws
        // assume that only its own stations are filled.
        freshGame();
    }
}

TEST_F(OrderChoiceTest, APlacedOrderStartsTheNoteAndClearsPriceAndTip) {
    stockIceCream({{ICECREAM_5, 2}});
    ASSERT_TRUE(manager()->makeAnOrder());
    EXPECT_TRUE(Order::statusNeedShow);
    EXPECT_TRUE(Order::_timerStarted);
    EXPECT_EQ(Order::getOrderStatus(), ORDER_STATUS_5);
    // The time given to an order is drawn, so the test checks its range, from 10 up to but not
    // including 25.
    EXPECT_GE(note()->getTimerTotal(), 10.f);
    EXPECT_LT(note()->getTimerTotal(), 25.f);
    EXPECT_EQ(manager()->getOrderPrice(), 0);
    EXPECT_EQ(manager()->getTipMultiplayer(), 1);
    // Nothing was taken from the cage.
    EXPECT_EQ(ActivityIceCream::getInstance()->getCage(CAGE_0)->getFilledAmount(), 2);
}

TEST_F(OrderChoiceTest, AskingAgainWhilePlacedChangesNothingAndDrawsNothing) {
    stockIceCream({{ICECREAM_5, 2}});
    ASSERT_TRUE(manager()->makeAnOrder());
    Product* first = manager()->getCurrentOrder();
    float total = note()->getTimerTotal();
    // The flag is lowered by hand so that a second call which started the note again would be seen
    // raising it.
    Order::statusNeedShow = false;
    ScriptedDraws draws;
    // The answer is true because an order stands, not because a new one was made.
    EXPECT_TRUE(manager()->makeAnOrder());
    EXPECT_EQ(draws.drawsMade(), 0u);
    EXPECT_EQ(manager()->getCurrentOrder(), first);
    EXPECT_EQ(note()->getTimerTotal(), total);
    EXPECT_FALSE(Order::statusNeedShow);
}

TEST_F(OrderChoiceTest, AnIceCreamIsOneIndexOverTheStock) {
    stockIceCream({{ICECREAM_2, 3}, {ICECREAM_7, 1}});
    // The stock list holds one entry per portion, so 3 + 1 portions give 4 entries. This is what
    // makes a common type more likely to be picked.
    std::vector<int> stock = stockTypes(ActivityIceCream::getInstance());
    ASSERT_EQ(stock.size(), 4u);
    for (int wanted : {ICECREAM_7, ICECREAM_2}) {
        ScriptedDraws draws;
        draws.then(0, anyStation(), kIceCream);
        // The scripted pick is an index into that list, which ties the ordered type to the list's
        // order as well as to its content.
        scriptPicks(draws, stock, {wanted});
        ASSERT_TRUE(manager()->makeAnOrder());
        EXPECT_TRUE(draws.used()) << draws.left();
        EXPECT_EQ(manager()->getCurrentOrder()->getProductCategory(), CATEGORY_ICECREAM);
        EXPECT_EQ(manager()->getCurrentOrder()->getProductType(), wanted);
        // The order has to go before the next round, because makeAnOrder leaves a standing order
        // as it is and draws nothing.
        manager()->removeOrder();
    }
}

// Seeded draws: each type is ordered about as often as its share of portions.
TEST_F(OrderChoiceTest, IceCreamTypesAreWeightedByTheirPortions) {
    stockIceCream({{ICECREAM_2, 9}, {ICECREAM_7, 3}});
    std::map<int, int> seen;
    // No answers are scripted, so the draws come from the seeded generator and the result is the
    // same on every run.
    ScriptedDraws draws;
    for (int i = 0; i < 400; ++i) {
        ASSERT_TRUE(manager()->makeAnOrder());
        ++seen[manager()->getCurrentOrder()->getProductType()];
        manager()->removeOrder();
    }
    EXPECT_EQ(seen.size(), 2u);
    // 9 of 12 portions is 0.75. Over 400 orders the standard deviation is about 0.022, so 0.07
    // leaves a little more than three of them.
    EXPECT_NEAR(seen[ICECREAM_2] / 400.0, 0.75, 0.07);
}

struct CountCase {
    int roll;
    size_t parts;
};
// The rolls sit on both sides of each limit: 0..19 gives one part, 20..54 two and 55..99 three,
// which is 20, 35 and 45 in a hundred.
const CountCase kCountRolls[] = {{0, 1}, {19, 1}, {20, 2}, {54, 2}, {55, 3}, {99, 3}};

// Counts the parts of the three families whose size follows the roll directly. Other families give
// 0, which matches no row of the table, so a wrong family fails the comparison.
size_t partsOf(Product* order) {
    if (auto* cone = dynamic_cast<ProductScoop*>(order)) return cone->getScoops().size();
    if (auto* bag = dynamic_cast<ProductCandy*>(order)) return bag->getCandys().size();
    if (auto* stick = dynamic_cast<ProductCottonCandy*>(order)) return stick->getCottonCandys().size();
    return 0;
}

TEST_F(OrderChoiceTest, TheCountRollSetsHowManyBallsCandiesAndFloss) {
    // Each station holds eight portions, more than the largest count of three, so the roll alone
    // decides the size and a shortage cannot cut it.
    stockScoops({{SCOOP_1, 4}, {SCOOP_9, 4}});
    stockCandy({{CANDY_0, 4}, {CANDY_8, 4}});
    stockCottonCandy({{COTTONCANDY_2, 4}, {COTTONCANDY_10, 4}});
    for (int station : {kScoops, kCandy, kCottonCandy}) {
        for (CountCase c : kCountRolls) {
            SCOPED_TRACE(testing::Message() << "station " << station << " roll " << c.roll);
            ScriptedDraws draws;
            // The station is drawn first and the count second. The picks that follow are not
            // scripted, since only their number matters here.
            draws.then(0, anyStation(), station).then(0, 99, c.roll);
            ASSERT_TRUE(manager()->makeAnOrder());
            EXPECT_TRUE(draws.used()) << draws.left();
            EXPECT_EQ(partsOf(manager()->getCurrentOrder()), c.parts);
            manager()->removeOrder();
        }
    }
}

TEST_F(OrderChoiceTest, AFrozenYoghurtIsTwoFlavoursPickedAndErased) {
    stockFroyo({{FROYO_YOGURT_3, 1}, {FROYO_YOGURT_8, 1}});
    std::vector<int> stock = stockTypes(ActivityFroyo::getInstance());
    // Both orders of the same two portions are tried, because the first pick must become the first
    // flavour and the second pick the second.
    for (auto [first, second] : {std::pair{FROYO_YOGURT_3, FROYO_YOGURT_8}, std::pair{FROYO_YOGURT_8, FROYO_YOGURT_3}}) {
        ScriptedDraws draws;
        draws.then(0, anyStation(), kFroyo);
        // The picked portion is taken off the list before the second pick, so the two draws are
        // over 0..1 and then 0..0.
        scriptPicks(draws, stock, {first, second});
        ASSERT_TRUE(manager()->makeAnOrder());
        EXPECT_TRUE(draws.used()) << draws.left();
        EXPECT_FALSE(rolled(draws)) << "no topping stock, no roll";
        auto* cup = static_cast<ProductFroyo*>(manager()->getCurrentOrder());
        EXPECT_EQ(cup->getYogurt()->getOneType(), first);
        EXPECT_EQ(cup->getYogurt()->getTwoType(), second);
        EXPECT_TRUE(cup->getToppings().empty());
        manager()->removeOrder();
    }
    // Two portions of one tray: that flavour twice.
    stockFroyo({{FROYO_YOGURT_5, 2}, {FROYO_YOGURT_5, 0}});
    // Both portions are the same flavour, so the outcome does not depend on the draws and nothing
    // is scripted.
    ASSERT_TRUE(manager()->makeAnOrder());
    auto* cup = static_cast<ProductFroyo*>(manager()->getCurrentOrder());
    EXPECT_EQ(cup->getYogurt()->getOneType(), FROYO_YOGURT_5);
    EXPECT_EQ(cup->getYogurt()->getTwoType(), FROYO_YOGURT_5);
}

TEST_F(OrderChoiceTest, FrozenYoghurtToppingsComeFromTheCountRollLessOne) {
    stockFroyo({{FROYO_YOGURT_0, 5}}, {{FROYO_TOPPING_2, 3}, {FROYO_TOPPING_9, 3}});
    for (CountCase c : kCountRolls) {
        ScriptedDraws draws;
        // Five yoghurt portions give picks over 0..4 and then 0..3, and only after them comes the
        // roll for toppings. Scripting the roll earlier would not match the order of the draws.
        draws.then(0, anyStation(), kFroyo).then(0, 4, 0).then(0, 3, 0).then(0, 99, c.roll);
        ASSERT_TRUE(manager()->makeAnOrder());
        EXPECT_TRUE(draws.used()) << draws.left();
        auto* cup = static_cast<ProductFroyo*>(manager()->getCurrentOrder());
        // A roll of 19 gives no topping, 54 gives one and 55 gives two. The table's parts are
        // never below 1, so the unsigned subtraction cannot wrap.
        EXPECT_EQ(cup->getToppings().size(), c.parts - 1) << "roll " << c.roll;
        manager()->removeOrder();
    }
}

TEST_F(OrderChoiceTest, PopcornTakesASauceButForTwoRollsInAHundred) {
    stockPopcorn({{POPCORN_6, 2}}, {{POPCORN_TOPPING_4, 1}});
    struct Case {
        int roll;
        bool sauced;
    };
    // The limit lies between 1 and 2: rolls 0 and 1 leave the popcorn plain, and 2..99 add the
    // sauce.
    for (Case c : {Case{0, false}, Case{1, false}, Case{2, true}, Case{99, true}}) {
        ScriptedDraws draws;
        draws.then(0, anyStation(), kPopcorn).then(0, 99, c.roll);
        // The sauce is picked before the popcorn. Its single portion makes the range 0..0, and a
        // plain cup skips this draw altogether.
        if (c.sauced) draws.then(0, 0, 0);
        // Two popcorn portions give a pick over 0..1. Both are the same type, so either answer
        // would lead to POPCORN_6.
        draws.then(0, 1, 1);
        ASSERT_TRUE(manager()->makeAnOrder());
        EXPECT_TRUE(draws.used()) << draws.left();
        auto* cup = static_cast<ProductPopcorn*>(manager()->getCurrentOrder());
        ASSERT_NE(cup->getPopcorn(), nullptr);
        EXPECT_EQ(cup->getPopcorn()->getProductType(), POPCORN_6);
        std::vector<int> sauces = typesOf(cup->getToppings());
        EXPECT_EQ(sauces, c.sauced ? std::vector<int>{POPCORN_TOPPING_4} : std::vector<int>{}) << "roll " << c.roll;
        manager()->removeOrder();
    }
}

TEST_F(OrderChoiceTest, PopcornWithoutSauceStockRollsNothing) {
    stockPopcorn({{POPCORN_1, 1}, {POPCORN_9, 1}});
    std::vector<int> stock = stockTypes(ActivityPopcorn::getInstance());
    ScriptedDraws draws;
    // With no sauce in stock the popcorn pick follows the station draw directly. A roll in between
    // would take the place of the scripted pick.
    draws.then(0, anyStation(), kPopcorn);
    scriptPicks(draws, stock, {POPCORN_9});
    ASSERT_TRUE(manager()->makeAnOrder());
    EXPECT_TRUE(draws.used()) << draws.left();
    EXPECT_FALSE(rolled(draws));
    auto* cup = static_cast<ProductPopcorn*>(manager()->getCurrentOrder());
    EXPECT_EQ(cup->getPopcorn()->getProductType(), POPCORN_9);
    EXPECT_TRUE(cup->getToppings().empty());
}

TEST_F(OrderChoiceTest, PartsArePickedAndErasedInPickOrder) {
    // Picks without putting back: the same flavour twice only while it has portions.
    stockScoops({{SCOOP_4, 2}, {SCOOP_11, 1}, {SCOOP_20, 1}});
    std::vector<int> stock = stockTypes(ActivityScoops::getInstance());
    ASSERT_EQ(stock.size(), 4u);
    // The first row takes SCOOP_4 twice, which its two portions allow. The other rows put the
    // three flavours in different orders, so a cone that sorted or reversed its balls would fail.
    const std::vector<std::vector<int>> orders = {
        {SCOOP_4, SCOOP_11, SCOOP_4}, {SCOOP_20, SCOOP_4, SCOOP_11}, {SCOOP_11, SCOOP_20, SCOOP_4}};
    for (const std::vector<int>& wanted : orders) {
        ScriptedDraws draws;
        // Roll 99 asks for three balls, which are picked from four portions over 0..3, 0..2 and
        // 0..1.
        draws.then(0, anyStation(), kScoops).then(0, 99, 99);
        // The list read once above serves all three orders, because placing an order takes nothing
        // out of the trays.
        scriptPicks(draws, stock, wanted);
        ASSERT_TRUE(manager()->makeAnOrder());
        EXPECT_TRUE(draws.used()) << draws.left();
        auto* cone = static_cast<ProductScoop*>(manager()->getCurrentOrder());
        EXPECT_EQ(typesOf(cone->getScoops()), wanted) << "balls bottom first, in pick order";
        manager()->removeOrder();
    }
}

TEST_F(OrderChoiceTest, AStationWithFewerPortionsThanTheRollGivesWhatItHas) {
    stockScoops({{SCOOP_6, 1}, {SCOOP_2, 1}});
    ScriptedDraws draws;
    // Roll 80 asks for three balls where only two portions exist.
    draws.then(0, anyStation(), kScoops).then(0, 99, 80);
    ASSERT_TRUE(manager()->makeAnOrder());
    auto* cone = static_cast<ProductScoop*>(manager()->getCurrentOrder());
    std::vector<int> balls = typesOf(cone->getScoops());
    // The picks are not scripted, so the balls may come in either order and are sorted before
    // comparing.
    std::sort(balls.begin(), balls.end());
    EXPECT_EQ(balls, (std::vector<int>{SCOOP_2, SCOOP_6}));
    // Three asked of two: the first pick (of three) is skipped, so two index draws follow the roll.
    auto ranges = draws.intRanges();
    auto roll = std::find(ranges.begin(), ranges.end(), std::make_pair(0, 99));
    ASSERT_NE(roll, ranges.end());
    // The roll itself and the two picks after it make three entries, which keeps roll + 1 and roll
    // + 2 inside the vector.
    ASSERT_GE(ranges.end() - roll, 3);
    EXPECT_EQ(*(roll + 1), std::make_pair(0, 1));
    EXPECT_EQ(*(roll + 2), std::make_pair(0, 0));
}

// The note goes with its scene; the order it showed stays readable (and
// servable) through the manager until the next note clears it.
TEST_F(OrderChoiceTest, AnOrderLeftInAGoneSceneStaysWholeUntilTheNextNote) {
    stockIceCream({{ICECREAM_5, 2}});
    ASSERT_TRUE(manager()->makeAnOrder());
    endScene();
    // The step gives the ended scene a chance to be cleaned up, so the reads below would notice an
    // order that had gone with it.
    harness->step();
    ASSERT_TRUE(manager()->isOrderPlaced());
    ASSERT_NE(manager()->getCurrentOrder(), nullptr);
    EXPECT_EQ(manager()->getCurrentOrder()->getProductType(), ICECREAM_5);
    // Null stands for an empty hand, so the whole order is missing, and an ice cream is a single
    // part.
    EXPECT_EQ(manager()->whatIsMissingToCompleteOrder(nullptr).size(), 1u);
    engine::RefPtr<Product> served(ProductIceCream::createWithProductIceCreamType(ICECREAM_5));
    EXPECT_TRUE(manager()->analyzeOrder(served.get()));
    // The new scene brings a new note, and it is this note that clears the order left behind.
    ASSERT_NE(newScene(), nullptr);
    EXPECT_EQ(manager()->getCurrentOrder(), nullptr);
}

TEST_F(OrderChoiceTest, AnOrderLeftInAGoneSceneIsClearedByTheNextNote) {
    stockIceCream({{ICECREAM_5, 2}});
    ASSERT_TRUE(manager()->makeAnOrder());
    endScene();
    ASSERT_TRUE(manager()->isOrderPlaced()) << "nothing happens while no game scene runs";
    // The flag is lowered first, so that the check below sees whether clearing the old order
    // raised it.
    Order::statusNeedHide = false;
    ASSERT_NE(newScene(), nullptr);
    EXPECT_FALSE(manager()->isOrderPlaced());
    EXPECT_EQ(manager()->getCurrentOrder(), nullptr);
    EXPECT_FALSE(Order::statusNeedShow);
    EXPECT_FALSE(Order::statusNeedHide) << "there is no note on the board to take away";
    EXPECT_EQ(Order::getOrderStatus(), ORDER_STATUS_5);
    // 30 seconds is longer than the longest time an order can get, which is under 25. A timer
    // still running for the lost order would have failed it by now.
    harness->advance(30.f);
    EXPECT_FALSE(Order::orderFailed());
    // The new scene takes orders as before.
    stockIceCream({{ICECREAM_5, 2}});
    EXPECT_TRUE(manager()->makeAnOrder());
    EXPECT_EQ(manager()->getCurrentOrder()->getParent(), note());
}

}  // namespace

namespace {

// What the stations' own stock lists say: something to order when a list
// is not empty (two yoghurt portions for a frozen yoghurt).
bool nothingInTheStockLists() {
    // Works out the expected answer from the stock lists alone and stops at the first station that
    // has enough. It does not ask whether a station is unlocked, in line with the locked candy row
    // above.
    for (Activity* station : OrdersTest::stations()) {
        size_t needed = station->getActivityType() == ACTIVITY_FROYO ? 2 : 1;
        if (station->getAvailableProducts().size() >= needed) return false;
    }
    return true;
}

// Empties the station, or fills one piece with a portion or two, buying
// that piece only half the time (a piece not bought offers nothing).
template <class Station, class Piece, class Name>
void shuffleStock(std::mt19937& random, Station* station, Piece* (Station::*get)(Name) const,
                  void (Station::*unlock)(Piece*), void (Station::*fill)(Piece*, PRODUCT_TYPE, int16_t), int pieces,
                  int firstType) {
    // Every piece is emptied first, so no stock is left from the previous round. Bought pieces
    // stay bought, though, so later rounds offer something more often than early ones.
    for (int k = 0; k < pieces; ++k) (station->*fill)((station->*get)(Name(k)), PRODUCT_NONE, 0);
    if (random() % 2 == 0) return;
    // The same k chooses the piece and, added to firstType, its product, which relies on the
    // product types of a family following one another. With k = 2, for instance, the third piece
    // gets the third type.
    int k = int(random() % unsigned(pieces));
    Piece* piece = (station->*get)(Name(k));
    // When this is skipped and the piece was not bought in an earlier round, it is filled but
    // offers nothing, a case the answer has to get right.
    if (random() % 2 == 0) (station->*unlock)(piece);
    (station->*fill)(piece, PRODUCT_TYPE(firstType + k), int16_t(1 + random() % 2));
}

TEST_F(OrderChoiceTest, NothingToOrderAnswersAsTheStockListsDo) {
    // The seed is fixed and the generator's raw numbers are used without a distribution, so the
    // rounds are the same with every standard library.
    std::mt19937 random(11);
    int nothing = 0, something = 0;
    for (int round = 0; round < 160; ++round) {
        // The first 40 rounds run with the stations as the game starts them and the other 120 with
        // all of them unlocked. The two answers must agree in both states.
        if (round == 40)
            for (Activity* station : stations()) station->unlockActivity();
        shuffleStock(random, ActivityIceCream::getInstance(), &ActivityIceCream::getCage,
                     &ActivityIceCream::unlockCage, &ActivityIceCream::fillCage, Cage::kCount, ICECREAM_0);
        shuffleStock(random, ActivityScoops::getInstance(), &ActivityScoops::getScoopTray,
                     &ActivityScoops::unlockScoopTray, &ActivityScoops::fillScoopTray, ScoopTray::kCount, SCOOP_0);
        shuffleStock(random, ActivityCandy::getInstance(), &ActivityCandy::getCandyTray,
                     &ActivityCandy::unlockCandyTray, &ActivityCandy::fillCandyTray, CandyTray::kCount, CANDY_0);
        // The yoghurt machine has two trays here and at most one is filled, with one or two
        // portions. One portion is too few for a frozen yoghurt, so this station covers both sides
        // of that limit.
        shuffleStock(random, ActivityFroyo::getInstance()->getMachine(), &FroyoMachine::getTray,
                     &FroyoMachine::unlockFroyoMachineTray, &FroyoMachine::fillFroyoMachineTray, 2, FROYO_YOGURT_0);
        shuffleStock(random, ActivityPopcorn::getInstance(), &ActivityPopcorn::getPopcornMachine,
                     &ActivityPopcorn::unlockPopcornMachine, &ActivityPopcorn::fillPopcornMachine,
                     ActivityPopcorn::kMachines, POPCORN_0);
        shuffleStock(random, ActivityCottonCandy::getInstance(), &ActivityCottonCandy::getCottonCandyTray,
                     &ActivityCottonCandy::unlockCottonCandyTray, &ActivityCottonCandy::fillCottonCandyTray,
                     ActivityCottonCandy::kTrays, COTTONCANDY_0);
        bool expected = nothingInTheStockLists();
        EXPECT_EQ(manager()->nothingToOrder(), expected) << "round " << round;
        (expected ? nothing : something)++;
    }
    EXPECT_GT(nothing, 5) << "the rounds should cover both answers";
    EXPECT_GT(something, 5);
}

}  // namespace

namespace {

// Seeded draws over every station full: every family is ordered, and every
// part of every order is a kind its station holds.
TEST_F(OrderChoiceTest, SeededOrdersFromEveryStationUseOnlyWhatIsInStock) {
    stockIceCream({{ICECREAM_0, 10}, {ICECREAM_9, 10}});
    stockScoops({{SCOOP_0, 10}, {SCOOP_1, 10}});
    stockCandy({{CANDY_4, 10}});
    stockFroyo({{FROYO_YOGURT_0, 10}, {FROYO_YOGURT_11, 10}}, {{FROYO_TOPPING_5, 10}});
    stockPopcorn({{POPCORN_7, 10}}, {{POPCORN_TOPPING_2, 10}});
    stockCottonCandy({{COTTONCANDY_8, 10}, {COTTONCANDY_1, 10}});
    // The kinds allowed for each category, matching the stock above. Yoghurt and popcorn list
    // their toppings too, because those also come back as parts of the order.
    const std::map<int, std::vector<int>> held = {
        {CATEGORY_ICECREAM, {ICECREAM_0, ICECREAM_9}},
        {CATEGORY_SCOOP, {SCOOP_0, SCOOP_1}},
        {CATEGORY_CANDY, {CANDY_4}},
        {CATEGORY_FROYO, {FROYO_YOGURT_0, FROYO_YOGURT_11, FROYO_TOPPING_5}},
        {CATEGORY_POPCORN, {POPCORN_7, POPCORN_TOPPING_2}},
        {CATEGORY_COTTONCANDY, {COTTONCANDY_8, COTTONCANDY_1}},
    };
    std::map<int, int> families;
    for (int i = 0; i < 120; ++i) {
        ASSERT_TRUE(manager()->makeAnOrder());
        Product* order = manager()->getCurrentOrder();
        ++families[order->getProductCategory()];
        // Everything the order is made of shows up as missing from an empty hand.
        ProductList parts = manager()->whatIsMissingToCompleteOrder(nullptr);
        ASSERT_FALSE(parts.empty());
        // at() throws for a category that is not in the map, so an order of an unexpected family
        // fails the test here.
        const std::vector<int>& kinds = held.at(order->getProductCategory());
        for (Product* part : parts) {
            int type = part->getProductType();
            // A yoghurt swirl is one part with two flavours. The first is checked here and the
            // second is handed on to the common check below.
            if (auto* swirl = dynamic_cast<ProductFroyoYogurt*>(part)) {
                EXPECT_NE(std::find(kinds.begin(), kinds.end(), swirl->getOneType()), kinds.end());
                type = swirl->getTwoType();
            }
            EXPECT_NE(std::find(kinds.begin(), kinds.end(), type), kinds.end())
                << "category " << order->getProductCategory() << " type " << type;
        }
        manager()->removeOrder();
    }
    EXPECT_EQ(families.size(), 6u);
    // An even choice gives about 120 / 6 = 20 orders per family with a standard deviation near 4,
    // so more than 8 leaves ample room for chance.
    for (auto [category, count] : families) EXPECT_GT(count, 8) << "category " << category;
}

}  // namespace
