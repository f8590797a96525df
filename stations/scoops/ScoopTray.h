#pragma once
// One tray of the scoops station: a flavour's stock drawn by a ScoopFilling,
// handing out one scoop ball per grab.

#include <cstdint>

#include "engine/scene/Sprite.h"
#include "products/scoops/ProductScoopScoop.h"
#include "stations/Equipment.h"
#include "stations/scoops/ScoopFilling.h"

// k = 2 x column + row, columns left to right, row 0 upper.
enum SCOOPTRAY_NAME : int32_t {
    SCOOPTRAY_0 = 0, SCOOPTRAY_1, SCOOPTRAY_2, SCOOPTRAY_3, SCOOPTRAY_4, SCOOPTRAY_5,
    SCOOPTRAY_6, SCOOPTRAY_7, SCOOPTRAY_8, SCOOPTRAY_9, SCOOPTRAY_10, SCOOPTRAY_11,
};

class ScoopTray : public EquipmentOf<ProductScoopScoop> {
public:
    static constexpr int kCount = 12;
    static constexpr int16_t kCapacity = 10;
    static const int32_t _unlockPrices[kCount];

    static ScoopTray* createWithScoopTrayName(SCOOPTRAY_NAME name);
    bool initWithScoopTrayName(SCOOPTRAY_NAME name);

    // A new filling of the flavour showing n portions; an old one is replaced.
    // A grab shows one portion less on it.
    void fill(PRODUCT_TYPE type, int16_t n) override;
    void use() override;
    void fillWithScoops(PRODUCT_TYPE type, int16_t n) { fill(type, n); }
    void useScoop() { use(); }
    void prepareToUseFilling() { showGrabbed(false); }
    void cancelToUseFilling() { showGrabbed(true); }

    SCOOPTRAY_NAME getScoopTrayName() const { return scoopTrayName; }
    engine::Sprite* getTraySprite() const { return traySprite; }
    ScoopFilling* getFilling() const { return filling; }

private:
    ProductScoopScoop* makeProduct(PRODUCT_TYPE type) const override;
    void showGrabbed(bool shown) override;
    void dropFilling();

    SCOOPTRAY_NAME scoopTrayName = SCOOPTRAY_0;
    engine::Sprite* traySprite = nullptr;
    ScoopFilling* filling = nullptr;
};
