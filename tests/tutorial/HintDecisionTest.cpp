// The hint engine's decision for every station and order state, on the real
// stations with real orders: which hint the right hand shows, and where.

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "products/candy/ProductCandyCandy.h"
#include "products/cottoncandy/ProductCottonCandyCandy.h"
#include "products/popcorn/ProductPopcornTopping.h"
#include "products/scoops/ProductScoopScoop.h"
#include "scene/FingerPoints.h"
#include "scene/OpenCloseBadge.h"
#include "scene/SceneGamePlay.h"
#include "tests/tutorial/TutorialFixture.h"

using engine::Vec2;

namespace {

// Each accessor looks its station up at the moment of the call. check() rebuilds the scene for
// every case, so a pointer kept from an earlier case would belong to a scene that is gone.
ActivityIceCream* iceCream() { return ActivityIceCream::existingInstance(); }
ActivityScoops* scoops() { return ActivityScoops::existingInstance(); }
ActivityCandy* candy() { return ActivityCandy::existingInstance(); }
ActivityFroyo* froyo() { return ActivityFroyo::existingInstance(); }
ActivityPopcorn* popcorn() { return ActivityPopcorn::existingInstance(); }
ActivityCottonCandy* cottonCandy() { return ActivityCottonCandy::existingInstance(); }

void addScoops(const std::vector<int>& balls) {
    // The balls go straight onto the stand product without passing through a tray, so a cone can
    // hold a kind the case did not stock, such as 203 in the serve case.
    for (int t : balls)
        scoops()->getStandProduct()->addScoop(ProductScoopScoop::createWithProductType(PRODUCT_TYPE(t), false));
}
void addCandys(const std::vector<int>& candys) {
    for (int t : candys)
        candy()->getStandProduct()->addCandy(ProductCandyCandy::createWithProductType(PRODUCT_TYPE(t), false));
}
void addFloss(const std::vector<int>& floss) {
    for (int t : floss)
        cottonCandy()->getStandProduct()->addCottonCandy(
            ProductCottonCandyCandy::createWithProductType(PRODUCT_TYPE(t), false));
}
// Each pour runs to its end before the next.
void pour(engine::testing::Harness& harness, const std::vector<int>& flavours) {
    // A pour takes time, so the harness runs 0.6 s after each flavour. Two pours use 1.2 s, well
    // short of the 5 s of idling after which the hint engine starts a run of its own.
    for (int t : flavours) {
        froyo()->getStandProduct()->fillYougurt(PRODUCT_TYPE(t));
        harness.advance(0.6f);
    }
}
// The full cup as the game scene leaves it on the napkin.
void cupToNapkin() {
    // The flag takes the decision from finding the next handle to comparing the whole cup with the
    // order, so call this after the last pour().
    froyo()->setCupAtMachine(false);
    froyo()->getStandProduct()->setPosition(froyo()->getNapkinSpot());
}
// Where the finger goes for each move, as the touch code tests it.
Vec2 badge(Equipment* piece) { return FingerPoints::onPoint(piece, piece->getBadgeFlipped()); }
Vec2 grab(CONTAINER_FAMILY family, Equipment* piece) {
    return FingerPoints::onPoint(piece, containerFamily(family).touchArea(piece));
}
Vec2 stand(Activity* station) {
    const FingerPoints::Area area = FingerPoints::standGrabArea(station);
    return FingerPoints::onPoint(area.space, area.child);
}
Vec2 onStand(Activity* station, PRODUCT_CATEGORY part) { return FingerPoints::onStandPoint(station, part); }
Vec2 handle(FROYOMACHINETRAY_NAME side) {
    return FingerPoints::onPoint(froyo()->getMachine(), froyo()->getMachine()->getHandle(side));
}

// One row of a decision table. Both steps are stored as functions because the rows are built
// before check() makes the scene they run on: arrange changes that scene first, then expected
// reads its nodes and positions.
struct DecisionCase {
    std::string name;
    // Stocks the stations, places the order, opens the sign, builds the stand product.
    std::function<void()> arrange;
    // What the hand should show, read once the case is arranged.
    std::function<SeenHint()> expected;
    std::vector<std::string> logLines;
};

}  // namespace

