/*
 * Turns idle time into a single pointer hint. update() adds up frame times and calls run(), which
 * reads the station on screen again and hands over to that station's run method. That method
 * compares the order with what the station holds and calls one anim method, passing the point
 * where the finger takes when the hint needs it. run() sets the busy flag and reset() clears it,
 * so update() starts no second hint while one plays. If a piece or order the move needs can't be
 * found, the run ends without a hint.
 */
#include "tutorial/TutorialManager.h"

#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "people/orders/OrderManager.h"
#include "products/froyo/ProductFroyo.h"
#include "products/popcorn/ProductPopcorn.h"
#include "scene/Catalogue.h"
#include "scene/FingerPoints.h"
#include "scene/PopUpBox.h"
#include "scene/Table.h"
#include "scene/TruckWindow.h"
#include "stations/ContainerFamily.h"
#include "stations/candy/ActivityCandy.h"
#include "stations/cottoncandy/ActivityCottonCandy.h"
#include "stations/froyo/ActivityFroyo.h"
#include "stations/icecream/ActivityIceCream.h"
#include "stations/popcorn/ActivityPopcorn.h"
#include "stations/scoops/ActivityScoops.h"

using engine::Vec2;

namespace {

// The first piece of the family, in index order, that holds the wanted kind.
Equipment* findPiece(CONTAINER_FAMILY family, PRODUCT_TYPE wanted) {
    return containerFamily(family).pieceHolding(wanted);
}

// An empty list gives PRODUCT_NONE instead of reading at(0). The froyo and popcorn paths can
// arrive with one, because removeCategory may have taken out the last entry.
PRODUCT_TYPE firstType(const ProductList& parts) {
    return parts.empty() ? PRODUCT_NONE : parts.at(0)->getProductType();
}

void removeCategory(ProductList& parts, PRODUCT_CATEGORY category) {
    // Runs from the back so that an erase shifts only entries already visited: three parts are
    // checked as 2, 1, 0. The test comes before the decrement, so an empty list never enters the
    // body although k is unsigned.
    for (size_t k = parts.size(); k-- > 0;)
        if (parts.at(k)->getProductCategory() == category) parts.erase(k);
}

ProductList missingFor(Product* standProduct) {
    return OrderManager::getInstance()->whatIsMissingToCompleteOrder(standProduct);
}

// The frozen-yoghurt flavour to pour next: the order's flavour that the cup
// lacks, so a cup holding the order's second flavour asks for its first.
PRODUCT_TYPE flavourToPour(const ProductFroyoYogurt* ordered, const ProductFroyoYogurt* cup) {
    // For an order of A and B, an empty cup gives A, a cup holding A gives B and a cup holding B
    // gives A. For A and A, a cup holding A fails the second test and gets A again from the last
    // line. Only the cup's first flavour is looked at.
    PRODUCT_TYPE poured = cup ? cup->getOneType() : PRODUCT_NONE;
    if (poured == PRODUCT_NONE) return ordered->getOneType();
    if (poured == ordered->getTwoType() && poured != ordered->getOneType()) return ordered->getOneType();
    return ordered->getTwoType();
}

// The pouring order does not count: (A, B) matches (B, A), but (A, A) does not match (A, B). Both
// pointers must be non-null.
bool sameFlavours(const ProductFroyoYogurt* a, const ProductFroyoYogurt* b) {
    return (a->getOneType() == b->getOneType() && a->getTwoType() == b->getTwoType()) ||
           (a->getOneType() == b->getTwoType() && a->getTwoType() == b->getOneType());
}

}  // namespace

TutorialManager::TutorialManager() : self(std::make_shared<TutorialManager*>(this)) {}

// Writes null into the shared cell instead of just dropping this reference: hint steps hold their
// own copies of the shared_ptr, and they see the change only because every copy points to the same
// cell.
TutorialManager::~TutorialManager() {
    *self = nullptr;
}

bool TutorialManager::init() {
    if (!engine::Layer::init()) return false;
    engine::log("Tutorial init");
    visibleSize = engine::Director::getInstance().getVisibleSize();
    hand.reset(Hand::getInstanceRight());
    currentActivity = stationOnScreen();
    // The hand waits 100 units past the right edge: a visible width of 852 gives x = 952. Each tap
    // and drag ends with a move back here.
    restPoint = Vec2(visibleSize.width + 100.f, 100.f);
    scheduleUpdate();
    return true;
}

