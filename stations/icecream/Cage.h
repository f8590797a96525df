#pragma once
// One compartment of the ice-cream fridge: a loose heap of ready-made ice
// creams. Its touch area is its flipped badge.

#include <cstdint>

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "products/Product.h"
#include "stations/Equipment.h"

// Cage k sits in fridge segment k / 2, upper cell for even k.
enum CAGE_NAME : int32_t {
    CAGE_0 = 0, CAGE_1, CAGE_2, CAGE_3, CAGE_4, CAGE_5, CAGE_6, CAGE_7, CAGE_8, CAGE_9,
};

class Cage : public Equipment {
public:
    static constexpr int kCount = 10;
    static const int32_t _unlockPrices[kCount];

    ~Cage() override = default;
    static Cage* createWithCageName(CAGE_NAME name);
    bool initWithCageName(CAGE_NAME name);

    // Replaces the stock with n ice creams of the kind.
    void fillWithIceCream(PRODUCT_TYPE type, int16_t n);
    // The grabbed ice cream leaves for good; an empty cage changes nothing.
    void useIceCream();
    void prepareToUseIceCream();
    void cancelToUseIceCream();
    // Null when empty; else hides the top ice cream and hands out a new one.
    Product* getProduct();
    void giveProductBack();

    CAGE_NAME getCageName() const { return cageName; }
    engine::Sprite* getCageSprite() const { return cageSprite; }
    engine::Layer* getIceCreamLayer() const { return portionLayer; }

private:
    CAGE_NAME cageName = CAGE_0;
    engine::Sprite* cageSprite = nullptr;
};
