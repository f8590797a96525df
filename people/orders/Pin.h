#pragma once
// A push pin: four stacked pictures turned together by one random angle,
// tinted with the current hero's theme. It never changes after creation.

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

class Pin : public engine::Layer {
public:
    static Pin* create();
    bool init() override;

    engine::Sprite* getPinBase() const { return pinBase; }
    engine::Sprite* getPinGlare() const { return pinGlare; }
    engine::Sprite* getPinMiddle() const { return pinMiddle; }
    engine::Sprite* getPinTop() const { return pinTop; }

private:
    engine::Sprite* addPart(const char* frameName, float angle, int tint, int zOrder);

    engine::Sprite* pinBase = nullptr;
    engine::Sprite* pinGlare = nullptr;
    engine::Sprite* pinMiddle = nullptr;
    engine::Sprite* pinTop = nullptr;
};
