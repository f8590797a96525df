/*
 * Builds the bag from one centred picture, without which init() fails, and takes over that
 * picture's size; as the bag keeps no other state, a copy is simply a new bag.
 */
#include "products/candy/ProductCandyBag.h"

#include "products/ProductDrawing.h"

ProductCandyBag* ProductCandyBag::create() { return engine::createWith<ProductCandyBag>(&ProductCandyBag::init); }

bool ProductCandyBag::init() {
    if (!Product::init()) return false;
    productCategory = CATEGORY_CANDY_BAG;
    bagSprite = addPicture(this, "cn_bag.png", 1);
    if (!bagSprite) return false;
    bagSprite->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    bagSprite->setPosition(0.f, 0.f);
    setAnchorPoint(engine::Vec2(0.f, 0.f));
    setContentSize(bagSprite->getContentSize());
    return true;
}

Product* ProductCandyBag::createCopy() { return ProductCandyBag::create(); }
