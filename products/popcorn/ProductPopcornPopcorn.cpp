#include "products/popcorn/ProductPopcornPopcorn.h"

#include "engine/base/Random.h"

namespace {

constexpr int kCompactKernels = 10;

}  // namespace

ProductPopcornPopcorn* ProductPopcornPopcorn::createWithProductType(PRODUCT_TYPE type, bool orderView) {
    if (type < POPCORN_0 || type > POPCORN_11) return nullptr;
    return engine::createWith<ProductPopcornPopcorn>(&ProductPopcornPopcorn::initWithProductType, type, orderView);
}

bool ProductPopcornPopcorn::initWithProductType(PRODUCT_TYPE type, bool orderView_) {
    if (!Product::init()) return false;
    productType = type;
    productCategory = CATEGORY_POPCORN_POPCORN;
    orderView = orderView_;
    int count = orderView ? kCompactKernels : kernelCount;
    float reach = orderView ? 10.f : 25.f;
    for (int i = 0; i < count; ++i) {
        PopcornSprite* kernel = PopcornSprite::createWithProductType(type, false);
        if (!kernel) return false;
        kernel->setRotation(engine::randomFloat(0.f, 360.f));
        float x = engine::randomFloat(0.f, 2.f * reach) - reach;
        float y = engine::randomFloat(0.f, 2.f * reach) - reach;
        kernel->setPosition(x, y);
        addChild(kernel, 0);
        kernels.pushBack(kernel);
    }
    setAnchorPoint(engine::Vec2(0.f, 0.f));
    setContentSize(engine::Size(50.f, 50.f));
    return true;
}

Product* ProductPopcornPopcorn::createCopy() { return createWithProductType(productType, orderView); }

void ProductPopcornPopcorn::addTopping(ProductPopcornTopping* sauce) {
    for (PopcornSprite* kernel : kernels) kernel->addTopping(sauce, orderView);
}

engine::RefVector<ProductPopcornTopping> ProductPopcornPopcorn::getToppings() const {
    if (kernels.empty()) return {};
    return kernels.front()->getToppings();
}
