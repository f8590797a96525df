/*
 * Gives the shared heap tray its topping box picture, mask and text, and supplies the product its
 * portions are made of; filling and grabbing stay with the base classes.
 */
#include "stations/froyo/FroyoTopTray.h"


const int32_t FroyoTopTray::_unlockPrices[9] = {0, 200, 400, 600, 800, 1000, 1200, 1400, 1600};

FroyoTopTray* FroyoTopTray::createWithFroyoTopTrayName(FROYOTOPTRAY_NAME name) {
    return engine::createWith<FroyoTopTray>(&FroyoTopTray::initWithFroyoTopTrayName, name);
}

bool FroyoTopTray::initWithFroyoTopTrayName(FROYOTOPTRAY_NAME name) {
    trayName = name;
    return initHeapTray("fr_top_box.png", "fr_top_box_mask.png", "FROYO TOPPING");
}

ProductFroyoTopping* FroyoTopTray::makeProduct(PRODUCT_TYPE type) const {
    return ProductFroyoTopping::createWithProductType(type, false);
}
