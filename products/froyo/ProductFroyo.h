#pragma once
// The finished frozen-yoghurt product: a cup, its swirl and the toppings on it.

#include "engine/base/Ref.h"
#include "engine/scene/Sprite.h"
#include "products/Product.h"
#include "products/froyo/ProductFroyoTopping.h"
#include "products/froyo/ProductFroyoYogurt.h"

class ProductFroyo : public Product {
public:
    // An empty cup: the cup picture and an empty swirl.
    static ProductFroyo* create(bool orderView);
    // A cup poured at once with two flavours and a new topping per given one.
    static ProductFroyo* createWithYoghurtAndToppings(PRODUCT_TYPE first, PRODUCT_TYPE second,
                                                      engine::RefVector<ProductFroyoTopping> toppings,
                                                      bool orderView);

    float compareWith(Product* served) override;
    int32_t getTotalPrice(int orderStatus) override;
    Product* createCopy() override;
    using Product::init;
    virtual bool init(bool orderView);
    virtual bool initWithYogurtAndToppings(PRODUCT_TYPE first, PRODUCT_TYPE second,
                                           engine::RefVector<ProductFroyoTopping> toppings, bool orderView);

    // One animated pour of a flavour into the swirl.
    void fillYougurt(PRODUCT_TYPE type);
    // Puts a new topping of the given topping's kind on; the given one stays the caller's.
    void addTopping(ProductFroyoTopping* topping);
    bool yogurtFullyLoaded() const { return swirl->fullyLoaded(); }
    bool fillingRightNow() const { return swirl->fillingRighNow(); }
    bool isYogurtOneFilled() const { return swirl->isOneFilled(); }
    ProductFroyoYogurt* getYogurt() const { return swirl; }
    engine::RefVector<ProductFroyoTopping> getToppings() const { return toppings; }
    engine::Sprite* getCupSprite() const { return cupSprite; }
    ProductFroyo* getMyCopy();

private:
    engine::Sprite* cupSprite = nullptr;
    ProductFroyoYogurt* swirl = nullptr;
    engine::RefVector<ProductFroyoTopping> toppings;
    bool orderView = false;
};
