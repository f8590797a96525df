/*
 * Draws a popcorn sauce as one tinted picture. The factory checks the type range, then
 * initWithProductType chooses between a splash that fits a kernel shape and a half-size bowl,
 * which addBowlDecor dresses with a shine and a random number of bubbles.
 */
#include "products/popcorn/ProductPopcornTopping.h"

#include <string>

#include "engine/base/Random.h"
#include "framework/managers/VQColorManager.h"
#include "products/ProductDrawing.h"

namespace {

int sauceColor(PRODUCT_TYPE type) {
    // Colour ids run in step with the types, so type 603 takes the first sauce colour + 3. Type
    // 600 and anything out of range take the first colour itself.
    return type >= POPCORN_TOPPING_1 && type <= POPCORN_TOPPING_11 ? VQCOLOR_POPCORN_TOPPING_0 + (type - POPCORN_TOPPING_0)
                                                                   : VQCOLOR_POPCORN_TOPPING_0;
}

}  // namespace

ProductPopcornTopping* ProductPopcornTopping::createWithProductType(PRODUCT_TYPE type, bool orderView, int shape) {
    if (type < POPCORN_TOPPING_0 || type > POPCORN_TOPPING_11) return nullptr;
    return engine::createWith<ProductPopcornTopping>(&ProductPopcornTopping::initWithProductType, type, orderView,
                                                     shape);
}

bool ProductPopcornTopping::initWithProductType(PRODUCT_TYPE type, bool orderView_, int shape) {
    if (!Product::init()) return false;
    productType = type;
    productCategory = CATEGORY_POPCORN_TOPPING;
    orderView = orderView_;
    engine::Color3B tint = VQColorManager::getColor3B(sauceColor(type));
    int s = shape >= 0 && shape <= 4 ? shape : engine::randomInt(0, 4);
    if (orderView) {
        picture = addPicture(this, "pc_bowl_fill.png", 1);
    } else {
        // The first number is the kernel shape and the second a random splash variant: shape 2
        // with variant 1 gives "pc_corn_2_sos_1.png".
        std::string frame = "pc_corn_" + std::to_string(s) + "_sos_" + std::to_string(engine::randomInt(0, 2)) + ".png";
        picture = addPicture(this, frame, 1);
    }
    // Has to come before addBowlDecor, which reads the picture's position.
    if (!picture) return false;
    picture->setPosition(0.f, 0.f);
    picture->setColor(tint);
    if (orderView) {
        picture->setScale(0.5f);
        addBowlDecor();
    }
    setAnchorPoint(engine::Vec2(0.f, 0.f));
    setContentSize(picture->getContentSize());
    return true;
}

void ProductPopcornTopping::addBowlDecor() {
    engine::Sprite* shine = addPicture(this, "pc_bowl_blik.png", 2);
    float shineY = picture->getPositionY();
    if (shine) {
        shine->setPosition(picture->getPosition());
        shine->setScale(0.5f);
    }
    int bubbles = engine::randomInt(1, 5);
    for (int i = 0; i < bubbles; ++i) {
        // Bubbles land up to 3 to either side of the middle and up to 3 below it: draws of 5 and 1
        // give x = 2 and y = shineY - 2.
        float x = engine::randomFloat(0.f, 6.f) - 3.f;
        float y = shineY - 3.f + engine::randomFloat(0.f, 3.f);
        float scale = engine::randomFloat(0.2f, 0.7f);
        if (engine::Sprite* bubble = addPicture(this, "pc_bowl_bubble.png", 3)) {
            bubble->setPosition(x, y);
            bubble->setScale(scale);
        }
    }
}

// The shape is not stored; -1 lies outside 0..4, so a copied splash gets a random shape.
Product* ProductPopcornTopping::createCopy() { return createWithProductType(productType, orderView, -1); }
