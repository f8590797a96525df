#pragma once
// One portion of a frozen-yoghurt topping (500..517): ten scattered pieces,
// or three in a row on an order note.

#include "engine/base/Ref.h"
#include "engine/scene/Sprite.h"
#include "products/Product.h"

class ProductFroyoTopping : public Product {
public:
    // Null outside 500..517.
    static ProductFroyoTopping* createWithProductType(PRODUCT_TYPE type, bool orderView);
    bool initWithProductType(PRODUCT_TYPE type, bool orderView);
    Product* createCopy() override;

    const engine::RefVector<engine::Sprite>& getPieces() const { return pieces; }

private:
    engine::RefVector<engine::Sprite> pieces;
    int32_t pieceCount = 10;
};
