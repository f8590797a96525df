#pragma once
// A sugar tray of the cotton-candy station: a plate whose sugar heaps, one
// per portion, are clipped to the plate's shape.

#include <cstdint>

#include "engine/scene/ClippingNode.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "products/cottoncandy/ProductCottonCandyCandy.h"
#include "stations/Equipment.h"

using COTTONCANDYTRAY_NAME = int;

class CottonCandyTray : public EquipmentOf<ProductCottonCandyCandy> {
public:
    static const int32_t _unlockPrices[6];

    static CottonCandyTray* createWithCottonCandyTrayName(COTTONCANDYTRAY_NAME name);
    bool initWithCottonCandyTrayName(COTTONCANDYTRAY_NAME name);

    COTTONCANDYTRAY_NAME getCottonCandyTrayName() const { return cottonCandyTrayName; }
    // Sugar heaps of the colour on the plate; a grab hands out a sugar portion.
    void fill(PRODUCT_TYPE type, int16_t n) override;
    void fillWithCottonCandyFilling(PRODUCT_TYPE type, int16_t n) { fill(type, n); }
    void useCottonCandyFilling() { use(); }
    void prepareToUseCottonCandy() { showGrabbed(false); }
    void cancelToUseCottonCandy() { showGrabbed(true); }

    engine::Sprite* getTraySprite() const { return traySprite; }
    engine::Layer* getFilling() const { return portionLayer; }

private:
    ProductCottonCandyCandy* makeProduct(PRODUCT_TYPE type) const override;

    COTTONCANDYTRAY_NAME cottonCandyTrayName = 0;
    engine::Sprite* stencilSprite = nullptr;
    engine::Node* stencilHolder = nullptr;
    engine::ClippingNode* clipper = nullptr;
    engine::Sprite* traySprite = nullptr;
};
