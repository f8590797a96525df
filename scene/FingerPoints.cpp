#include "scene/FingerPoints.h"

#include <algorithm>

#include "products/candy/ProductCandy.h"
#include "products/cottoncandy/ProductCottonCandy.h"
#include "products/froyo/ProductFroyo.h"
#include "products/popcorn/ProductPopcorn.h"
#include "products/scoops/ProductScoop.h"
#include "scene/TrashCan.h"
#include "stations/candy/ActivityCandy.h"
#include "stations/cottoncandy/ActivityCottonCandy.h"
#include "stations/froyo/ActivityFroyo.h"
#include "stations/popcorn/ActivityPopcorn.h"
#include "stations/scoops/ActivityScoops.h"

using engine::Node;
using engine::Rect;
using engine::Vec2;

namespace {

Vec2 middle(const Rect& r) { return Vec2(r.getMidX(), r.getMidY()); }

// A node's rectangle from its position and content size.
Rect rectOf(const Node* n, float left, float below, float width, float height) {
    const Vec2 p = n->getPosition();
    return Rect(p.x - left, p.y - below, width, height);
}

Rect centred(const Node* n) {
    const engine::Size s = n->getContentSize();
    return rectOf(n, s.width / 2.f, s.height / 2.f, s.width, s.height);
}

template <class Station>
Station* as(Activity* station, ACTIVITY_TYPE type) {
    return station && station->getActivityType() == type ? static_cast<Station*>(station) : nullptr;
}

// Overlap, or nothing.
std::optional<Rect> overlap(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.getMinX(), b.getMinX()), x1 = std::min(a.getMaxX(), b.getMaxX());
    const float y0 = std::max(a.getMinY(), b.getMinY()), y1 = std::min(a.getMaxY(), b.getMaxY());
    if (x1 < x0 || y1 < y0) return std::nullopt;
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

}  // namespace

bool FingerPoints::on(const Node* space, const Node* child, const Vec2& finger) {
    return space && child && child->getBoundingBox().containsPoint(space->convertToNodeSpace(finger));
}

Vec2 FingerPoints::onPoint(const Node* space, const Node* child) {
    return space && child ? onPoint(space, child->getBoundingBox()) : Vec2::ZERO;
}

Vec2 FingerPoints::onPoint(const Node* space, const Rect& box) {
    return space ? space->convertToWorldSpace(middle(box)) : middle(box);
}

bool FingerPoints::onAnchored(const Node* sprite, const Node* box, const Vec2& finger) {
    return sprite && box && box->getBoundingBox().containsPoint(sprite->convertToNodeSpaceAR(finger));
}

Vec2 FingerPoints::onAnchoredPoint(const Node* sprite, const Node* box, const Vec2& at) {
    if (!sprite || !box) return Vec2::ZERO;
    const Rect r = box->getBoundingBox();
    return sprite->convertToWorldSpaceAR(Vec2(r.origin.x + r.size.width * at.x, r.origin.y + r.size.height * at.y));
}

FingerPoints::Area FingerPoints::standGrabArea(Activity* station) {
    if (auto* scoops = as<ActivityScoops>(station, ACTIVITY_SCOOPS)) return {station, scoops->getHolder()};
    if (auto* candy = as<ActivityCandy>(station, ACTIVITY_CANDY)) {
        ProductCandy* bag = candy->getStandProduct();
        if (bag && bag->getBag()) return {bag->getBag(), bag->getBag()->getBagSprite()};
    }
    if (auto* froyo = as<ActivityFroyo>(station, ACTIVITY_FROYO)) {
        if (ProductFroyo* cup = froyo->getStandProduct()) return {cup, cup->getCupSprite()};
    }
    if (auto* popcorn = as<ActivityPopcorn>(station, ACTIVITY_POPCORN)) {
        if (ProductPopcorn* cup = popcorn->getStandProduct()) return {cup, cup->getCupSprite()};
    }
    if (auto* cotton = as<ActivityCottonCandy>(station, ACTIVITY_COTTONCANDY)) return {station, cotton->getHolder()};
    return {};
}

bool FingerPoints::onFloss(const CottonCandyMachine* machine, const Vec2& finger) {
    const ProductCottonCandyCandy* floss = machine ? machine->getFar() : nullptr;
    const Node* spinner = machine ? machine->getSpinner() : nullptr;
    if (!floss || !spinner) return false;
    if (on(floss, floss->getPicture(), finger)) return true;
    const Vec2 p = spinner->convertToNodeSpace(finger), f = floss->getPosition();
    return p.x * p.x + p.y * p.y <= f.x * f.x + f.y * f.y;
}

Vec2 FingerPoints::onFlossPoint(const CottonCandyMachine* machine) {
    const Node* spinner = machine ? machine->getSpinner() : nullptr;
    return spinner ? spinner->convertToWorldSpace(Vec2::ZERO) : Vec2::ZERO;
}

