#pragma once
// One popped kernel: a kernel picture washed with its kind's colour, a spice
// layer, and its own sauces. Loose kernels in a machine carry a physics circle.

#include "engine/base/Ref.h"
#include "engine/scene/Sprite.h"
#include "products/ProductType.h"
#include "products/popcorn/ProductPopcornTopping.h"

class PopcornSprite : public engine::Sprite {
public:
    PopcornSprite() = default;
    ~PopcornSprite() override = default;
    // Any type is accepted; outside 701..711 it takes the first kind's colour.
    static PopcornSprite* createWithProductType(PRODUCT_TYPE type, bool withPhysics);
    bool initWithProductType(PRODUCT_TYPE type, bool withPhysics);

    // Gives the kernel its own sauce of the given sauce's kind; hidden ones
    // are recorded without being drawn.
    void addTopping(ProductPopcornTopping* sauce, bool hidden);
    engine::RefVector<ProductPopcornTopping> getToppings() const { return toppings; }
    int32_t getShape() const { return shape; }
    engine::Sprite* getSpiceSprite() const { return spiceSprite; }

private:
    engine::Sprite* spiceSprite = nullptr;
    engine::RefVector<ProductPopcornTopping> toppings;
    int32_t shape = 0;
};
