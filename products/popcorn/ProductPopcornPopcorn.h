#pragma once
// A heap of popcorn of one kind (700..711): 100 scattered kernels, or 10 in
// the compact look, which records sauces without drawing them. The kernels
// are made when the heap is first shown or asked for: station offers make
// many heaps every frame that are never shown.

#include "engine/base/Ref.h"
#include "products/Product.h"
#include "products/popcorn/ProductPopcornTopping.h"
#include "products/popcorn/PopcornSprite.h"

class ProductPopcornPopcorn : public Product {
public:
    // Null outside 700..711.
    static ProductPopcornPopcorn* createWithProductType(PRODUCT_TYPE type, bool orderView);
    bool initWithProductType(PRODUCT_TYPE type, bool orderView);
    // A new heap of the same kind and look, without sauces.
    Product* createCopy() override;

    // Every kernel gets its own sauce of the given sauce's kind.
    void addTopping(ProductPopcornTopping* sauce);
    // The sauces poured so far (those of the first kernel), in order.
    engine::RefVector<ProductPopcornTopping> getToppings() const;
    const engine::RefVector<PopcornSprite>& getKernels() const;
    bool isOrderView() const { return orderView; }

    void onEnter() override;
    void visit(engine::Renderer& renderer, const engine::AffineTransform& parentToWorld) override;

private:
    void makeKernels() const;

    mutable bool kernelsMade = false;
    mutable engine::RefVector<PopcornSprite> kernels;
    bool orderView = false;
    int32_t kernelCount = 100;
};
