/*
 * Serves as portion and finished product in one, so the kind alone decides its picture, its price
 * and whether it matches an order. There are no parts to compare, which makes the score all or
 * nothing.
 */
#include "products/icecream/ProductIceCream.h"

#include <string>

#include "products/ProductDrawing.h"

ProductIceCream* ProductIceCream::createWithProductIceCreamType(PRODUCT_TYPE type) {
    if (type < ICECREAM_0 || type > ICECREAM_19) return nullptr;
    return engine::createWith<ProductIceCream>(&ProductIceCream::initWithProductIceCreamType, type);
}

bool ProductIceCream::initWithProductIceCreamType(PRODUCT_TYPE type) {
    if (!Product::init()) return false;
    productCategory = CATEGORY_ICECREAM;
    productType = type;
    // Kind 107 loads ic_7.png; a missing picture makes init fail.
    picture = addPicture(this, "ic_" + std::to_string(type - ICECREAM_0) + ".png", 1);
    if (!picture) return false;
    picture->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    picture->setPosition(0.f, 0.f);
    setAnchorPoint(engine::Vec2(0.f, 0.f));
    setContentSize(picture->getContentSize());
    return true;
}

float ProductIceCream::compareWith(Product* served) {
    if (!served) return 0.f;
    // The category must agree as well as the kind; a different flavour earns 0, not a part of the
    // score.
    return served->getProductCategory() == productCategory && served->getProductType() == productType ? 1.f : 0.f;
}

int32_t ProductIceCream::getTotalPrice(int orderStatus) {
    return int32_t(Product::getSingleProductPiecePrice(productType, orderStatus));
}

Product* ProductIceCream::createCopy() { return createWithProductIceCreamType(productType); }
