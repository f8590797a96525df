// The order note: its layout, the patience timer and its five bars, the
// failure test and the requests to the game scene.

#include <gtest/gtest.h>

#include <functional>

#include "engine/base/Ref.h"
#include "framework/managers/VQColorManager.h"
#include "products/candy/ProductCandy.h"
#include "products/cottoncandy/ProductCottonCandy.h"
#include "products/froyo/ProductFroyo.h"
#include "products/icecream/ProductIceCream.h"
#include "products/popcorn/ProductPopcorn.h"
#include "products/scoops/ProductScoop.h"
#include "tests/orders/OrdersFixture.h"

namespace {

using OrderNoteTest = OrdersTest;

// Makes a new product on each call, for the tests where the family does not matter.
Product* anIceCream() { return ProductIceCream::createWithProductIceCreamType(ICECREAM_3); }

// Places a product on the note with a patience time of 10 + spread seconds.
void placeWithSpread(Order* note, Product* product, float spread) {
    // The caller has already built the product when this body starts, so any draws made in
    // building it cannot use up the scripted one. The script has to be in place before setOrder,
    // which draws the spread from 0 to 15.
    ScriptedDraws draws;
    draws.thenFloat(0.f, 15.f, spread);
    note->setOrder(product);
}

int barsShown(const Order* note) {
    int shown = 0;
    // Bars are numbered from 1. The count does not tell which bars are lit, so the timer test also
    // checks them one by one.
    for (int n = 1; n <= Order::kBars; ++n) shown += note->getBar(n)->isVisible() ? 1 : 0;
    return shown;
}

TEST_F(OrderNoteTest, NoteBarsAndPinLayout) {
    Order* order = note();
    ASSERT_TRUE(showsFrame(order->getNoteSprite(), "order.png"));
    // Anchored at its top centre, the note hangs down from the order's origin. That is why the
    // bars, the pin and the product all have negative y or lie at 0 across.
    EXPECT_EQ(order->getNoteSprite()->getAnchorPoint(), engine::Vec2(0.5f, 1.f));
    EXPECT_EQ(order->getNoteSprite()->getPosition(), engine::Vec2(0.f, 0.f));
    EXPECT_EQ(order->getNoteSprite()->getLocalZOrder(), 1);
    // Eight points apart around the middle bar: x is (n - 3) * 8, so bar 1 is at -16 and bar 5 at
    // 16.
    const float xs[Order::kBars] = {-16.f, -8.f, 0.f, 8.f, 16.f};
    for (int n = 1; n <= Order::kBars; ++n) {
        engine::Sprite* bar = order->getBar(n);
        ASSERT_NE(bar, nullptr);
        EXPECT_TRUE(showsFrame(bar, "order_bar.png")) << "bar " << n;
        EXPECT_EQ(bar->getPosition(), engine::Vec2(xs[n - 1], -15.f)) << "bar " << n;
        EXPECT_EQ(bar->getAnchorPoint(), engine::Vec2(0.5f, 0.5f)) << "bar " << n;
        EXPECT_EQ(bar->getLocalZOrder(), 2) << "bar " << n;
    }
    // Numbers on either side of 1 to 5 give null rather than a neighbouring bar.
    EXPECT_EQ(order->getBar(0), nullptr);
    EXPECT_EQ(order->getBar(6), nullptr);
    ASSERT_NE(order->getPin(), nullptr);
    EXPECT_EQ(order->getPin()->getPosition(), engine::Vec2(0.f, -6.f));
    // From back to front the order is note 1, bars 2, product 5, pin 10, so the pin is drawn over
    // the product.
    EXPECT_EQ(order->getPin()->getLocalZOrder(), 10);
    // The scheduled update is what lets harness->step run the timer in the tests below.
    EXPECT_TRUE(order->isUpdateScheduled());
}

// Pairs a factory with a name that is printed when a check fails, since the loop over the families
// would not otherwise show which one broke.
struct Family {
    const char* name;
    std::function<Product*()> make;
};

// Builds the scoops, candies or toppings of an order from plain numbers, cast to PRODUCT_TYPE and
// passed to make one at a time.
template <class T, class F>
engine::RefVector<T> parts(std::initializer_list<int> types, F make) {
    engine::RefVector<T> list;
    for (int type : types) list.pushBack(make(PRODUCT_TYPE(type)));
    return list;
}

// Each entry builds its product only when make is called, so a product comes into being just
// before it is placed on the note.
std::vector<Family> orderOfEachFamily() {
    return {
        {"ice cream", anIceCream},
        {"scoops",
         [] {
             return ProductScoop::createWithScoops(
                 parts<ProductScoopScoop>({201, 210},
                                          [](PRODUCT_TYPE t) { return ProductScoopScoop::createWithProductType(t, false); }),
                 true);
         }},
        {"candy",
         [] {
             return ProductCandy::createWithCandys(
                 parts<ProductCandyCandy>({300, 304, 311},
                                          [](PRODUCT_TYPE t) { return ProductCandyCandy::createWithProductType(t, false); }),
                 true);
         }},
        {"frozen yoghurt",
         [] {
             return ProductFroyo::createWithYoghurtAndToppings(
                 FROYO_YOGURT_2, FROYO_YOGURT_7,
                 parts<ProductFroyoTopping>({503},
                                            [](PRODUCT_TYPE t) { return ProductFroyoTopping::createWithProductType(t, false); }),
                 true);
         }},
        {"popcorn",
         [] {
             return ProductPopcorn::createWithPopcornTypeAndToppings(
                 POPCORN_4,
                 parts<ProductPopcornTopping>(
                     {606}, [](PRODUCT_TYPE t) { return ProductPopcornTopping::createWithProductType(t, true, -1); }),
                 true);
         }},
        {"cotton candy",
         [] {
             return ProductCottonCandy::createWithCottonCandys(
                 parts<ProductCottonCandyCandy>(
                     {802, 809}, [](PRODUCT_TYPE t) { return ProductCottonCandyCandy::createWithProductType(t, false); }),
                 true);
         }},
    };
}

TEST_F(OrderNoteTest, EveryFamilySitsBelowTheBarsAtSevenTenths) {
    // Sizes are read from the loaded pictures instead of being written down, so new artwork does
    // not break the test. The two checks that follow keep a missing picture, with size 0, from
    // making the position check meaningless.
    float noteHeight = note()->getNoteSprite()->getContentSize().height;
    float barHeight = note()->getBar(1)->getContentSize().height;
    ASSERT_GT(noteHeight, 0.f);
    ASSERT_GT(barHeight, 0.f);
    for (const Family& family : orderOfEachFamily()) {
        Product* product = family.make();
        ASSERT_NE(product, nullptr) << family.name;
        note()->setOrder(product);
        EXPECT_EQ(note()->getOrderProduct(), product) << family.name;
        EXPECT_EQ(product->getParent(), note()) << family.name;
        EXPECT_EQ(product->getLocalZOrder(), 5) << family.name;
        EXPECT_FLOAT_EQ(product->getScale(), 0.7f) << family.name;
        EXPECT_FLOAT_EQ(product->getPositionX(), 0.f) << family.name;
        // Half the note's height plus one bar's height below the top edge. For example, a note 100
        // high with bars 10 high would put the product at -60.
        EXPECT_FLOAT_EQ(product->getPositionY(), -(noteHeight * 0.5f) - barHeight) << family.name;
        // The note is emptied before the next family goes on, so each pass starts without a
        // product.
        note()->removeOrder();
        EXPECT_EQ(product->getParent(), nullptr) << family.name;
        EXPECT_EQ(note()->getOrderProduct(), nullptr) << family.name;
    }
}

TEST_F(OrderNoteTest, PatienceIsTenSecondsPlusTheDrawnSpread) {
    struct Case {
        float spread;
        float total;
    };
    // The last spread lies just under the open upper end of 15. Remaining and total must be equal,
    // since no frame runs after the order is placed.
    for (Case c : {Case{0.f, 10.f}, Case{7.25f, 17.25f}, Case{14.999f, 24.999f}}) {
        placeWithSpread(note(), anIceCream(), c.spread);
        EXPECT_FLOAT_EQ(note()->getTimerTotal(), c.total) << c.spread;
        EXPECT_FLOAT_EQ(note()->getTimerRemaining(), c.total) << c.spread;
        note()->removeOrder();
    }
    // With the seeded generator every total lies in [10, 25).
    for (int i = 0; i < 200; ++i) {
        // Real draws this time. Two hundred of them test the ends of the range, where 10 is
        // allowed and 25 is not.
        note()->setOrder(anIceCream());
        EXPECT_GE(note()->getTimerTotal(), 10.f);
        EXPECT_LT(note()->getTimerTotal(), 25.f);
        note()->removeOrder();
    }
}

TEST_F(OrderNoteTest, AFreshOrderShowsFiveGreenBarsAtOnce) {
    // No frame is stepped before the checks, so setOrder itself must light and colour the bars
    // instead of leaving that to the next update.
    note()->setOrder(anIceCream());
    EXPECT_EQ(barsShown(note()), 5);
    EXPECT_EQ(Order::getOrderStatus(), ORDER_STATUS_5);
    for (int n = 1; n <= Order::kBars; ++n)
        EXPECT_EQ(note()->getBar(n)->getColor(), VQColorManager::getColor3B(VQCOLOR_TIMER_4));
    EXPECT_TRUE(Order::statusNeedShow);
    EXPECT_FALSE(Order::statusNeedHide);
}

// A 20 s order stepped a second a frame: strict tests, so 16 s left is 4.
TEST_F(OrderNoteTest, BarsGoOutFromTheRightOnePerFifth) {
    placeWithSpread(note(), anIceCream(), 10.f);
    struct Case {
        int seconds;
        int status;
    };
    // The pairs sit on both sides of each change. At 3 s there are 17 s left, above 16, so five
    // bars; at 4 s exactly 16 are left, which is no longer above it, so four.
    const Case cases[] = {{1, 5}, {3, 5}, {4, 4}, {7, 4}, {8, 3}, {11, 3}, {12, 2}, {15, 2}, {16, 1}, {19, 1}};
    int elapsed = 0;
    for (Case c : cases) {
        // The cases give seconds since the start while step takes a number of frames, so only the
        // difference is run: 1, then 2, then 1, then 3.
        harness->step(c.seconds - elapsed, 1.f);
        elapsed = c.seconds;
        EXPECT_EQ(Order::getOrderStatus(), c.status) << c.seconds << " s";
        EXPECT_EQ(barsShown(note()), c.status) << c.seconds << " s";
        for (int n = 1; n <= Order::kBars; ++n) {
            EXPECT_EQ(note()->getBar(n)->isVisible(), n <= c.status) << c.seconds << " s, bar " << n;
            // The colour is checked on all five bars, hidden ones included: a change of status
            // recolours the whole row. Status 3, for instance, gives VQCOLOR_TIMER_2.
            EXPECT_EQ(note()->getBar(n)->getColor(), VQColorManager::getColor3B(VQCOLOR_TIMER_0 + c.status - 1))
                << c.seconds << " s, bar " << n;
        }
        EXPECT_FALSE(Order::orderFailed()) << c.seconds << " s";
    }
    // Used up: every bar out, green again, the status keeps its last value.
    harness->step(1, 1.f);
    EXPECT_EQ(barsShown(note()), 0);
    EXPECT_EQ(note()->getBar(1)->getColor(), VQColorManager::getColor3B(VQCOLOR_TIMER_4));
    // orderFailed() has not been called since the time ran out, and the status still reads 1. The
    // next test calls it first and then reads ORDER_STATUS_FAILED.
    EXPECT_EQ(Order::getOrderStatus(), ORDER_STATUS_1);
}

TEST_F(OrderNoteTest, ARunOutTimerFailsTheOrderUntilItIsRemoved) {
    harness->step();
    // The raw flag is up even on an empty note, because there is no time left on it. orderFailed()
    // also needs an order, so callers should ask the method and not the flag.
    EXPECT_TRUE(Order::_orderFailed);
    EXPECT_FALSE(Order::orderFailed()) << "no order yet";

    placeWithSpread(note(), anIceCream(), 0.f);
    harness->advance(9.9f, 0.1f);
    EXPECT_FALSE(Order::orderFailed());
    // Steps of 0.1 s do not add up exactly in floating point. Three more after 9.9 s go clearly
    // past the 10 s total, so rounding cannot decide the result.
    harness->step(3, 0.1f);
    EXPECT_TRUE(Order::orderFailed());
    EXPECT_EQ(Order::getOrderStatus(), ORDER_STATUS_FAILED);
    EXPECT_TRUE(Order::orderFailed()) << "it keeps answering until the order is removed";

    note()->removeOrder();
    EXPECT_EQ(Order::getOrderStatus(), ORDER_STATUS_5);
    // The spent timer keeps raising the flag after the removal, yet without a product it no longer
    // counts as a failure.
    harness->step(3);
    EXPECT_TRUE(Order::_orderFailed);
    EXPECT_FALSE(Order::orderFailed());
}

TEST_F(OrderNoteTest, RemovingAnOrderResetsTheStatusAndAsksForTheNoteToGo) {
    placeWithSpread(note(), anIceCream(), 10.f);
    // Placing the order raised this flag. It is lowered by hand so that the check below can tell
    // whether removeOrder raises it again.
    Order::statusNeedShow = false;
    harness->step(9, 1.f);
    ASSERT_EQ(Order::getOrderStatus(), ORDER_STATUS_3);
    // Holding a reference keeps the product alive after the note lets go of it, so its parent can
    // still be read.
    engine::RefPtr<Product> product(note()->getOrderProduct());

    note()->removeOrder();
    EXPECT_EQ(product->getParent(), nullptr);
    EXPECT_EQ(note()->getOrderProduct(), nullptr);
    EXPECT_TRUE(Order::statusNeedHide);
    EXPECT_FALSE(Order::statusNeedShow) << "removal does not touch the other request";
    EXPECT_FALSE(Order::_timerStarted);
    EXPECT_EQ(Order::getOrderStatus(), ORDER_STATUS_5);
    // The removed order's time keeps running down on the note.
    harness->step(1, 1.f);
    // 10 of the 20 s are left, which is three bars. The reset to five therefore lasts only until
    // the next update, and code that wants it must read it before then.
    EXPECT_EQ(Order::getOrderStatus(), ORDER_STATUS_3);

    // A note without a product is left as it is.
    Order::statusNeedHide = false;
    // The second call finds no product and returns without raising the hide request or resetting
    // the status.
    note()->removeOrder();
    EXPECT_FALSE(Order::statusNeedHide);
    EXPECT_EQ(Order::getOrderStatus(), ORDER_STATUS_3);
}

TEST_F(OrderNoteTest, ANewOrderRaisesShowWithoutLoweringHide) {
    // The two requests are independent, so both can be up at once. Whoever acts on one has to
    // lower it, as setOrder will not.
    Order::statusNeedHide = true;
    note()->setOrder(anIceCream());
    EXPECT_TRUE(Order::statusNeedShow);
    EXPECT_TRUE(Order::statusNeedHide);
}

TEST_F(OrderNoteTest, TheFlagsAndStatusOutliveTheNote) {
    placeWithSpread(note(), anIceCream(), 10.f);
    harness->step(9, 1.f);
    // Placing the order raised the show request and this raises the hide request. The step after
    // it brings the status back from 5 to 3, a value that differs from the reset one and so can be
    // recognised in the next scene.
    note()->removeOrder();
    harness->step(1, 1.f);
    ASSERT_EQ(Order::getOrderStatus(), ORDER_STATUS_3);
    endScene();
    Order* fresh = newScene();
    ASSERT_NE(fresh, nullptr);
    // Status and requests are static and belong to no single note. A new note does not reset them,
    // so a new scene starts with what the last one left; only the product is gone.
    EXPECT_EQ(Order::getOrderStatus(), ORDER_STATUS_3);
    EXPECT_TRUE(Order::statusNeedShow);
    EXPECT_TRUE(Order::statusNeedHide);
    EXPECT_EQ(fresh->getOrderProduct(), nullptr);
}

TEST_F(OrderNoteTest, WithoutItsPicturesTheNoteStillTimesOrders) {
    endScene();
    // The frames go before the new note is made, so it is built without pictures. They are loaded
    // again afterwards for the ice cream, which is made later.
    engine::SpriteFrameCache::getInstance().removeAll();
    Order* bare = newScene();
    ASSERT_NE(bare, nullptr);
    ASSERT_TRUE(loadGameSheet());
    placeWithSpread(bare, anIceCream(), 0.f);
    harness->step(5, 1.f);
    // With a 10 s total a fifth is 2 s, and the 5 s left lie above 4 but not above 6, so the
    // status is 3. The timing does not depend on the bars having pictures.
    EXPECT_EQ(Order::getOrderStatus(), ORDER_STATUS_3);
}

}  // namespace
