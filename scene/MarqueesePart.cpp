/*
 * Builds one awning stripe from six tinted pictures stacked by z order. The init function adds
 * each piece through ScenePictures and passes it to place, which anchors, positions and colours
 * it. Later pieces take their size and height from the stripe, so that one is made and checked
 * first.
 */
#include "scene/MarqueesePart.h"

#include "framework/managers/VQColorManager.h"
#include "scene/ScenePictures.h"

namespace {

constexpr float kStripeWidth = 30.f;
constexpr float kStripeHeight = 51.f;
constexpr float kSmallHemScale = 0.8f;
constexpr float kEmblemScale = 0.7f;

// Tints of a first part and of the other kind, per piece.
struct PartTints {
    int stripe, stripeInner, hemLine, hemBack, hemBackSmall, emblem;
};
// Indexed by the first flag, 0 or 1. The rows swap the two hero colours for each piece except
// hemLine, which keeps the same one.
const PartTints kTints[2] = {
    {VQCOLOR_HERO_0, VQCOLOR_HERO_2, VQCOLOR_HERO_0, VQCOLOR_HERO_2, VQCOLOR_HERO_0, VQCOLOR_HERO_2},  // other
    {VQCOLOR_HERO_2, VQCOLOR_HERO_0, VQCOLOR_HERO_0, VQCOLOR_HERO_0, VQCOLOR_HERO_2, VQCOLOR_HERO_0},  // first
};

// With the top middle as anchor, y is the piece's upper edge. A null piece passes through, so
// callers can test after placing.
engine::Sprite* place(engine::Sprite* piece, float y, int tint) {
    if (!piece) return nullptr;
    piece->setAnchorPoint(engine::Vec2(0.5f, 1.f));
    piece->setPosition(0.f, y);
    piece->setColor(VQColorManager::getColor3B(tint));
    return piece;
}

}  // namespace

MarqueesePart* MarqueesePart::createWithMarqueesePartIsFirst(bool first) {
    return engine::createWith<MarqueesePart>(&MarqueesePart::initWithMarqueesePartIsFirst, first);
}

bool MarqueesePart::initWithMarqueesePartIsFirst(bool first) {
    if (!engine::Layer::init()) return false;
    const PartTints& tint = kTints[first ? 1 : 0];
    stripe = place(ScenePictures::addRepeat(this, "square.png", kStripeWidth, kStripeHeight, 1), 0.f, tint.stripe);
    if (!stripe) return false;
    const float w = stripe->getContentSize().width, h = stripe->getContentSize().height, y = stripe->getPositionY();
    stripeInner = place(ScenePictures::addRepeat(this, "square.png", w - 4.f, h, 2), 0.f, tint.stripeInner);
    // With y 0 and h 51 its top is at -50, so the 2-point line straddles the stripe's lower edge
    // at -51.
    hemLine = place(ScenePictures::addRepeat(this, "square.png", w + 1.f, 2.f, 5), y - h + 1.f, tint.hemLine);
    hemBack = place(ScenePictures::addSprite(this, "markis_down_bg.png", 3), y + 2.f, tint.hemBack);
    if (!stripeInner || !hemLine || !hemBack) return false;
    hemBackSmall = place(ScenePictures::addSprite(this, "markis_down_bg.png", 4), hemBack->getPositionY() - 11.f,
                         tint.hemBackSmall);
    emblem = place(ScenePictures::addSprite(this, ScenePictures::heroName("decor_", ".png"), 6), y - h - 3.f,
                   tint.emblem);
    if (!hemBackSmall || !emblem) return false;
    // Scaling works about the top-middle anchor, so the upper edges stay where place put them.
    hemBackSmall->setScale(kSmallHemScale);
    emblem->setScale(kEmblemScale);
    return true;
}

// Needs a part whose init succeeded, as stripe is read unchecked.
float MarqueesePart::getWidth() const { return stripe->getContentSize().width; }

float MarqueesePart::getHeight() const { return stripe->getContentSize().height; }