class HintDecision : public TutorialTest {
protected:
    Vec2 openWindowPoint() const {
        OpenCloseBadge* sign = TruckWindow::existingInstance()->getOpenCloseBadge();
        // The tap lands on the sign's left rim, half its width across and three tenths of its
        // height up. The sign has to exist here; without a window the engine taps a fixed offset
        // from the screen centre, as HintTimerTest.cpp expects.
        return FingerPoints::onAnchoredPoint(sign->getSignLayer(), sign->getRimLeft(), Vec2(0.5f, 0.3f));
    }
    // A visible size of 852 by 640 gives (276, 390): 426 - 150 and 320 + 70.
    Vec2 customerPoint() const { return Vec2(visible().width / 2 - 150, visible().height / 2 + 70); }
    Vec2 trashPoint() const { return Vec2(10, visible().height / 2); }
    Vec2 leftArrow() const { return Vec2(10, 10); }
    Vec2 rightArrow() const { return Vec2(visible().width - 10, 10); }

    void check(const std::vector<DecisionCase>& cases) {
        for (const DecisionCase& c : cases) {
            SCOPED_TRACE(c.name);
            // gtest has already called SetUp once for the whole test, so that scene is torn down
            // before the case gets its own. The last case's scene is left for gtest's closing
            // TearDown, which keeps the calls paired.
            TearDown();
            SetUp();
            c.arrange();
            // An ASSERT inside arrange leaves just that lambda, so its failure has to be looked
            // for here. Going on would run the hint engine on a half-built case; the remaining
            // cases are dropped too.
            if (HasFatalFailure()) return;
            SeenHint expected = c.expected();
            engine::Log::startCapture();
            // Capture begins after the arranging, so lines logged while stocking, ordering or
            // changing station cannot satisfy logLines.
            engine::Log::clearCaptured();
            SeenHint seen = runAndWatch();
            engine::Log::stopCapture();
            EXPECT_EQ(seen, expected);
            for (const std::string& line : c.logLines) EXPECT_TRUE(engine::Log::captured(line)) << line;
            // A hint that was shown has ended within the 1.45 s that runAndWatch() spends on it
            // and no longer keeps the engine busy, while a run that shows nothing leaves it busy
            // until the next touch.
            EXPECT_EQ(tutorial()->isBusy(), expected.kind == SeenHint::NONE) << "busy after the run";
        }
    }
};

// SetUp leaves the ice-cream station on screen, so these cases need no show(). An order counts as
// active when it is placed and the sign is open; then the ordered kind decides the hint, otherwise
// the stock does.
TEST_F(HintDecision, IceCreamStation) {
    check({
        {"stock and no order: open the window", [] { stockIceCream({{101, 3}}); },
         [this] { return tapAt(openWindowPoint()); }, {"TUTORIAL RUN!", "ICE CREAM", "TUTORIAL NO ORDERS"}},
        {"sign already open, no order yet: open the window all the same",
         [this] {
             stockIceCream({{101, 3}});
             openSign();
         }, [this] { return tapAt(openWindowPoint()); }, {}},
        {"nothing in stock: tap cage 0", [] {}, [] { return tapAt(badge(iceCream()->getCage(CAGE_0))); }, {}},
        {"order for 105 held by cages 3 and 7: drag from cage 3",
         [this] {
             // List position is the cage number, so the {0, 0} pairs keep 105 at cages 3 and 7.
             // Both could fill the order and the lower number wins.
             stockIceCream({{101, 2}, {0, 0}, {0, 0}, {105, 1}, {0, 0}, {0, 0}, {0, 0}, {105, 1}});
             ASSERT_NE(orderIceCream(105), nullptr);
             openSign();
         },
         [this] { return dragFrom(grab(FAMILY_CAGE, iceCream()->getCage(CAGE_3)), customerPoint()); },
         {"ICE CREAM", "TUTORIAL ORDER PLACED"}},
        {"order placed but the sign closed: the no-order hints",
         [this] {
             stockIceCream({{105, 2}});
             ASSERT_NE(orderIceCream(105), nullptr);
         },
         [this] { return tapAt(openWindowPoint()); }, {"TUTORIAL NO ORDERS"}},
        {"no cage holds the ordered kind any more: nothing",
         [this] {
             stockIceCream({{105, 1}});
             ASSERT_NE(orderIceCream(105), nullptr);
             openSign();
             // The order can be scripted only while 105 is in stock, so the one portion is taken
             // out afterwards. That leaves an active order which no cage can fill.
             iceCream()->getCage(CAGE_0)->getProduct();
             iceCream()->useIceCream(iceCream()->getCage(CAGE_0));
         },
         [] { return noHint(); }, {"TUTORIAL ORDER PLACED"}},
        {"scoop order: right arrow",
         [this] {
             stockScoops({{201, 2}});
             ASSERT_NE(orderParts(ACTIVITY_SCOOPS, {201}), nullptr);
             openSign();
         },
         [this] { return tapAt(rightArrow()); }, {"CHANGE ACTIVITY", "--> aN: 100 orderAN: 200"}},
    });
}

