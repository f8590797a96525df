/*
 * Sets up a tray as a lid picture on the shared equipment base, and passes each fill on to the
 * base's stock after logging it.
 */
#include "stations/froyo/FroyoMachineTray.h"

#include "engine/base/Log.h"
#include "stations/StationDrawing.h"

// In name order: the left tray costs nothing, the right one 1000.
const int32_t FroyoMachineTray::_unlockPrices[2] = {0, 1000};

FroyoMachineTray* FroyoMachineTray::createWithFroyoMachineTrayName(FROYOMACHINETRAY_NAME name) {
    return engine::createWith<FroyoMachineTray>(&FroyoMachineTray::initWithFroyoMachineTrayName, name);
}

bool FroyoMachineTray::initWithFroyoMachineTrayName(FROYOMACHINETRAY_NAME name) {
    if (!Layer::init()) return false;
    trayName = name;
    lidSprite = addStationPicture(this, "fm_lid.png", 1);
    return finishPiece(lidSprite, engine::Vec2::ZERO);
}

void FroyoMachineTray::fill(PRODUCT_TYPE type, int16_t amount) {
    engine::log("FILL WITH FROYO! TYPE = %d, AMOUNT = %d", int(type), int(amount));
    fillStock(type, amount);
}