void TutorialManager::update(float dt) {
    // While busy the time is not even counted, so touch-free seconds during a hint do not bring
    // the next one closer.
    if (busy) return;
    idleTimer += dt;
    if (idleTimer >= interval) {
        run();
        idleTimer = 0.f;
    }
}

// Also ends a hint that plays to its end, because the last step of a tap or drag calls stop(),
// which comes here. The wait therefore starts after the animation: a tap takes 1.0 s, so with the
// 5 s interval an untouched game shows it about every 6 s.
void TutorialManager::reset() {
    idleTimer = 0.f;
    busy = false;
}

Activity* TutorialManager::stationOnScreen() {
    ActivityContainer* carousel = Table::existingInstance() ? Table::existingInstance()->getActivityContainer() : nullptr;
    return carousel ? carousel->getCurrentActivity() : nullptr;
}

bool TutorialManager::windowSignOpen() {
    OpenCloseBadge* sign = TruckWindow::existingInstance() ? TruckWindow::existingInstance()->getOpenCloseBadge() : nullptr;
    // No truck window or no sign counts as closed, which makes activeOrder() false.
    return sign && sign->isOpened();
}

// An order behind a closed sign counts as no order, so a stocked station then points to the sign
// instead of to the order.
bool TutorialManager::activeOrder() { return OrderManager::getInstance()->isOrderPlaced() && windowSignOpen(); }

int TutorialManager::orderCategory() {
    Product* order = OrderManager::getInstance()->getCurrentOrder();
    // CATEGORY_NONE matches no station's own category, so the run methods treat a missing order
    // like one for another station.
    return order ? order->getProductCategory() : CATEGORY_NONE;
}

void TutorialManager::run() {
    // First, so a run that starts no hint stays silent until the next touch.
    busy = true;
    engine::log("TUTORIAL RUN!");
    // Read again on every run, since the carousel may have turned since init(). The run methods
    // and the anim methods both work from this field.
    currentActivity = stationOnScreen();
    if (!currentActivity) return;
    // Behind an open dialog or book no move works: nothing to show.
    Catalogue* book = Catalogue::existingInstance();
    PopUpBox* popUp = PopUpBox::existingInstance();
    if ((book && book->isOpened()) || (popUp && popUp->isOpened())) return;
    // This choice by type is what makes the static_casts in runFroyo() and runPopcorn() valid, so
    // those methods must be reached only through here.
    switch (currentActivity->getActivityType()) {
        case ACTIVITY_ICECREAM: runIceCream(); break;
        case ACTIVITY_SCOOPS: runScoops(); break;
        case ACTIVITY_CANDY: runCandy(); break;
        case ACTIVITY_FROYO: runFroyo(); break;
        case ACTIVITY_POPCORN: runPopcorn(); break;
        case ACTIVITY_COTTONCANDY: runCottonCandy(); break;
        default: break;
    }
}

void TutorialManager::runLocked(PRODUCT_CATEGORY own) {
    // With a locked candy station, a froyo order leads to an arrow hint, while a candy order or no
    // active order shows nothing.
    if (activeOrder() && orderCategory() != own) animOrderChangeActivity();
}

void TutorialManager::runIceCream() {
    Activity* station = currentActivity;
    engine::log("ICE CREAM");
    if (!activeOrder()) {
        engine::log("TUTORIAL NO ORDERS");
        // Stock comes before customers: the sign is suggested only once there is something to
        // sell, otherwise the hint goes to the first cage.
        if (!station->getAvailableProducts().empty()) animOpenWindow();
        else animAICNoOrderNoProducts();
        return;
    }
    engine::log("TUTORIAL ORDER PLACED");
    if (orderCategory() != CATEGORY_ICECREAM) return animOrderChangeActivity();
    // The category check above has already shown that there is a current order, so it can be used
    // here without a null test.
    PRODUCT_TYPE wanted = OrderManager::getInstance()->getCurrentOrder()->getProductType();
    if (Equipment* cage = findPiece(FAMILY_CAGE, wanted))
        animAICOrderedDragIceCreamToCustomer(grabPoint(FAMILY_CAGE, cage));
}

