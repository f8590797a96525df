#pragma once
// A topping box of the frozen-yoghurt station: its portions lie as small
// heaps inside the box, clipped to its inside.

#include <cstdint>

#include "engine/scene/ClippingNode.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "products/froyo/ProductFroyoTopping.h"
#include "stations/Equipment.h"

using FROYOTOPTRAY_NAME = int;

class FroyoTopTray : public EquipmentOf<ProductFroyoTopping> {
public:
    static const int32_t _unlockPrices[9];

    static FroyoTopTray* createWithFroyoTopTrayName(FROYOTOPTRAY_NAME name);
    bool initWithFroyoTopTrayName(FROYOTOPTRAY_NAME name);

    // Small heaps of the topping inside the box.
    void fill(PRODUCT_TYPE type, int16_t amount) override;
    void fillWithFroyoTop(PRODUCT_TYPE type, int16_t amount) { fill(type, amount); }
    void useFroyoTop() { use(); }
    void prepareToUseFroyoTop() { showGrabbed(false); }
    void cancelToUseFroyoTop() { showGrabbed(true); }
    FROYOTOPTRAY_NAME getFroyoTopTrayName() const { return trayName; }
    engine::Sprite* getBoxSprite() const { return boxSprite; }
    engine::Layer* getContents() const { return portionLayer; }

private:
    ProductFroyoTopping* makeProduct(PRODUCT_TYPE type) const override;

    FROYOTOPTRAY_NAME trayName = 0;
    engine::Sprite* boxSprite = nullptr;
    engine::ClippingNode* clipper = nullptr;
    engine::Sprite* maskSprite = nullptr;
};
