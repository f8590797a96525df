#pragma once
// One portion of a candy kind (300..323): a heap of twenty pieces, or three
// pieces in a row on an order note. The pieces are made when the portion is
// first shown or asked for: station offers make many portions every frame
// that are never shown.

#include "engine/base/Ref.h"
#include "engine/scene/Sprite.h"
#include "products/Product.h"

class ProductCandyCandy : public Product {
public:
    // Null outside 300..323.
    static ProductCandyCandy* createWithProductType(PRODUCT_TYPE type, bool orderView);
    bool initWithProductType(PRODUCT_TYPE type, bool orderView);
    Product* createCopy() override;

    const engine::RefVector<engine::Sprite>& getPieces() const;

    void onEnter() override;
    void visit(engine::Renderer& renderer, const engine::AffineTransform& parentToWorld) override;

private:
    void makePieces() const;

    mutable engine::RefVector<engine::Sprite> pieces;
    mutable bool piecesMade = false;
    bool orderView = false;
    int32_t pieceCount = 20;
};
