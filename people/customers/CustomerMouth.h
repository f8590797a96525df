#pragma once
// The customer's mouth, whose picture shows the mood.

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

// 5 the fresh, patient face down to 0 the face of a failed order.
enum MOUTH_MOOD : int {
    MOUTH_MOOD_0 = 0, MOUTH_MOOD_1, MOUTH_MOOD_2, MOUTH_MOOD_3, MOUTH_MOOD_4, MOUTH_MOOD_5,
};

class CustomerMouth : public engine::Layer {
public:
    static CustomerMouth* create();
    bool init() override;

    // Stores the mood; 0..5 also show its picture, other values only stored.
    void setMouthMood(MOUTH_MOOD mood);
    MOUTH_MOOD getMouthMood() const { return mouthMood; }
    engine::Sprite* getMouthSprite() const { return mouthSprite; }

private:
    engine::Sprite* mouthSprite = nullptr;
    MOUTH_MOOD mouthMood = MOUTH_MOOD_5;
};
