/*
 * Stores a candy kind cheaply at creation and puts off building its piece sprites. Entering the
 * scene, being visited or a call to getPieces() leads to makePieces(), which builds the heap once
 * for the portion's lifetime.
 */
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
    this->orderView = orderView;
    setAnchorPoint(engine::Vec2(0.f, 0.f));
    setContentSize(engine::Size(20.f, 20.f));
    return true;
}

void ProductCandyCandy::makePieces() const {
    if (piecesMade) return;
    // The flag records the attempt, not the outcome, so a heap that came out empty is not built
    // again on each visit.
    piecesMade = true;
    auto* self = const_cast<ProductCandyCandy*>(this);
    // Kind 305 gives index 5.
    addPieceHeap(self, pieces, "cn_", productType - CANDY_0, orderView ? 3 : pieceCount, orderView);
}

const engine::RefVector<engine::Sprite>& ProductCandyCandy::getPieces() const {
    makePieces();
    return pieces;
}

void ProductCandyCandy::onEnter() {
    makePieces();
    Product::onEnter();
}

void ProductCandyCandy::visit(engine::Renderer& renderer, const engine::AffineTransform& parentToWorld) {
    makePieces();
    Product::visit(renderer, parentToWorld);
}

// The copy is a full heap even when this portion is an order note's row.
Product* ProductCandyCandy::createCopy() { return createWithProductType(productType, false); }
