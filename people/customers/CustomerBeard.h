#pragma once
// The customer's beard, tinted with the hair colour; worn by male figures.

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "people/customers/CustomerHair.h"

enum CUSTOMER_BEARD_TYPE : int {
    CUSTOMER_BEARD_NONE = -1,
    CUSTOMER_BEARD_0 = 0, CUSTOMER_BEARD_1, CUSTOMER_BEARD_2, CUSTOMER_BEARD_3, CUSTOMER_BEARD_4,
    CUSTOMER_BEARD_5,
};

class CustomerBeard : public engine::Layer {
public:
    static CustomerBeard* createWithBeard(CUSTOMER_BEARD_TYPE type, CUSTOMER_HAIR_COLOR color);
    // One draw of 0..25: 0..5 is that beard, the rest no beard.
    static CustomerBeard* createWithRandomBeard(CUSTOMER_HAIR_COLOR color);
    bool initWithBeard(CUSTOMER_BEARD_TYPE type, CUSTOMER_HAIR_COLOR color);

    engine::Sprite* getBeardSprite() const { return beardSprite; }

private:
    engine::Sprite* beardSprite = nullptr;
};
