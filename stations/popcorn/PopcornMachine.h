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

class PopcornMachine : public Equipment {
public:
    static const int32_t _unlockPrices[2];
    static constexpr int kKernelsPerPop = 5;
    static constexpr float kPopInterval = 0.2f;

    PopcornMachine() = default;
    ~PopcornMachine() override = default;
    static PopcornMachine* createWithPopcornMachineName(POPCORNMACHINE_NAME name);
    bool initWithPopcornMachineName(POPCORNMACHINE_NAME name);
    void update(float dt) override;

    POPCORNMACHINE_NAME getPopcornMachineName() const { return popcornMachineName; }
    // Dims or restores all five machine pictures (the kernels never dim).
    void setLocked(bool isLocked);
    void fillWithPopcorn(PRODUCT_TYPE type, int16_t n);
    // One portion leaves with five of the oldest kernels; an empty machine
    // changes nothing.
    void usePopcorn();
    // Null on an empty machine; else a compact heap of the kind held, the
    // portion already taken from the stock.
    ProductPopcornPopcorn* getProduct();
    void giveProductBack(PRODUCT_TYPE type);

    int16_t getPendingPops() const { return pendingPops; }
    engine::Sprite* getUpSprite() const { return upSprite; }
    engine::Sprite* getGlassHolder() const { return glassHolder; }
    engine::Layer* getCornLayer() const { return cornLayer; }

private:
    bool addGlass();
    void pop();

    POPCORNMACHINE_NAME popcornMachineName = POPCORNMACHINE_RIGHT;
    engine::Sprite* bowlSprite = nullptr;
    engine::Sprite* glassSprite = nullptr;
    engine::Sprite* glassHolder = nullptr;
    engine::Sprite* upSprite = nullptr;
    engine::Layer* cornLayer = nullptr;
    int16_t pendingPops = 0;
    bool popDue = false;
    float popTimer = 0.f;
};
