#pragma once
// The customer's nose, one centred picture tinted with the skin colour.

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "people/customers/CustomerFace.h"

enum CUSTOMER_NOSE_TYPE : int { CUSTOMER_NOSE_0 = 0, CUSTOMER_NOSE_1 = 1, CUSTOMER_NOSE_2 = 2 };

class CustomerNose : public engine::Layer {
public:
    static CustomerNose* createWithNose(CUSTOMER_NOSE_TYPE type);
    // Type 0..2.
    static CustomerNose* createWithRandomNose();
    bool initWithNose(CUSTOMER_NOSE_TYPE type);

    // Skin 0, 1 or 2; any other value leaves the nose as it is.
    void setNoseColor(CUSTOMER_FACE_COLOR color);
    engine::Sprite* getNoseSprite() const { return noseSprite; }

private:
    engine::Sprite* noseSprite = nullptr;
};
