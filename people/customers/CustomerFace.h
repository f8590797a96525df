#pragma once
// The customer's face shape, tinted with the skin colour, drawn twice: as
// drawn and mirrored about the figure's centre line.

#include "engine/base/Color.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "framework/managers/VQColorManager.h"

enum CUSTOMER_FACE_NAME : int { CUSTOMER_FACE_0 = 0, CUSTOMER_FACE_1 = 1, CUSTOMER_FACE_2 = 2 };
enum CUSTOMER_FACE_COLOR : int { CUSTOMER_FACE_COLOR_0 = 0, CUSTOMER_FACE_COLOR_1 = 1, CUSTOMER_FACE_COLOR_2 = 2 };

class CustomerFace : public engine::Layer {
public:
    static CustomerFace* createWithFace(CUSTOMER_FACE_NAME name, CUSTOMER_FACE_COLOR color);
    // Shape 0..2, then skin 0..2.
    static CustomerFace* createWithRandomFace();
    bool initWithFace(CUSTOMER_FACE_NAME name, CUSTOMER_FACE_COLOR color);

    // Skin 0, 1, 2; any other value takes skin 0's colour.
    static engine::Color3B getMyFaceColor(CUSTOMER_FACE_COLOR color);
    CUSTOMER_FACE_COLOR getFaceColor() const { return faceColor; }
    // The unflipped half: serving drops onto its box.
    engine::Sprite* getFacePicture() const { return facePicture; }
    engine::Sprite* getFaceMirror() const { return faceMirror; }

private:
    engine::Sprite* faceMirror = nullptr;
    CUSTOMER_FACE_COLOR faceColor = CUSTOMER_FACE_COLOR_0;
    engine::Sprite* facePicture = nullptr;

    static const VQColor _skinColors[3];
};
