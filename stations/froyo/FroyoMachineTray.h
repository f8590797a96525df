#pragma once
// One yoghurt tray of the frozen-yoghurt machine, under its lid. Its flavour
// and level are shown by the display on its side; the handle pours from it.

#include <cstdint>

#include "engine/scene/Sprite.h"
#include "stations/Equipment.h"

using FROYOMACHINETRAY_NAME = int;
enum : int { FROYOMACHINETRAY_LEFT = 0, FROYOMACHINETRAY_RIGHT = 1 };

class FroyoMachineTray : public Equipment {
public:
    static const int32_t _unlockPrices[2];

    FroyoMachineTray() = default;
    ~FroyoMachineTray() override = default;
    static FroyoMachineTray* createWithFroyoMachineTrayName(FROYOMACHINETRAY_NAME name);
    bool initWithFroyoMachineTrayName(FROYOMACHINETRAY_NAME name);

    void fillWithFroyo(PRODUCT_TYPE type, int16_t amount);
    // One portion fewer; an empty tray changes nothing.
    void useFroyo();
    FROYOMACHINETRAY_NAME getFroyoTrayName() const { return trayName; }
    engine::Sprite* getLidSprite() const { return lidSprite; }

private:
    FROYOMACHINETRAY_NAME trayName = FROYOMACHINETRAY_LEFT;
    engine::Sprite* lidSprite = nullptr;
};
