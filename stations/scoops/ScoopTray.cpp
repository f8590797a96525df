/*
 * Ties a tray's stock to the ScoopFilling that draws it. A fill replaces the drawing and records
 * the stock, a grab only changes what is shown, and use takes the portion and removes the drawing
 * when the tray is empty.
 */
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
    return finishPiece(traySprite, traySprite->getPosition());
}

void ScoopTray::dropFilling() {
    if (filling) filling->removeFromParent();
    filling = nullptr;
}

void ScoopTray::fill(PRODUCT_TYPE type, int16_t n) {
    dropFilling();
    // Made for the full capacity whatever n is, so 5 portions show at scale 0.95 and not as a full
    // tray.
    filling = ScoopFilling::createWithFilling(type, kCapacity);
    if (filling) {
        filling->setPosition(traySprite->getPosition());
        addChild(filling, 2);
        filling->setFilled(n);
    }
    fillStock(type, n);
    if (!filled) dropFilling();
}

ProductScoopScoop* ScoopTray::makeProduct(PRODUCT_TYPE type) const {
    return ProductScoopScoop::createWithProductType(type, false);
}

void ScoopTray::use() {
    if (!takeStock()) return;
    if (filling) filling->setFilled(filledAmount);
    if (filledAmount == 0) dropFilling();
}

void ScoopTray::showGrabbed(bool shown) {
    // Grabbing the last portion sets 0, which hides the filling but keeps it, so a cancelled grab
    // can bring it back.
    if (filling) filling->setFilled(shown ? filledAmount : int16_t(filledAmount - 1));
}
