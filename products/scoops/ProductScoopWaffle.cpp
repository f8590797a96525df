/*
 * Shows one of two waffle pictures, drawn at random on creation and replaceable later through
 * setWaffleType.
 */
#include "products/scoops/ProductScoopWaffle.h"

#include <string>

#include "engine/base/Random.h"
#include "products/ProductDrawing.h"

namespace {

std::string waffleFrame(WAFFLE_TYPE type) { return type == WAFFLE_TYPE_1 ? "sc_waffle_1.png" : "sc_waffle_0.png"; }

}  // namespace

ProductScoopWaffle* ProductScoopWaffle::create() { return engine::createWith<ProductScoopWaffle>(&ProductScoopWaffle::init); }

bool ProductScoopWaffle::init() {
    if (!Product::init()) return false;
    productCategory = CATEGORY_SCOOP_WAFFLE;
    waffleType = WAFFLE_TYPE(engine::randomInt(0, 1));
    waffleSprite = addPicture(this, waffleFrame(waffleType), 1);
    if (!waffleSprite) return false;
    // Anchored at the middle of its top edge, so the waffle hangs below the origin and the balls
    // stack up from there.
    waffleSprite->setAnchorPoint(engine::Vec2(0.5f, 1.f));
    waffleSprite->setPosition(0.f, 0.f);
    setAnchorPoint(engine::Vec2(0.f, 0.f));
    setContentSize(waffleSprite->getContentSize());
    return true;
}

// The copy draws its own random picture; ProductScoop::getMyCopy sets the type afterwards to keep
// it.
Product* ProductScoopWaffle::createCopy() { return ProductScoopWaffle::create(); }

void ProductScoopWaffle::setWaffleType(WAFFLE_TYPE type) {
    // Stored as given, even when waffleFrame falls back to the first picture.
    waffleType = type;
    waffleSprite->setSpriteFrame(waffleFrame(type));
}
