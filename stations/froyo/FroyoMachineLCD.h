#pragma once
// The small display over a yoghurt tray: the flavour icon, a bar of up to ten
// dots for the portions left, a blinking plus while the tray is empty, and
// the pour animations of a cup's first and second flavour.

#include <array>

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "products/ProductType.h"

class FroyoMachineLCD : public engine::Layer {
public:
    static constexpr int kDots = 10;

    FroyoMachineLCD() = default;
    ~FroyoMachineLCD() override = default;
    static FroyoMachineLCD* create();
    bool init() override;

    void setCurrentType(PRODUCT_TYPE type);
    PRODUCT_TYPE getCurrentType() const { return currentType; }
    void showFillingLevel(int amount);
    void showFillingType(bool animated);
    void showNeedToFill();
    void fillOne();
    void fillTwo();
    void setEmpty();
    void setFull();
    bool isEmpty() const { return empty; }
    void imgesEmpty();

    engine::Sprite* getIconMain() const { return iconMain; }
    engine::Sprite* getIconOver() const { return iconOver; }
    engine::Sprite* getDot(int k) const { return k >= 0 && k < kDots ? dots[size_t(k)] : nullptr; }

private:
    // One pour: the filmstrip from `firstFrame` on, starting on `restFrame`.
    void pour(int restFrame, int firstFrame);
    void stopIcons();

    engine::Sprite* screenBack = nullptr;
    engine::Sprite* iconMain = nullptr;
    engine::Sprite* iconOver = nullptr;
    std::array<engine::Sprite*, kDots> dots{};
    engine::Sprite* screenTop = nullptr;
    PRODUCT_TYPE currentType = PRODUCT_NONE;
    bool empty = false;
};
