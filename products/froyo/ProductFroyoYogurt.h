#pragma once
// The yoghurt swirl in a cup, poured in two steps of a flavour (400..411).

#include "engine/scene/Sprite.h"
#include "products/Product.h"

class ProductFroyoYogurt : public Product {
public:
    // An empty swirl: no flavour, nothing visible.
    static ProductFroyoYogurt* create();
    // Poured at once with first, then second (0: first again); null when
    // first is not a flavour or second is neither 0 nor a flavour.
    static ProductFroyoYogurt* createWithProductType(PRODUCT_TYPE first, PRODUCT_TYPE second, bool orderView);
    bool init() override;
    bool initWithProductType(PRODUCT_TYPE first, PRODUCT_TYPE second, bool orderView);
    Product* createCopy() override;

    // Pours one flavour; ignored for a type that is not a flavour or when full.
    void fill(PRODUCT_TYPE type, bool animated);
    bool fullyLoaded() const { return firstPoured && secondPoured; }
    bool fillingRighNow() const { return pouring; }
    bool isOneFilled() const { return firstPoured; }
    PRODUCT_TYPE getOneType() const { return firstFlavour; }
    PRODUCT_TYPE getTwoType() const { return secondFlavour; }

    engine::Sprite* getSwirlBase() const { return swirlBase; }
    engine::Sprite* getSwirlShade() const { return swirlShade; }
    engine::Sprite* getSwirlTop() const { return swirlTop; }

private:
    void pourFirst(const engine::Color3B& color, float spin, bool animated);
    void pourSecond(const engine::Color3B& color, float spin, bool animated);

    engine::Sprite* swirlBase = nullptr;
    engine::Sprite* swirlShade = nullptr;
    engine::Sprite* swirlTop = nullptr;
    PRODUCT_TYPE firstFlavour = PRODUCT_NONE;
    PRODUCT_TYPE secondFlavour = PRODUCT_NONE;
    bool firstPoured = false;
    bool secondPoured = false;
    bool pouring = false;
    bool orderView = false;
};
