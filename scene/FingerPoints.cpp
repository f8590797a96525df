#include "scene/FingerPoints.h"

#include <algorithm>

#include "scene/TrashCan.h"
#include "stations/cottoncandy/ActivityCottonCandy.h"

using engine::Node;
using engine::Rect;
using engine::Vec2;

namespace {

Vec2 middle(const Rect& r) { return Vec2(r.getMidX(), r.getMidY()); }

// Overlap, or nothing.
std::optional<Rect> overlap(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.getMinX(), b.getMinX()), x1 = std::min(a.getMaxX(), b.getMaxX());
    const float y0 = std::max(a.getMinY(), b.getMinY()), y1 = std::min(a.getMaxY(), b.getMaxY());
    if (x1 < x0 || y1 < y0) return std::nullopt;
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

}  // namespace

bool FingerPoints::on(const Node* space, const Node* child, const Vec2& finger) {
    return Activity::fingerOn(space, child, finger);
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

FingerPoints::Area FingerPoints::standGrabArea(Activity* station) { return station ? station->standGrabArea() : Area{}; }

bool FingerPoints::onFloss(const CottonCandyMachine* machine, const Vec2& finger) {
    return machine && machine->flossUnder(finger);
}

Vec2 FingerPoints::onFlossPoint(const CottonCandyMachine* machine) {
    const Node* spinner = machine ? machine->getSpinner() : nullptr;
    return spinner ? spinner->convertToWorldSpace(Vec2::ZERO) : Vec2::ZERO;
}

std::optional<Rect> FingerPoints::standTarget(Activity* station, PRODUCT_CATEGORY held) {
    return station ? station->standTarget(held) : std::nullopt;
}

// Scoop balls and floss are tested with their own size, every other part
// with a 20-point square.
Rect FingerPoints::heldRect(const Product* held) {
    const PRODUCT_CATEGORY c = held->getProductCategory();
    if (c == CATEGORY_SCOOP_SCOOP || c == CATEGORY_COTTONCANDY_CANDY) return Activity::centredRect(held);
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