std::optional<Rect> FingerPoints::standTarget(Activity* station, PRODUCT_CATEGORY held) {
    switch (held) {
        case CATEGORY_SCOOP_SCOOP: {
            auto* scoops = as<ActivityScoops>(station, ACTIVITY_SCOOPS);
            ProductScoop* cone = scoops ? scoops->getStandProduct() : nullptr;
            if (!cone) return std::nullopt;
            const engine::Size s = cone->getContentSize();
            return rectOf(cone, s.width / 2.f, cone->getWaffleHeight(), s.width, s.height);
        }
        case CATEGORY_CANDY_CANDY: {
            auto* candy = as<ActivityCandy>(station, ACTIVITY_CANDY);
            ProductCandy* bag = candy ? candy->getStandProduct() : nullptr;
            if (!bag) return std::nullopt;
            return centred(bag);
        }
        case CATEGORY_FROYO_TOPPING: {
            auto* froyo = as<ActivityFroyo>(station, ACTIVITY_FROYO);
            ProductFroyo* cup = froyo ? froyo->getStandProduct() : nullptr;
            if (!cup || froyo->isCupAtMachine()) return std::nullopt;
            return centred(cup);
        }
        case CATEGORY_POPCORN_POPCORN:
        case CATEGORY_POPCORN_TOPPING: {
            auto* popcorn = as<ActivityPopcorn>(station, ACTIVITY_POPCORN);
            ProductPopcorn* cup = popcorn ? popcorn->getStandProduct() : nullptr;
            // A heap goes into an empty cup, a sauce onto a filled one.
            if (!cup || cup->isFilled() == (held == CATEGORY_POPCORN_POPCORN)) return std::nullopt;
            return centred(cup);
        }
        case CATEGORY_COTTONCANDY_SUGAR: {
            auto* cotton = as<ActivityCottonCandy>(station, ACTIVITY_COTTONCANDY);
            CottonCandyMachine* machine = cotton ? cotton->getMachine() : nullptr;
            if (!machine || machine->isFarOnMachine()) return std::nullopt;
            const engine::Size s = machine->getContentSize();
            // The centre quarter of the machine.
            return rectOf(machine, s.width / 8.f, s.height / 8.f, s.width / 4.f, s.height / 4.f);
        }
        case CATEGORY_COTTONCANDY_CANDY: {
            auto* cotton = as<ActivityCottonCandy>(station, ACTIVITY_COTTONCANDY);
            ProductCottonCandy* stick = cotton ? cotton->getStandProduct() : nullptr;
            if (!stick) return std::nullopt;
            return centred(stick);
        }
        default: return std::nullopt;
    }
}

// Scoop balls and floss are tested with their own size, every other part
// with a 20-point square.
Rect FingerPoints::heldRect(const Product* held) {
    const PRODUCT_CATEGORY c = held->getProductCategory();
    if (c == CATEGORY_SCOOP_SCOOP || c == CATEGORY_COTTONCANDY_CANDY) return centred(held);
    return Rect(held->getPositionX() - 10.f, held->getPositionY() - 10.f, 20.f, 20.f);
}

// A stand near the counter's lower edge would put the finger under the
// screen: it is raised as far as the held product's own point still lies on
// the target, or to a few points above the edge.
Vec2 FingerPoints::onStandPoint(Activity* station, PRODUCT_CATEGORY held) {
    constexpr float kLowestFinger = 12.f;
    const std::optional<Rect> target = standTarget(station, held);
    if (!target) return Vec2::ZERO;
    Vec2 finger = middle(*target) - Vec2(0.f, kFingerOffset);
    if (finger.y < kLowestFinger) finger.y = std::max(finger.y, std::min(kLowestFinger, target->getMaxY() - kFingerOffset));
    return finger;
}

// The face picture stands unscaled at its customer's origin, so its own
// rectangle, measured from its anchor, is where it shows.
bool FingerPoints::onFace(const engine::Sprite* face, const Vec2& finger) {
    if (!face) return false;
    const Vec2 p = face->convertToNodeSpaceAR(finger);
    return face->getBoundingBox().containsPoint(Vec2(p.x, p.y + kFingerOffset));
}

Vec2 FingerPoints::onFacePoint(const engine::Sprite* face) {
    if (!face) return Vec2::ZERO;
    return face->convertToWorldSpaceAR(middle(face->getBoundingBox()) - Vec2(0.f, kFingerOffset));
}

bool FingerPoints::onTrashTag(const TrashCan* can, const Vec2& finger) {
    return can && on(can, can->getTagPicture(), finger);
}

Vec2 FingerPoints::onTrashTagPoint(const TrashCan* can, const Vec2& from, const Vec2& to) {
    if (!can || !can->getTagPicture() || !can->getParent()) return Vec2::ZERO;
    const Rect tag = can->getTagPicture()->getBoundingBox();
    const Rect atFrom(from + tag.origin, tag.size), atTo(to + tag.origin, tag.size);
    const std::optional<Rect> both = overlap(atFrom, atTo);
    return can->getParent()->convertToWorldSpace(middle(both ? *both : atTo));
}
