/*
 * Plays the scene through touches, the carousel and the managers. centreOf gives world points that
 * serve as touch points, and the helpers that slide, settle or open run the clock themselves, so a
 * caller can look at the result at once.
 */
#include "tests/scene/PlayFixture.h"

#include "framework/ads/AdsManager.h"
#include "framework/managers/VQCoinManager.h"
#include "people/orders/OrderManager.h"
#include "scene/OpenCloseBadge.h"
#include "scene/Table.h"
#include "scene/TruckWindow.h"

using engine::Vec2;

Vec2 PlayTest::centreOf(const engine::Node* n) {
    // The box lies in the parent's space, so the parent converts its middle. A node without a
    // parent needs no conversion.
    const engine::Rect box = n->getBoundingBox();
    const Vec2 mid(box.origin.x + box.size.width / 2.f, box.origin.y + box.size.height / 2.f);
    return n->getParent() ? n->getParent()->convertToWorldSpace(mid) : mid;
}

ActivityContainer* PlayTest::carousel() const {
    return game && game->getTable() ? game->getTable()->getActivityContainer() : nullptr;
}

bool PlayTest::goTo(ACTIVITY_TYPE type) {
    ActivityContainer* strip = carousel();
    if (!strip) return false;
    for (int i = 0; i < 12 && strip->GetCurrentActivityType() != type; ++i) {
        // Stations are compared by their enum values, so these must rise from left to right along
        // the strip. Twelve moves are the limit for a station that can't be reached.
        if (strip->GetCurrentActivityType() < type) strip->MoveRight();
        else strip->MoveLeft();
        advance(1.f);
    }
    return strip->GetCurrentActivityType() == type;
}

void PlayTest::settle() {
    advance(0.6f);
    for (int i = 0; i < 50 && AdsManager::getInstance()->isShowing(); ++i) advance(0.1f);
}

void PlayTest::coins(unsigned amount) { VQCoinManager::getInstance()->addCoins(amount); }

bool PlayTest::openUntilOrdered(float seconds) {
    OpenCloseBadge* sign = TruckWindow::getInstance()->getOpenCloseBadge();
    if (!sign->isOpened()) harness->tap(centreOf(sign->getRimLeft()));
    for (float t = 0.f; t < seconds && !OrderManager::getInstance()->isOrderPlaced(); t += 0.5f) advance(0.5f);
    advance(1.f);
    return OrderManager::getInstance()->isOrderPlaced();
}

void PlayTest::dragTo(const Vec2& from, const Vec2& at) {
    harness->press(from);
    harness->moveTo((from + at) * 0.5f);
    harness->moveTo(at);
    harness->release(at);
}
