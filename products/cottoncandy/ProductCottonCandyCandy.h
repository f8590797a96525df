#pragma once
// One portion of a cotton-candy colour (800..811): coloured sugar, or floss
// spun from it.

#include "engine/base/Color.h"
#include "engine/scene/Sprite.h"
#include "products/Product.h"

class ProductCottonCandyCandy : public Product {
public:
    // sugar: the sugar form (category 16), else floss (14); null outside 800..811.
    static ProductCottonCandyCandy* createWithProductType(PRODUCT_TYPE type, bool sugar);
    bool initWithProductType(PRODUCT_TYPE type, bool sugar);
    Product* createCopy() override;

    // A new floss portion of the same colour.
    ProductCottonCandyCandy* getMyCopy();
    // A new, unattached sugar picture in this portion's colour.
    engine::Sprite* getCottonCandyFilling();
    engine::Color3B getCottonCandyColor() const;
    // Recolours the portion; its form and picture stay.
    void changeProductType(PRODUCT_TYPE type);
    engine::Sprite* getPicture() const { return picture; }
    bool isSugar() const { return sugar; }

private:
    bool sugar = false;
    engine::Sprite* picture = nullptr;
};
