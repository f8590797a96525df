#pragma once
// A scoop tray's stock: a tinted mass of ice cream with waves and sprinkles,
// shrinking a little with each portion taken and cut to a ragged mask when
// one portion is left.

#include <cstdint>

#include "engine/base/Color.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "products/ProductType.h"

class ScoopFilling : public engine::Layer {
public:
    ~ScoopFilling() override = default;
    // Shows a full stock until told otherwise.
    static ScoopFilling* createWithFilling(PRODUCT_TYPE type, int16_t capacity);
    bool initWithFilling(PRODUCT_TYPE type, int16_t capacity);

    // Shows n portions; false (nothing changes) outside 0..capacity.
    bool setFilled(int16_t n);

    int16_t getCapacity() const { return capacity; }
    engine::Sprite* getFillingSprite() const { return fillingSprite; }
    engine::Sprite* getStencilSprite() const { return stencilSprite; }
    engine::ClippingNode* getClipper() const { return clipper; }

private:
    void addWaves(float top);
    void addSprinkles(int flavour, float top);

    int16_t capacity = 10;
    engine::Color3B fillingColor;
    engine::Sprite* fillingSprite = nullptr;
    engine::ClippingNode* clipper = nullptr;
    engine::Node* stencilHolder = nullptr;
    engine::Sprite* stencilSprite = nullptr;
};
