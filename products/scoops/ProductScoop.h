#pragma once
// The finished scoop product: a waffle cone with balls stacked on it.

#include "engine/base/Ref.h"
#include "products/Product.h"
#include "products/scoops/ProductScoopScoop.h"
#include "products/scoops/ProductScoopWaffle.h"

class ProductScoop : public Product {
public:
    // A cone with a new ball per given ball, bottom first; orderView draws the
    // order note's icon (no waffle, balls at fixed heights).
    static ProductScoop* createWithScoops(engine::RefVector<ProductScoopScoop> scoops, bool orderView);

    float compareWith(Product* served) override;
    int32_t getTotalPrice(int orderStatus) override;
    Product* createCopy() override;
    virtual bool initWithScoops(engine::RefVector<ProductScoopScoop> scoops, bool orderView);

    // Stacks a new ball of the given ball's flavour; the given ball stays the caller's.
    void addScoop(ProductScoopScoop* scoop);
    void setWaffleType(WAFFLE_TYPE type);
    // Same balls and the same waffle picture, working form.
    ProductScoop* getMyCopy();
    engine::RefVector<ProductScoopScoop> getScoops() const { return scoops; }
    float getWaffleHeight() const;
    ProductScoopWaffle* getWaffle() const { return waffle; }

private:
    ProductScoopWaffle* waffle = nullptr;
    engine::RefVector<ProductScoopScoop> scoops;
    bool orderView = false;
};
