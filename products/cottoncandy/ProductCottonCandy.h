#pragma once
// The finished cotton-candy product: a stick with floss portions stacked on
// it, bottom first.

#include "engine/base/Ref.h"
#include "engine/scene/Sprite.h"
#include "products/Product.h"
#include "products/cottoncandy/ProductCottonCandyCandy.h"

class ProductCottonCandy : public Product {
public:
    // A stick with a new floss portion per given portion, whatever their form;
    // orderView draws the order note's icon (no stick, fixed heights).
    static ProductCottonCandy* createWithCottonCandys(engine::RefVector<ProductCottonCandyCandy> portions,
                                                      bool orderView);

    float compareWith(Product* served) override;
    int32_t getTotalPrice(int orderStatus) override;
    Product* createCopy() override;
    virtual bool initWithCottonCandys(engine::RefVector<ProductCottonCandyCandy> portions, bool orderView);

    // Stacks a new floss portion of the given portion's colour; the given one stays the caller's.
    void addCottonCandy(ProductCottonCandyCandy* portion);
    engine::RefVector<ProductCottonCandyCandy> getCottonCandys() const { return cottonCandys; }
    ProductCottonCandy* getMyCopy();
    engine::Sprite* getStick() const { return stick; }

private:
    engine::RefVector<ProductCottonCandyCandy> cottonCandys;
    bool orderView = false;
    engine::Sprite* stick = nullptr;
};
