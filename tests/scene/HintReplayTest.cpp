// Every hint the hint engine gives, followed as a player would: the state
// for it built on the running game scene, the hint shown, and the point it
// taps, or the drag it shows, replayed as a real touch through the scene.
// Each replay must do what its hint shows, at the default 1136 x 640 and at
// 852 x 640.

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "framework/managers/VQCoinManager.h"
#include "people/orders/OrderManager.h"
#include "products/candy/ProductCandy.h"
#include "products/cottoncandy/ProductCottonCandy.h"
#include "products/froyo/ProductFroyo.h"
#include "products/popcorn/ProductPopcorn.h"
#include "products/scoops/ProductScoop.h"
#include "scene/ExtraMoneyManager.h"
#include "scene/Hand.h"
#include "scene/OpenCloseBadge.h"
#include "scene/SceneGamePlay.h"
#include "scene/TruckWindow.h"
#include "stations/candy/ActivityCandy.h"
#include "stations/cottoncandy/ActivityCottonCandy.h"
#include "stations/froyo/ActivityFroyo.h"
#include "stations/froyo/FroyoMachine.h"
#include "stations/froyo/FroyoMachineHandle.h"
#include "stations/icecream/ActivityIceCream.h"
#include "stations/popcorn/ActivityPopcorn.h"
#include "stations/scoops/ActivityScoops.h"
#include "tests/scene/PlayFixture.h"
#include "tutorial/TutorialManager.h"

namespace {

using engine::Vec2;

// What a followed hint did, as the player sees it.
enum Effect { NOTHING, SIGN_OPENED, BOOK_OPENED, CHEQUE_PAID, STATION_CHANGED, PART_ADDED, FLOSS_MADE, THROWN, SERVED };
// Indexed by Effect, so the names must stay in the order of the enumerators.
const char* const kEffectNames[] = {"nothing",    "sign opened", "book opened", "cheque paid", "station changed",
                                    "part added", "floss made",  "thrown away", "served"};

// Turns the list into text so that a failed comparison prints names instead of numbers:
// {PART_ADDED, SERVED} becomes "[part added] [served] ".
std::string describe(const std::vector<Effect>& effects) {
    std::ostringstream out;
    for (Effect e : effects) out << "[" << kEffectNames[e] << "] ";
    return out.str();
}

// Stocks piece k directly, without touches, through the functions its family's table holds, and
// unlocks it first where it is still locked. The ASSERT leaves just this function, so the test
// learns of a missing piece from HasFatalFailure after arrange.
void fill(CONTAINER_FAMILY family, int k, int type, int amount = 10) {
    const ContainerFamily& f = containerFamily(family);
    Equipment* piece = f.piece(k);
    ASSERT_NE(piece, nullptr);
    if (piece->isLocked()) f.unlock(piece);
    f.fill(piece, PRODUCT_TYPE(type), int16_t(amount));
}

// The parts on the stand product (a poured swirl counts by its flavours).
int partsOn(Product* p) {
    // Stations without a stand product, such as the ice creams, come here with null and count 0,
    // so they can't report an added part.
    if (!p) return 0;
    switch (p->getProductCategory()) {
        case CATEGORY_SCOOP: return int(static_cast<ProductScoop*>(p)->getScoops().size());
        case CATEGORY_CANDY: return int(static_cast<ProductCandy*>(p)->getCandys().size());
        case CATEGORY_FROYO: {
            auto* cup = static_cast<ProductFroyo*>(p);
            const ProductFroyoYogurt* swirl = cup->getYogurt();
            // Each poured half adds 1, also when both are the same flavour: two pours and one
            // topping give 3. A half still at PRODUCT_NONE adds nothing.
            return int(cup->getToppings().size()) + (swirl && swirl->getOneType() != PRODUCT_NONE) +
                   (swirl && swirl->getTwoType() != PRODUCT_NONE);
        }
        case CATEGORY_POPCORN: {
            auto* cup = static_cast<ProductPopcorn*>(p);
            // The heap counts as one part, whatever its kind: a filled cup with one sauce gives 2,
            // an empty one 0.
            return int(cup->getToppings().size()) + (cup->isFilled() ? 1 : 0);
        }
        case CATEGORY_COTTONCANDY: return int(static_cast<ProductCottonCandy*>(p)->getCottonCandys().size());
        default: return 0;
    }
}

// The state at one moment. followHint takes one before and one after a touch, and effectBetween
// names the difference. The stand pointer is compared there but not followed, since the product
// may be gone by then.
struct Snapshot {
    bool sign = false, book = false, cheque = false, floss = false;
    int station = 0, served = 0, parts = 0;
    Product* stand = nullptr;
};

// One row of the test. The effects must come in this order, with repeats left out, and the list
// must not be empty, because follow reads its last entry to know when to stop.
struct ReplayCase {
    const char* what;
    // Stocks, coins and the order, through the scene.
    std::function<void()> arrange;
    // What following the hints does, each effect named the first time it shows.
    std::vector<Effect> effects;
    // Between a replay and the next hint: the book's opening, a pour, the
    // full cup's trip to the napkin. Short, or the order runs out (a cotton
    // candy of two flosses takes five hints).
    float pause = 1.2f;
};

}  // namespace

