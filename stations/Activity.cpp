/*
 * Gives a station its size, its badges and its saved lock, and answers the stand and machine calls
 * as a station with neither would. init() leaves the badges hidden; restoreLock(), at the end of a
 * derived init(), swaps equipment for badges when the station is locked, and saveUnlocked() swaps
 * them back. Both reach the derived class's pictures through the virtual showEquipment().
 */
#include "stations/Activity.h"

#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/store/Settings.h"
#include "stations/StationDrawing.h"

Activity::Activity() = default;
Activity::~Activity() = default;

bool Activity::init() {
    if (!engine::Layer::init()) return false;
    setContentSize(engine::Size(engine::Director::getInstance().getVisibleSize().width, kHeight));
    engine::log("ACTIVITY CONSTRUCTOR");
    // One angle for both badges, so the upside-down copy turns together with the upright one.
    float rotation = engine::randomFloat(0.f, 360.f);
    engine::Vec2 centre(getContentSize().width * 0.5f, getContentSize().height * 0.5f);

    badge = addStationPicture(this, "badge.png", 500);
    badgeFlipped = addStationPicture(this, "badge.png", 500);
    lockBadge = addStationPicture(this, "badge_lock.png", 501);
    if (!badge || !badgeFlipped || !lockBadge) return false;
    for (engine::Sprite* sprite : {badge, badgeFlipped, lockBadge}) sprite->setPosition(centre);
    badgeFlipped->setFlippedY(true);
    badge->setRotation(rotation);
    badgeFlipped->setRotation(rotation);
    showStationBadges(false);
    return true;
}

ProductList Activity::getAvailableProducts() {
    engine::log("Activity::getAvailableProducts()");
    return ProductList();
}

void Activity::unlockActivity() {}

Product* Activity::getProduct() { return nullptr; }
void Activity::giveProductBack() {}
void Activity::useProduct() {}

// A grab hides the stand product, so the visibility test makes a second grab miss until a product
// shows again.
bool Activity::standHit(const engine::Vec2& finger) const {
    const StandArea area = standGrabArea();
    const Product* product = standProduct();
    return fingerOn(area.space, area.child, finger) && product && product->isVisible();
}

std::optional<engine::Rect> Activity::standTarget(PRODUCT_CATEGORY) const { return std::nullopt; }

bool Activity::takeOntoStand(Product*) { return false; }

bool Activity::machineProductHit(const engine::Vec2&) const { return false; }

Product* Activity::getMachineProduct() { return nullptr; }

void Activity::giveMachineProductBack() {}

void Activity::useMachineProduct() {}

Equipment* Activity::pullHandleAt(const engine::Vec2&) { return nullptr; }

// The box is in the parent's coordinates, so the scene point is brought into `space` first. A null
// on either side, as in the default StandArea, counts as a miss.
bool Activity::fingerOn(const engine::Node* space, const engine::Node* child, const engine::Vec2& finger) {
    return space && child && child->getBoundingBox().containsPoint(space->convertToNodeSpace(finger));
}

// A 40 x 20 node at (100, 50) gives a rectangle from (80, 40). The position is taken as the centre
// whatever the node's anchor.
engine::Rect Activity::centredRect(const engine::Node* n) {
    const engine::Size s = n->getContentSize();
    return rectFrom(n, s.width / 2.f, s.height / 2.f, s.width, s.height);
}

engine::Rect Activity::rectFrom(const engine::Node* n, float left, float below, float width, float height) {
    const engine::Vec2 p = n->getPosition();
    return engine::Rect(p.x - left, p.y - below, width, height);
}

void Activity::badgeTap() { bounceBadges(badgeFlipped, {badge, lockBadge}, badgeTapEnabled); }

void Activity::showStationBadges(bool shown) {
    for (engine::Sprite* sprite : {badge, badgeFlipped, lockBadge})
        if (sprite) sprite->setVisible(shown);
}

void Activity::restoreLock(const char* lockKey) {
    // A key never written reads as locked. An open station returns at once, since init() already
    // hid the badges; a locked one needs its pictures built by now, or there is nothing to hide.
    locked = engine::Settings::getInstance().getBoolForKey(lockKey, true);
    if (!locked) return;
    showEquipment(false);
    showStationBadges(true);
}

void Activity::saveUnlocked(const char* lockKey) {
    engine::Settings& store = engine::Settings::getInstance();
    store.setBoolForKey(lockKey, false);
    // Read back rather than assumed, so `locked` matches what the store now holds.
    locked = store.getBoolForKey(lockKey, true);
    showEquipment(true);
    showStationBadges(false);
}

void Activity::showEquipment(bool) {}

engine::Vec2 Activity::gridSpot(int k, float left, const engine::Size& piece, float rowGap) {
    float column = float(k / 3), line = float(k % 3);
    return {left + column * (piece.width + 2.f), kHeight / 2.f + piece.height - line * (piece.height + rowGap)};
}
