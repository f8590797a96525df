#pragma once
// A sugar tray of the cotton-candy station: a plate whose sugar heaps, one
// per portion, are clipped to the plate's shape.

#include <cstdint>

#include "engine/scene/ClippingNode.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "products/cottoncandy/ProductCottonCandyCandy.h"
#include "stations/Equipment.h"

using COTTONCANDYTRAY_NAME = int;

class CottonCandyTray : public Equipment {
public:
    static const int32_t _unlockPrices[6];

    CottonCandyTray() = default;
    ~CottonCandyTray() override = default;
    static CottonCandyTray* createWithCottonCandyTrayName(COTTONCANDYTRAY_NAME name);
    bool initWithCottonCandyTrayName(COTTONCANDYTRAY_NAME name);

    COTTONCANDYTRAY_NAME getCottonCandyTrayName() const { return cottonCandyTrayName; }
    void fillWithCottonCandyFilling(PRODUCT_TYPE type, int16_t n);
    // Null on an empty tray; else the top heap hides and a new sugar portion
    // of the held colour is returned (the stock is unchanged until used).
    ProductCottonCandyCandy* getProduct();
    void giveProductBack();
    // The grabbed portion is used for good; an empty tray changes nothing.
    void useCottonCandyFilling();
    void prepareToUseCottonCandy();
    void cancelToUseCottonCandy();

    engine::Sprite* getTraySprite() const { return traySprite; }
    engine::Layer* getFilling() const { return portionLayer; }

private:
    COTTONCANDYTRAY_NAME cottonCandyTrayName = 0;
    engine::Sprite* stencilSprite = nullptr;
    engine::Node* stencilHolder = nullptr;
    engine::ClippingNode* clipper = nullptr;
    engine::Sprite* traySprite = nullptr;
};
