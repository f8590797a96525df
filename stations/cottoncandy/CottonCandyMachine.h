#pragma once
// The spinning machine of the cotton-candy station: turns one sugar portion
// at a time into a floss portion growing on its spinning plate.

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "products/ProductType.h"
#include "products/cottoncandy/ProductCottonCandyCandy.h"
#include "framework/Singleton.h"

class CottonCandyMachine : public engine::Layer, public Singleton<CottonCandyMachine> {
public:
    CottonCandyMachine() = default;
    bool init() override;
    void update(float dt) override;

    bool isFarOnMachine() const { return farOnMachine; }
    void setFarOnMachine(bool onMachine) { farOnMachine = onMachine; }
    void fillMachine(PRODUCT_TYPE colour);
    // A new floss portion of the machine's colour for the drag; never null
    // while the floss can be copied.
    ProductCottonCandyCandy* getProduct();
    void giveProductBack();
    void useProduct();
    ProductCottonCandyCandy* getFar() const { return far; }
    // The floss circles with the spinner: it is taken on its picture or
    // anywhere inside the circle it runs on, so the spinner's middle always
    // takes it. False without floss.
    bool flossUnder(const engine::Vec2& finger) const;
    engine::Layer* getSpinner() const { return spinner; }

private:
    engine::Sprite* backLeft = nullptr;
    engine::Sprite* backRight = nullptr;
    engine::Sprite* frontLeft = nullptr;
    engine::Sprite* frontRight = nullptr;
    engine::Layer* spinner = nullptr;
    bool farOnMachine = false;
    ProductCottonCandyCandy* far = nullptr;
};
