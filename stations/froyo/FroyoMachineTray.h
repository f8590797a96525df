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

    static FroyoMachineTray* createWithFroyoMachineTrayName(FROYOMACHINETRAY_NAME name);
    bool initWithFroyoMachineTrayName(FROYOMACHINETRAY_NAME name);

    // The handle pours from it: nothing is grabbed, a use is one portion fewer.
    void fill(PRODUCT_TYPE type, int16_t amount) override;
    void fillWithFroyo(PRODUCT_TYPE type, int16_t amount) { fill(type, amount); }
    void useFroyo() { use(); }
    FROYOMACHINETRAY_NAME getFroyoTrayName() const { return trayName; }
    engine::Sprite* getLidSprite() const { return lidSprite; }

private:
    FROYOMACHINETRAY_NAME trayName = FROYOMACHINETRAY_LEFT;
    engine::Sprite* lidSprite = nullptr;
};
