/*
 * Declares the brow types and a layer that keeps a pointer to each of its two sprites, both null
 * until initWithBrows() sets them.
 */
#pragma once
// The customer's brows: one picture ending at the centre line and its mirror.

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "people/customers/CustomerHair.h"

// The value goes into the picture's name, so a new type needs a picture and a wider random draw.
enum CUSTOMER_BROW_TYPE : int { CUSTOMER_BROW_0 = 0, CUSTOMER_BROW_1 = 1, CUSTOMER_BROW_2 = 2 };

class CustomerBrows : public engine::Layer {
public:
    static CustomerBrows* createWithBrows(CUSTOMER_BROW_TYPE type, CUSTOMER_HAIR_COLOR color);
    // Type 0..2.
    static CustomerBrows* createWithRandomBrows(CUSTOMER_HAIR_COLOR color);
    bool initWithBrows(CUSTOMER_BROW_TYPE type, CUSTOMER_HAIR_COLOR color);

    engine::Sprite* getBrow() const { return brow; }
    engine::Sprite* getBrowMirror() const { return browMirror; }

private:
    engine::Sprite* brow = nullptr;
    engine::Sprite* browMirror = nullptr;
};
