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
    clipper = engine::ClippingNode::create();
    stencilHolder = engine::Node::create();
    filling = engine::Layer::create();
    if (!traySprite || !clipper || !stencilHolder || !filling) return false;
    traySprite->setPosition(0.f, 0.f);

    clipper->setPosition(0.f, 0.f);
    clipper->setInverted(false);
    clipper->setAlphaThreshold(0.f);
    stencilSprite = addStationPicture(stencilHolder, "cn_tray_mask.png", 1);
    if (!stencilSprite) return false;
    stencilSprite->setPosition(0.2f, 0.f);
    clipper->setStencil(stencilHolder);
    filling->setPosition(traySprite->getPosition());
    filling->setContentSize(traySprite->getContentSize());
    clipper->addChild(filling, 2);
    addChild(clipper, 3);

    if (!addBadges(traySprite, traySprite->getPosition())) return false;
    setLocked(true);
    setContentSize(traySprite->getContentSize());
    return true;
}

void CandyTray::fillWithCandy(PRODUCT_TYPE type, int16_t n) {
    filling->removeAllChildren();
    for (int i = 0; i < n; ++i) {
        ProductCandyCandy* portion = ProductCandyCandy::createWithProductType(type, false);
        if (!portion) continue;
        float x = engine::randomFloat(0.f, 25.f) - 12.f;
        float y = engine::randomFloat(0.f, 25.f) - 12.f;
        portion->setPosition(x, y);
        portion->setRotation(engine::randomFloat(0.f, 360.f));
        portion->setScale(0.8f);
        filling->addChild(portion, 20);
    }
    fillStock(type, n);
    engine::log("FILL WITH CANDY! TYPE = %d, AMOUNT = %d", int(type), int(n));
}

engine::Node* CandyTray::topPortion() const {
    const auto& portions = filling->getChildren();
    return portions.empty() ? nullptr : portions.back();
}

Product* CandyTray::getProduct() {
    if (!hasStock()) return nullptr;
    prepareToUseCandy();
    return ProductCandyCandy::createWithProductType(filledType, false);
}

void CandyTray::giveProductBack() { cancelToUseCandy(); }

void CandyTray::useCandy() {
    engine::Node* top = topPortion();
    if (!takeStock()) return;
    if (top) top->removeFromParent();
}

void CandyTray::prepareToUseCandy() {
    if (engine::Node* top = topPortion()) top->setVisible(false);
}

void CandyTray::cancelToUseCandy() {
    if (engine::Node* top = topPortion()) top->setVisible(true);
}
