#pragma once
// One tray of the scoops station: a flavour's stock drawn by a ScoopFilling,
// handing out one scoop ball per grab.

#include <cstdint>

#include "engine/scene/Sprite.h"
#include "products/Product.h"
#include "stations/Equipment.h"
#include "stations/scoops/ScoopFilling.h"

// k = 2 x column + row, columns left to right, row 0 upper.
enum SCOOPTRAY_NAME : int32_t {
    SCOOPTRAY_0 = 0, SCOOPTRAY_1, SCOOPTRAY_2, SCOOPTRAY_3, SCOOPTRAY_4, SCOOPTRAY_5,
    SCOOPTRAY_6, SCOOPTRAY_7, SCOOPTRAY_8, SCOOPTRAY_9, SCOOPTRAY_10, SCOOPTRAY_11,
};

class ScoopTray : public Equipment {
public:
    static constexpr int kCount = 12;
    static constexpr int16_t kCapacity = 10;
    static const int32_t _unlockPrices[kCount];

    ~ScoopTray() override = default;
    static ScoopTray* createWithScoopTrayName(SCOOPTRAY_NAME name);
    bool initWithScoopTrayName(SCOOPTRAY_NAME name);

    // A new filling of the flavour showing n portions; an old one is replaced.
    void fillWithScoops(PRODUCT_TYPE type, int16_t n);
    // Null when empty; else the filling shows one less and a new ball is handed out.
    Product* getProduct();
    void giveProductBack();
    // The grabbed ball leaves for good; an empty tray changes nothing.
    void useScoop();
    void prepareToUseFilling();
    void cancelToUseFilling();

    SCOOPTRAY_NAME getScoopTrayName() const { return scoopTrayName; }
    engine::Sprite* getTraySprite() const { return traySprite; }
    ScoopFilling* getFilling() const { return filling; }

private:
    void dropFilling();

    SCOOPTRAY_NAME scoopTrayName = SCOOPTRAY_0;
    engine::Sprite* traySprite = nullptr;
    ScoopFilling* filling = nullptr;
};