// Replays hints as touches. For one row the test starts a game, arranges its state and calls
// follow, which calls followHint again and again. That takes a snapshot, plays the touch, waits,
// takes a second snapshot and has effectBetween name what changed. Served products and refusals
// are read from the captured log, so capture has to be running before the first hint.
class HintReplay : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        engine::Log::clearCaptured();
        engine::Log::startCapture();
    }

    Activity* station() const { return carousel()->getCurrentActivity(); }

    // Picks the getter by station type, so the static casts hold as long as getActivityType names
    // the real class. A station that isn't listed gives null.
    static Product* standOf(Activity* a) {
        switch (a->getActivityType()) {
            case ACTIVITY_SCOOPS: return static_cast<ActivityScoops*>(a)->getStandProduct();
            case ACTIVITY_CANDY: return static_cast<ActivityCandy*>(a)->getStandProduct();
            case ACTIVITY_FROYO: return static_cast<ActivityFroyo*>(a)->getStandProduct();
            case ACTIVITY_POPCORN: return static_cast<ActivityPopcorn*>(a)->getStandProduct();
            case ACTIVITY_COTTONCANDY: return static_cast<ActivityCottonCandy*>(a)->getStandProduct();
            default: return nullptr;
        }
    }

    // The station is passed in, not looked up, because followHint needs the same one in both
    // snapshots. After a hint that moves the carousel, the current station's stand would be
    // another product, and the change would read as THROWN.
    Snapshot snapshot(Activity* at) const {
        Snapshot s;
        s.sign = TruckWindow::getInstance()->getOpenCloseBadge()->isOpened();
        s.book = book()->isOpened();
        // The cheque's manager may not exist yet, which counts as not shown.
        s.cheque = ExtraMoneyManager::existingInstance() && ExtraMoneyManager::existingInstance()->isShown();
        s.station = carousel()->GetCurrentActivityType();
        s.served = 0;
        // Counts the lines that begin with "Product OK" since capture began. The total itself
        // means little: a rise between two snapshots means that a product was served.
        for (const std::string& line : engine::Log::capturedLines())
            if (line.rfind("Product OK", 0) == 0) ++s.served;
        s.stand = standOf(at);
        s.parts = partsOn(s.stand);
        // The floss counts as made when it is on the machine. Other stations leave the flag false
        // in both snapshots.
        if (at->getActivityType() == ACTIVITY_COTTONCANDY)
            s.floss = static_cast<ActivityCottonCandy*>(at)->getMachine()->isFarOnMachine();
        return s;
    }

    // Several things can change in one touch, and the first match wins, so the order matters. A
    // served product may leave a new one on the stand, which alone would read as THROWN, so SERVED
    // is tested first. A replaced product is tested before its parts, as two different products'
    // counts say nothing about an added part.
    static Effect effectBetween(const Snapshot& a, const Snapshot& b) {
        if (b.served > a.served) return SERVED;
        if (b.stand != a.stand) return THROWN;
        if (b.parts > a.parts) return PART_ADDED;
        if (b.floss && !a.floss) return FLOSS_MADE;
        if (b.station != a.station) return STATION_CHANGED;
        if (b.book && !a.book) return BOOK_OPENED;
        if (a.cheque && !b.cheque) return CHEQUE_PAID;
        if (b.sign && !a.sign) return SIGN_OPENED;
        return NOTHING;
    }

    // Shows the next hint and plays it as a touch: a tap where the hand taps,
    // or a press where it closes, a drag and a release where it opens.
    Effect followHint(std::string& shown, float pause) {
        Hand* hand = Hand::existingInstance(false);
        TutorialManager* hints = TutorialManager::getInstance();
        hints->run();
        // A hand without a running action means that run found nothing to show. NOTHING then ends
        // the loop in follow.
        if (hand->getNumberOfRunningActions() == 0) {
            shown = "no hint";
            return NOTHING;
        }
        // The hand's path is read from two moments, 0.25 s and 0.75 s after the hint starts. The
        // same point twice means a tap, two points mean a drag from the first to the second. The
        // first reading must fall before the hand sets off and the second after it arrives, so a
        // change to the hand's timing must be matched here.
        advance(0.25f);
        const Vec2 first = hand->getPosition();
        advance(0.5f);
        const Vec2 second = hand->getPosition();
        std::ostringstream out;
        Activity* before = station();
        const Snapshot a = snapshot(before);
        // The log keeps the refusals of earlier hints, so just a rise above this count belongs to
        // this touch.
        const int wrongBefore = logged("WRONG PRODUCT");
        if (first == second) {
            out << "tap (" << first.x << ", " << first.y << ")";
            harness->tap(first);
        } else {
            out << "drag (" << first.x << ", " << first.y << ") -> (" << second.x << ", " << second.y << ")";
            harness->press(first);
            // Notes like this one don't stop the replay. They go into the text printed when the
            // row fails, to show at which point a drag went wrong.
            if (!game->isDraggingProduct()) out << ", nothing taken";
            harness->moveTo((first + second) * 0.5f);
            harness->moveTo(second);
            // As a player holds on the target a moment (the trash can slides in).
            advance(0.15f);
            if (!OrderManager::getInstance()->isOrderPlaced()) out << ", no order placed any more";
            harness->release(second);
        }
        // Pours, slides and dialogs need time to show their effect, so the second snapshot waits
        // for the row's pause.
        advance(pause);
        if (logged("WRONG PRODUCT") > wrongBefore) out << ", refused as the wrong product";
        shown = out.str();
        return effectBetween(a, snapshot(before));
    }

    // Follows hints until the last expected effect or a hint that does nothing.
    std::vector<Effect> follow(const std::vector<Effect>& expected, float pause, std::string& log) {
        std::vector<Effect> seen;
        // The limit of 14 ends a replay in which each hint has some effect but the last expected
        // one doesn't come.
        for (int step = 0; step < 14; ++step) {
            std::string shown;
            const Effect e = followHint(shown, pause);
            log += shown + " => " + kEffectNames[e] + "\n";
            if (e == NOTHING) break;
            // Keeps the first showing of an effect: a pour, two toppings and the serving give
            // {PART_ADDED, SERVED}, however many parts the order asks for.
            if (std::find(seen.begin(), seen.end(), e) == seen.end()) seen.push_back(e);
            if (e == expected.back()) break;
        }
        return seen;
    }

    // The only stock: an order can ask for nothing else.
    void orderFrom(ACTIVITY_TYPE type) {
        // Needs the stock in place beforehand, since the order is drawn while openUntilOrdered
        // runs. It also leaves the carousel at this station, so a row that wants the order seen
        // from elsewhere must move afterwards.
        ASSERT_TRUE(goTo(type));
        ASSERT_TRUE(openUntilOrdered());
    }
};

