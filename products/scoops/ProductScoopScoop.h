#pragma once
// One scoop ball of a flavour (200..223): a tinted ball, two wave strokes and
// the flavour's sprinkles.

#include "engine/scene/Sprite.h"
#include "products/Product.h"

class ProductScoopScoop : public Product {
public:
    // orderView adds the white rim the catalogue shows; null outside 200..223.
    static ProductScoopScoop* createWithProductType(PRODUCT_TYPE type, bool orderView);
    bool initWithProductType(PRODUCT_TYPE type, bool orderView);
    Product* createCopy() override;

    engine::Sprite* getScoopSprite() const { return scoopSprite; }

private:
    void addWaves();
    void addSprinkle(int flavour);

    engine::Sprite* scoopSprite = nullptr;
};
