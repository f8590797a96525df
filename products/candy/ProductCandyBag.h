#pragma once
// The empty candy bag inside a candy product.

#include "engine/scene/Sprite.h"
#include "products/Product.h"

class ProductCandyBag : public Product {
public:
    static ProductCandyBag* create();
    bool init() override;
    Product* createCopy() override;

    engine::Sprite* getBagSprite() const { return bagSprite; }

private:
    engine::Sprite* bagSprite = nullptr;
};
