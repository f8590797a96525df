// The hint animations of TutorialManager: every hint is a tap or a drag of
// the right hand, built with the points it has when it starts.

#include <memory>

#include "engine/actions/Composition.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Move.h"
#include "engine/base/Log.h"
#include "framework/managers/VQCoinManager.h"
#include "people/customers/CustomerFace.h"
#include "people/customers/CustomerManager.h"
#include "scene/Catalogue.h"
#include "scene/ExtraMoneyManager.h"
#include "scene/FingerPoints.h"
#include "scene/SceneGame.h"
#include "scene/TrashCan.h"
#include "scene/TruckWindow.h"
#include "stations/candy/ActivityCandy.h"
#include "stations/cottoncandy/ActivityCottonCandy.h"
#include "stations/froyo/ActivityFroyo.h"
#include "stations/icecream/ActivityIceCream.h"
#include "stations/popcorn/ActivityPopcorn.h"
#include "stations/scoops/ActivityScoops.h"
#include "tutorial/TutorialManager.h"

using engine::Vec2;

namespace {

// One call step of a hint: one hand picture animation on the manager's hand,
// read when the step runs, or the manager's stop(). Does nothing once the
// manager is gone.
struct HintCall {
    std::shared_ptr<TutorialManager*> owner;
    void (Hand::*animation)() = nullptr;

    void operator()() const {
        TutorialManager* manager = *owner;
        if (!manager) return;
        if (!animation) return manager->stop();
        if (Hand* hand = manager->getHand()) (hand->*animation)();
    }
};

// The order station that each order category is made at; anything else
// counts as the ice-cream station.
struct OrderStation {
    PRODUCT_CATEGORY category;
    ACTIVITY_TYPE station;
};
constexpr OrderStation kOrderStations[] = {
    {CATEGORY_ICECREAM, ACTIVITY_ICECREAM}, {CATEGORY_SCOOP, ACTIVITY_SCOOPS},
    {CATEGORY_CANDY, ACTIVITY_CANDY},       {CATEGORY_FROYO, ACTIVITY_FROYO},
    {CATEGORY_POPCORN, ACTIVITY_POPCORN},   {CATEGORY_COTTONCANDY, ACTIVITY_COTTONCANDY},
};

ACTIVITY_TYPE stationOfCategory(int category) {
    for (const OrderStation& entry : kOrderStations)
        if (entry.category == category) return entry.station;
    return ACTIVITY_ICECREAM;
}

template <class Station>
Station* as(Activity* activity, ACTIVITY_TYPE type) {
    return activity && activity->getActivityType() == type ? static_cast<Station*>(activity) : nullptr;
}

}  // namespace

// --- the two templates -----------------------------------------------------

void TutorialManager::stopHand() {
    if (hand) hand->stopAllActions();
}

void TutorialManager::stop() {
    if (hand) {
        hand->stopAllActions();
        hand->runAction(engine::Sequence::create(
            {engine::MoveTo::create(0.1f, restPoint), engine::CallFunc::create(HintCall{self, &Hand::aFinger2Open})}));
    }
    reset();
}

void TutorialManager::playTap(const Vec2& target) {
    stopHand();
    if (!hand) return;
    hand->runAction(engine::Sequence::create({
        engine::CallFunc::create(HintCall{self, &Hand::aOpen2Finger}),
        engine::MoveTo::create(0.2f, target),
        engine::DelayTime::create(0.1f),
        engine::CallFunc::create(HintCall{self, &Hand::aClick}),
        engine::DelayTime::create(0.5f),
        engine::MoveTo::create(0.2f, restPoint),
        engine::CallFunc::create(HintCall{self, &Hand::aFinger2Open}),
        engine::CallFunc::create(HintCall{self, nullptr}),
    }));
}

// No step points a finger: the closing stop() shows the open hand.
void TutorialManager::playDrag(const Vec2& from, const Vec2& to) {
    stopHand();
    if (!hand) return;
    hand->runAction(engine::Sequence::create({
        engine::CallFunc::create(HintCall{self, &Hand::aGrab2Open}),
        engine::MoveTo::create(0.1f, from),
        engine::DelayTime::create(0.1f),
        engine::CallFunc::create(HintCall{self, &Hand::aOpen2Grab}),
        engine::DelayTime::create(0.3f),
        engine::MoveTo::create(0.2f, to),
        engine::CallFunc::create(HintCall{self, &Hand::aGrab2Open}),
        engine::DelayTime::create(0.3f),
        engine::MoveTo::create(0.2f, restPoint),
        engine::CallFunc::create(HintCall{self, nullptr}),
    }));
}

// --- where the finger goes --------------------------------------------------
// Every point is one the touch code takes for the move shown (FingerPoints);
// a hint engine without the game scene around it (a bare test scene) falls
// back to the fixed points.

SceneGame* TutorialManager::game() const { return dynamic_cast<SceneGame*>(getParent()); }

