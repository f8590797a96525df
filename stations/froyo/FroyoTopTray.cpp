#include "stations/froyo/FroyoTopTray.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "stations/StationDrawing.h"

const int32_t FroyoTopTray::_unlockPrices[9] = {0, 200, 400, 600, 800, 1000, 1200, 1400, 1600};

namespace {
constexpr float kPortionScale = 0.8f;
}  // namespace

FroyoTopTray* FroyoTopTray::createWithFroyoTopTrayName(FROYOTOPTRAY_NAME name) {
    return engine::createWith<FroyoTopTray>(&FroyoTopTray::initWithFroyoTopTrayName, name);
}

bool FroyoTopTray::initWithFroyoTopTrayName(FROYOTOPTRAY_NAME name) {
    if (!Layer::init()) return false;
    trayName = name;
    boxSprite = addStationPicture(this, "fr_top_box.png", 1);
    engine::Node* stencil = nullptr;
    maskSprite = addMaskedHeap(boxSprite, "fr_top_box_mask.png", stencil, clipper);
    if (!maskSprite) return false;
    if (!addBadges(boxSprite, boxSprite->getPosition())) return false;
    setLocked(true);
    setContentSize(boxSprite->getContentSize());
    return true;
}

void FroyoTopTray::fill(PRODUCT_TYPE type, int16_t amount) {
    engine::log("FILL WITH FROYO TOPPING! TYPE = %d, AMOUNT = %d", int(type), int(amount));
    fillHeap(type, amount, [type]() -> engine::Node* {
        ProductFroyoTopping* portion = ProductFroyoTopping::createWithProductType(type, false);
        if (!portion) return nullptr;
        float x = engine::randomFloat(0.f, 25.f) - 12.f;
        float y = engine::randomFloat(0.f, 25.f) - 12.f;
        portion->setPosition(x, y);
        portion->setRotation(engine::randomFloat(0.f, 360.f));
        portion->setScale(kPortionScale);
        return portion;
    });
}

ProductFroyoTopping* FroyoTopTray::makeProduct(PRODUCT_TYPE type) const {
    return ProductFroyoTopping::createWithProductType(type, false);
}