void TutorialManager::runScoops() {
    Activity* station = currentActivity;
    engine::log("SCOOPS");
    if (!activeOrder()) {
        if (!station->getAvailableProducts().empty()) animOpenWindow();
        else animASCNoOrderNoProducts();
        return;
    }
    if (orderCategory() != CATEGORY_SCOOP) return animOrderChangeActivity();
    // Compared afresh on each run, so a scoop added since the last hint is no longer asked for.
    // Only the first missing part is shown; an empty list means the stand product can go to the
    // customer.
    ProductList missing = missingFor(station->standProduct());
    if (missing.empty()) return animASCOrderedDragScoopToCustomer();
    if (Equipment* tray = findPiece(FAMILY_SCOOPTRAY, firstType(missing)))
        animASCOrderedDragScoopScoopToWaffle(grabPoint(FAMILY_SCOOPTRAY, tray));
}

void TutorialManager::runCandy() {
    Activity* station = currentActivity;
    // Checked before anything else, because the hints below all need a station that is in use.
    if (station->isLocked()) return runLocked(CATEGORY_CANDY);
    if (!activeOrder()) {
        if (!station->getAvailableProducts().empty()) animOpenWindow();
        else animACDYNoOrderNoProducts();
        return;
    }
    if (orderCategory() != CATEGORY_CANDY) return animOrderChangeActivity();
    ProductList missing = missingFor(station->standProduct());
    if (missing.empty()) return animACDYOrderedDragBagToCustomer();
    if (Equipment* tray = findPiece(FAMILY_CANDYTRAY, firstType(missing)))
        animACDYOrderedDragCandyToBag(grabPoint(FAMILY_CANDYTRAY, tray));
}

void TutorialManager::runFroyo() {
    auto* station = static_cast<ActivityFroyo*>(currentActivity);
    if (station->isLocked()) return runLocked(CATEGORY_FROYO);
    if (!activeOrder()) {
        // Stocking goes in steps: yoghurt first, then toppings, and the window sign only when both
        // are there.
        if (station->getAvailableProducts().empty()) animAFNoOrderNoProducts();
        else if (station->getAvailableToppings().empty()) animAFNoOrderNoToppings();
        else animOpenWindow();
        return;
    }
    if (orderCategory() != CATEGORY_FROYO) return animOrderChangeActivity();
    ProductFroyo* cup = station->getStandProduct();
    ProductList missing = missingFor(cup);
    // A cup still at the machine is not offered to the customer, even with nothing missing; it
    // goes on to runFroyoAtMachine().
    if (missing.empty() && !station->isCupAtMachine()) {
        animAFOrderedDragFroyoToCustomer();
        engine::log("Move froyo to customer");
        return;
    }
    auto* ordered = dynamic_cast<ProductFroyo*>(OrderManager::getInstance()->getCurrentOrder());
    // Yoghurt comes from the machine, not from a topping tray. Left in the list, it could be the
    // first entry and the search for a topping box below would look for a yoghurt flavour.
    removeCategory(missing, CATEGORY_FROYO_YOGURT);
    engine::log("tmpMissingProducts.size > 0");
    if (station->isCupAtMachine()) return runFroyoAtMachine(ordered);
    if (!ordered || !ordered->getYogurt() || !cup || !cup->getYogurt()) return;
    const ProductFroyoYogurt* want = ordered->getYogurt();
    const ProductFroyoYogurt* have = cup->getYogurt();
    engine::log("_froyo not on the machine tmpYogurt(%d, %d), _froyo(%d, %d)", int(want->getOneType()),
                int(want->getTwoType()), int(have->getOneType()), int(have->getTwoType()));
    // Must come before the topping hint: away from the machine a wrong flavour pair is not
    // corrected, so the cup goes to the trash instead of getting more toppings.
    if (!sameFlavours(want, have)) {
        engine::log("yogurts not eq :(");
        return animAFOrderedThrowToTrash();
    }
    engine::log("Yogurts equal");
    if (Equipment* box = findPiece(FAMILY_FROYOTOPTRAY, firstType(missing)))
        animAFOrderedDragToppingToCup(grabPoint(FAMILY_FROYOTOPTRAY, box));
}

// Called with the cup at the machine; ordered may be null, which ends in no hint.
void TutorialManager::runFroyoAtMachine(ProductFroyo* ordered) {
    auto* station = static_cast<ActivityFroyo*>(currentActivity);
    engine::log("else -  froyo on machine");
    const ProductFroyoYogurt* want = ordered ? ordered->getYogurt() : nullptr;
    FroyoMachine* machine = station->getMachine();
    if (!want || !machine) return;
    engine::log("tmpYogurt not null");
    ProductFroyo* cup = station->getStandProduct();
    const ProductFroyoYogurt* have = cup ? cup->getYogurt() : nullptr;
    if (!have || have->getOneType() == PRODUCT_NONE) engine::log("_froyo getOneType = none");
    else engine::log("_froyo getTwoType = none");
    PRODUCT_TYPE wanted = flavourToPour(want, have);
    // The handle that pours from the tray holding it.
    for (FROYOMACHINETRAY_NAME side : {FROYOMACHINETRAY_LEFT, FROYOMACHINETRAY_RIGHT}) {
        FroyoMachineTray* tray = machine->getTray(side);
        // The left tray is tried first, so it wins when both hold the flavour. If neither does,
        // the loop ends without a hint.
        if (tray && tray->getFilledType() == wanted)
            return animAFOrderedFillYoghurtToCup(FingerPoints::onPoint(machine, machine->getHandle(side)));
    }
}

