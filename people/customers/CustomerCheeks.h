#pragma once
// The customer's blushing cheeks, one picture and its mirror, untinted.

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

class CustomerCheeks : public engine::Layer {
public:
    static CustomerCheeks* create();
    bool init() override;

    engine::Sprite* getCheek() const { return cheek; }
    engine::Sprite* getCheekMirror() const { return cheekMirror; }

private:
    engine::Sprite* cheek = nullptr;
    engine::Sprite* cheekMirror = nullptr;
};
