#include "stations/candy/CandyTray.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "products/candy/ProductCandyCandy.h"
#include "stations/StationDrawing.h"

const int32_t CandyTray::_unlockPrices[CandyTray::kCount] = {0,   100, 200, 300,  400,  500,  600, 700,
                                                            800, 900, 1000, 1100, 1200, 1300, 1400};

CandyTray* CandyTray::createWithCandyTrayName(CANDYTRAY_NAME name) {
    return engine::createWith<CandyTray>(&CandyTray::initWithCandyTrayName, name);
}

bool CandyTray::initWithCandyTrayName(CANDYTRAY_NAME name) {
    if (!engine::Layer::init()) return false;
    candyTrayName = name;
    traySprite = addStationPicture(this, "cn_tray.png", 1);
    stencilSprite = addMaskedHeap(traySprite, "cn_tray_mask.png", stencilHolder, clipper);
    if (!stencilSprite) return false;

    if (!addBadges(traySprite, traySprite->getPosition())) return false;
    setLocked(true);
    setContentSize(traySprite->getContentSize());
    return true;
}

void CandyTray::fill(PRODUCT_TYPE type, int16_t n) {
    fillHeap(type, n, [type]() -> engine::Node* {
        ProductCandyCandy* portion = ProductCandyCandy::createWithProductType(type, false);
        if (!portion) return nullptr;
        float x = engine::randomFloat(0.f, 25.f) - 12.f;
        float y = engine::randomFloat(0.f, 25.f) - 12.f;
        portion->setPosition(x, y);
        portion->setRotation(engine::randomFloat(0.f, 360.f));
        portion->setScale(0.8f);
        return portion;
    });
    engine::log("FILL WITH CANDY! TYPE = %d, AMOUNT = %d", int(type), int(n));
}

ProductCandyCandy* CandyTray::makeProduct(PRODUCT_TYPE type) const {
    return ProductCandyCandy::createWithProductType(type, false);
}
