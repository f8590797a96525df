/*
 * Builds its whole heap of pieces during init, with the count and layout chosen by the order view.
 * That choice is not stored, so a copy is always the full scattered heap.
 */
#include "products/froyo/ProductFroyoTopping.h"

#include "products/ProductDrawing.h"

ProductFroyoTopping* ProductFroyoTopping::createWithProductType(PRODUCT_TYPE type, bool orderView) {
    if (type < FROYO_TOPPING_0 || type > FROYO_TOPPING_17) return nullptr;
    return engine::createWith<ProductFroyoTopping>(&ProductFroyoTopping::initWithProductType, type, orderView);
}

bool ProductFroyoTopping::initWithProductType(PRODUCT_TYPE type, bool orderView) {
    if (!Product::init()) return false;
    productType = type;
    productCategory = CATEGORY_FROYO_TOPPING;
    // Kind 507 gives index 7; the pieces are added to this node and kept in the list.
    addPieceHeap(this, pieces, "fr_top_", type - FROYO_TOPPING_0, orderView ? 3 : pieceCount, orderView);
    setAnchorPoint(engine::Vec2(0.f, 0.f));
    setContentSize(engine::Size(20.f, 20.f));
    return true;
}

Product* ProductFroyoTopping::createCopy() { return createWithProductType(productType, false); }
