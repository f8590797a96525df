/*
 * Moves customers from a waiting queue to at most three window places, one step per frame. While
 * the truck is open, update tops up the queue and admits customers; they then walk up one after
 * another, and the first to arrive places an order. Leaving is a flag that walkAway acts on until
 * the customer is out of view, after which the rest move up a place. The open flag, window count
 * and bob phase are static and so outlive a single instance.
 */
#include "people/customers/CustomerManager.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "people/orders/OrderManager.h"
#include "framework/Singleton.h"

bool CustomerManager::_IS_OPENED = false;
short CustomerManager::_CUSTOMERS_AT_WINDOW_NOW = 0;
float CustomerManager::bobPhase = 0.f;

namespace {
const int kCustomerZ = 10;
const short kBatch = 5;
const size_t kQueueRefillBelow = 5;
const short kPlaces = 3;
// Walking steps are points per frame and are not scaled by dt.
const float kWalkStep = 1.f;
const float kLeaveStep = 4.f;
const float kGoneBeyondX = -400.f;
const float kBobSpeed = 7.f;
}  // namespace

bool CustomerManager::init() {
    if (!engine::Layer::init()) return false;
    loadCustomersFlow();
    scheduleUpdate();
    return true;
}

// Adds to the queue but resets the window count without touching windowCustomers, so the two agree
// only if the window is empty at the call.
void CustomerManager::loadCustomers(short count) {
    for (short i = 0; i < count; ++i) waitingCustomers.pushBack(Customer::createRandom());
    _CUSTOMERS_AT_WINDOW_NOW = 0;
    placeReached0 = placeReached1 = placeReached2 = false;
    leaving = false;
    batchLoaded = true;
}

void CustomerManager::loadCustomersFlow() {
    loadCustomers(kBatch);
    endlessFlow = true;
}

void CustomerManager::setOpened() { _IS_OPENED = true; }

void CustomerManager::setClosed() { _IS_OPENED = false; }

bool CustomerManager::isPlaceReached(int index) const {
    const bool reached[] = {placeReached0, placeReached1, placeReached2};
    return index >= 0 && index < kPlaces && reached[index];
}

void CustomerManager::update(float dt) {
    bobPhase += kBobSpeed * dt;
    if (bobPhase > 360) bobPhase = 0;
    if (_IS_OPENED) {
        // At most one customer is added per frame. Starting with five, the first open frame admits
        // one and leaves four; the next refills to five before admitting again.
        if (endlessFlow && waitingCustomers.size() < kQueueRefillBelow)
            waitingCustomers.pushBack(Customer::createRandom());
        if (_CUSTOMERS_AT_WINDOW_NOW < kPlaces && !waitingCustomers.empty()) admitCustomer();
    }
    const size_t atWindow = windowCustomers.size();
    // Arrival is not counted for a customer walking away past the window.
    if (!placeReached0 && atWindow >= 1 && walkToPlace(0) && !leaving) {
        ordered = false;
        placeReached0 = true;
    }
    // Each place waits for the one before it, so a follower stands still until the customer ahead
    // has arrived.
    if (!placeReached1 && atWindow >= 2 && placeReached0 && walkToPlace(1)) placeReached1 = true;
    if (!placeReached2 && atWindow >= 3 && placeReached1 && walkToPlace(2)) placeReached2 = true;
    walkAway();
    orderOrLeave();
}

void CustomerManager::admitCustomer() {
    Customer* customer = waitingCustomers.front();
    // Joins the window list before leaving the queue, so one of the lists holds the customer
    // throughout.
    windowCustomers.pushBack(customer);
    waitingCustomers.erase(0);
    customer->setPosition(0, 0);
    addChild(customer, kCustomerZ);
    // The count is still the new customer's index here, so it must be raised only afterwards.
    windowPlaces[_CUSTOMERS_AT_WINDOW_NOW].y = engine::randomFloat(7.f, 14.f);
    ++_CUSTOMERS_AT_WINDOW_NOW;
    engine::log("Customer added at window ;) _customers(%ld), _customersAtWindow(%ld)",
                long(waitingCustomers.size()), long(windowCustomers.size()));
}

bool CustomerManager::walkToPlace(size_t index) {
    Customer* customer = windowCustomers.at(index);
    const float x = customer->getPositionX() - kWalkStep;
    customer->setPosition(x, windowPlaces[index].y + std::cos(bobPhase));
    // Whole-point steps meet the place exactly; passing it counts as well.
    return x <= windowPlaces[index].x;
}

void CustomerManager::walkAway() {
    if (!leaving || windowCustomers.empty()) return;
    Customer* customer = windowCustomers.front();
    const float x = customer->getPositionX() - kLeaveStep;
    customer->setPosition(x, windowPlaces[0].y + std::cos(bobPhase));
    // Clearing the flags makes those behind walk again once the front customer is gone. It also
    // lets walkToPlace(0) add its 1 point to the 4 taken here on later frames.
    placeReached0 = placeReached1 = placeReached2 = false;
    if (x >= kGoneBeyondX) return;
    leaving = false;
    removeChild(customer, true);
    windowCustomers.erase(0);
    --_CUSTOMERS_AT_WINDOW_NOW;
}

void CustomerManager::orderOrLeave() {
    if (windowCustomers.empty() || !placeReached0) return;
    // Nothing orderable yet: ask again next frame.
    OrderManager* orders = _IS_OPENED && !ordered ? OrderManager::getInstance() : nullptr;
    if (orders && orders->makeAnOrder()) {
        ordered = true;
        engine::log("CUSTOMER ORDERED...");
    }
    // Closing sends off whoever stands at the first place; those behind move up and leave in turn.
    if (!_IS_OPENED) {
        customerGoesAway();
        ordered = false;
    }
}

Customer* CustomerManager::getFirstCustomerAtWindow() {
    return windowCustomers.empty() ? Customer::createRandom() : windowCustomers.front();
}

void CustomerManager::customerGoesAway() {
    if (!windowCustomers.empty() && placeReached0) leaving = true;
}

bool CustomerManager::allCustomersServiced() {
    // Clearing batchLoaded below makes a second call return false until another batch is loaded.
    if (!batchLoaded || !waitingCustomers.empty() || !windowCustomers.empty()) return false;
    batchLoaded = false;
    return true;
}
