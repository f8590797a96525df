#include "stations/icecream/Cage.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "products/icecream/ProductIceCream.h"

const int32_t Cage::_unlockPrices[Cage::kCount] = {0, 25, 50, 75, 100, 125, 150, 175, 200, 225};

namespace {
// The height the heap of ice creams spreads over inside a cage.
constexpr float kHeapHeight = 92.f;
}  // namespace

Cage* Cage::createWithCageName(CAGE_NAME name) {
    return engine::createWith<Cage>(&Cage::initWithCageName, name);
}

bool Cage::initWithCageName(CAGE_NAME name) {
    cageName = name;
    // A loose heap, not cut to a mask.
    return initHeapTray("fridge_cage.png", "");
}

engine::Node* Cage::placePortion(Product* iceCream) const {
    if (!iceCream) return nullptr;
    // Never a negative range, however tall the picture.
    float spread = std::max(0.f, kHeapHeight - iceCream->getContentSize().height);
    float x = engine::randomFloat(0.f, 24.f) - 12.f;
    float y = spread > 0.f ? engine::randomFloat(0.f, spread) - spread * 0.5f : 0.f;
    iceCream->setPosition(x, y);
    iceCream->setRotation(engine::randomFloat(0.f, 40.f) - 20.f);
    iceCream->setScale(0.8f);
    return iceCream;
}

ProductIceCream* Cage::makeProduct(PRODUCT_TYPE type) const {
    return ProductIceCream::createWithProductIceCreamType(type);
}
