#pragma once
// The customer's eyes: irises clipped by the eye whites, glancing and
// blinking on their own random timers.

#include "engine/base/Color.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "framework/managers/VQColorManager.h"
#include "people/customers/CustomerFace.h"

enum CUSTOMER_EYES_TYPE : int { CUSTOMER_EYES_0 = 0, CUSTOMER_EYES_1 = 1, CUSTOMER_EYES_2 = 2 };
enum CUSTOMER_EYES_COLOR : int {
    CUSTOMER_EYES_COLOR_0 = 0, CUSTOMER_EYES_COLOR_1, CUSTOMER_EYES_COLOR_2, CUSTOMER_EYES_COLOR_3,
    CUSTOMER_EYES_COLOR_4,
};
// Gaze steps: x 0 to the viewer's left, 1 ahead, 2 to the right; y lowers
// the irises by 0.5, 1 or 1.5 points.
enum CUSTOMER_EYES_LOOK_X : int { CUSTOMER_EYES_LOOK_X_0 = 0, CUSTOMER_EYES_LOOK_X_1, CUSTOMER_EYES_LOOK_X_2 };
enum CUSTOMER_EYES_LOOK_Y : int { CUSTOMER_EYES_LOOK_Y_0 = 0, CUSTOMER_EYES_LOOK_Y_1, CUSTOMER_EYES_LOOK_Y_2 };

class CustomerEyes : public engine::Layer {
public:
    static CustomerEyes* createWithEyes(CUSTOMER_EYES_TYPE type, CUSTOMER_EYES_COLOR color);
    // Type 0..2, then colour 0..4.
    static CustomerEyes* createWithRandomEyes();
    bool initWithEyes(CUSTOMER_EYES_TYPE type, CUSTOMER_EYES_COLOR color);

    // Iris colours 0..4; any other value takes colour 0.
    static engine::Color3B getMyEyesColor(CUSTOMER_EYES_COLOR color);
    // Skin 1 and 2 have their own lid colour; any other value takes skin 0's.
    void setLidColor(CUSTOMER_FACE_COLOR color);
    void look(CUSTOMER_EYES_LOOK_X x, CUSTOMER_EYES_LOOK_Y y);
    void lookRndm();
    // Shuts the lids for 0.1 s; one blink in ten is double.
    void blink();
    void update(float dt) override;

    engine::Sprite* getIrisLeft() const { return irisLeft; }
    engine::Sprite* getIrisRight() const { return irisRight; }
    engine::Sprite* getPupilLeft() const { return pupilLeft; }
    engine::Sprite* getPupilRight() const { return pupilRight; }
    engine::Sprite* getLidLeft() const { return lidLeft; }
    engine::Sprite* getLidRight() const { return lidRight; }
    engine::ClippingNode* getClipLeft() const { return clipLeft; }
    engine::ClippingNode* getClipRight() const { return clipRight; }
    float getLookTimer() const { return lookTimer; }
    float getBlinkTimer() const { return blinkTimer; }

private:
    struct Eye {
        engine::Sprite* border = nullptr;
        engine::Sprite* eyeBg = nullptr;
        engine::Sprite* iris = nullptr;
        engine::Sprite* pupil = nullptr;
        engine::Sprite* stencilPicture = nullptr;
        engine::Sprite* lid = nullptr;
        engine::Node* stencil = nullptr;
        engine::ClippingNode* clip = nullptr;
    };
    // One eye; the right one is the left one's pictures flipped.
    bool buildEye(Eye& eye, CUSTOMER_EYES_TYPE type, CUSTOMER_EYES_COLOR color, bool right);
    void keep(const Eye& eye, bool right);
    void showLids(bool shown);

    engine::Sprite* borderLeft = nullptr;
    engine::Sprite* borderRight = nullptr;
    engine::Sprite* eyeBgLeft = nullptr;
    engine::Sprite* eyeBgRight = nullptr;
    engine::Sprite* irisLeft = nullptr;
    engine::Sprite* irisRight = nullptr;
    engine::Sprite* pupilLeft = nullptr;
    engine::Sprite* pupilRight = nullptr;
    engine::Sprite* stencilPictureLeft = nullptr;
    engine::Sprite* stencilPictureRight = nullptr;
    engine::Sprite* lidLeft = nullptr;
    engine::Sprite* lidRight = nullptr;
    engine::Node* stencilLeft = nullptr;
    engine::Node* stencilRight = nullptr;
    engine::ClippingNode* clipLeft = nullptr;
    engine::ClippingNode* clipRight = nullptr;
    float lookTimer = 0.f;
    float blinkTimer = 0.f;

    static const VQColor _eyesColors[5];
    static const float _lookOffsetX[3];
    static const float _lookOffsetY[3];
};
