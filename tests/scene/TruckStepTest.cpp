// The per-frame steps that follow the order and the sign: the hands' tilt,
// the note carried on and off the cork board, the closed truck, a failed
// order, the waiting customer's mood and the full yoghurt cup.

#include <cmath>
#include <set>

#include "engine/base/Random.h"
#include "engine/scene/SpriteFrame.h"
#include "people/customers/CustomerManager.h"
#include "people/orders/OrderManager.h"
#include "products/froyo/ProductFroyo.h"
#include "scene/CharWindow.h"
#include "scene/Hand.h"
#include "scene/OpenCloseBadge.h"
#include "scene/TruckWindow.h"
#include "stations/froyo/ActivityFroyo.h"
#include "stations/icecream/ActivityIceCream.h"
#include "tests/scene/GameSceneFixture.h"

namespace {

using engine::Vec2;

::testing::AssertionResult near(const Vec2& a, const Vec2& b) {
    if (std::fabs(a.x - b.x) < 0.05f && std::fabs(a.y - b.y) < 0.05f) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ") is not (" << b.x << ", " << b.y << ")";
}

Vec2 below(const Vec2& note) { return Vec2(note.x, note.y - 10); }

class TruckStepTest : public GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        ASSERT_NE(play(), nullptr);
        hand = Hand::existingInstance(false);
        note = Order::getInstance();
        customers = CustomerManager::existingInstance();
        sign = TruckWindow::existingInstance() ? TruckWindow::existingInstance()->getOpenCloseBadge() : nullptr;
        ASSERT_NE(hand, nullptr);
        ASSERT_NE(customers, nullptr);
        ASSERT_NE(sign, nullptr);
    }
    static OrderManager* orders() { return OrderManager::getInstance(); }
    // As the sign's tap does it; the sign reads open 0.09 s later.
    void openTruck() {
        sign->Open();
        TruckWindow::existingInstance()->open();
        customers->setOpened();
        advance(0.1f);
        ASSERT_TRUE(sign->isOpened());
    }
    void closeSign() {
        sign->Close();
        TruckWindow::existingInstance()->close();
    }
    static void stockIceCream(int portions) {
        ActivityIceCream* station = ActivityIceCream::existingInstance();
        station->fillCage(station->getCage(CAGE_0), ICECREAM_1, int16_t(portions));
    }
    // Frames until the first customer has ordered at the window.
    int untilOrdered(int limit = 600) {
        int frames = 0;
        while (!orders()->isOrderPlaced() && frames < limit) {
            step();
            ++frames;
        }
        return frames;
    }
    Hero* hero() const { return CharWindow::existingInstance()->getHero(); }
    bool mouthShows(const std::string& frame) const {
        return hero()->getHeroMouth()->getMouthSprite()->getSpriteFrame() ==
               engine::SpriteFrameCache::getInstance().getSpriteFrameByName(frame);
    }

    Hand* hand = nullptr;
    Order* note = nullptr;
    CustomerManager* customers = nullptr;
    OpenCloseBadge* sign = nullptr;
};