TEST_F(HintDecision, ScoopsAndCandyStations) {
    check({
        {"scoops, no stock: tap tray 0", [this] { show(ACTIVITY_SCOOPS); },
         [] { return tapAt(badge(scoops()->getScoopTray(SCOOPTRAY_0))); }, {"SCOOPS"}},
        {"scoops, stock, no order: open the window",
         [this] {
             stockScoops({{201, 1}});
             show(ACTIVITY_SCOOPS);
         },
         [this] { return tapAt(openWindowPoint()); }, {}},
        {"scoops, empty cone: the first missing ball from the first tray holding it",
         [this] {
             // Tray 1 holds the ordered 205, yet the hint starts at tray 2: the search goes by the
             // order's parts first, 201 before 205, and then takes the lowest tray with that part,
             // 2 rather than 3.
             stockScoops({{203, 1}, {205, 1}, {201, 1}, {201, 1}});
             ASSERT_NE(orderParts(ACTIVITY_SCOOPS, {201, 205}), nullptr);
             openSign();
             show(ACTIVITY_SCOOPS);
         },
         [] { return dragFrom(grab(FAMILY_SCOOPTRAY, scoops()->getScoopTray(SCOOPTRAY_2)), onStand(scoops(), CATEGORY_SCOOP_SCOOP)); }, {}},
        {"scoops, cone with every ball and one more: serve",
         [this] {
             stockScoops({{201, 1}});
             ASSERT_NE(orderParts(ACTIVITY_SCOOPS, {201}), nullptr);
             openSign();
             show(ACTIVITY_SCOOPS);
             // 203 is not in the order. The extra ball does not hold back serving, since what
             // counts is that no ordered ball is missing.
             addScoops({203, 201});
         },
         [this] { return dragFrom(stand(scoops()), customerPoint()); }, {}},
        {"locked candy, no order: nothing", [this] { show(ACTIVITY_CANDY); }, [] { return noHint(); }, {}},
        {"locked candy, ice-cream order: left arrow",
         [this] {
             stockIceCream({{105, 1}});
             ASSERT_NE(orderIceCream(105), nullptr);
             openSign();
             show(ACTIVITY_CANDY);
         },
         [this] { return tapAt(leftArrow()); }, {"CHANGE ACTIVITY", "<-- aN: 300 orderAN: 100"}},
        {"candy, no stock: tap tray 0",
         [this] {
             // The empty list still has an effect: with show() alone the station stays locked and
             // gives no hint, while after this call tray 0 gets its tap.
             stockCandy({});
             show(ACTIVITY_CANDY);
         },
         [] { return tapAt(badge(candy()->getCandyTray(CANDYTRAY_0))); }, {}},
        {"candy, bag lacks a candy: from its tray to the bag",
         [this] {
             stockCandy({{300, 1}, {307, 1}});
             ASSERT_NE(orderParts(ACTIVITY_CANDY, {307, 300}), nullptr);
             openSign();
             show(ACTIVITY_CANDY);
             addCandys({300});
         },
         [] { return dragFrom(grab(FAMILY_CANDYTRAY, candy()->getCandyTray(CANDYTRAY_1)), onStand(candy(), CATEGORY_CANDY_CANDY)); }, {}},
        {"candy, bag with every candy and one more: serve",
         [this] {
             stockCandy({{307, 1}});
             ASSERT_NE(orderParts(ACTIVITY_CANDY, {307}), nullptr);
             openSign();
             show(ACTIVITY_CANDY);
             addCandys({300, 307});
         },
         [this] { return dragFrom(stand(candy()), customerPoint()); }, {}},
    });
}

