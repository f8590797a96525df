// The customer queue: admission to the three places at the window, the walk
// up one at a time, leaving when sent away, and the closed window.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/base/Log.h"
#include "people/customers/CustomerManager.h"
#include "tests/customers/CustomerFrames.h"

using customertest::CustomerWorld;
using engine::Vec2;

namespace {

class QueueTest : public ::testing::Test {
protected:
    CustomerWorld world;
    CustomerManager* manager = nullptr;

    void SetUp() override {
        manager = CustomerManager::getInstance();
        ASSERT_NE(manager, nullptr);
        world.scene()->addChild(manager, 1);
    }
    size_t queued() const { return manager->getWaitingCustomers().size(); }
    size_t atWindow() const { return manager->getWindowCustomers().size(); }
    // The index is the position in the window list, not a fixed customer: once the first has left,
    // index 0 is the one who used to be second.
    float x(size_t i) const { return manager->getWindowCustomers().at(i)->getPositionX(); }
    float y(size_t i) const { return manager->getWindowCustomers().at(i)->getPositionY(); }
    // Opens and runs until all three places are taken (frame 538).
    void fillTheWindow() {
        manager->setOpened();
        world.step(538);
        ASSERT_TRUE(manager->isPlaceReached(2));
    }
};

TEST_F(QueueTest, AFreshManagerQueuesFiveAndNobodyComesWhileClosed) {
    EXPECT_EQ(CustomerManager::getInstance(), manager);
    EXPECT_EQ(queued(), 5u);
    world.step(120);
    EXPECT_EQ(queued(), 5u);
    EXPECT_EQ(atWindow(), 0u);
    EXPECT_EQ(CustomerManager::_CUSTOMERS_AT_WINDOW_NOW, 0);
    // Waiting customers exist but hang under no node; they get the manager as parent when they are
    // let in at the window.
    for (Customer* c : manager->getWaitingCustomers()) EXPECT_EQ(c->getParent(), nullptr);
}

TEST_F(QueueTest, OpeningFillsThePlacesOneWalkerAtATime) {
    manager->setOpened();
    world.step();
    ASSERT_EQ(atWindow(), 1u);
    // The queue of five has just given up one customer, hence 4 waiting and 1 at the window.
    EXPECT_TRUE(engine::Log::captured("Customer added at window ;) _customers(4), _customersAtWindow(1)"));
    EXPECT_EQ(manager->getWindowCustomers().at(0)->getParent(), manager);
    EXPECT_EQ(manager->getWindowCustomers().at(0)->getLocalZOrder(), 10);
    EXPECT_EQ(x(0), -1);
    world.step(2);
    ASSERT_EQ(atWindow(), 3u);
    // Three have been let in by now, so a queue without refills would be down to 2 and not 4.
    EXPECT_EQ(CustomerManager::_CUSTOMERS_AT_WINDOW_NOW, 3);
    // One new customer per frame refills the queue.
    EXPECT_EQ(queued(), 4u);
    // All three places are taken, so this frame's refill is not used up by an admission: 4 + 1 =
    // 5.
    world.step();
    EXPECT_EQ(queued(), 5u);
    // The height of a place is known only as a range, 7 included and 14 excluded, which is why
    // later checks compare with getWindowPlace and not with a fixed number.
    for (int place = 0; place < 3; ++place) {
        EXPECT_GE(manager->getWindowPlace(place).y, 7.f);
        EXPECT_LT(manager->getWindowPlace(place).y, 14.f);
    }

    // The frames at which the first, second and third customer arrive.
    struct Arrival {
        int frame;
        size_t who;
        float place;
    };
    // A walker covers one point a frame, and the next one takes its first step in the frame the
    // one before arrives. The first needs 250 frames, the second 250 + 180 - 1 = 429, the third
    // 429 + 110 - 1 = 538.
    const Arrival arrivals[] = {{250, 0, -250}, {429, 1, -180}, {538, 2, -110}};
    int frame = 4;
    for (const Arrival& a : arrivals) {
        SCOPED_TRACE("customer " + std::to_string(a.who));
        // Stops one frame short of the arrival, so the checks see the walker one point from its
        // place and the single step below must complete the walk.
        world.step(a.frame - 1 - frame);
        EXPECT_FALSE(manager->isPlaceReached(int(a.who)));
        EXPECT_EQ(x(a.who), a.place + 1);
        // The ones behind wait where they came in.
        for (size_t behind = a.who + 1; behind < 3; ++behind) EXPECT_EQ(manager->getWindowCustomers().at(behind)->getPosition(), Vec2(0, 0));
        // The walk bobs about the place's height.
        EXPECT_LE(std::fabs(y(a.who) - manager->getWindowPlace(int(a.who)).y), 1.f);
        world.step();
        frame = a.frame;
        EXPECT_TRUE(manager->isPlaceReached(int(a.who)));
        EXPECT_EQ(x(a.who), a.place);
    }
    EXPECT_FALSE(manager->hasOrdered());
    // Whole positions are kept, so the 200 steps also prove that the bobbing ends once a customer
    // stands.
    const Vec2 standing[] = {manager->getWindowCustomers().at(0)->getPosition(),
                             manager->getWindowCustomers().at(1)->getPosition(),
                             manager->getWindowCustomers().at(2)->getPosition()};
    world.step(200);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(manager->getWindowCustomers().at(i)->getPosition(), standing[i]);
    EXPECT_EQ(queued(), 5u);
}

TEST_F(QueueTest, SentAwayTheFirstLeavesAndTheNextStepsUp) {
    manager->setOpened();
    world.step(100);
    // Still walking: nothing happens.
    manager->customerGoesAway();
    // The request made during the walk is dropped, not remembered: the customer still arrives and
    // stays until it is asked again.
    world.step();
    EXPECT_FALSE(manager->isLeaving());
    world.step(438);
    ASSERT_TRUE(manager->isPlaceReached(2));

    // The reference keeps the customer alive after the manager lets go of it, so its parent and
    // eyes can still be read below.
    engine::RefPtr<Customer> first(manager->getWindowCustomers().at(0));
    Customer* second = manager->getWindowCustomers().at(1);
    const Vec2 secondAt = second->getPosition();
    manager->customerGoesAway();
    EXPECT_TRUE(manager->isLeaving());
    world.step();
    EXPECT_EQ(x(0), -254);
    // The first step away covered 4 points and these cover 5 each: -254 - 29 * 5 = -399. The
    // customer is taken off in the 31st step.
    world.step(29);
    EXPECT_EQ(x(0), -399);
    EXPECT_EQ(second->getPosition(), secondAt);
    EXPECT_FALSE(manager->isPlaceReached(0));
    world.step();
    ASSERT_EQ(atWindow(), 2u);
    EXPECT_EQ(manager->getWindowCustomers().at(0), second);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_FALSE(first->getEyes()->isUpdateScheduled());
    EXPECT_FALSE(manager->isLeaving());
    EXPECT_EQ(CustomerManager::_CUSTOMERS_AT_WINDOW_NOW, 2);

    // The next frame a new one comes in, and the second walks up 70 points.
    world.step();
    EXPECT_EQ(atWindow(), 3u);
    EXPECT_EQ(manager->getWindowCustomers().at(2)->getPosition(), Vec2(0, 0));
    // The walk from -180 to -250 begins here, so it takes this step, the 68 below and one more: 70
    // in all.
    EXPECT_EQ(x(0), -181);
    EXPECT_LE(std::fabs(y(0) - manager->getWindowPlace(0).y), 1.f);
    world.step(68);
    EXPECT_FALSE(manager->isPlaceReached(0));
    world.step();
    EXPECT_TRUE(manager->isPlaceReached(0));
    EXPECT_EQ(x(0), -250);
    EXPECT_FALSE(manager->hasOrdered());
}

TEST_F(QueueTest, AClosedWindowSendsEveryoneAwayAndAdmitsNobody) {
    fillTheWindow();
    manager->setClosed();
    EXPECT_FALSE(CustomerManager::_IS_OPENED);
    // Each leaves in 31 steps once it stands at the window. The third was
    // two steps on its way when the second arrived (it walks while the one in
    // front stands), so it has 138 points left to walk.
    std::vector<int> departures;
    for (int frame = 1; frame <= 400; ++frame) {
        // Sizes are compared around a single step, so a departure is recorded with the frame it
        // happened in.
        const size_t before = atWindow();
        world.step();
        EXPECT_EQ(queued(), 5u);
        if (atWindow() < before) departures.push_back(frame);
    }
    // The sums come to 32, 133 and 302, well inside the 400 frames of the loop.
    EXPECT_EQ(departures, (std::vector<int>{32, 32 + 70 + 31, 32 + 70 + 31 + 138 + 31}));
    world.step(100);
    EXPECT_EQ(atWindow(), 0u);
    EXPECT_EQ(queued(), 5u);
}

TEST_F(QueueTest, ClosingBeforeAnyoneArrivesLetsThemWalkUpThenLeave) {
    manager->setOpened();
    world.step(10);
    manager->setClosed();
    // Ten frames and these 239 make 249, one short of the arrival; closing has neither stopped nor
    // turned the walker.
    world.step(239);
    EXPECT_FALSE(manager->isLeaving());
    EXPECT_EQ(x(0), -249);
    world.step();
    EXPECT_TRUE(manager->isPlaceReached(0));
    // The closed window sends the customer off by itself, without a customerGoesAway call, by the
    // step after the arrival.
    world.step();
    EXPECT_TRUE(manager->isLeaving());
    world.step(31);
    EXPECT_EQ(atWindow(), 2u);
    world.step(2000);
    EXPECT_EQ(atWindow(), 0u);
    EXPECT_EQ(queued(), 5u);
}

TEST_F(QueueTest, WithNobodyAtTheWindowTheFirstCustomerIsAThrowAway) {
    Customer* a = manager->getFirstCustomerAtWindow();
    Customer* b = manager->getFirstCustomerAtWindow();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    // With an empty window two calls give two different customers, so a mood set on one of them
    // reaches nobody in the scene.
    EXPECT_NE(a, b);
    EXPECT_EQ(a->getParent(), nullptr);
    a->setCustomerMood(CUSTOMER_MOOD_1);
    manager->customerGoesAway();
    EXPECT_FALSE(manager->isLeaving());
    world.step();
    EXPECT_EQ(atWindow(), 0u);

    manager->setOpened();
    world.step();
    EXPECT_EQ(manager->getFirstCustomerAtWindow(), manager->getWindowCustomers().at(0));
}

TEST_F(QueueTest, TheManagerIsRebuiltWithEachSceneAndTheOpenFlagStays) {
    manager->setOpened();
    world.step(5);
    world.scene()->removeChild(manager);
    world.step();
    EXPECT_EQ(CustomerManager::existingInstance(), nullptr);
    // The open flag is static and outlives the manager, so the new one below lets a customer in on
    // its first step without another setOpened.
    EXPECT_TRUE(CustomerManager::_IS_OPENED);

    CustomerManager* next = CustomerManager::getInstance();
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, nullptr);
    EXPECT_EQ(next->getWaitingCustomers().size(), 5u);
    EXPECT_EQ(CustomerManager::_CUSTOMERS_AT_WINDOW_NOW, 0);
    world.scene()->addChild(next, 1);
    world.step();
    EXPECT_EQ(next->getWindowCustomers().size(), 1u);
    // The fixture's pointer still names the removed manager, so it is moved to the living one.
    manager = next;
}

TEST_F(QueueTest, TheBobPhaseWrapsPastAFullTurn) {
    float highest = 0;
    bool wrapped = false;
    float last = CustomerManager::getBobPhase();
    for (int frame = 0; frame < 3200; ++frame) {
        world.step();
        const float phase = CustomerManager::getBobPhase();
        highest = std::max(highest, phase);
        // A phase lower than the frame before can only mean a wrap, and the wrap lands on exactly
        // 0 instead of carrying the rest past 360 over.
        if (phase < last) {
            wrapped = true;
            EXPECT_EQ(phase, 0.f);
        }
        last = phase;
    }
    EXPECT_TRUE(wrapped);
    EXPECT_LE(highest, 360.f);
}

}  // namespace
