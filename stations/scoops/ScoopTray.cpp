#include "stations/scoops/ScoopTray.h"

#include "products/scoops/ProductScoopScoop.h"
#include "stations/StationDrawing.h"

const int32_t ScoopTray::_unlockPrices[ScoopTray::kCount] = {0, 50, 100, 150, 200, 250, 300, 350, 400, 450, 500, 550};

ScoopTray* ScoopTray::createWithScoopTrayName(SCOOPTRAY_NAME name) {
    return engine::createWith<ScoopTray>(&ScoopTray::initWithScoopTrayName, name);
}

bool ScoopTray::initWithScoopTrayName(SCOOPTRAY_NAME name) {
    if (!engine::Layer::init()) return false;
    scoopTrayName = name;
    traySprite = addStationPicture(this, "sc_tray.png", 1);
    if (!traySprite) return false;
    traySprite->setPosition(0.f, 0.f);
    if (!addBadges(traySprite, traySprite->getPosition())) return false;
    setLocked(true);
    setContentSize(traySprite->getContentSize());
    return true;
}

void ScoopTray::dropFilling() {
    if (filling) filling->removeFromParent();
    filling = nullptr;
}

void ScoopTray::fillWithScoops(PRODUCT_TYPE type, int16_t n) {
    dropFilling();
    filling = ScoopFilling::createWithFilling(type, kCapacity);
    if (filling) {
        filling->setPosition(traySprite->getPosition());
        addChild(filling, 2);
        filling->setFilled(n);
    }
    fillStock(type, n);
    if (!filled) dropFilling();
}

Product* ScoopTray::getProduct() {
    if (!hasStock()) return nullptr;
    prepareToUseFilling();
    return ProductScoopScoop::createWithProductType(filledType, false);
}

void ScoopTray::giveProductBack() { cancelToUseFilling(); }

void ScoopTray::useScoop() {
    if (!takeStock()) return;
    if (filling) filling->setFilled(filledAmount);
    if (filledAmount == 0) dropFilling();
}

void ScoopTray::prepareToUseFilling() {
    if (filling) filling->setFilled(int16_t(filledAmount - 1));
}

void ScoopTray::cancelToUseFilling() {
    if (filling) filling->setFilled(filledAmount);
}