void TutorialManager::runPopcorn() {
    auto* station = static_cast<ActivityPopcorn*>(currentActivity);
    if (station->isLocked()) return runLocked(CATEGORY_POPCORN);
    if (!activeOrder()) {
        if (station->getAvailableProducts().empty()) animAPNoOrderNoPopcorn();
        else if (station->getAvailableToppings().empty()) animAPNoOrderNoToppings();
        else animOpenWindow();
        return;
    }
    if (orderCategory() != CATEGORY_POPCORN) return animOrderChangeActivity();
    ProductPopcorn* cup = station->getStandProduct();
    bool filled = cup && cup->isFilled();
    ProductList missing = missingFor(cup);
    // An empty missing list is not enough: a null or unfilled cup must not be dragged to the
    // customer, so it falls through to the popcorn step.
    if (missing.empty() && filled) {
        animAPOrderedDragPopcornToCustomer();
        engine::log("Move popcorn to customer");
        return;
    }
    auto* ordered = dynamic_cast<ProductPopcorn*>(OrderManager::getInstance()->getCurrentOrder());
    const ProductPopcornPopcorn* heap = ordered ? ordered->getPopcorn() : nullptr;
    // Popcorn is handled by the machine and trash hints, so only toppings may remain for the bowl
    // search at the end.
    removeCategory(missing, CATEGORY_POPCORN_POPCORN);
    engine::log("tmpMissingProducts.size > 0");
    if (!filled) {
        engine::log("else -  popcorn isn't filled");
        if (!heap) return;
        engine::log("tmpPopcornPopcorn not null");
        if (Equipment* machine = findPiece(FAMILY_POPCORNMACHINE, heap->getProductType()))
            animAPOrderedDragPopcornToCup(grabPoint(FAMILY_POPCORNMACHINE, machine));
        return;
    }
    if (!heap) return;
    // The unfilled case has returned above, and filled is true only for a non-null cup.
    PRODUCT_TYPE poured = cup->getPopcorn()->getProductType();
    engine::log("_popcorn filled tmpPopcorn(%d), _popcorn(%d)", int(heap->getProductType()), int(poured));
    // A cup has one kind of popcorn, so a plain comparison does here what sameFlavours() does for
    // yoghurt. It precedes the topping hint for the same reason.
    if (heap->getProductType() != poured) {
        engine::log("popcorns not eq :(");
        return animAPOrderedThrowToTrash();
    }
    engine::log("Popcorns equal");
    if (Equipment* bowl = findPiece(FAMILY_POPCORNBOWL, firstType(missing)))
        animAPOrderedDragToppingToCup(grabPoint(FAMILY_POPCORNBOWL, bowl));
}

void TutorialManager::runCottonCandy() {
    Activity* station = currentActivity;
    if (station->isLocked()) return runLocked(CATEGORY_COTTONCANDY);
    if (!activeOrder()) {
        if (!station->getAvailableProducts().empty()) animOpenWindow();
        else animACCNoOrderNoProducts();
        return;
    }
    if (orderCategory() != CATEGORY_COTTONCANDY) return animOrderChangeActivity();
    // The checks run from the finished product backwards: hand it over, else clear waiting floss
    // from the machine, else bring sugar. Asking for sugar first would send more to a machine that
    // is still occupied.
    ProductList missing = missingFor(station->standProduct());
    if (missing.empty()) return animACCOrderedDragCottonCandyToCustomer();
    // Whatever colour the floss is: it has to leave the machine first.
    if (station->machineProductWaiting()) return animACCOrderedDragFlossToStick();
    if (Equipment* tray = findPiece(FAMILY_COTTONCANDYTRAY, firstType(missing)))
        animACCOrderedDragSugarToMachine(grabPoint(FAMILY_COTTONCANDYTRAY, tray));
}