// While the cup is at the machine, the hint is a tap beside the handle for a missing flavour. Once
// it is on the napkin, its two flavours are compared with the order's in either sequence, and the
// result is a topping drag, serving or the trash.
TEST_F(HintDecision, FroyoStation) {
    auto order403and407 = [this](const std::vector<Portions>& boxes, const std::vector<int>& toppings) {
        // The first pair goes to the left tray and the second to the right, so the order's first
        // flavour, 403, is on the right. The empty-cup case thus shows the search going by the
        // order and not by tray position.
        stockFroyo({{407, 1}, {403, 1}}, boxes);
        ASSERT_NE(orderFroyo(403, 407, toppings), nullptr);
        openSign();
        show(ACTIVITY_FROYO);
    };
    check({
        {"no yoghurt: the left machine tray, at the machine's point plus the tray's",
         [this] {
             stockFroyo({}, {});
             show(ACTIVITY_FROYO);
         },
         [] { return tapAt(badge(froyo()->getMachine()->getTray(FROYOMACHINETRAY_LEFT))); }, {}},
        {"yoghurt, no toppings: topping box 0",
         [this] {
             stockFroyo({{403, 2}}, {});
             show(ACTIVITY_FROYO);
         },
         [] { return tapAt(badge(froyo()->getFroyoTopTray(0))); }, {}},
        {"yoghurt and toppings: open the window",
         [this] {
             stockFroyo({{403, 1}}, {{510, 1}});
             show(ACTIVITY_FROYO);
         },
         [this] { return tapAt(openWindowPoint()); }, {}},
        {"order 403 + 407, empty cup: beside the right handle, whose tray holds 403",
         [&] { order403and407({}, {}); }, [] { return tapAt(handle(FROYOMACHINETRAY_RIGHT)); },
         {"else -  froyo on machine", "tmpYogurt not null", "_froyo getOneType = none"}},
        {"403 poured: beside the left handle, for 407",
         [&] {
             order403and407({}, {});
             pour(*harness, {403});
         },
         [] { return tapAt(handle(FROYOMACHINETRAY_LEFT)); }, {"_froyo getTwoType = none"}},
        {"407 poured first: the flavour still missing, 403, beside the right handle",
         [&] {
             order403and407({}, {});
             // 407 takes the cup's first place though it is the order's second flavour. The next
             // hint is still for 403, so the decision asks which flavour is missing and not which
             // place comes next.
             pour(*harness, {407});
         },
         [] { return tapAt(handle(FROYOMACHINETRAY_RIGHT)); }, {}},
        {"on the napkin, flavours reversed, a topping missing: from its box to the cup",
         [&] {
             order403and407({{512, 1}, {510, 1}}, {510});
             pour(*harness, {407, 403});
             cupToNapkin();
         },
         [] { return dragFrom(grab(FAMILY_FROYOTOPTRAY, froyo()->getFroyoTopTray(1)), onStand(froyo(), CATEGORY_FROYO_TOPPING)); },
         {"_froyo not on the machine tmpYogurt(403, 407), _froyo(407, 403)", "Yogurts equal"}},
        {"on the napkin, flavours reversed, nothing missing: serve",
         [&] {
             order403and407({}, {});
             pour(*harness, {407, 403});
             cupToNapkin();
         },
         [this] { return dragFrom(stand(froyo()), customerPoint()); }, {"Move froyo to customer"}},
        {"on the napkin, other flavours: throw it away",
         [&] {
             order403and407({}, {});
             // 407 matches one half of the order, but with two flavours poured and 403 not among
             // them, the cup goes to the trash.
             pour(*harness, {407, 407});
             cupToNapkin();
         },
         [this] { return dragFrom(stand(froyo()), trashPoint()); }, {"yogurts not eq :("}},
        {"locked, no order: nothing", [this] { show(ACTIVITY_FROYO); }, [] { return noHint(); }, {}},
    });
}