Vec2 TutorialManager::customerPoint() const {
    CustomerManager* queue = CustomerManager::existingInstance();
    Customer* customer = queue ? queue->getFirstCustomerAtWindow() : nullptr;
    engine::Sprite* face = customer && customer->getFace() ? customer->getFace()->getFacePicture() : nullptr;
    if (face) return FingerPoints::onFacePoint(face);
    return Vec2(visibleSize.width / 2.f - 150.f, visibleSize.height / 2.f + 70.f);
}

// The can peeks in when a product is picked up and slides all the way in
// when the finger reaches its tag: a point on the tag in both places.
Vec2 TutorialManager::trashPoint() const {
    SceneGame* scene = game();
    if (scene && scene->getTrashCan())
        return FingerPoints::onTrashTagPoint(scene->getTrashCan(), scene->getTrashCanIconPos(),
                                             scene->getTrashCanShownPos());
    return Vec2(10.f, visibleSize.height / 2.f);
}

Vec2 TutorialManager::openWindowPoint() const {
    OpenCloseBadge* sign = TruckWindow::existingInstance() ? TruckWindow::existingInstance()->getOpenCloseBadge() : nullptr;
    // Low on the sign, so the fingertip, drawn above the hand's point, is on it too.
    if (sign && sign->getSignLayer() && sign->getRimLeft())
        return FingerPoints::onAnchoredPoint(sign->getSignLayer(), sign->getRimLeft(), Vec2(0.5f, 0.3f));
    return Vec2(visibleSize.width / 2.f - 130.f, visibleSize.height / 2.f + 110.f);
}

Vec2 TutorialManager::arrowPoint(bool left) const {
    SceneGame* scene = game();
    ButtonBase* arrow = scene ? (left ? scene->getButtonLeft() : scene->getButtonRight()) : nullptr;
    // Near the arrow's upper corner towards the middle of the screen: the
    // hand, drawn round its point, stays on screen beside the arrow.
    if (arrow && arrow->getFaceSlice())
        return FingerPoints::onAnchoredPoint(arrow->getFaceSlice(), arrow->getFaceSlice(),
                                             Vec2(left ? 0.9f : 0.1f, 0.9f));
    return Vec2(left ? 10.f : visibleSize.width - 10.f, 10.f);
}

Vec2 TutorialManager::grabPoint(CONTAINER_FAMILY family, Equipment* piece) {
    return piece ? FingerPoints::onPoint(piece, containerFamily(family).touchArea(piece)) : Vec2::ZERO;
}

// The product on the station's stand, where it is taken.
Vec2 TutorialManager::standPoint() const {
    const FingerPoints::Area area = FingerPoints::standGrabArea(currentActivity);
    return FingerPoints::onPoint(area.space, area.child);
}

// Where a held part of that kind is added to the stand product (or, for
// sugar, to the cotton-candy machine).
Vec2 TutorialManager::standDropPoint(PRODUCT_CATEGORY part) const {
    return FingerPoints::onStandPoint(currentActivity, part);
}

// An empty piece opens the catalogue on its badge, a locked one its unlock
// dialog. When the coins cannot pay the cheapest thing either leads to and
// the rescue cheque waits, the cheque is the move to show.
void TutorialManager::tapPiece(CONTAINER_FAMILY family, Equipment* piece) {
    ExtraMoneyManager* cheque = ExtraMoneyManager::existingInstance();
    if (cheque && cheque->isShown() && cheque->getChequePicture()) {
        const ContainerFamily& f = containerFamily(family);
        const int cost = piece && piece->isLocked() ? int(f.price(0)) : Catalogue::cheapestOffer(f.category);
        if (int64_t(VQCoinManager::getInstance()->getCoinsAvailable()) < cost)
            return playTap(FingerPoints::onAnchoredPoint(cheque->getChequePicture(), cheque->getChequePicture()));
    }
    playTap(piece ? FingerPoints::onPoint(piece, piece->getBadgeFlipped()) : Vec2::ZERO);
}

// --- the hints ---------------------------------------------------------------

void TutorialManager::animOpenWindow() { playTap(openWindowPoint()); }

void TutorialManager::animOrderChangeActivity() {
    engine::log("CHANGE ACTIVITY");
    int current = currentActivity ? currentActivity->getActivityType() : ACTIVITY_NONE;
    int wanted = stationOfCategory(orderCategory());
    stopHand();
    if (wanted < current) {
        engine::log("<-- aN: %d orderAN: %d", current, wanted);
        playTap(arrowPoint(true));
    } else if (wanted > current) {
        engine::log("--> aN: %d orderAN: %d", current, wanted);
        playTap(arrowPoint(false));
    }
}

void TutorialManager::animAICNoOrderNoProducts() {
    auto* station = as<ActivityIceCream>(currentActivity, ACTIVITY_ICECREAM);
    tapPiece(FAMILY_CAGE, station ? station->getCage(CAGE_0) : nullptr);
}

