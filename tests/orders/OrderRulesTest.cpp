// Checking a served product against the order, its price by the order
// status, the tip, removing the order, and the parts still missing.

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "products/candy/ProductCandy.h"
#include "products/cottoncandy/ProductCottonCandy.h"
#include "products/froyo/ProductFroyo.h"
#include "products/popcorn/ProductPopcorn.h"
#include "products/icecream/ProductIceCream.h"
#include "products/scoops/ProductScoop.h"
#include "tests/orders/OrdersFixture.h"

namespace {

using OrderRulesTest = OrdersTest;

ProductScoop* cone(std::initializer_list<int> balls) {
    engine::RefVector<ProductScoopScoop> list;
    for (int t : balls) list.pushBack(ProductScoopScoop::createWithProductType(PRODUCT_TYPE(t), false));
    return ProductScoop::createWithScoops(list, false);
}

ProductCandy* bag(std::initializer_list<int> candys) {
    engine::RefVector<ProductCandyCandy> list;
    for (int t : candys) list.pushBack(ProductCandyCandy::createWithProductType(PRODUCT_TYPE(t), false));
    return ProductCandy::createWithCandys(list, false);
}

// A zero first flavour stands for the empty cup: the second flavour and the toppings are then
// ignored. popcornCup() treats kind 0 the same way, so it cannot build a cup with sauce but no
// popcorn.
ProductFroyo* cup(int first, int second, std::initializer_list<int> toppings) {
    engine::RefVector<ProductFroyoTopping> list;
    for (int t : toppings) list.pushBack(ProductFroyoTopping::createWithProductType(PRODUCT_TYPE(t), false));
    if (!first) return ProductFroyo::create(false);
    return ProductFroyo::createWithYoghurtAndToppings(PRODUCT_TYPE(first), PRODUCT_TYPE(second), list, false);
}

ProductPopcorn* popcornCup(int kind, std::initializer_list<int> sauces) {
    engine::RefVector<ProductPopcornTopping> list;
    for (int t : sauces) list.pushBack(ProductPopcornTopping::createWithProductType(PRODUCT_TYPE(t), false, -1));
    if (!kind) return ProductPopcorn::create(false);
    return ProductPopcorn::createWithPopcornTypeAndToppings(PRODUCT_TYPE(kind), list, false);
}

ProductCottonCandy* stick(std::initializer_list<int> floss) {
    engine::RefVector<ProductCottonCandyCandy> list;
    for (int t : floss) list.pushBack(ProductCottonCandyCandy::createWithProductType(PRODUCT_TYPE(t), false));
    return ProductCottonCandy::createWithCottonCandys(list, false);
}

// Tells tip rolls from other draws by their range. ScriptedDraws records each integer draw,
// scripted or not, so a roll answered by the fallback generator counts too, while a draw over 0 to
// 5 does not.
int rollsDrawn(const ScriptedDraws& draws) {
    int n = 0;
    for (auto range : draws.intRanges()) n += range == std::make_pair(0, 99) ? 1 : 0;
    return n;
}

// The balls are served as 7, 2 against an order of 2, 7: an exact match is one of content, not of
// sequence. One order is served five times over, which works because analyzeOrder leaves an
// accepted order in place.
TEST_F(OrderRulesTest, AnExactMatchIsPricedByTheStatusAtServing) {
    Product* order = placeScoopOrder({SCOOP_2, SCOOP_7});
    ASSERT_NE(order, nullptr);
    int pricePerStatus[6] = {};
    for (int status = ORDER_STATUS_5; status >= ORDER_STATUS_1; --status) {
        Order::_status = status;
        ScriptedDraws draws;
        // Each pass has its own ScriptedDraws, so the count of rolls starts from zero again.
        draws.then(0, 99, 99);
        ASSERT_TRUE(manager()->analyzeOrder(cone({SCOOP_7, SCOOP_2}))) << "status " << status;
        EXPECT_EQ(rollsDrawn(draws), 1) << "one tip roll per accepted product";
        pricePerStatus[status] = manager()->getOrderPrice();
        EXPECT_EQ(pricePerStatus[status], order->getTotalPrice(status)) << "status " << status;
        EXPECT_GT(pricePerStatus[status], 0) << "status " << status;
    }
    EXPECT_GT(pricePerStatus[5], pricePerStatus[1]);
    EXPECT_TRUE(manager()->isOrderPlaced()) << "the scene removes the order after paying";
}

// The spread of 10 gives a patience of 10 + 10 = 20 s, and nine steps of one second use up 9 of
// them. No status is written by hand here; the running timer has to bring it to 3.
TEST_F(OrderRulesTest, TheStatusIsReadFromTheRunningTimer) {
    Product* order = placeIceCreamOrder(ICECREAM_6, 10.f);
    ASSERT_NE(order, nullptr);
    harness->step(9, 1.f);
    ASSERT_EQ(Order::getOrderStatus(), ORDER_STATUS_3);
    ASSERT_TRUE(manager()->analyzeOrder(ProductIceCream::createWithProductIceCreamType(ICECREAM_6)));
    EXPECT_EQ(manager()->getOrderPrice(), order->getTotalPrice(ORDER_STATUS_3));
    // The draws scripted for placing the order are gone by now, so this roll is not controlled: at
    // status 3 the multiplier must be 1 whatever comes up.
    EXPECT_EQ(manager()->getTipMultiplayer(), 1);
}

TEST_F(OrderRulesTest, AnythingButAnExactMatchIsTheWrongProduct) {
    ASSERT_NE(placeScoopOrder({SCOOP_2, SCOOP_7, SCOOP_9}), nullptr);
    struct Case {
        const char* name;
        Product* served;
    };
    // The order has three balls, so the rows cover a right but incomplete cone, a full cone with
    // one wrong ball, a product of another class, and null, which has to be refused like the rest.
    const Case cases[] = {
        {"two of three balls", cone({SCOOP_2, SCOOP_7})},
        {"one ball wrong", cone({SCOOP_2, SCOOP_7, SCOOP_10})},
        {"another class", bag({CANDY_2})},
        {"nothing", nullptr},
    };
    for (const Case& c : cases) {
        // Without this, the WRONG PRODUCT line of an earlier row would satisfy the checks of this
        // one.
        engine::Log::clearCaptured();
        ScriptedDraws draws;
        EXPECT_FALSE(manager()->analyzeOrder(c.served)) << c.name;
        EXPECT_TRUE(engine::Log::captured("WRONG PRODUCT")) << c.name;
        bool scoreLogged = false;
        // The score after the prefix may differ, so lines are matched by their start: rfind with
        // position 0 finds the prefix only at the beginning.
        for (const std::string& line : engine::Log::capturedLines())
            scoreLogged |= line.rfind("Product compare result = ", 0) == 0;
        EXPECT_TRUE(scoreLogged) << c.name;
        EXPECT_EQ(draws.drawsMade(), 0u) << c.name << ": no tip roll";
        EXPECT_EQ(manager()->getOrderPrice(), 0) << c.name;
        EXPECT_EQ(manager()->getTipMultiplayer(), 1) << c.name;
        // The next row relies on this, since the order is placed once, before the loop.
        EXPECT_TRUE(manager()->isOrderPlaced()) << c.name;
    }
}

// SetUp places no order and TearDown removes one left on the manager, so the ice cream has nothing
// to be compared with.
TEST_F(OrderRulesTest, WithoutAnOrderNothingIsAccepted) {
    EXPECT_FALSE(manager()->analyzeOrder(ProductIceCream::createWithProductIceCreamType(ICECREAM_0)));
    EXPECT_EQ(manager()->getOrderPrice(), 0);
}

// Rolls 49 and 50 mark the edge between winning and losing the tip. A win is worth 3 at status 5
// and 2 at status 4; from status 3 down even roll 0 leaves the multiplier at 1, though the roll is
// still taken.
TEST_F(OrderRulesTest, TipOddsAndMultipliers) {
    struct Case {
        int status, roll, multiplier;
    };
    const Case cases[] = {{5, 0, 3}, {5, 49, 3}, {5, 50, 1}, {5, 99, 1}, {4, 0, 2}, {4, 49, 2},
                          {4, 50, 1}, {3, 0, 1},  {2, 0, 1},  {1, 0, 1}};
    for (Case c : cases) {
        ASSERT_NE(placeIceCreamOrder(ICECREAM_1), nullptr);
        Order::_status = c.status;
        ScriptedDraws draws;
        draws.then(0, 99, c.roll);
        ASSERT_TRUE(manager()->analyzeOrder(ProductIceCream::createWithProductIceCreamType(ICECREAM_1)));
        EXPECT_TRUE(draws.used()) << "status " << c.status;
        EXPECT_EQ(manager()->getTipMultiplayer(), c.multiplier) << "status " << c.status << " roll " << c.roll;
        manager()->removeOrder();
        EXPECT_EQ(manager()->getTipMultiplayer(), 1);
        EXPECT_EQ(manager()->getOrderPrice(), 0);
    }
}

// One verdict per serve: the scene pays its coins and shows its price and
// tip; the getters read the same answer.
TEST_F(OrderRulesTest, TheVerdictCarriesPriceTipAndCoins) {
    struct Case {
        int status, roll, tip;
    };
    for (Case c : {Case{5, 0, 3}, Case{4, 0, 2}, Case{5, 99, 1}, Case{2, 0, 1}}) {
        Product* order = placeIceCreamOrder(ICECREAM_1);
        ASSERT_NE(order, nullptr);
        Order::_status = c.status;
        ScriptedDraws draws;
        draws.then(0, 99, c.roll);
        const OrderVerdict v = manager()->analyzeOrder(ProductIceCream::createWithProductIceCreamType(ICECREAM_1));
        const int price = order->getTotalPrice(ORDER_STATUS(c.status));
        EXPECT_TRUE(v.match) << "status " << c.status;
        EXPECT_EQ(v.price, price) << "status " << c.status;
        EXPECT_EQ(v.tip, c.tip) << "status " << c.status << " roll " << c.roll;
        // The neutral tip is 1, not 0, so a serving without a won tip pays exactly the price, and
        // a tip of 3 pays it three times.
        EXPECT_EQ(v.coins, price * c.tip) << "status " << c.status;
        EXPECT_EQ(manager()->getOrderPrice(), v.price);
        EXPECT_EQ(manager()->getTipMultiplayer(), v.tip);
        manager()->removeOrder();
    }
    ASSERT_NE(placeIceCreamOrder(ICECREAM_1), nullptr);
    const OrderVerdict wrong = manager()->analyzeOrder(ProductIceCream::createWithProductIceCreamType(ICECREAM_2));
    EXPECT_FALSE(wrong);
    EXPECT_EQ(wrong.price, 0);
    EXPECT_EQ(wrong.tip, 1);
    EXPECT_EQ(wrong.coins, 0);
}

TEST_F(OrderRulesTest, RemovingTheOrderTakesItOffTheNote) {
    Product* order = placeIceCreamOrder(ICECREAM_2);
    ASSERT_NE(order, nullptr);
    Order::statusNeedShow = false;
    // Holds a reference of the test's own, so the product can still be asked for its parent after
    // the manager and the note have let go of it.
    engine::RefPtr<Product> kept(order);
    manager()->removeOrder();
    EXPECT_FALSE(manager()->isOrderPlaced());
    EXPECT_EQ(manager()->getCurrentOrder(), nullptr);
    EXPECT_EQ(kept->getParent(), nullptr);
    EXPECT_EQ(note()->getOrderProduct(), nullptr);
    EXPECT_TRUE(Order::statusNeedHide);
    EXPECT_FALSE(Order::_timerStarted);
    // With no order the list is empty even for a cone, so an empty result alone does not mean that
    // an order is complete.
    EXPECT_TRUE(manager()->whatIsMissingToCompleteOrder(cone({SCOOP_1})).empty());
}

// Expected entries are indexes into the order's own parts; -1 is the order itself.
struct MissingCase {
    const char* name;
    // A function and not a product, so each one is built when its row is checked. A null return
    // means nothing is served.
    std::function<Product*()> product;
    std::vector<int> missing;
};

// Entries are compared by pointer and in sequence: the manager must hand back the order's own part
// objects, not equal copies. A wrong count ends only this helper, so the caller's loop goes on
// with its next row.
void expectMissing(OrderManager* manager, const engine::RefVector<Product>& orderParts, const MissingCase& c) {
    ProductList missing = manager->whatIsMissingToCompleteOrder(c.product());
    ASSERT_EQ(missing.size(), c.missing.size()) << c.name;
    for (size_t i = 0; i < missing.size(); ++i) {
        Product* expected = c.missing[i] < 0 ? manager->getCurrentOrder() : orderParts.at(size_t(c.missing[i]));
        EXPECT_EQ(missing.at(i), expected) << c.name << ", entry " << i;
    }
}

// A RefVector of a derived part type is not a RefVector of Product, so the pointers are copied
// across one by one. The objects stay the same, which the pointer comparison in expectMissing
// needs.
template <class Part>
engine::RefVector<Product> asProducts(const engine::RefVector<Part>& parts) {
    engine::RefVector<Product> out;
    for (Part* part : parts) out.pushBack(part);
    return out;
}

TEST_F(OrderRulesTest, MissingPartsOfAnIceCream) {
    ASSERT_NE(placeIceCreamOrder(ICECREAM_3), nullptr);
    const MissingCase cases[] = {
        {"the same ice cream", [] { return ProductIceCream::createWithProductIceCreamType(ICECREAM_3); }, {}},
        {"another ice cream", [] { return ProductIceCream::createWithProductIceCreamType(ICECREAM_4); }, {-1}},
        {"a cone", [] { return cone({SCOOP_3}); }, {-1}},
        {"nothing", [] { return nullptr; }, {-1}},
    };
    for (const MissingCase& c : cases) expectMissing(manager(), {}, c);
}

TEST_F(OrderRulesTest, MissingBallsAreAMultisetDifferenceByType) {
    auto* order = static_cast<ProductScoop*>(placeScoopOrder({SCOOP_1, SCOOP_1, SCOOP_5}));
    ASSERT_NE(order, nullptr);
    engine::RefVector<Product> balls = asProducts(order->getScoops());
    // Each ball on the cone cancels one ordered ball of its type, the earliest left. With 1, 1, 5
    // ordered, a cone with a single 1 cancels index 0 and leaves 1 and 2. Types not ordered cancel
    // nothing and are not reported.
    const MissingCase cases[] = {
        {"empty cone", [] { return cone({}); }, {0, 1, 2}},
        {"one of two equal balls", [] { return cone({SCOOP_1}); }, {1, 2}},
        {"the other flavour on", [] { return cone({SCOOP_5}); }, {0, 1}},
        {"all on in another order, with extras", [] { return cone({SCOOP_5, SCOOP_9, SCOOP_1, SCOOP_1}); }, {}},
        {"wrong balls only", [] { return cone({SCOOP_2, SCOOP_3}); }, {0, 1, 2}},
        {"a candy bag", [] { return bag({CANDY_1}); }, {0, 1, 2}},
        {"nothing", [] { return nullptr; }, {0, 1, 2}},
    };
    for (const MissingCase& c : cases) expectMissing(manager(), balls, c);
}

TEST_F(OrderRulesTest, MissingCandiesInTheOrderAdded) {
    auto* order = static_cast<ProductCandy*>(placeCandyOrder({CANDY_9, CANDY_3, CANDY_9}));
    ASSERT_NE(order, nullptr);
    engine::RefVector<Product> candys = asProducts(order->getCandys());
    // The order is 9, 3, 9. One 9 in the bag cancels index 0 and leaves 1 and 2; the 3 cancels
    // index 1 and leaves 0 and 2. What is left keeps the order's sequence and is not grouped by
    // type.
    const MissingCase cases[] = {
        {"empty bag", [] { return bag({}); }, {0, 1, 2}},
        {"one candy of the pair", [] { return bag({CANDY_9}); }, {1, 2}},
        {"the single candy", [] { return bag({CANDY_3}); }, {0, 2}},
        {"full", [] { return bag({CANDY_9, CANDY_9, CANDY_3}); }, {}},
        {"a cone", [] { return cone({SCOOP_9}); }, {0, 1, 2}},
    };
    for (const MissingCase& c : cases) expectMissing(manager(), candys, c);
}

TEST_F(OrderRulesTest, MissingFlossBottomFirst) {
    auto* order = static_cast<ProductCottonCandy*>(placeCottonCandyOrder({COTTONCANDY_0, COTTONCANDY_5}));
    ASSERT_NE(order, nullptr);
    engine::RefVector<Product> floss = asProducts(order->getCottonCandys());
    // Both pieces in reverse count as complete, so the position on the stick does not matter to
    // this check.
    const MissingCase cases[] = {
        {"bare stick", [] { return stick({}); }, {0, 1}},
        {"the top one on", [] { return stick({COTTONCANDY_5}); }, {0}},
        {"both, upside down", [] { return stick({COTTONCANDY_5, COTTONCANDY_0}); }, {}},
        {"a bag", [] { return bag({CANDY_0}); }, {0, 1}},
    };
    for (const MissingCase& c : cases) expectMissing(manager(), floss, c);
}

// Entries: -2 is the order's yoghurt swirl, 0 and up its toppings.
TEST_F(OrderRulesTest, MissingFrozenYoghurtPartsHingeOnTheFlavourPair) {
    auto* order = static_cast<ProductFroyo*>(
        placeFroyoOrder(FROYO_YOGURT_4, FROYO_YOGURT_6, {FROYO_TOPPING_1, FROYO_TOPPING_7}));
    ASSERT_NE(order, nullptr);
    engine::RefVector<Product> parts = asProducts(order->getToppings());
    ASSERT_EQ(parts.size(), 2u);
    // The swirl goes in behind the two toppings, which keep indexes 0 and 1, so it gets index 2,
    // the value of kSwirl. The size check above guards that numbering.
    parts.pushBack(order->getYogurt());
    constexpr int kSwirl = 2;
    // The flavours 6 and 4 pass for 4 and 6, and then only the topping not yet on is missing. With
    // one flavour wrong the whole cup counts for nothing: the swirl comes first, then the
    // toppings, including those already on.
    const MissingCase cases[] = {
        {"flavours swapped, one topping on: only toppings compared",
         [] { return cup(FROYO_YOGURT_6, FROYO_YOGURT_4, {FROYO_TOPPING_7}); }, {0}},
        {"right pair, every topping on", [] { return cup(FROYO_YOGURT_4, FROYO_YOGURT_6, {FROYO_TOPPING_7, FROYO_TOPPING_1}); },
         {}},
        {"one flavour wrong: swirl and every topping, even those on",
         [] { return cup(FROYO_YOGURT_4, FROYO_YOGURT_4, {FROYO_TOPPING_1, FROYO_TOPPING_7}); }, {kSwirl, 0, 1}},
        {"empty cup", [] { return cup(0, 0, {}); }, {kSwirl, 0, 1}},
        {"a cone", [] { return cone({SCOOP_0}); }, {kSwirl, 0, 1}},
    };
    for (const MissingCase& c : cases) expectMissing(manager(), parts, c);
}

TEST_F(OrderRulesTest, MissingPopcornPartsHingeOnTheKind) {
    auto* order = static_cast<ProductPopcorn*>(placePopcornOrder(POPCORN_8, POPCORN_TOPPING_3));
    ASSERT_NE(order, nullptr);
    engine::RefVector<Product> parts = asProducts(order->getToppings());
    ASSERT_EQ(parts.size(), 1u);
    ASSERT_NE(order->getPopcorn(), nullptr);
    parts.pushBack(order->getPopcorn());
    constexpr int kHeap = 1;
    // The kind decides first. Kind 8 without sauce lacks only entry 0, while kind 2 lacks the heap
    // and also the sauce it already carries. The heap is reported before the sauce, although its
    // index is higher.
    const MissingCase cases[] = {
        {"empty cup: the heap and every sauce", [] { return popcornCup(0, {}); }, {kHeap, 0}},
        {"the kind without sauce", [] { return popcornCup(POPCORN_8, {}); }, {0}},
        {"the kind with its sauce", [] { return popcornCup(POPCORN_8, {POPCORN_TOPPING_3}); }, {}},
        {"another kind with the sauce", [] { return popcornCup(POPCORN_2, {POPCORN_TOPPING_3}); }, {kHeap, 0}},
        {"a bag", [] { return bag({CANDY_4}); }, {kHeap, 0}},
    };
    for (const MissingCase& c : cases) expectMissing(manager(), parts, c);
}

}  // namespace
