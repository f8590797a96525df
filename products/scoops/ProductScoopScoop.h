#pragma once
// One scoop ball of a flavour (200..223): a tinted ball, two wave strokes and
// the flavour's sprinkles. The pictures are made when the ball is first
// shown or asked for: station offers make many balls every frame that are
// never shown.

#include "engine/scene/Sprite.h"
#include "products/Product.h"

class ProductScoopScoop : public Product {
public:
    // orderView adds the white rim the catalogue shows; null outside 200..223.
    static ProductScoopScoop* createWithProductType(PRODUCT_TYPE type, bool orderView);
    bool initWithProductType(PRODUCT_TYPE type, bool orderView);
    Product* createCopy() override;

    engine::Sprite* getScoopSprite() const;

    void onEnter() override;
    void visit(engine::Renderer& renderer, const engine::AffineTransform& parentToWorld) override;

private:
    void makePictures();
    void addWaves();
    void addSprinkle(int flavour);

    engine::Sprite* scoopSprite = nullptr;
    bool picturesMade = false;
    bool orderView = false;
};
