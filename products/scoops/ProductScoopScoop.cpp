/*
 * Draws a scoop ball from a tinted sprite, two wave strokes and random sprinkles, all put off
 * until the ball is entered, visited or asked for its sprite. Initialisation only proves that the
 * ball picture exists and takes the content size from its frame, so a cone can be laid out before
 * any sprite is made. makePictures then does its work once, placing waves and sprinkles relative
 * to the ball sprite.
 */
#include "products/scoops/ProductScoopScoop.h"

#include <string>

#include "engine/base/Random.h"
#include "engine/scene/SpriteFrame.h"
#include "framework/managers/VQColorManager.h"
#include "products/ProductDrawing.h"

namespace {

// How one flavour is decorated. maxSprinkles caps a random count that starts at 1, and
// smallSprinkles shrinks each sprinkle to about half size.
struct Flavour {
    int sprinkle;     // "sc_fars_<n>.png"
    int maxSprinkles; // 0: none
    bool smallSprinkles;
};

// Indexed by type minus SCOOP_0, so the rows must stay in the order of the types. Flavours 5 and
// 22 share a sprinkle picture, and flavour 23 has no sprinkles.
constexpr Flavour kFlavours[24] = {
    {0, 3, false},   {1, 12, false},  {2, 4, true},    {3, 7, false},   {4, 3, false},   {5, 10, true},
    {6, 5, false},   {7, 11, false},  {8, 3, false},   {9, 4, false},   {10, 3, false},  {11, 9, false},
    {12, 5, false},  {13, 3, false},  {14, 3, false},  {15, 5, false},  {16, 4, false},  {17, 5, false},
    {18, 4, false},  {19, 4, false},  {20, 4, false},  {21, 4, false},  {5, 8, true},    {22, 0, false},
};

// A random offset of up to spread / 100 either way.
float sprinkleOffset(float spread) {
    float offset = engine::randomFloat(0.f, spread) / 100.f;
    return engine::randomMinus1To1() > 0.f ? -offset : offset;
}

}  // namespace

ProductScoopScoop* ProductScoopScoop::createWithProductType(PRODUCT_TYPE type, bool orderView) {
    // This range also keeps the later index into kFlavours within 0..23.
    if (type < SCOOP_0 || type > SCOOP_23) return nullptr;
    return engine::createWith<ProductScoopScoop>(&ProductScoopScoop::initWithProductType, type, orderView);
}

bool ProductScoopScoop::initWithProductType(PRODUCT_TYPE type, bool orderView_) {
    if (!Product::init()) return false;
    // A ball whose picture is missing is refused now, not when shown.
    engine::SpriteFrame* ball = engine::SpriteFrameCache::getInstance().getSpriteFrameByName("sc_scoop.png");
    if (!ball) return false;
    productType = type;
    productCategory = CATEGORY_SCOOP_SCOOP;
    orderView = orderView_;
    setAnchorPoint(engine::Vec2(0.f, 0.f));
    // The frame supplies the size because no sprite exists yet; ProductScoop::addScoop reads it
    // right after creating the ball.
    setContentSize(ball->getOriginalSize());
    return true;
}

void ProductScoopScoop::makePictures() {
    if (picturesMade) return;
    // Set first, so a missing picture is not looked up again on each visit.
    picturesMade = true;
    int flavour = productType - SCOOP_0;
    // A flavour with sprinkles gets at least one: flavour 1 draws from 1 to 12.
    int sprinkles = kFlavours[flavour].maxSprinkles > 0 ? engine::randomInt(1, kFlavours[flavour].maxSprinkles) : 0;
    scoopSprite = addPicture(this, "sc_scoop.png", 1);
    // The waves and sprinkles read the ball's position and size, so nothing more is made without
    // it.
    if (!scoopSprite) return;
    scoopSprite->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    scoopSprite->setPosition(0.f, 0.f);
    scoopSprite->setColor(VQColorManager::getColor3B(VQCOLOR_SCOOP_0 + flavour));
    if (orderView) {
        // The same picture in white, 1.2 times as large and one layer below the ball, shows as a
        // border around it.
        if (engine::Sprite* rim = addPicture(this, "sc_scoop.png", 0)) {
            rim->setColor(engine::Color3B::WHITE);
            rim->setScale(1.2f);
        }
    }
    addWaves();
    for (int i = 0; i < sprinkles; ++i) addSprinkle(flavour);
}

engine::Sprite* ProductScoopScoop::getScoopSprite() const {
    // This may be the first use of the ball, so the pictures are made here too. The result is
    // still null if the ball sprite could not be made.
    const_cast<ProductScoopScoop*>(this)->makePictures();
    return scoopSprite;
}

void ProductScoopScoop::onEnter() {
    makePictures();
    Product::onEnter();
}

void ProductScoopScoop::visit(engine::Renderer& renderer, const engine::AffineTransform& parentToWorld) {
    makePictures();
    Product::visit(renderer, parentToWorld);
}

void ProductScoopScoop::addWaves() {
    // Random for the first stroke; the second takes the opposite side.
    bool side = engine::randomMinus1To1() > 0.f;
    float y0 = scoopSprite->getPositionY() + 0.15f * scoopSprite->getContentSize().height;
    for (int i = 0; i < 2; ++i) {
        std::string frame = "sc_waves_" + std::to_string(engine::randomInt(0, 7)) + ".png";
        float r = float(engine::randomInt(0, 4));
        float a = engine::randomFloat(0.f, 15.f);
        if (engine::Sprite* wave = addPicture(this, frame, 2)) {
            wave->setAnchorPoint(side ? engine::Vec2(0.f, 0.5f) : engine::Vec2(1.f, 0.5f));
            // The second stroke starts 5 lower and each is lifted by 0 to 4, so the first stays
            // above: lifts of 0 and 4 still leave them 1 apart.
            wave->setPosition(side ? -4.f : 4.f, y0 - 5.f * float(i) + r);
            wave->setRotation(side ? a : -a);
            wave->setScale(0.7f);
        }
        side = !side;
    }
}

void ProductScoopScoop::addSprinkle(int flavour) {
    const Flavour& f = kFlavours[flavour];
    // sprinkleOffset divides by 100, so this allows a quarter of the ball's height either way: a
    // height of 40 gives a spread of 1000 and offsets up to 10.
    float spread = scoopSprite->getContentSize().height * 25.f;
    float dx = sprinkleOffset(spread);
    float dy = sprinkleOffset(spread);
    float rotation = engine::randomFloat(0.f, 360.f);
    engine::Sprite* sprinkle = addPicture(this, "sc_fars_" + std::to_string(f.sprinkle) + ".png", 3);
    if (f.smallSprinkles) {
        float scale = engine::randomFloat(0.5f, 0.55f);
        if (sprinkle) sprinkle->setScale(scale);
    }
    if (!sprinkle) return;
    sprinkle->setPosition(scoopSprite->getPositionX() + dx, scoopSprite->getPositionY() + dy);
    sprinkle->setRotation(rotation);
}

// The copy has no rim even if this ball has one, and it draws its own waves and sprinkles.
Product* ProductScoopScoop::createCopy() { return createWithProductType(productType, false); }
