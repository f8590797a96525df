#pragma once
// One compartment of the ice-cream fridge: a loose heap of ready-made ice
// creams. Its touch area is its flipped badge.

#include <cstdint>

#include "products/icecream/ProductIceCream.h"
#include "stations/HeapTray.h"

// Cage k sits in fridge segment k / 2, upper cell for even k.
enum CAGE_NAME : int32_t {
    CAGE_0 = 0, CAGE_1, CAGE_2, CAGE_3, CAGE_4, CAGE_5, CAGE_6, CAGE_7, CAGE_8, CAGE_9,
};

class Cage : public EquipmentOf<ProductIceCream, HeapTray> {
public:
    static constexpr int kCount = 10;
    static const int32_t _unlockPrices[kCount];

    static Cage* createWithCageName(CAGE_NAME name);
    bool initWithCageName(CAGE_NAME name);
    CAGE_NAME getCageName() const { return cageName; }
    // A finger takes a cage by its flipped badge.
    engine::Sprite* getTouchArea() const override { return getBadgeFlipped(); }
    engine::Sprite* getCageSprite() const { return getTraySprite(); }
    engine::Layer* getIceCreamLayer() const { return getFilling(); }

    // A loose heap of n ice creams of the kind.
    void fillWithIceCream(PRODUCT_TYPE type, int16_t n) { fill(type, n); }
    void useIceCream() { use(); }
    void prepareToUseIceCream() { showGrabbed(false); }
    void cancelToUseIceCream() { showGrabbed(true); }

private:
    // Spread over the cage's height, upright give or take 20 degrees.
    engine::Node* placePortion(Product* portion) const override;
    ProductIceCream* makeProduct(PRODUCT_TYPE type) const override;

    CAGE_NAME cageName = CAGE_0;
};
