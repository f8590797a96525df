#pragma once
// The customer's hair: two mirrored halves, or one centred piece for the
// styles drawn whole.

#include "engine/base/Color.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "framework/managers/VQColorManager.h"

// Styles 0..7; each has a male and a female picture.
enum CUSTOMER_HAIR_TYPE : int {
    CUSTOMER_HAIR_0 = 0, CUSTOMER_HAIR_1, CUSTOMER_HAIR_2, CUSTOMER_HAIR_3,
    CUSTOMER_HAIR_4, CUSTOMER_HAIR_5, CUSTOMER_HAIR_6, CUSTOMER_HAIR_7,
};
enum CUSTOMER_HAIR_COLOR : int {
    CUSTOMER_HAIR_COLOR_0 = 0, CUSTOMER_HAIR_COLOR_1, CUSTOMER_HAIR_COLOR_2, CUSTOMER_HAIR_COLOR_3,
    CUSTOMER_HAIR_COLOR_4,
};

class CustomerHair : public engine::Layer {
public:
    static CustomerHair* createWithHair(CUSTOMER_HAIR_TYPE type, CUSTOMER_HAIR_COLOR color, bool male);
    // Style 0..7.
    static CustomerHair* createWithRandomHair(CUSTOMER_HAIR_COLOR color, bool male);
    bool initWithHair(CUSTOMER_HAIR_TYPE type, CUSTOMER_HAIR_COLOR color, bool male);

    // Shared by hair, brows and beard; colours 0..4, others take colour 0.
    static engine::Color3B getMyHairColor(CUSTOMER_HAIR_COLOR color);
    // The styles drawn as one centred piece.
    static bool isWholePiece(CUSTOMER_HAIR_TYPE type, bool male);
    CUSTOMER_HAIR_COLOR getHairColor() const { return hairColor; }
    bool isMirrored() const { return mirrored; }
    engine::Sprite* getHairPiece() const { return hairPiece; }
    engine::Sprite* getHairMirror() const { return hairMirror; }

private:
    engine::Sprite* hairPiece = nullptr;
    engine::Sprite* hairMirror = nullptr;
    CUSTOMER_HAIR_COLOR hairColor = CUSTOMER_HAIR_COLOR_0;
    bool mirrored = false;

    static const VQColor _hairColors[5];
};
