// The hint animations of TutorialManager: every hint is a tap or a drag of
// the right hand, built with the points it has when it starts.

#include <memory>

#include "engine/actions/Composition.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Move.h"
#include "engine/base/Log.h"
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

Vec2 positionOf(const engine::Node* node) { return node ? node->getPosition() : Vec2::ZERO; }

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

// --- fixed points --------------------------------------------------------

Vec2 TutorialManager::customerPoint() const {
    return Vec2(visibleSize.width / 2.f - 150.f, visibleSize.height / 2.f + 70.f);
}

Vec2 TutorialManager::trashPoint() const { return Vec2(10.f, visibleSize.height / 2.f); }

// The product on the station's stand, in the station's space.
Vec2 TutorialManager::standPoint() const {
    if (auto* s = as<ActivityScoops>(currentActivity, ACTIVITY_SCOOPS)) return positionOf(s->getStandProduct());
    if (auto* s = as<ActivityCandy>(currentActivity, ACTIVITY_CANDY)) return positionOf(s->getStandProduct());
    if (auto* s = as<ActivityFroyo>(currentActivity, ACTIVITY_FROYO)) return positionOf(s->getStandProduct());
    if (auto* s = as<ActivityPopcorn>(currentActivity, ACTIVITY_POPCORN)) return positionOf(s->getStandProduct());
    if (auto* s = as<ActivityCottonCandy>(currentActivity, ACTIVITY_COTTONCANDY))
        return positionOf(s->getStandProduct());
    return Vec2::ZERO;
}

// --- the hints ---------------------------------------------------------------

void TutorialManager::animOpenWindow() {
    playTap(Vec2(visibleSize.width / 2.f - 130.f, visibleSize.height / 2.f + 110.f));
}

void TutorialManager::animOrderChangeActivity() {
    engine::log("CHANGE ACTIVITY");
    int current = currentActivity ? currentActivity->getActivityType() : ACTIVITY_NONE;
    int wanted = stationOfCategory(orderCategory());
    stopHand();
    if (wanted < current) {
        engine::log("<-- aN: %d orderAN: %d", current, wanted);
        playTap(Vec2(10.f, 10.f));
    } else if (wanted > current) {
        engine::log("--> aN: %d orderAN: %d", current, wanted);
        playTap(Vec2(visibleSize.width - 10.f, 10.f));
    }
}

void TutorialManager::animAICNoOrderNoProducts() {
    auto* station = as<ActivityIceCream>(currentActivity, ACTIVITY_ICECREAM);
    playTap(positionOf(station ? station->getCage(CAGE_0) : nullptr));
}

void TutorialManager::animAICOrderedDragIceCreamToCustomer(Vec2 cage) { playDrag(cage, customerPoint()); }

void TutorialManager::animASCNoOrderNoProducts() {
    auto* station = as<ActivityScoops>(currentActivity, ACTIVITY_SCOOPS);
    playTap(positionOf(station ? station->getScoopTray(SCOOPTRAY_0) : nullptr));
}

void TutorialManager::animASCOrderedDragScoopScoopToWaffle(Vec2 tray) { playDrag(tray, standPoint()); }

void TutorialManager::animASCOrderedDragScoopToCustomer() { playDrag(standPoint(), customerPoint()); }

void TutorialManager::animACDYNoOrderNoProducts() {
    auto* station = as<ActivityCandy>(currentActivity, ACTIVITY_CANDY);
    playTap(positionOf(station ? station->getCandyTray(CANDYTRAY_0) : nullptr));
}

void TutorialManager::animACDYOrderedDragBagToCustomer() { playDrag(standPoint(), customerPoint()); }

void TutorialManager::animACDYOrderedDragCandyToBag(Vec2 tray) { playDrag(tray, standPoint()); }

// The left tray is a child of the machine: its point is the machine's plus its own.
void TutorialManager::animAFNoOrderNoProducts() {
    auto* station = as<ActivityFroyo>(currentActivity, ACTIVITY_FROYO);
    FroyoMachine* machine = station ? station->getMachine() : nullptr;
    playTap(positionOf(machine) + positionOf(machine ? machine->getTray(FROYOMACHINETRAY_LEFT) : nullptr));
}

void TutorialManager::animAFNoOrderNoToppings() {
    auto* station = as<ActivityFroyo>(currentActivity, ACTIVITY_FROYO);
    playTap(positionOf(station ? station->getFroyoTopTray(0) : nullptr));
}

void TutorialManager::animAFOrderedDragFroyoToCustomer() { playDrag(standPoint(), customerPoint()); }

void TutorialManager::animAFOrderedFillYoghurtToCup(Vec2 besideHandle) { playTap(besideHandle); }

void TutorialManager::animAFOrderedThrowToTrash() { playDrag(standPoint(), trashPoint()); }

void TutorialManager::animAFOrderedDragToppingToCup(Vec2 box) { playDrag(box, standPoint()); }

void TutorialManager::animAPNoOrderNoPopcorn() {
    auto* station = as<ActivityPopcorn>(currentActivity, ACTIVITY_POPCORN);
    playTap(positionOf(station ? station->getPopcornMachine(POPCORNMACHINE_RIGHT) : nullptr));
}

void TutorialManager::animAPNoOrderNoToppings() {
    auto* station = as<ActivityPopcorn>(currentActivity, ACTIVITY_POPCORN);
    playTap(positionOf(station ? station->getPopcornBowl(0) : nullptr));
}

void TutorialManager::animAPOrderedDragPopcornToCup(Vec2 machine) { playDrag(machine, standPoint()); }

void TutorialManager::animAPOrderedDragToppingToCup(Vec2 bowl) { playDrag(bowl, standPoint()); }

void TutorialManager::animAPOrderedDragPopcornToCustomer() { playDrag(standPoint(), customerPoint()); }

void TutorialManager::animAPOrderedThrowToTrash() { playDrag(standPoint(), trashPoint()); }

void TutorialManager::animACCNoOrderNoProducts() {
    auto* station = as<ActivityCottonCandy>(currentActivity, ACTIVITY_COTTONCANDY);
    playTap(positionOf(station ? station->getCottonCandyTray(0) : nullptr));
}

void TutorialManager::animACCOrderedDragSugarToMachine(Vec2 tray) {
    auto* station = as<ActivityCottonCandy>(currentActivity, ACTIVITY_COTTONCANDY);
    playDrag(tray, positionOf(station ? station->getMachine() : nullptr));
}

void TutorialManager::animACCOrderedDragCottonCandyToCustomer() { playDrag(standPoint(), customerPoint()); }

void TutorialManager::animACCOrderedDragFlossToStick() {
    auto* station = as<ActivityCottonCandy>(currentActivity, ACTIVITY_COTTONCANDY);
    playDrag(positionOf(station ? station->getMachine() : nullptr), standPoint());
}
