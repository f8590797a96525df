/*
 * Draws a bowl's sauce and keeps the picture in step with the stock held by the Equipment base. A
 * fill tints the sauce, scatters new bubbles and then records the stock. While a portion is
 * dragged the bowl only shows one portion less; the stock itself drops in use, which redraws the
 * level from the new amount. Sauce, shine and bubbles are hidden together once nothing is left to
 * show.
 */
#include "stations/popcorn/PopcornBowl.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "framework/managers/VQColorManager.h"
#include "stations/StationDrawing.h"

const int32_t PopcornBowl::_unlockPrices[6] = {0, 500, 1000, 1500, 2000, 2500};

namespace {

constexpr float kBadgeAbove = 5.f;
constexpr int kBubbleZ = 7;

// Maps toppings 1 to 11 onto the colours that follow VQCOLOR_POPCORN_TOPPING_0, so a type 3 above
// POPCORN_TOPPING_0 gives that colour plus 3; other types fall back to the base colour.
VQColor sauceColor(PRODUCT_TYPE type) {
    return type >= POPCORN_TOPPING_1 && type <= POPCORN_TOPPING_11
               ? VQCOLOR_POPCORN_TOPPING_0 + (type - POPCORN_TOPPING_0)
               : VQCOLOR_POPCORN_TOPPING_0;
}

// The sauce level of a shown stock: 1.0 for ten portions, 0.91 for one.
float fillScale(int shown) { return float(shown) * 0.01f + 0.9f; }

}  // namespace

PopcornBowl* PopcornBowl::createWithPopcornBowlName(POPCORNBOWL_NAME name) {
    return engine::createWith<PopcornBowl>(&PopcornBowl::initWithPopcornBowlName, name);
}

bool PopcornBowl::initWithPopcornBowlName(POPCORNBOWL_NAME name) {
    if (!Layer::init()) return false;
    popcornBowlName = name;
    bowlSprite = addStationPicture(this, "pc_bowl.png", 1);
    fillSprite = addStationPicture(this, "pc_bowl_fill.png", 5);
    shineSprite = addStationPicture(this, "pc_bowl_blik.png", 6);
    if (!bowlSprite || !fillSprite || !shineSprite) return false;
    float h = fillSprite->getContentSize().height;
    // Anchored at its bottom edge, the sauce shrinks downwards when scaled, so its surface sinks
    // while its base stays put.
    fillSprite->setAnchorPoint(engine::Vec2(0.5f, 0.f));
    fillSprite->setPosition(0.f, -h / 2.f);
    fillSprite->setVisible(false);
    shineSprite->setPosition(0.f, -h / 2.f + h / 2.f);
    shineSprite->setVisible(false);
    return finishPiece(bowlSprite, bowlSprite->getPosition() + engine::Vec2(0.f, kBadgeAbove));
}

void PopcornBowl::fill(PRODUCT_TYPE type, int16_t n) {
    // The old bubbles leave both the scene and the list; otherwise every refill would add to them.
    for (engine::Sprite* bubble : bubbles) removeChild(bubble);
    bubbles.clear();
    fillSprite->setScale(1.f);
    fillSprite->setColor(VQColorManager::getColor3B(sauceColor(type)));
    shineSprite->setScale(1.f);
    int count = engine::randomInt(1, 5);
    for (int i = 0; i < count; ++i) {
        engine::Sprite* bubble = addStationPicture(this, "pc_bowl_bubble.png", kBubbleZ);
        if (!bubble) continue;
        float x = engine::randomFloat(0.f, 12.f) - 6.f;
        float y = shineSprite->getPositionY() - 6.f + engine::randomFloat(0.f, 12.f);
        bubble->setPosition(x, y);
        bubble->setScale(engine::randomFloat(0.7f, 1.2f));
        bubbles.pushBack(bubble);
    }
    fillSprite->setVisible(true);
    shineSprite->setVisible(true);
    engine::log("FILL WITH POPCORN TOPPING! TYPE = %d, AMOUNT = %d", int(type), int(n));
    fillStock(type, n);
}

void PopcornBowl::showStock(int shown) {
    fillSprite->setScale(fillScale(shown));
    shineSprite->setScale(fillSprite->getScale());
    shineSprite->setPosition(0.f, 0.f);
}

void PopcornBowl::showSauce(bool shown) {
    fillSprite->setVisible(shown);
    shineSprite->setVisible(shown);
    for (engine::Sprite* bubble : bubbles) bubble->setVisible(shown);
}

ProductPopcornTopping* PopcornBowl::makeProduct(PRODUCT_TYPE type) const {
    return ProductPopcornTopping::createWithProductType(type, false, -1);
}

// With one portion left, a grab gives left = 0 and hides the sauce; giving it back shows level 1
// again at scale 0.91. An empty bowl is skipped, since left would become -1.
void PopcornBowl::showGrabbed(bool shown) {
    if (!hasStock()) return;
    int left = shown ? filledAmount : filledAmount - 1;
    showStock(left);
    showSauce(left > 0);
}

void PopcornBowl::use() {
    if (!takeStock()) return;
    showStock(filledAmount);
    // The last portion's grab already hid the sauce; it stays hidden.
    if (filledAmount == 0) showSauce(false);
}
