/*
 * Builds one flavour's ice cream as a tinted picture with random waves and sprinkles, all inside a
 * clipping node. The stencil starts as the same picture as the mass, so the decoration is cut to
 * its outline. After that setFilled alone follows the stock: it scales the mass, swaps the stencil
 * for a ragged mask at one portion and hides everything at zero.
 */
#include "stations/scoops/ScoopFilling.h"

#include <string>

#include "engine/base/Random.h"
#include "framework/managers/VQColorManager.h"
#include "stations/StationDrawing.h"

namespace {

struct FillingLook {
    int sprinkle;  // "sc_fars_<n>.png"
    int sprinkles;
};

// Indexed by flavour, 0 to 23. Flavour 22 shares picture 5 with flavour 5 but scatters 16
// sprinkles instead of 19.
constexpr FillingLook kLooks[24] = {
    {0, 7},   {1, 25},  {2, 8},   {3, 14},  {4, 6},   {5, 19},  {6, 9},   {7, 22},
    {8, 6},   {9, 8},   {10, 6},  {11, 18}, {12, 9},  {13, 6},  {14, 5},  {15, 9},
    {16, 7},  {17, 10}, {18, 8},  {19, 8},  {20, 7},  {21, 7},  {5, 16},  {22, 1},
};

constexpr int kWaves = 6;
// The last flavour's one sprinkle sits centred, just under the top row.
constexpr int kCentredFlavour = 23;

bool smallSprinkles(int flavour) { return flavour == 2 || flavour == 5 || flavour == 22; }

}  // namespace

ScoopFilling* ScoopFilling::createWithFilling(PRODUCT_TYPE type, int16_t fillCapacity) {
    return engine::createWith<ScoopFilling>(&ScoopFilling::initWithFilling, type, fillCapacity);
}

bool ScoopFilling::initWithFilling(PRODUCT_TYPE type, int16_t fillCapacity) {
    // setFilled divides by the capacity, so anything below 1 is refused here.
    if (!engine::Layer::init() || fillCapacity < 1) return false;
    capacity = fillCapacity;
    // Types outside the range become flavour 0, which keeps the index into kLooks valid.
    int flavour = type > SCOOP_0 && type <= SCOOP_23 ? type - SCOOP_0 : 0;
    fillingColor = VQColorManager::getColor3B(VQCOLOR_SCOOP_0 + flavour);

    clipper = engine::ClippingNode::create();
    stencilHolder = engine::Node::create();
    if (!clipper || !stencilHolder) return false;
    fillingSprite = addStationPicture(clipper, "sc_filling.png", 1);
    stencilSprite = addStationPicture(stencilHolder, "sc_filling.png", 0);
    if (!fillingSprite || !stencilSprite) return false;
    fillingSprite->setColor(fillingColor);
    clipper->setInverted(false);
    // With a threshold of 0, contents are drawn wherever the stencil has any opacity at all.
    clipper->setAlphaThreshold(0.f);
    clipper->setStencil(stencilHolder);
    addChild(clipper, 1);

    engine::Size size = fillingSprite->getContentSize();
    float top = getPositionY() + 0.35f * size.height;
    addWaves(top);
    addSprinkles(flavour, top);
    setAnchorPoint(engine::Vec2(0.f, 0.f));
    setContentSize(size);
    return true;
}

void ScoopFilling::addWaves(float top) {
    bool side = engine::randomMinus1To1() > 0.f;
    for (int i = 0; i < kWaves; ++i) {
        std::string picture = "sc_waves_" + std::to_string(engine::randomInt(0, 7)) + ".png";
        engine::Sprite* wave = addStationPicture(clipper, picture, 2);
        if (!wave) continue;
        // Each wave is anchored at its outer end, 13 to the left or right of the middle, and
        // reaches inwards. The sides alternate from a random start, and the tilt is mirrored with
        // the side.
        wave->setAnchorPoint(engine::Vec2(side ? 0.f : 1.f, 0.5f));
        float y = top - 10.f * float(i) + float(engine::randomInt(0, 2));
        wave->setPosition(side ? -13.f : 13.f, y);
        float turn = float(engine::randomInt(0, 14));
        wave->setRotation(side ? turn : -turn);
        side = !side;
    }
}

void ScoopFilling::addSprinkles(int flavour, float top) {
    const FillingLook& look = kLooks[flavour];
    // Spreads the sprinkles over 80 percent of the height: at height 100 with 25 sprinkles the
    // rows are 3.2 apart, running from 35 above the centre to 41.8 below it.
    float step = 0.8f * fillingSprite->getContentSize().height / float(look.sprinkles);
    float row = top;
    for (int i = 0; i < look.sprinkles; ++i, row -= step) {
        engine::Sprite* sprinkle = addStationPicture(clipper, "sc_fars_" + std::to_string(look.sprinkle) + ".png", 3);
        if (!sprinkle) continue;
        if (flavour == kCentredFlavour) {
            sprinkle->setPosition(0.f, row - 5.f);
            continue;
        }
        sprinkle->setPosition(engine::randomFloat(0.f, 26.f) - 13.5f, row);
        sprinkle->setRotation(engine::randomFloat(0.f, 360.f));
        if (smallSprinkles(flavour)) sprinkle->setScale(engine::randomFloat(0.5f, 0.55f));
    }
}

bool ScoopFilling::setFilled(int16_t n) {
    if (n < 0 || n > capacity) return false;
    // For a capacity of 10 this gives 1.0 at ten portions, 0.95 at five and 0.91 at one.
    fillingSprite->setScale(0.1f / float(capacity) * float(n) + 0.9f);
    if (n == 1) {
        stencilSprite->setRotation(engine::randomInt(0, 1) == 0 ? 0.f : 180.f);
        stencilSprite->setSpriteFrame("sc_filling_mask_" + std::to_string(engine::randomInt(0, 2)) + ".png");
    }
    // Zero only hides the contents, so a later call can show them again.
    clipper->setVisible(n > 0);
    return true;
}
