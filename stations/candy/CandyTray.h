#pragma once
// One tray of the candy station: a heap of candy pieces per portion, cut to
// the tray's shape, handing out one candy portion per grab.

#include <cstdint>

#include "engine/scene/ClippingNode.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "products/Product.h"
#include "stations/Equipment.h"

// k = 3 x column + row, columns left to right, row 0 top.
enum CANDYTRAY_NAME : int32_t {
    CANDYTRAY_0 = 0, CANDYTRAY_1, CANDYTRAY_2, CANDYTRAY_3, CANDYTRAY_4, CANDYTRAY_5, CANDYTRAY_6, CANDYTRAY_7,
    CANDYTRAY_8, CANDYTRAY_9, CANDYTRAY_10, CANDYTRAY_11, CANDYTRAY_12, CANDYTRAY_13, CANDYTRAY_14,
};

class CandyTray : public Equipment {
public:
    static constexpr int kCount = 15;
    static const int32_t _unlockPrices[kCount];

    ~CandyTray() override = default;
    static CandyTray* createWithCandyTrayName(CANDYTRAY_NAME name);
    bool initWithCandyTrayName(CANDYTRAY_NAME name);

    // Replaces the stock with n portions of the kind.
    void fillWithCandy(PRODUCT_TYPE type, int16_t n);
    // Null when empty; else hides the top portion and hands out a new one.
    Product* getProduct();
    void giveProductBack();
    // The grabbed portion leaves for good; an empty tray changes nothing.
    void useCandy();
    void prepareToUseCandy();
    void cancelToUseCandy();

    CANDYTRAY_NAME getCandyTrayName() const { return candyTrayName; }
    engine::Sprite* getTraySprite() const { return traySprite; }
    engine::Layer* getFilling() const { return portionLayer; }

private:
    CANDYTRAY_NAME candyTrayName = CANDYTRAY_0;
    engine::Sprite* stencilSprite = nullptr;
    engine::Node* stencilHolder = nullptr;
    engine::ClippingNode* clipper = nullptr;
    engine::Sprite* traySprite = nullptr;
};
