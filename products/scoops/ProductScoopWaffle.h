#pragma once
// The empty waffle cone under a scoop product.

#include "engine/scene/Sprite.h"
#include "products/Product.h"

// Which of the two waffle pictures; any other value draws the first.
enum WAFFLE_TYPE : int32_t {
    WAFFLE_TYPE_0 = 0,
    WAFFLE_TYPE_1 = 1,
};

class ProductScoopWaffle : public Product {
public:
    static ProductScoopWaffle* create();
    bool init() override;
    Product* createCopy() override;

    WAFFLE_TYPE getWaffleType() const { return waffleType; }
    void setWaffleType(WAFFLE_TYPE type);
    engine::Sprite* getWaffleSprite() const { return waffleSprite; }

private:
    WAFFLE_TYPE waffleType = WAFFLE_TYPE_0;
    engine::Sprite* waffleSprite = nullptr;
};
