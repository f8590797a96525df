#pragma once
// One tray of the candy station: a heap of candy pieces per portion, cut to
// the tray's shape, handing out one candy portion per grab.

#include <cstdint>

#include "products/candy/ProductCandyCandy.h"
#include "stations/HeapTray.h"

// k = 3 x column + row, columns left to right, row 0 top.
enum CANDYTRAY_NAME : int32_t {
    CANDYTRAY_0 = 0, CANDYTRAY_1, CANDYTRAY_2, CANDYTRAY_3, CANDYTRAY_4, CANDYTRAY_5, CANDYTRAY_6, CANDYTRAY_7,
    CANDYTRAY_8, CANDYTRAY_9, CANDYTRAY_10, CANDYTRAY_11, CANDYTRAY_12, CANDYTRAY_13, CANDYTRAY_14,
};

class CandyTray : public EquipmentOf<ProductCandyCandy, HeapTray> {
public:
    static constexpr int kCount = 15;
    static const int32_t _unlockPrices[kCount];

    static CandyTray* createWithCandyTrayName(CANDYTRAY_NAME name);
    bool initWithCandyTrayName(CANDYTRAY_NAME name);
    CANDYTRAY_NAME getCandyTrayName() const { return candyTrayName; }
    using HeapTray::getFilling;
    using HeapTray::getTraySprite;

    // A heap of n portions of the kind, cut to the tray.
    void fillWithCandy(PRODUCT_TYPE type, int16_t n) { fill(type, n); }
    void useCandy() { use(); }
    void prepareToUseCandy() { showGrabbed(false); }
    void cancelToUseCandy() { showGrabbed(true); }

private:
    ProductCandyCandy* makeProduct(PRODUCT_TYPE type) const override;

    CANDYTRAY_NAME candyTrayName = CANDYTRAY_0;
};
