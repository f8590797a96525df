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

class FroyoTopTray : public Equipment {
public:
    static const int32_t _unlockPrices[9];

    FroyoTopTray() = default;
    ~FroyoTopTray() override = default;
    static FroyoTopTray* createWithFroyoTopTrayName(FROYOTOPTRAY_NAME name);
    bool initWithFroyoTopTrayName(FROYOTOPTRAY_NAME name);

    void fillWithFroyoTop(PRODUCT_TYPE type, int16_t amount);
    // Null on an empty box; else the top portion hides and a new topping of
    // the held kind is returned (the stock is unchanged until used).
    ProductFroyoTopping* getProduct();
    void giveProductBack();
    // The hidden top portion is used for good; an empty box changes nothing.
    void useFroyoTop();
    void prepareToUseFroyoTop();
    void cancelToUseFroyoTop();
    FROYOTOPTRAY_NAME getFroyoTopTrayName() const { return trayName; }
    engine::Sprite* getBoxSprite() const { return boxSprite; }
    engine::Layer* getContents() const { return portionLayer; }

private:
    FROYOTOPTRAY_NAME trayName = 0;
    engine::Sprite* boxSprite = nullptr;
    engine::ClippingNode* clipper = nullptr;
    engine::Sprite* maskSprite = nullptr;
};
