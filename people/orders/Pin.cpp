/*
 * Builds the whole pin once, in init. Each picture goes through addPart, which hangs it by its
 * top-left corner at the layer's origin, so the one shared angle turns all four about the same
 * point and keeps them aligned.
 */
#include "people/orders/Pin.h"

#include "engine/base/Random.h"
#include "engine/scene/SheetSprite.h"
#include "framework/managers/VQColorManager.h"

namespace {

// Must differ from each VQCOLOR_ index passed to addPart, which skips the tint for it.
constexpr int kNoTint = -1;

}  // namespace

Pin* Pin::create() { return engine::createWithInit<Pin>(); }

bool Pin::init() {
    if (!engine::Layer::init()) return false;
    float angle = engine::randomFloat(0.f, 360.f);
    pinBase = addPart("pin_bg.png", angle, kNoTint, 1);
    pinMiddle = addPart("pin_mid.png", angle, VQCOLOR_HERO_2, 2);
    pinTop = addPart("pin_up.png", angle, VQCOLOR_HERO_1, 3);
    pinGlare = addPart("pin_blik.png", angle, kNoTint, 4);
    // One null part fails init, so after a successful init the getters never return null.
    return pinBase && pinMiddle && pinTop && pinGlare;
}

// A missing frame gives an empty sprite, so the pin keeps its four parts.
engine::Sprite* Pin::addPart(const char* frameName, float angle, int tint, int zOrder) {
    engine::Sprite* part = engine::createSheetSprite(frameName, engine::MissingFrame::Blank);
    if (!part) return nullptr;
    part->setAnchorPoint(engine::Vec2(0.f, 1.f));
    part->setPosition(0.f, 0.f);
    part->setRotation(angle);
    if (tint != kNoTint) part->setColor(VQColorManager::getColor3B(tint));
    addChild(part, zOrder);
    return part;
}
