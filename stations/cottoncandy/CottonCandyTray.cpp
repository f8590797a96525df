/*
 * Sets up a sugar plate, makes its sugar portions and scatters their heaps at random.
 */
#include "stations/cottoncandy/CottonCandyTray.h"

#include "engine/base/Random.h"

// Indexed by tray: entry k is 1000 times k.
const int32_t CottonCandyTray::_unlockPrices[6] = {0, 1000, 2000, 3000, 4000, 5000};

CottonCandyTray* CottonCandyTray::createWithCottonCandyTrayName(COTTONCANDYTRAY_NAME name) {
    return engine::createWith<CottonCandyTray>(&CottonCandyTray::initWithCottonCandyTrayName, name);
}

bool CottonCandyTray::initWithCottonCandyTrayName(COTTONCANDYTRAY_NAME name) {
    cottonCandyTrayName = name;
    return initHeapTray("cc_plate.png", "cc_plate_mask.png");
}

engine::Node* CottonCandyTray::placePortion(Product* sugar) const {
    // The cast relies on makeProduct, which creates this type; a null portion or heap places
    // nothing.
    engine::Sprite* heap = sugar ? static_cast<ProductCottonCandyCandy*>(sugar)->getCottonCandyFilling() : nullptr;
    if (!heap) return nullptr;
    // Shifts the range to -10..10 around the origin: a draw of 3 gives -7.
    float x = engine::randomFloat(0.f, 20.f) - 10.f;
    float y = engine::randomFloat(0.f, 20.f) - 10.f;
    heap->setPosition(x, y);
    heap->setScale(engine::randomFloat(0.8f, 1.2f));
    return heap;
}

ProductCottonCandyCandy* CottonCandyTray::makeProduct(PRODUCT_TYPE type) const {
    // True asks for the sugar form; the machine's floss is made with false.
    return ProductCottonCandyCandy::createWithProductType(type, true);
}
