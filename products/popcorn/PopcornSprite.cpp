/*
 * Layers a kernel from a base picture, a half-transparent colour wash and a spice picture, all of
 * one randomly chosen shape. The shape is kept because sauces added later are created for it. A
 * physics circle is attached only on request.
 */
#include "products/popcorn/PopcornSprite.h"

#include <string>

#include "engine/base/Random.h"
#include "engine/physics/Physics.h"
#include "framework/managers/VQColorManager.h"
#include "products/ProductDrawing.h"
#include "products/popcorn/ProductPopcornTopping.h"

namespace {

constexpr float kKernelRadius = 3.7f;
constexpr engine::PhysicsMaterial kKernelMaterial(0.2f, 0.1f, 0.3f);

int kernelColor(PRODUCT_TYPE type) {
    // POPCORN_3 gives the colour three after the first; a type outside the range gets the first
    // colour instead of failing.
    return type >= POPCORN_1 && type <= POPCORN_11 ? VQCOLOR_POPCORN_0 + (type - POPCORN_0) : VQCOLOR_POPCORN_0;
}

}  // namespace

PopcornSprite* PopcornSprite::createWithProductType(PRODUCT_TYPE type, bool withPhysics) {
    return engine::createWith<PopcornSprite>(&PopcornSprite::initWithProductType, type, withPhysics);
}

bool PopcornSprite::initWithProductType(PRODUCT_TYPE type, bool withPhysics) {
    shape = engine::randomInt(0, 4);
    std::string kernelFrame = "pc_corn_" + std::to_string(shape) + ".png";
    if (!initWithSpriteFrameName(kernelFrame)) return false;
    engine::Vec2 centre(getContentSize().width / 2.f, getContentSize().height / 2.f);
    // The wash and the spice are optional: if either cannot be made, the kernel is still usable.
    if (engine::Sprite* wash = addPicture(this, kernelFrame, 1)) {
        wash->setPosition(centre);
        wash->setColor(VQColorManager::getColor3B(kernelColor(type)));
        // Low enough for the kernel's own shading to show through the colour.
        wash->setOpacity(100);
    }
    spiceSprite = addPicture(this, "pc_corn_" + std::to_string(shape) + "_spice.png", 2);
    if (spiceSprite) spiceSprite->setPosition(centre);
    if (withPhysics) {
        engine::PhysicsBody* body = engine::PhysicsBody::createCircle(kKernelRadius, kKernelMaterial);
        if (body) {
            body->setDynamic(true);
            body->setGravityEnable(true);
            setPhysicsBody(body);
        }
    }
    return true;
}

void PopcornSprite::addTopping(ProductPopcornTopping* sauce, bool hidden) {
    if (!sauce) return;
    ProductPopcornTopping* own = ProductPopcornTopping::createWithProductType(sauce->getProductType(), hidden, shape);
    if (!own) return;
    toppings.pushBack(own);
    // A hidden sauce is already in the list, so getToppings() reports it although it never becomes
    // a child.
    if (hidden) return;
    own->setPosition(getContentSize().width / 2.f, getContentSize().height / 2.f);
    addChild(own, 20);
}