TEST_F(HintDecision, PopcornStation) {
    // Machine 0, POPCORNMACHINE_RIGHT, gets 701 and the left one gets the ordered 703; sauce 602
    // goes into bowl 0. The order cases below share this and differ in what the cup holds.
    auto order703with602 = [this] {
        stockPopcorn({{701, 1}, {703, 1}}, {{602, 1}});
        ASSERT_NE(orderPopcorn(703, 602), nullptr);
        openSign();
        show(ACTIVITY_POPCORN);
    };
    check({
        {"no popcorn: machine 0",
         [this] {
             stockPopcorn({}, {});
             show(ACTIVITY_POPCORN);
         },
         [] { return tapAt(badge(popcorn()->getPopcornMachine(POPCORNMACHINE_RIGHT))); }, {}},
        {"popcorn, no sauce: bowl 0",
         [this] {
             stockPopcorn({{701, 1}}, {});
             show(ACTIVITY_POPCORN);
         },
         [] { return tapAt(badge(popcorn()->getPopcornBowl(0))); }, {}},
        {"popcorn and sauce: open the window",
         [this] {
             stockPopcorn({{701, 1}}, {{602, 1}});
             show(ACTIVITY_POPCORN);
         },
         [this] { return tapAt(openWindowPoint()); }, {}},
        {"empty cup: from the machine holding the kind, the left one",
         [&] { order703with602(); },
         [&] { return dragFrom(grab(FAMILY_POPCORNMACHINE, popcorn()->getPopcornMachine(POPCORNMACHINE_LEFT)), onStand(popcorn(), CATEGORY_POPCORN_POPCORN)); },
         {"else -  popcorn isn't filled", "tmpPopcornPopcorn not null"}},
        {"cup filled with another kind: throw it away",
         [&] {
             order703with602();
             // 701 is not the ordered 703. The sauce is missing too, but the wrong kind is judged
             // first, so the hint is the trash and not the bowl.
             popcorn()->getStandProduct()->fillPopcorn(PRODUCT_TYPE(701));
         },
         [&] { return dragFrom(stand(popcorn()), trashPoint()); },
         {"_popcorn filled tmpPopcorn(703), _popcorn(701)", "popcorns not eq :("}},
        {"right kind, sauce missing: from its bowl to the cup",
         [&] {
             order703with602();
             popcorn()->getStandProduct()->fillPopcorn(PRODUCT_TYPE(703));
         },
         [&] { return dragFrom(grab(FAMILY_POPCORNBOWL, popcorn()->getPopcornBowl(0)), onStand(popcorn(), CATEGORY_POPCORN_TOPPING)); }, {"Popcorns equal"}},
        {"right kind with its sauce: serve",
         [&] {
             order703with602();
             popcorn()->getStandProduct()->fillPopcorn(PRODUCT_TYPE(703));
             popcorn()->getStandProduct()->addTopping(
                 ProductPopcornTopping::createWithProductType(PRODUCT_TYPE(602), false, 0));
         },
         [&] { return dragFrom(stand(popcorn()), customerPoint()); }, {"Move popcorn to customer"}},
        {"locked, no order: nothing", [this] { show(ACTIVITY_POPCORN); }, [] { return noHint(); }, {}},
    });
}

