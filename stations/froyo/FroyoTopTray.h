#pragma once
// A topping box of the frozen-yoghurt station: its portions lie as small
// heaps inside the box, clipped to its inside.

#include <cstdint>

#include "products/froyo/ProductFroyoTopping.h"
#include "stations/HeapTray.h"

using FROYOTOPTRAY_NAME = int;

class FroyoTopTray : public EquipmentOf<ProductFroyoTopping, HeapTray> {
public:
    static const int32_t _unlockPrices[9];

    static FroyoTopTray* createWithFroyoTopTrayName(FROYOTOPTRAY_NAME name);
    bool initWithFroyoTopTrayName(FROYOTOPTRAY_NAME name);
    FROYOTOPTRAY_NAME getFroyoTopTrayName() const { return trayName; }
    engine::Sprite* getBoxSprite() const { return getTraySprite(); }
    engine::Layer* getContents() const { return getFilling(); }

    // Small heaps of the topping inside the box.
    void fillWithFroyoTop(PRODUCT_TYPE type, int16_t amount) { fill(type, amount); }
    void useFroyoTop() { use(); }
    void prepareToUseFroyoTop() { showGrabbed(false); }
    void cancelToUseFroyoTop() { showGrabbed(true); }

private:
    ProductFroyoTopping* makeProduct(PRODUCT_TYPE type) const override;

    FROYOTOPTRAY_NAME trayName = 0;
};
