#pragma once
// A sugar tray of the cotton-candy station: a plate whose sugar heaps, one
// per portion, are clipped to the plate's shape.

#include <cstdint>

#include "products/cottoncandy/ProductCottonCandyCandy.h"
#include "stations/HeapTray.h"

using COTTONCANDYTRAY_NAME = int;

class CottonCandyTray : public EquipmentOf<ProductCottonCandyCandy, HeapTray> {
public:
    static const int32_t _unlockPrices[6];

    static CottonCandyTray* createWithCottonCandyTrayName(COTTONCANDYTRAY_NAME name);
    bool initWithCottonCandyTrayName(COTTONCANDYTRAY_NAME name);

    COTTONCANDYTRAY_NAME getCottonCandyTrayName() const { return cottonCandyTrayName; }
    using HeapTray::getTraySprite;
    using HeapTray::getFilling;

    // Sugar heaps of the colour on the plate; a grab hands out a sugar portion.
    void fillWithCottonCandyFilling(PRODUCT_TYPE type, int16_t n) { fill(type, n); }
    void useCottonCandyFilling() { use(); }
    void prepareToUseCottonCandy() { showGrabbed(false); }
    void cancelToUseCottonCandy() { showGrabbed(true); }

private:
    // The sugar's heap sprite, not the portion, lies on the plate.
    engine::Node* placePortion(Product* sugar) const override;
    ProductCottonCandyCandy* makeProduct(PRODUCT_TYPE type) const override;

    COTTONCANDYTRAY_NAME cottonCandyTrayName = 0;
};
