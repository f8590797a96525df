/*
 * Sets up a candy tray from its pictures and supplies the candy portions it hands out; filling,
 * using and clipping come from HeapTray.
 */
#include "stations/candy/CandyTray.h"

#include "products/candy/ProductCandyCandy.h"

// Indexed by tray: entry k is 100 times k, from 0 for the first to 1400 for tray 14.
const int32_t CandyTray::_unlockPrices[CandyTray::kCount] = {0,   100, 200, 300,  400,  500,  600, 700,
                                                            800, 900, 1000, 1100, 1200, 1300, 1400};

CandyTray* CandyTray::createWithCandyTrayName(CANDYTRAY_NAME name) {
    return engine::createWith<CandyTray>(&CandyTray::initWithCandyTrayName, name);
}

bool CandyTray::initWithCandyTrayName(CANDYTRAY_NAME name) {
    candyTrayName = name;
    return initHeapTray("cn_tray.png", "cn_tray_mask.png", "CANDY");
}

ProductCandyCandy* CandyTray::makeProduct(PRODUCT_TYPE type) const {
    return ProductCandyCandy::createWithProductType(type, false);
}
