/*
 * Keeps a piece's stock, its badges and its heap of portions in step. setLocked() and setFilled()
 * each store one flag and redraw what depends on it, so they can run in either order. fillStock()
 * and takeStock() change type and amount and call setFilled() themselves. A grab hides a portion
 * and makes a product without touching the stock; use() then removes both, or giveBack() shows the
 * portion again.
 */
#include "stations/Equipment.h"

#include "engine/base/Random.h"
#include "stations/StationDrawing.h"

namespace {
constexpr int kLockedOpacity = 55;
constexpr int kBadgeZ = 10;
constexpr int kMarkZ = 11;
constexpr int kPortionZ = 20;
}  // namespace

bool Equipment::addBadges(engine::Sprite* bodySprite, const engine::Vec2& at) {
    body = bodySprite;
    float rotation = engine::randomFloat(0.f, 360.f);
    badge = addStationPicture(this, "badge.png", kBadgeZ);
    badgeFlipped = addStationPicture(this, "badge.png", kBadgeZ);
    lockBadge = addStationPicture(this, "badge_lock.png", kMarkZ);
    plusBadge = addStationPicture(this, "badge_plus.png", kMarkZ);
    if (!body || !badge || !badgeFlipped || !lockBadge || !plusBadge) return false;
    for (engine::Sprite* sprite : {badge, badgeFlipped, lockBadge, plusBadge}) sprite->setPosition(at);
    badge->setRotation(rotation);
    badgeFlipped->setRotation(rotation);
    badgeFlipped->setFlippedY(true);
    lockBadge->setVisible(false);
    plusBadge->setVisible(false);
    return true;
}

bool Equipment::finishPiece(engine::Sprite* bodySprite, const engine::Vec2& badgeAt) {
    if (!addBadges(bodySprite, badgeAt)) return false;
    // Comes after addBadges(), which leaves the lock hidden; this call shows it. It is virtual, so
    // a piece's own override already runs here, inside its initialiser.
    setLocked(true);
    setContentSize(bodySprite->getContentSize());
    return true;
}

void Equipment::setLocked(bool isLocked) {
    locked = isLocked;
    if (body) body->setOpacity(locked ? kLockedOpacity : 255);
    if (lockBadge) lockBadge->setVisible(locked);
    if (plusBadge) plusBadge->setVisible(!locked && !filled);
}

void Equipment::setFilled(bool isFilled) {
    filled = isFilled;
    if (badge) badge->setVisible(!filled);
    if (badgeFlipped) badgeFlipped->setVisible(!filled);
    if (plusBadge) plusBadge->setVisible(!filled && !locked);
}

void Equipment::badgeTap() { bounceBadges(badgeFlipped, {badge, lockBadge, plusBadge}, badgeTapEnabled); }

void Equipment::fillStock(PRODUCT_TYPE type, int16_t n) {
    // Type and amount are cleared together, so an empty piece has one form: a real type with n = 0
    // ends as PRODUCT_NONE and 0.
    bool stocked = type != PRODUCT_NONE && n >= 1;
    filledType = stocked ? type : PRODUCT_NONE;
    filledAmount = stocked ? n : int16_t(0);
    setFilled(stocked);
}

bool Equipment::takeStock() {
    if (!hasStock()) return false;
    --filledAmount;
    // From 2 portions the type stays and 1 is left; from 1 the type goes and the badge pair
    // returns.
    if (filledAmount == 0) {
        filledType = PRODUCT_NONE;
        setFilled(false);
    }
    return true;
}

void Equipment::fillHeap(PRODUCT_TYPE type, int16_t n, const std::function<engine::Node*()>& makePortion) {
    if (portionLayer) {
        portionLayer->removeAllChildren();
        // A null portion adds no node but still counts in the stock, so the heap can hold fewer
        // nodes than filledAmount.
        for (int i = 0; i < n; ++i)
            if (engine::Node* portion = makePortion()) portionLayer->addChild(portion, kPortionZ);
    }
    fillStock(type, n);
}

engine::Node* Equipment::topPortion() const {
    if (!portionLayer || portionLayer->getChildren().empty()) return nullptr;
    return portionLayer->getChildren().back();
}

void Equipment::showTopPortion(bool shown) {
    if (engine::Node* top = topPortion()) top->setVisible(shown);
}

void Equipment::useTopPortion() {
    if (!takeStock()) return;
    // A portion hidden by a grab is still the last child, so it is the one removed here.
    if (engine::Node* top = topPortion()) top->removeFromParent();
}

void Equipment::fill(PRODUCT_TYPE type, int16_t n) { fillStock(type, n); }

Product* Equipment::grab() {
    if (!hasStock()) return nullptr;
    Product* product = makeProduct(filledType);
    // A product that cannot be made leaves the portion where it is.
    if (product) showGrabbed(false);
    return product;
}

void Equipment::giveBack() { showGrabbed(true); }

void Equipment::use() { useTopPortion(); }

// With no product made, grab() returns null and hides nothing.
Product* Equipment::makeProduct(PRODUCT_TYPE) const { return nullptr; }

void Equipment::showGrabbed(bool shown) { showTopPortion(shown); }
