#pragma once
// A sauce bowl of the popcorn station: the sauce shows in its colour with a
// shine and a few bubbles, its level sinking a little with every portion.

#include <cstdint>

#include "engine/base/Ref.h"
#include "engine/scene/Sprite.h"
#include "products/popcorn/ProductPopcornTopping.h"
#include "stations/Equipment.h"

using POPCORNBOWL_NAME = int;

class PopcornBowl : public EquipmentOf<ProductPopcornTopping> {
public:
    // Entries 4 and 5 belong to no bowl.
    static const int32_t _unlockPrices[6];

    static PopcornBowl* createWithPopcornBowlName(POPCORNBOWL_NAME name);
    bool initWithPopcornBowlName(POPCORNBOWL_NAME name);

    POPCORNBOWL_NAME getPopcornBowlName() const { return popcornBowlName; }
    // The sauce in its colour, with a shine and a few bubbles; a grab shows
    // the level one portion lower.
    void fill(PRODUCT_TYPE type, int16_t n) override;
    void use() override;
    void fillWithPopcornTop(PRODUCT_TYPE type, int16_t n) { fill(type, n); }
    void usePopcornTop() { use(); }
    void prepareToUsePopcornTop() { showGrabbed(false); }
    void cancelToUsePopcornTop() { showGrabbed(true); }

    engine::Sprite* getBowlSprite() const { return bowlSprite; }
    engine::Sprite* getFillSprite() const { return fillSprite; }
    engine::Sprite* getShineSprite() const { return shineSprite; }
    const engine::RefVector<engine::Sprite>& getBubbles() const { return bubbles; }

private:
    ProductPopcornTopping* makeProduct(PRODUCT_TYPE type) const override;
    void showGrabbed(bool shown) override;
    void showStock(int shown);
    void showSauce(bool shown);

    POPCORNBOWL_NAME popcornBowlName = 0;
    engine::Sprite* fillSprite = nullptr;
    engine::Sprite* shineSprite = nullptr;
    engine::RefVector<engine::Sprite> bubbles;
    engine::Sprite* bowlSprite = nullptr;
};
