#include "stations/cottoncandy/CottonCandyTray.h"

#include "engine/base/Random.h"
#include "stations/StationDrawing.h"

const int32_t CottonCandyTray::_unlockPrices[6] = {0, 1000, 2000, 3000, 4000, 5000};

CottonCandyTray* CottonCandyTray::createWithCottonCandyTrayName(COTTONCANDYTRAY_NAME name) {
    return engine::createWith<CottonCandyTray>(&CottonCandyTray::initWithCottonCandyTrayName, name);
}

bool CottonCandyTray::initWithCottonCandyTrayName(COTTONCANDYTRAY_NAME name) {
    if (!Layer::init()) return false;
    cottonCandyTrayName = name;
    traySprite = addStationPicture(this, "cc_plate.png", 1);
    stencilSprite = addMaskedHeap(traySprite, "cc_plate_mask.png", stencilHolder, clipper);
    if (!stencilSprite) return false;
    if (!addBadges(traySprite, traySprite->getPosition())) return false;
    setLocked(true);
    setContentSize(traySprite->getContentSize());
    return true;
}

void CottonCandyTray::fill(PRODUCT_TYPE type, int16_t n) {
    fillHeap(type, n, [type]() -> engine::Node* {
        ProductCottonCandyCandy* sugar = ProductCottonCandyCandy::createWithProductType(type, true);
        engine::Sprite* heap = sugar ? sugar->getCottonCandyFilling() : nullptr;
        if (!heap) return nullptr;
        float x = engine::randomFloat(0.f, 20.f) - 10.f;
        float y = engine::randomFloat(0.f, 20.f) - 10.f;
        heap->setPosition(x, y);
        heap->setScale(engine::randomFloat(0.8f, 1.2f));
        return heap;
    });
}

ProductCottonCandyCandy* CottonCandyTray::makeProduct(PRODUCT_TYPE type) const {
    return ProductCottonCandyCandy::createWithProductType(type, true);
}