// Runs each row at both widths on a game of its own. The effects seen must equal the expected list
// exactly, so an extra effect on the way fails the row as a missing one does.
TEST_F(HintReplay, EveryHintDoesWhatItShows) {
    const ReplayCase cases[] = {
        {"stock, truck closed: open the sign", [] { fill(FAMILY_CAGE, 0, 100); }, {SIGN_OPENED}},
        {"an ice-cream order: to the customer",
         [this] {
             fill(FAMILY_CAGE, 0, 100);
             orderFrom(ACTIVITY_ICECREAM);
         },
         {SERVED}},
        {"an empty cage, coins enough: its catalogue", [this] { coins(100); }, {BOOK_OPENED}},
        {"nothing affordable, the cheque shown: the cheque",
         [this] {
             // Neither stock nor coins are given here. The wait lets the cheque come up, and the
             // assert makes sure it did before a hint is asked for.
             advance(3.f);
             ASSERT_TRUE(ExtraMoneyManager::existingInstance()->isShown());
         },
         {CHEQUE_PAID}},
        {"an ice-cream order seen from the scoops: the left arrow",
         [this] {
             fill(FAMILY_CAGE, 0, 100);
             orderFrom(ACTIVITY_ICECREAM);
             ASSERT_TRUE(goTo(ACTIVITY_SCOOPS));
         },
         {STATION_CHANGED, SERVED}},
        {"a scoop order seen from the ice creams: the right arrow, the scoops, the cone",
         [this] {
             fill(FAMILY_SCOOPTRAY, 0, 200);
             orderFrom(ACTIVITY_SCOOPS);
             ASSERT_TRUE(goTo(ACTIVITY_ICECREAM));
         },
         {STATION_CHANGED, PART_ADDED, SERVED}},
        {"an empty scoop tray: its catalogue",
         [this] {
             coins(100);
             ASSERT_TRUE(goTo(ACTIVITY_SCOOPS));
         },
         {BOOK_OPENED}},
        {"a candy order: candies into the bag, the bag to the customer",
         [this] {
             ActivityCandy::getInstance()->unlockActivity();
             fill(FAMILY_CANDYTRAY, 0, 300);
             orderFrom(ACTIVITY_CANDY);
         },
         {PART_ADDED, SERVED}},
        {"an empty candy tray: its catalogue",
         [this] {
             ActivityCandy::getInstance()->unlockActivity();
             coins(100);
             ASSERT_TRUE(goTo(ACTIVITY_CANDY));
         },
         {BOOK_OPENED}},
        {"a yoghurt order: pour, toppings, to the customer",
         [this] {
             ActivityFroyo::getInstance()->unlockActivity();
             // The pours and the toppings both read as PART_ADDED, so the row expects that effect
             // once for the whole cup.
             fill(FAMILY_FROYOMACHINETRAY, 0, 400);
             fill(FAMILY_FROYOTOPTRAY, 0, 500);
             orderFrom(ACTIVITY_FROYO);
         },
         {PART_ADDED, SERVED}},
        {"a yoghurt machine without yoghurt: its left tray's catalogue",
         [this] {
             ActivityFroyo::getInstance()->unlockActivity();
             coins(100);
             ASSERT_TRUE(goTo(ACTIVITY_FROYO));
         },
         {BOOK_OPENED}},
        {"yoghurt but no toppings: the first box's catalogue",
         [this] {
             ActivityFroyo::getInstance()->unlockActivity();
             fill(FAMILY_FROYOMACHINETRAY, 0, 400);
             coins(100);
             ASSERT_TRUE(goTo(ACTIVITY_FROYO));
         },
         {BOOK_OPENED}},
        {"a cup of the wrong yoghurt: into the trash",
         [this] {
             ActivityFroyo::getInstance()->unlockActivity();
             fill(FAMILY_FROYOMACHINETRAY, 0, 400);
             // Yoghurt 400 is the sole stock while the order is drawn, so the order can't ask for
             // 401. Refilling the tray before this step would make the poured cup a right one.
             orderFrom(ACTIVITY_FROYO);
             // Poured from a flavour the order does not ask for.
             fill(FAMILY_FROYOMACHINETRAY, 0, 401);
             FroyoMachine* machine = ActivityFroyo::getInstance()->getMachine();
             // Two pours fill the cup, and 1.5 s lets one end before the next tap. The further
             // second gives the scene time to carry the cup off the machine, which the assert
             // below checks.
             for (int pour = 0; pour < 2; ++pour) {
                 harness->tap(centreOf(machine->getHandle(FROYOMACHINETRAY_LEFT)));
                 advance(1.5f);
             }
             advance(1.f);
             ASSERT_FALSE(ActivityFroyo::getInstance()->isCupAtMachine());
         },
         {THROWN}},
        {"a popcorn order: the heap, the sauce, to the customer",
         [this] {
             ActivityPopcorn::getInstance()->unlockActivity();
             fill(FAMILY_POPCORNMACHINE, 0, 700);
             fill(FAMILY_POPCORNBOWL, 0, 600);
             orderFrom(ACTIVITY_POPCORN);
         },
         {PART_ADDED, SERVED}},
        {"a cup of the wrong popcorn: into the trash",
         [this] {
             ActivityPopcorn::getInstance()->unlockActivity();
             fill(FAMILY_POPCORNMACHINE, 0, 700);
             orderFrom(ACTIVITY_POPCORN);
             // Fills the cup directly, past the machine: the machine held 700 when the order was
             // drawn, so 701 is wrong for it.
             ActivityPopcorn::getInstance()->getStandProduct()->fillPopcorn(PRODUCT_TYPE(701));
         },
         {THROWN}},
        {"no popcorn: the right machine's catalogue",
         [this] {
             ActivityPopcorn::getInstance()->unlockActivity();
             coins(100);
             ASSERT_TRUE(goTo(ACTIVITY_POPCORN));
         },
         {BOOK_OPENED}},
        {"popcorn but no sauce: the first bowl's catalogue",
         [this] {
             ActivityPopcorn::getInstance()->unlockActivity();
             fill(FAMILY_POPCORNMACHINE, 0, 700);
             coins(100);
             ASSERT_TRUE(goTo(ACTIVITY_POPCORN));
         },
         {BOOK_OPENED}},
        {"a cotton-candy order: sugar, floss onto the stick, to the customer",
         [this] {
             ActivityCottonCandy::getInstance()->unlockActivity();
             fill(FAMILY_COTTONCANDYTRAY, 0, 800);
             orderFrom(ACTIVITY_COTTONCANDY);
         },
         {FLOSS_MADE, PART_ADDED, SERVED},
         0.4f},
        {"no sugar: the first sugar tray's catalogue",
         [this] {
             ActivityCottonCandy::getInstance()->unlockActivity();
             coins(5000);
             ASSERT_TRUE(goTo(ACTIVITY_COTTONCANDY));
         },
         {BOOK_OPENED}},
    };
    for (float width : {1136.f, 852.f}) {
        for (const ReplayCase& c : cases) {
            SCOPED_TRACE(c.what);
            SCOPED_TRACE(width);
            startHarness(engine::Size(width, 640.f));
            // Served products of the row before must not be in the log, and the new harness needs
            // its capture started again before play.
            engine::Log::clearCaptured();
            engine::Log::startCapture();
            ASSERT_NE(play(), nullptr);
            c.arrange();
            // An ASSERT that fails inside arrange leaves just that function, so the test has to
            // stop itself here instead of following hints in a half-built state.
            if (HasFatalFailure()) return;
            std::string log;
            const std::vector<Effect> seen = follow(c.effects, c.pause, log);
            // On a mismatch the log lists each hint with its points, its notes and its effect, in
            // the order they were played.
            EXPECT_EQ(describe(seen), describe(c.effects)) << log;
        }
    }
}
