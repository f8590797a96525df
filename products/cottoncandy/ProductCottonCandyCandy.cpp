/*
 * Makes one coloured picture that stands for either loose sugar or spun floss. The kind fixes the
 * colour through getCottonCandyColor(), while the form, chosen at creation, fixes the category and
 * the frame.
 */
#include "products/cottoncandy/ProductCottonCandyCandy.h"

#include <string>

#include "engine/base/Random.h"
#include "framework/managers/VQColorManager.h"
#include "products/ProductDrawing.h"

ProductCottonCandyCandy* ProductCottonCandyCandy::createWithProductType(PRODUCT_TYPE type, bool sugar) {
    if (type < COTTONCANDY_0 || type > COTTONCANDY_11) return nullptr;
    return engine::createWith<ProductCottonCandyCandy>(&ProductCottonCandyCandy::initWithProductType, type, sugar);
}

bool ProductCottonCandyCandy::initWithProductType(PRODUCT_TYPE type, bool sugar_) {
    if (!Product::init()) return false;
    productType = type;
    productCategory = sugar_ ? CATEGORY_COTTONCANDY_SUGAR : CATEGORY_COTTONCANDY_CANDY;
    sugar = sugar_;
    // Floss takes one of two frames at random, so a copy can look different from its source.
    std::string frame = sugar ? "cc_sugar.png" : "cc_" + std::to_string(engine::randomInt(0, 1)) + ".png";
    picture = addPicture(this, frame, 1);
    if (!picture) return false;
    picture->setPosition(0.f, 0.f);
    picture->setColor(getCottonCandyColor());
    picture->setRotation(engine::randomFloat(-30.f, 30.f));
    setAnchorPoint(engine::Vec2(0.f, 0.f));
    setContentSize(picture->getContentSize());
    return true;
}

Product* ProductCottonCandyCandy::createCopy() { return createWithProductType(productType, sugar); }

ProductCottonCandyCandy* ProductCottonCandyCandy::getMyCopy() { return createWithProductType(productType, false); }

engine::Sprite* ProductCottonCandyCandy::getCottonCandyFilling() {
    engine::Sprite* filling = engine::Sprite::createWithSpriteFrameName("cc_sugar.png");
    // Reads the picture's present colour, so the filling follows an earlier changeProductType().
    if (filling) filling->setColor(picture->getColor());
    return filling;
}

engine::Color3B ProductCottonCandyCandy::getCottonCandyColor() const {
    // changeProductType() stores a type unchecked, so one outside the range falls back to the
    // first colour here. Kind 803 gives n = 3.
    bool colour = productType >= COTTONCANDY_0 && productType <= COTTONCANDY_11;
    int n = colour ? productType - COTTONCANDY_0 : 0;
    return VQColorManager::getColor3B(VQCOLOR_COTTONCANDY_0 + n);
}

void ProductCottonCandyCandy::changeProductType(PRODUCT_TYPE type) {
    productType = type;
    picture->setColor(getCottonCandyColor());
}
