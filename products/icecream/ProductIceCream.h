#pragma once
// A ready-made ice cream: a portion in a cage and a finished product at once.

#include "engine/scene/Sprite.h"
#include "products/Product.h"

class ProductIceCream : public Product {
public:
    // Null for a type outside 100..119.
    static ProductIceCream* createWithProductIceCreamType(PRODUCT_TYPE type);
    bool initWithProductIceCreamType(PRODUCT_TYPE type);

    float compareWith(Product* served) override;
    int32_t getTotalPrice(int orderStatus) override;
    Product* createCopy() override;

    engine::Sprite* getPicture() const { return picture; }

private:
    engine::Sprite* picture = nullptr;
};
