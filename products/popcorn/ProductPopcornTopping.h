#pragma once
// A popcorn sauce (600..611): a splash drawn for one kernel shape, or, in its
// bowl look, a small bowl of the sauce.

#include "engine/scene/Sprite.h"
#include "products/Product.h"

class ProductPopcornTopping : public Product {
public:
    // shape: kernel shape 0..4 of the splash, anything else a random one;
    // null outside 600..611.
    static ProductPopcornTopping* createWithProductType(PRODUCT_TYPE type, bool orderView, int shape);
    bool initWithProductType(PRODUCT_TYPE type, bool orderView, int shape);
    Product* createCopy() override;

    engine::Sprite* getPicture() const { return picture; }
    bool isOrderView() const { return orderView; }

private:
    void addBowlDecor();

    engine::Sprite* picture = nullptr;
    bool orderView = false;
};