void TutorialManager::animAICOrderedDragIceCreamToCustomer(Vec2 cage) { playDrag(cage, customerPoint()); }

void TutorialManager::animASCNoOrderNoProducts() {
    auto* station = as<ActivityScoops>(currentActivity, ACTIVITY_SCOOPS);
    tapPiece(FAMILY_SCOOPTRAY, station ? station->getScoopTray(SCOOPTRAY_0) : nullptr);
}

void TutorialManager::animASCOrderedDragScoopScoopToWaffle(Vec2 tray) {
    playDrag(tray, standDropPoint(CATEGORY_SCOOP_SCOOP));
}

void TutorialManager::animASCOrderedDragScoopToCustomer() { playDrag(standPoint(), customerPoint()); }

void TutorialManager::animACDYNoOrderNoProducts() {
    auto* station = as<ActivityCandy>(currentActivity, ACTIVITY_CANDY);
    tapPiece(FAMILY_CANDYTRAY, station ? station->getCandyTray(CANDYTRAY_0) : nullptr);
}

void TutorialManager::animACDYOrderedDragBagToCustomer() { playDrag(standPoint(), customerPoint()); }

void TutorialManager::animACDYOrderedDragCandyToBag(Vec2 tray) { playDrag(tray, standDropPoint(CATEGORY_CANDY_CANDY)); }

// The left tray is a child of the machine; its badge is found through it.
void TutorialManager::animAFNoOrderNoProducts() {
    auto* station = as<ActivityFroyo>(currentActivity, ACTIVITY_FROYO);
    FroyoMachine* machine = station ? station->getMachine() : nullptr;
    tapPiece(FAMILY_FROYOMACHINETRAY, machine ? machine->getTray(FROYOMACHINETRAY_LEFT) : nullptr);
}

void TutorialManager::animAFNoOrderNoToppings() {
    auto* station = as<ActivityFroyo>(currentActivity, ACTIVITY_FROYO);
    tapPiece(FAMILY_FROYOTOPTRAY, station ? station->getFroyoTopTray(0) : nullptr);
}

void TutorialManager::animAFOrderedDragFroyoToCustomer() { playDrag(standPoint(), customerPoint()); }

void TutorialManager::animAFOrderedFillYoghurtToCup(Vec2 handle) { playTap(handle); }

void TutorialManager::animAFOrderedThrowToTrash() { playDrag(standPoint(), trashPoint()); }

void TutorialManager::animAFOrderedDragToppingToCup(Vec2 box) { playDrag(box, standDropPoint(CATEGORY_FROYO_TOPPING)); }

void TutorialManager::animAPNoOrderNoPopcorn() {
    auto* station = as<ActivityPopcorn>(currentActivity, ACTIVITY_POPCORN);
    tapPiece(FAMILY_POPCORNMACHINE, station ? station->getPopcornMachine(POPCORNMACHINE_RIGHT) : nullptr);
}

void TutorialManager::animAPNoOrderNoToppings() {
    auto* station = as<ActivityPopcorn>(currentActivity, ACTIVITY_POPCORN);
    tapPiece(FAMILY_POPCORNBOWL, station ? station->getPopcornBowl(0) : nullptr);
}

void TutorialManager::animAPOrderedDragPopcornToCup(Vec2 machine) {
    playDrag(machine, standDropPoint(CATEGORY_POPCORN_POPCORN));
}

void TutorialManager::animAPOrderedDragToppingToCup(Vec2 bowl) {
    playDrag(bowl, standDropPoint(CATEGORY_POPCORN_TOPPING));
}

void TutorialManager::animAPOrderedDragPopcornToCustomer() { playDrag(standPoint(), customerPoint()); }

void TutorialManager::animAPOrderedThrowToTrash() { playDrag(standPoint(), trashPoint()); }

void TutorialManager::animACCNoOrderNoProducts() {
    auto* station = as<ActivityCottonCandy>(currentActivity, ACTIVITY_COTTONCANDY);
    tapPiece(FAMILY_COTTONCANDYTRAY, station ? station->getCottonCandyTray(0) : nullptr);
}

void TutorialManager::animACCOrderedDragSugarToMachine(Vec2 tray) {
    playDrag(tray, standDropPoint(CATEGORY_COTTONCANDY_SUGAR));
}

void TutorialManager::animACCOrderedDragCottonCandyToCustomer() { playDrag(standPoint(), customerPoint()); }

void TutorialManager::animACCOrderedDragFlossToStick() {
    auto* station = as<ActivityCottonCandy>(currentActivity, ACTIVITY_COTTONCANDY);
    playDrag(FingerPoints::onFlossPoint(station ? station->getMachine() : nullptr),
             standDropPoint(CATEGORY_COTTONCANDY_CANDY));
}
