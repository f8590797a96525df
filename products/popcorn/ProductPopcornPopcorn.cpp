/*
 * Makes a pile of randomly placed kernels on demand. Creation only checks the type and the
 * pictures; showing the heap, saucing it or reading its kernels or sauces goes through
 * makeKernels, which does its work once. Sauces live on the kernels and not on the heap, so the
 * first kernel speaks for all when the list is read back.
 */
#include "products/popcorn/ProductPopcornPopcorn.h"

#include "engine/base/Random.h"
#include "engine/scene/SpriteFrame.h"

namespace {

constexpr int kCompactKernels = 10;
const char* const kKernelFrames[] = {"pc_corn_0.png", "pc_corn_1.png", "pc_corn_2.png", "pc_corn_3.png",
                                     "pc_corn_4.png"};

}  // namespace

ProductPopcornPopcorn* ProductPopcornPopcorn::createWithProductType(PRODUCT_TYPE type, bool orderView) {
    if (type < POPCORN_0 || type > POPCORN_11) return nullptr;
    return engine::createWith<ProductPopcornPopcorn>(&ProductPopcornPopcorn::initWithProductType, type, orderView);
}

bool ProductPopcornPopcorn::initWithProductType(PRODUCT_TYPE type, bool orderView_) {
    if (!Product::init()) return false;
    // A heap whose kernels could not be drawn is refused now, not when shown.
    for (const char* frame : kKernelFrames)
        if (!engine::SpriteFrameCache::getInstance().getSpriteFrameByName(frame)) return false;
    productType = type;
    productCategory = CATEGORY_POPCORN_POPCORN;
    orderView = orderView_;
    setAnchorPoint(engine::Vec2(0.f, 0.f));
    setContentSize(engine::Size(50.f, 50.f));
    return true;
}

// Const so that the getters can trigger it; the mutable fields and the cast below let it add
// children all the same.
void ProductPopcornPopcorn::makeKernels() const {
    if (kernelsMade) return;
    // Set before the loop, so later calls do not retry kernels that could not be made; the pile
    // then simply holds fewer.
    kernelsMade = true;
    auto* self = const_cast<ProductPopcornPopcorn*>(this);
    int count = orderView ? kCompactKernels : kernelCount;
    float reach = orderView ? 10.f : 25.f;
    for (int i = 0; i < count; ++i) {
        PopcornSprite* kernel = PopcornSprite::createWithProductType(productType, false);
        if (!kernel) continue;
        kernel->setRotation(engine::randomFloat(0.f, 360.f));
        // Shifts a draw from 0..2 * reach to -reach..reach: with a reach of 25, a draw of 40 gives
        // x = 15.
        float x = engine::randomFloat(0.f, 2.f * reach) - reach;
        float y = engine::randomFloat(0.f, 2.f * reach) - reach;
        kernel->setPosition(x, y);
        self->addChild(kernel, 0);
        kernels.pushBack(kernel);
    }
}

const engine::RefVector<PopcornSprite>& ProductPopcornPopcorn::getKernels() const {
    makeKernels();
    return kernels;
}

void ProductPopcornPopcorn::onEnter() {
    // Made before the base call, so the kernels are already children when it runs.
    makeKernels();
    Product::onEnter();
}

void ProductPopcornPopcorn::visit(engine::Renderer& renderer, const engine::AffineTransform& parentToWorld) {
    makeKernels();
    Product::visit(renderer, parentToWorld);
}

Product* ProductPopcornPopcorn::createCopy() { return createWithProductType(productType, orderView); }

void ProductPopcornPopcorn::addTopping(ProductPopcornTopping* sauce) {
    makeKernels();
    // The heap's own look is passed on, not that of the given sauce.
    for (PopcornSprite* kernel : kernels) kernel->addTopping(sauce, orderView);
}

engine::RefVector<ProductPopcornTopping> ProductPopcornPopcorn::getToppings() const {
    makeKernels();
    // No kernel may have been made, and front() needs at least one.
    if (kernels.empty()) return {};
    return kernels.front()->getToppings();
}
