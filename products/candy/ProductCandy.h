#pragma once
// The finished candy product: a bag with candy portions in it.

#include "engine/base/Ref.h"
#include "products/Product.h"
#include "products/candy/ProductCandyBag.h"
#include "products/candy/ProductCandyCandy.h"

class ProductCandy : public Product {
public:
    // A bag with a new portion per given portion; orderView draws the order
    // note's icon (no bag, rows of three pieces).
    static ProductCandy* createWithCandys(engine::RefVector<ProductCandyCandy> candys, bool orderView);

    float compareWith(Product* served) override;
    int32_t getTotalPrice(int orderStatus) override;
    Product* createCopy() override;
    virtual bool initWithCandys(engine::RefVector<ProductCandyCandy> candys, bool orderView);

    // Puts a new portion of the given portion's kind in; the given one stays the caller's.
    void addCandy(ProductCandyCandy* candy);
    engine::RefVector<ProductCandyCandy> getCandys() const { return candys; }
    ProductCandy* getMyCopy();
    ProductCandyBag* getBag() const { return bag; }

private:
    engine::RefVector<ProductCandyCandy> candys;
    bool orderView = false;
    ProductCandyBag* bag = nullptr;
};