TEST_F(HintDecision, CottonCandyStation) {
    auto order801and803 = [this] {
        // The order names 801 first and it sits in tray 1, so the empty-stick case tells the
        // order's sequence apart from the trays'.
        stockCottonCandy({{803, 1}, {801, 1}});
        ASSERT_NE(orderParts(ACTIVITY_COTTONCANDY, {801, 803}), nullptr);
        openSign();
        show(ACTIVITY_COTTONCANDY);
    };
    check({
        {"locked, no order: nothing", [this] { show(ACTIVITY_COTTONCANDY); }, [] { return noHint(); }, {}},
        {"locked, ice-cream order: left arrow",
         [this] {
             stockIceCream({{105, 1}});
             ASSERT_NE(orderIceCream(105), nullptr);
             openSign();
             show(ACTIVITY_COTTONCANDY);
         },
         [this] { return tapAt(leftArrow()); }, {"<-- aN: 600 orderAN: 100"}},
        {"no stock: sugar tray 0",
         [this] {
             stockCottonCandy({});
             show(ACTIVITY_COTTONCANDY);
         },
         [] { return tapAt(badge(cottonCandy()->getCottonCandyTray(0))); }, {}},
        {"stock, no order: open the window",
         [this] {
             stockCottonCandy({{801, 1}});
             show(ACTIVITY_COTTONCANDY);
         },
         [this] { return tapAt(openWindowPoint()); }, {}},
        {"empty stick: the first missing sugar to the machine",
         [&] { order801and803(); },
         [] { return dragFrom(grab(FAMILY_COTTONCANDYTRAY, cottonCandy()->getCottonCandyTray(1)), onStand(cottonCandy(), CATEGORY_COTTONCANDY_SUGAR)); }, {}},
        {"floss of another colour on the machine: floss to the stick",
         [&] {
             order801and803();
             // 805 is not in the order and 801 still waits in tray 1, yet the hint is to move the
             // floss: floss on the machine is dealt with before new sugar, even in a colour nobody
             // ordered.
             cottonCandy()->getMachine()->fillMachine(PRODUCT_TYPE(805));
         },
         [&] { return dragFrom(FingerPoints::onFlossPoint(cottonCandy()->getMachine()), onStand(cottonCandy(), CATEGORY_COTTONCANDY_CANDY)); }, {}},
        {"stick with every floss and one more: serve",
         [&] {
             order801and803();
             addFloss({805, 803, 801});
         },
         [&] { return dragFrom(stand(cottonCandy()), customerPoint()); }, {}},
    });
}

// A scoop order from the popcorn station points left; an order for the
// station on screen never asks to change station.
TEST_F(HintDecision, ChangeStationFromTheRight) {
    stockIceCream({{105, 1}});
    stockPopcorn({{701, 1}}, {});
    // The order is for station 100 while 500 is on screen. The arrow depends on which number is
    // greater and not on the distance, so one tap is hinted though the stations are four apart.
    ASSERT_NE(orderIceCream(105), nullptr);
    openSign();
    show(ACTIVITY_POPCORN);
    engine::Log::startCapture();
    engine::Log::clearCaptured();
    EXPECT_EQ(runAndWatch(), tapAt(Vec2(10, 10)));
    engine::Log::stopCapture();
    EXPECT_TRUE(engine::Log::captured("<-- aN: 500 orderAN: 100"));

    // Called with the order's own station on screen: the hand stops, nothing more.
    show(ACTIVITY_ICECREAM);
    tutorial()->run();
    // The hand has to be moving first, or the zero count at the end would prove nothing. The run
    // gives a drag here, since cage 0 still holds the ordered 105.
    ASSERT_GT(hand()->getNumberOfRunningActions(), 0u);
    tutorial()->animOrderChangeActivity();
    EXPECT_EQ(hand()->getNumberOfRunningActions(), 0u);
}
