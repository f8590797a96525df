#pragma once
// The finished popcorn product: a cup, empty until a heap is poured in and
// clipped to its opening, then sauced.

#include "engine/base/Ref.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Sprite.h"
#include "products/Product.h"
#include "products/popcorn/ProductPopcornPopcorn.h"
#include "products/popcorn/ProductPopcornTopping.h"

class ProductPopcorn : public Product {
public:
    static ProductPopcorn* create(bool orderView);
    // A filled cup of a kind with the given sauces poured in list order; the
    // order note's look shows the compact heap under a bowl of the first sauce.
    static ProductPopcorn* createWithPopcornTypeAndToppings(PRODUCT_TYPE kind,
                                                            engine::RefVector<ProductPopcornTopping> sauces,
                                                            bool orderView);

    float compareWith(Product* served) override;
    int32_t getTotalPrice(int orderStatus) override;
    Product* createCopy() override;
    using Product::init;
    virtual bool init(bool orderView);
    virtual bool initWithPopcornTypeAndToppings(PRODUCT_TYPE kind, engine::RefVector<ProductPopcornTopping> sauces,
                                                bool orderView);

    // Pours a new heap of the kind into an empty cup; a filled cup stays as it is.
    void fillPopcorn(PRODUCT_TYPE kind);
    // Sauces the heap; an empty cup takes no sauce.
    void addTopping(ProductPopcornTopping* sauce);
    bool isFilled() const { return filled; }
    ProductPopcornPopcorn* getPopcorn() const { return filled ? popcorn : nullptr; }
    engine::RefVector<ProductPopcornTopping> getToppings() const;
    engine::Sprite* getCupSprite() const { return cupSprite; }
    // A working cup of the same kind and sauces; an empty cup copies as empty.
    ProductPopcorn* getMyCopy();

private:
    PRODUCT_TYPE popcornKind() const { return filled ? popcorn->getProductType() : PRODUCT_NONE; }

    ProductPopcornPopcorn* popcorn = nullptr;
    engine::Sprite* stencilSprite = nullptr;
    engine::Node* stencilHolder = nullptr;
    engine::ClippingNode* clipper = nullptr;
    bool orderView = false;
    bool filled = false;
    engine::Sprite* cupSprite = nullptr;
};
