// The customer at the window and the order: asked for in the arrival frame
// and every frame until something can be ordered, and the customer leaving
// after a served, a failed or a closed-window order, with the next stepping
// up to order in turn. The scene's part (removing the order, sending the
// customer away, copying the status into the mood) is done here by hand.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/GameStatics.h"
#include "engine/base/Log.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/store/FileSystem.h"
#include "engine/testing/Harness.h"
#include "people/customers/CustomerManager.h"
#include "people/orders/Order.h"
#include "people/orders/OrderManager.h"
#include "products/Product.h"
#include "stations/candy/ActivityCandy.h"
#include "stations/cottoncandy/ActivityCottonCandy.h"
#include "stations/froyo/ActivityFroyo.h"
#include "stations/icecream/ActivityIceCream.h"
#include "stations/popcorn/ActivityPopcorn.h"
#include "stations/scoops/ActivityScoops.h"
#include "tests/customers/CustomerFrames.h"

namespace {

class OrderingTest : public ::testing::Test {
protected:
    std::unique_ptr<engine::testing::Harness> harness;
    engine::Scene* scene = nullptr;
    CustomerManager* customers = nullptr;
    Order* note = nullptr;
    customertest::CustomerFrames standIns;

    void SetUp() override {
        harness = std::make_unique<engine::testing::Harness>();
        loadSheet();
        resetGameStatics();
        scene = engine::Scene::create();
        harness->runScene(scene);
        // The truck keeps the stations; here the scene does.
        engine::Node* stations[] = {ActivityIceCream::getInstance(), ActivityScoops::getInstance(),
                                    ActivityCandy::getInstance(),    ActivityFroyo::getInstance(),
                                    ActivityPopcorn::getInstance(),  ActivityCottonCandy::getInstance()};
        for (engine::Node* station : stations) {
            ASSERT_NE(station, nullptr);
            scene->addChild(station);
        }
        note = Order::getInstance();
        customers = CustomerManager::getInstance();
        ASSERT_NE(note, nullptr);
        ASSERT_NE(customers, nullptr);
        scene->addChild(note, 150);
        scene->addChild(customers, 1);
    }
    void TearDown() override {
        if (orders()->isOrderPlaced()) orders()->removeOrder();
        harness.reset();
        resetGameStatics();
    }
    void loadSheet() {
        auto& files = engine::FileSystem::getInstance();
        files.setSearchPaths({std::string(PUDDLEMOOR_BINARY_DIR) + "/Resources"});
        files.setSearchResolutionsOrder({"Scale1"});
        if (files.fullPathForFilename("texture1.plist").empty() ||
            !engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile("texture1.plist"))
            standIns.registerAll();
    }
    static OrderManager* orders() { return OrderManager::getInstance(); }
    static void stockIceCream(int portions) {
        ActivityIceCream* station = ActivityIceCream::getInstance();
        Cage* cage = station->getCage(CAGE_0);
        ASSERT_NE(cage, nullptr);
        station->unlockCage(cage);
        station->fillCage(cage, ICECREAM_1, int16_t(portions));
    }
    static size_t ordersLogged() {
        const auto& lines = engine::Log::capturedLines();
        return size_t(std::count(lines.begin(), lines.end(), std::string("CUSTOMER ORDERED...")));
    }
    Customer* first() const { return customers->getWindowCustomers().at(0); }
    // What the scene does after a pay-out.
    void serve() {
        orders()->removeOrder();
        customers->customerGoesAway();
    }
    // Steps until customer 0 stands at the window; the frames it took.
    int untilArrival(int limit = 400) {
        int frames = 0;
        while (!customers->isPlaceReached(0) && frames < limit) {
            harness->step();
            ++frames;
        }
        return frames;
    }
};

TEST_F(OrderingTest, TheFirstCustomerOrdersInTheFrameItArrives) {
    stockIceCream(5);
    customers->setOpened();
    harness->step(249);
    EXPECT_FALSE(orders()->isOrderPlaced());
    harness->step();
    ASSERT_TRUE(customers->isPlaceReached(0));
    EXPECT_TRUE(customers->hasOrdered());
    ASSERT_TRUE(orders()->isOrderPlaced());
    EXPECT_NE(note->getOrderProduct(), nullptr);
    EXPECT_TRUE(Order::statusNeedShow);
    EXPECT_EQ(ordersLogged(), 1u);
    // One order per customer: standing on asks nothing more.
    harness->step(60);
    EXPECT_EQ(ordersLogged(), 1u);
}

TEST_F(OrderingTest, WithNothingInStockTheCustomerWaitsAndOrdersOnceThereIs) {
    customers->setOpened();
    harness->step(400);
    ASSERT_TRUE(customers->isPlaceReached(0));
    EXPECT_FALSE(customers->hasOrdered());
    EXPECT_FALSE(orders()->isOrderPlaced());
    EXPECT_EQ(ordersLogged(), 0u);
    const engine::Vec2 standing = first()->getPosition();

    stockIceCream(3);
    harness->step();
    EXPECT_TRUE(customers->hasOrdered());
    EXPECT_TRUE(orders()->isOrderPlaced());
    EXPECT_EQ(ordersLogged(), 1u);
    EXPECT_EQ(first()->getPosition(), standing);
}

TEST_F(OrderingTest, AServedCustomerLeavesAndTheNextOrdersOnArrival) {
    stockIceCream(9);
    customers->setOpened();
    ASSERT_EQ(untilArrival(), 250);
    ASSERT_TRUE(orders()->isOrderPlaced());
    harness->step(200);  // the second and third walk up meanwhile
    engine::RefPtr<Customer> served(first());
    Customer* next = customers->getWindowCustomers().at(1);

    serve();
    EXPECT_TRUE(customers->isLeaving());
    harness->step(30);
    EXPECT_EQ(served->getParent(), customers);
    EXPECT_FALSE(orders()->isOrderPlaced());
    harness->step();
    EXPECT_EQ(served->getParent(), nullptr);
    EXPECT_EQ(first(), next);
    // From place 1 to the window is 70 points, one a frame.
    EXPECT_EQ(untilArrival(), 70);
    EXPECT_TRUE(orders()->isOrderPlaced());
    EXPECT_EQ(ordersLogged(), 2u);
}

TEST_F(OrderingTest, AFailedOrderLeavesWithTheSaddestFace) {
    stockIceCream(4);
    customers->setOpened();
    untilArrival();
    ASSERT_TRUE(orders()->isOrderPlaced());
    Customer* waiting = first();
    // The scene copies the bars still lit into the face every frame: the
    // face falls through every mood, one bar at a time.
    int frames = 0;
    std::vector<int> moods = {5};
    for (bool failed = false; !failed && frames < 60 * 30; ++frames) {
        harness->step();
        failed = Order::orderFailed();
        customers->getFirstCustomerAtWindow()->setCustomerMood(CUSTOMER_MOOD(Order::getOrderStatus()));
        if (waiting->getCustomerMood() != moods.back()) moods.push_back(waiting->getCustomerMood());
        EXPECT_EQ(waiting->getMouth()->getMouthMood(), waiting->getCustomerMood());
    }
    ASSERT_TRUE(Order::orderFailed());
    EXPECT_EQ(moods, (std::vector<int>{5, 4, 3, 2, 1, 0}));
    EXPECT_GE(frames, 60 * 10 - 1);
    EXPECT_LE(frames, 60 * 25 + 1);

    waiting->setCustomerMood(CUSTOMER_MOOD_0);
    customers->customerGoesAway();
    orders()->removeOrder();
    engine::RefPtr<Customer> leaver(waiting);
    harness->step(20);
    EXPECT_EQ(leaver->getMouth()->getMouthMood(), MOUTH_MOOD_0);
    harness->step(11);
    EXPECT_EQ(leaver->getParent(), nullptr);
    EXPECT_EQ(untilArrival(), 70);
    EXPECT_TRUE(orders()->isOrderPlaced());
}

TEST_F(OrderingTest, ClosingSendsTheOrderingCustomerAwayAndNobodyOrdersWhileClosed) {
    stockIceCream(9);
    customers->setOpened();
    untilArrival();
    ASSERT_TRUE(orders()->isOrderPlaced());
    customers->setClosed();
    // While closed the scene removes any order every frame.
    for (int frame = 0; frame < 1000; ++frame) {
        harness->step();
        if (orders()->isOrderPlaced()) orders()->removeOrder();
        EXPECT_FALSE(customers->hasOrdered() && customers->isPlaceReached(0));
    }
    EXPECT_TRUE(customers->getWindowCustomers().empty());
    EXPECT_EQ(ordersLogged(), 1u);

    customers->setOpened();
    EXPECT_EQ(untilArrival(), 250);
    EXPECT_TRUE(orders()->isOrderPlaced());
}

}  // namespace
