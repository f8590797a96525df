#pragma once
// One portion of a candy kind (300..323): a heap of twenty pieces, or three
// pieces in a row on an order note.

#include "engine/base/Ref.h"
#include "engine/scene/Sprite.h"
#include "products/Product.h"

class ProductCandyCandy : public Product {
public:
    // Null outside 300..323.
    static ProductCandyCandy* createWithProductType(PRODUCT_TYPE type, bool orderView);
    bool initWithProductType(PRODUCT_TYPE type, bool orderView);
    Product* createCopy() override;

    const engine::RefVector<engine::Sprite>& getPieces() const { return pieces; }

private:
    engine::RefVector<engine::Sprite> pieces;
    int32_t pieceCount = 20;
};