TEST_F(TruckStepTest, HandsLeanTowardTheirOwnEdge) {
    const float w = 426;
    Hand* left = Hand::existingInstance(true);
    ASSERT_NE(left, nullptr);
    struct Case {
        float x, leftRotation, rightRotation;
    };
    const Case cases[] = {
        {0, 0, 0}, {w / 4, 22.5f, 0}, {w / 2, 0, 0}, {3 * w / 4, 0, -22.5f}, {w, 0, 0}, {-100, 0, 0}, {w + 100, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        left->setPosition(c.x, 100);
        hand->setPosition(c.x, 100);
        step();
        EXPECT_FLOAT_EQ(left->getRotation(), c.leftRotation);
        EXPECT_FLOAT_EQ(hand->getRotation(), c.rightRotation);
    }
}

TEST_F(TruckStepTest, TheRightHandCarriesANewNoteOntoTheBoard) {
    openTruck();
    stockIceCream(5);
    ASSERT_TRUE(orders()->makeAnOrder());
    ASSERT_TRUE(Order::statusNeedShow);
    step();
    EXPECT_FALSE(Order::statusNeedShow);
    EXPECT_TRUE(near(hand->getPosition(), below(game->getNoteHiddenPos())));
    EXPECT_TRUE(near(note->getPosition(), game->getNoteHiddenPos()));
    // Hand and note travel together for 0.6 s; the hand lets go on arrival.
    advance(0.3f);
    EXPECT_TRUE(near(hand->getPosition(), below(note->getPosition())));
    EXPECT_FALSE(game->isNoteOnBoard());
    advance(0.3f);
    EXPECT_TRUE(near(note->getPosition(), game->getNoteShownPos()));
    EXPECT_TRUE(near(hand->getPosition(), below(game->getNoteShownPos())));
    EXPECT_TRUE(game->isNoteOnBoard());
    EXPECT_EQ(hand->getHandState(), HAND_GRAB);
    advance(0.2f);
    EXPECT_EQ(hand->getHandState(), HAND_OPEN);
    EXPECT_TRUE(near(hand->getPosition(), below(game->getNoteShownPos())));
    advance(0.3f);
    EXPECT_TRUE(near(hand->getPosition(), game->getHandRightRest()));
    EXPECT_TRUE(near(note->getPosition(), game->getNoteShownPos()));
}

TEST_F(TruckStepTest, TheRightHandTakesTheNoteOffWhenTheOrderGoes) {
    openTruck();
    stockIceCream(5);
    ASSERT_TRUE(orders()->makeAnOrder());
    advance(1.2f);
    ASSERT_TRUE(game->isNoteOnBoard());
    orders()->removeOrder();
    ASSERT_TRUE(Order::statusNeedHide);
    step();
    EXPECT_FALSE(Order::statusNeedHide);
    // The hand reaches the note in 0.3 s and closes; the note leaves 0.5 s in.
    advance(0.3f);
    EXPECT_TRUE(near(hand->getPosition(), below(game->getNoteShownPos())));
    advance(0.15f);
    EXPECT_TRUE(near(note->getPosition(), game->getNoteShownPos()));
    EXPECT_EQ(hand->getHandState(), HAND_GRAB);
    advance(0.35f);
    EXPECT_TRUE(near(hand->getPosition(), below(note->getPosition())));
    EXPECT_TRUE(game->isNoteOnBoard());
    advance(0.3f);
    EXPECT_TRUE(near(note->getPosition(), game->getNoteHiddenPos()));
    EXPECT_TRUE(near(hand->getPosition(), below(game->getNoteHiddenPos())));
    EXPECT_FALSE(game->isNoteOnBoard());
    advance(0.4f);
    EXPECT_TRUE(near(hand->getPosition(), game->getHandRightRest()));
    EXPECT_EQ(hand->getHandState(), HAND_OPEN);
}

TEST_F(TruckStepTest, BothFlagsInOneFrameEndWithTheNoteOffTheBoard) {
    openTruck();
    stockIceCream(5);
    ASSERT_TRUE(orders()->makeAnOrder());
    orders()->removeOrder();
    ASSERT_TRUE(Order::statusNeedShow && Order::statusNeedHide);
    step();
    EXPECT_FALSE(Order::statusNeedShow || Order::statusNeedHide);
    // The hand follows the way out only; the note's fly-in still ends and
    // sets its flag, and the later fly-out leaves it off the board.
    advance(0.3f);
    EXPECT_TRUE(near(hand->getPosition(), below(game->getNoteShownPos())));
    advance(0.35f);
    EXPECT_TRUE(game->isNoteOnBoard());
    advance(0.5f);
    EXPECT_TRUE(near(note->getPosition(), game->getNoteHiddenPos()));
    EXPECT_FALSE(game->isNoteOnBoard());
    EXPECT_EQ(note->getNumberOfRunningActions(), 0u);
}

TEST_F(TruckStepTest, ClosingDuringTheFlyInLeavesTheEmptyNoteOnTheBoard) {
    openTruck();
    stockIceCream(5);
    ASSERT_TRUE(orders()->makeAnOrder());
    step(6);
    closeSign();
    advance(0.15f);
    EXPECT_FALSE(sign->isOpened());
    EXPECT_FALSE(orders()->isOrderPlaced());
    EXPECT_FALSE(Order::statusNeedHide);
    advance(1.5f);
    EXPECT_TRUE(game->isNoteOnBoard());
    EXPECT_TRUE(near(note->getPosition(), game->getNoteShownPos()));
    EXPECT_EQ(note->getOrderProduct(), nullptr);
    EXPECT_EQ(logged("ORDER PLACED AND REMOVED :("), 1);
}

TEST_F(TruckStepTest, AClosedTruckCancelsTheOrderOnceAndSendsEveryArrivalAway) {
    openTruck();
    stockIceCream(1);
    ASSERT_LT(untilOrdered(), 600);
    advance(1.f);
    ASSERT_TRUE(game->isNoteOnBoard());
    engine::RefPtr<Customer> first(customers->getWindowCustomers().at(0));
    // The sign alone: the queue keeps coming, and only the scene sends away.
    closeSign();
    int frames = 0;
    while (sign->isOpened()) {
        EXPECT_TRUE(orders()->isOrderPlaced());
        step();
        ++frames;
    }
    EXPECT_EQ(frames, 6);  // 0.09 s into the flip
    step();
    EXPECT_FALSE(orders()->isOrderPlaced());
    EXPECT_EQ(logged("ORDER PLACED AND REMOVED :("), 1);
    EXPECT_TRUE(customers->isLeaving());
    EXPECT_EQ(customers->getWindowCustomers().at(0), first.get());
    // The note that was on the board goes off it.
    advance(1.2f);
    EXPECT_FALSE(game->isNoteOnBoard());
    // The next customers find nothing in stock, and the queue keeps coming:
    // each one that reaches the window is sent away within the frame.
    ActivityIceCream::existingInstance()->useIceCream(ActivityIceCream::existingInstance()->getCage(CAGE_0));
    int departures = 0, lingering = 0;
    size_t atWindow = customers->getWindowCustomers().size();
    for (int f = 0; f < 1500; ++f) {
        step();
        if (customers->isPlaceReached(0) && !customers->isLeaving()) ++lingering;
        if (customers->getWindowCustomers().size() < atWindow) ++departures;
        atWindow = customers->getWindowCustomers().size();
    }
    EXPECT_EQ(lingering, 0);
    EXPECT_GE(departures, 3);
    EXPECT_EQ(logged("ORDER PLACED AND REMOVED :("), 1);
}

TEST_F(TruckStepTest, AFailedOrderIsHandledOnOneFrame) {
    openTruck();
    stockIceCream(1);
    ASSERT_LT(untilOrdered(), 600);
    engine::RefPtr<Customer> first(customers->getWindowCustomers().at(0));
    std::set<int> moods;
    int frames = 0;
    while (orders()->isOrderPlaced() && frames < 60 * 30) {
        // Each frame the customer's face shows the bars still lit.
        EXPECT_EQ(first->getCustomerMood(), Order::getOrderStatus());
        moods.insert(first->getCustomerMood());
        clearSounds();
        step();
        ++frames;
    }
    ASSERT_FALSE(orders()->isOrderPlaced());
    EXPECT_EQ(moods, (std::set<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(logged("ORDER FAILED :("), 1);
    EXPECT_EQ(played("customer_goes_away_"), 1);
    EXPECT_EQ(first->getCustomerMood(), 0);
    EXPECT_TRUE(customers->isLeaving());
    EXPECT_TRUE(mouthShows("hero_g_mouth_0.png"));
    clearSounds();
    step(60);
    EXPECT_EQ(logged("ORDER FAILED :("), 1);
    EXPECT_EQ(played("customer_goes_away_"), 0);
    // With no order placed the mood stays as it was left.
    EXPECT_EQ(first->getCustomerMood(), 0);
}

TEST_F(TruckStepTest, AFullYoghurtCupIsCarriedToTheNapkinOnce) {
    ActivityFroyo* froyo = ActivityFroyo::existingInstance();
    ASSERT_NE(froyo, nullptr);
    ProductFroyo* cup = froyo->getStandProduct();
    ASSERT_TRUE(froyo->isCupAtMachine());
    cup->fillYougurt(FROYO_YOGURT_0);
    advance(0.6f);
    EXPECT_TRUE(froyo->isCupAtMachine());
    cup->fillYougurt(FROYO_YOGURT_1);
    // The first frame that sees the second portion poured takes the cup.
    int frames = 0;
    while (!cup->yogurtFullyLoaded() && frames < 60) {
        EXPECT_TRUE(froyo->isCupAtMachine());
        step();
        ++frames;
    }
    ASSERT_TRUE(cup->yogurtFullyLoaded());
    EXPECT_FALSE(froyo->isCupAtMachine());
    EXPECT_FALSE(froyo->needToMoveFroyoToNapkin());
    // The station's points as scene positions, as they stand.
    // 0.01 s to the machine, then on to the napkin in 0.3 s.
    step();
    const Vec2 machine = froyo->getMachineSpot(), napkin = froyo->getNapkinSpot();
    EXPECT_LT(hand->getPosition().distance(machine), 0.1f * napkin.distance(machine));
    advance(0.3f);
    EXPECT_TRUE(near(hand->getPosition(), froyo->getNapkinSpot()));
    EXPECT_TRUE(near(cup->getPosition(), froyo->getNapkinSpot()));
    advance(0.6f);
    EXPECT_TRUE(near(hand->getPosition(), game->getHandRightRest()));
    step(30);
    EXPECT_TRUE(near(hand->getPosition(), game->getHandRightRest()));
    EXPECT_EQ(hand->getNumberOfRunningActions(), 0u);
}

}  // namespace
