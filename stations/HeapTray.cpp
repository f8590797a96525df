/*
 * Builds a tray picture with a layer of portions over it, clipped by a mask when one is named.
 * initHeapTray() makes the portionLayer that fill() needs, so it comes first. fill() then sends
 * each portion from makeProduct() through placePortion() into Equipment's fillHeap(), which also
 * sets the stock.
 */
#include "stations/HeapTray.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "products/Product.h"
#include "stations/StationDrawing.h"

bool HeapTray::initHeapTray(const std::string& trayFrame, const std::string& maskFrame, const char* label) {
    if (!engine::Layer::init()) return false;
    fillLabel = label;
    traySprite = addStationPicture(this, trayFrame, 1);
    if (!traySprite) return false;
    // Follows the tray sprite because both helpers copy its position and size to the portion
    // layer.
    if (!(maskFrame.empty() ? addUncutHeap() : addMaskedHeap(maskFrame))) return false;
    return finishPiece(traySprite, traySprite->getPosition());
}

bool HeapTray::addMaskedHeap(const std::string& maskFrame) {
    stencilHolder = engine::Node::create();
    if (!stencilHolder) return false;
    stencilSprite = addStationPicture(stencilHolder, maskFrame, 1);
    clipper = engine::ClippingNode::create(stencilHolder);
    portionLayer = engine::Layer::create();
    if (!stencilSprite || !clipper || !portionLayer) return false;
    stencilSprite->setPosition(0.2f, 0.f);
    clipper->setInverted(false);
    clipper->setAlphaThreshold(0.f);
    portionLayer->setPosition(traySprite->getPosition());
    portionLayer->setContentSize(traySprite->getContentSize());
    // Added to the clipper, not to the piece, so that the mask cuts the portions.
    clipper->addChild(portionLayer, 2);
    addChild(clipper, 3);
    return true;
}

bool HeapTray::addUncutHeap() {
    portionLayer = engine::Layer::create();
    if (!portionLayer) return false;
    portionLayer->setPosition(traySprite->getPosition());
    portionLayer->setContentSize(traySprite->getContentSize());
    addChild(portionLayer, 2);
    return true;
}

void HeapTray::fill(PRODUCT_TYPE type, int16_t n) {
    fillHeap(type, n, [this, type]() { return placePortion(makeProduct(type)); });
    if (fillLabel) engine::log("FILL WITH %s! TYPE = %d, AMOUNT = %d", fillLabel, int(type), int(n));
}

engine::Node* HeapTray::placePortion(Product* portion) const {
    if (!portion) return nullptr;
    // Offsets run from -12 to 13 around the portion layer's origin, drawn separately for x and y.
    float x = engine::randomFloat(0.f, 25.f) - 12.f;
    float y = engine::randomFloat(0.f, 25.f) - 12.f;
    portion->setPosition(x, y);
    portion->setRotation(engine::randomFloat(0.f, 360.f));
    portion->setScale(0.8f);
    return portion;
}
