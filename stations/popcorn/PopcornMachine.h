#pragma once
// A popcorn machine: filled from the catalogue, it pops five kernels every
// 0.2 s per portion, which fall into its glass and pile up; each portion
// grabbed takes five kernels from the pile. Its grab already takes the
// portion from the stock (a cancelled drag puts it back).

#include <cstdint>

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "products/popcorn/ProductPopcornPopcorn.h"
#include "stations/Equipment.h"

using POPCORNMACHINE_NAME = int;
enum : int { POPCORNMACHINE_RIGHT = 0, POPCORNMACHINE_LEFT = 1 };

class PopcornMachine : public EquipmentOf<ProductPopcornPopcorn> {
public:
    static const int32_t _unlockPrices[2];
    static constexpr int kKernelsPerPop = 5;
    static constexpr float kPopInterval = 0.2f;

    static PopcornMachine* createWithPopcornMachineName(POPCORNMACHINE_NAME name);
    bool initWithPopcornMachineName(POPCORNMACHINE_NAME name);
    void update(float dt) override;

    POPCORNMACHINE_NAME getPopcornMachineName() const { return popcornMachineName; }
    // Dims or restores all five machine pictures (the kernels never dim).
    void setLocked(bool isLocked) override;
    // n pops to come, each adding kernels of the kind to the pile.
    void fill(PRODUCT_TYPE type, int16_t n) override;
    // Null on an empty machine; else a compact heap of the kind held, the
    // portion already taken from the stock.
    ProductPopcornPopcorn* grab() override;
    // The grabbed portion back into the stock, popped again.
    void giveBack() override;
    // The grab took the portion already: the grab is over, no more.
    void use() override { grabbedType = PRODUCT_NONE; }
    // Its grab emptied it already: the use still ends the grab and saves.
    bool usable() const override { return true; }
    engine::Sprite* getTouchArea() const override { return upSprite; }
    void fillWithPopcorn(PRODUCT_TYPE type, int16_t n) { fill(type, n); }
    // One portion leaves with five of the oldest kernels; an empty machine
    // changes nothing.
    void usePopcorn();
    void giveProductBack(PRODUCT_TYPE type);

    int16_t getPendingPops() const { return pendingPops; }
    engine::Sprite* getUpSprite() const { return upSprite; }
    engine::Sprite* getGlassHolder() const { return glassHolder; }
    engine::Layer* getCornLayer() const { return cornLayer; }

private:
    ProductPopcornPopcorn* makeProduct(PRODUCT_TYPE type) const override;
    bool addGlass();
    void pop();

    POPCORNMACHINE_NAME popcornMachineName = POPCORNMACHINE_RIGHT;
    engine::Sprite* bowlSprite = nullptr;
    engine::Sprite* glassSprite = nullptr;
    engine::Sprite* glassHolder = nullptr;
    engine::Sprite* upSprite = nullptr;
    engine::Layer* cornLayer = nullptr;
    PRODUCT_TYPE grabbedType = PRODUCT_NONE;
    int16_t pendingPops = 0;
    bool popDue = false;
    float popTimer = 0.f;
};
