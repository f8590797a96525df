#include "products/candy/ProductCandyCandy.h"

#include "products/ProductDrawing.h"

ProductCandyCandy* ProductCandyCandy::createWithProductType(PRODUCT_TYPE type, bool orderView) {
    if (type < CANDY_0 || type > CANDY_23) return nullptr;
    return engine::createWith<ProductCandyCandy>(&ProductCandyCandy::initWithProductType, type, orderView);
}

bool ProductCandyCandy::initWithProductType(PRODUCT_TYPE type, bool orderView) {
    if (!Product::init()) return false;
    productType = type;
    productCategory = CATEGORY_CANDY_CANDY;
    addPieceHeap(this, pieces, "cn_", type - CANDY_0, orderView ? 3 : pieceCount, orderView);
    setAnchorPoint(engine::Vec2(0.f, 0.f));
    setContentSize(engine::Size(20.f, 20.f));
    return true;
}

Product* ProductCandyCandy::createCopy() { return createWithProductType(productType, false); }
