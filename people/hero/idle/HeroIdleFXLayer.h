#pragma once
// The full-screen layer the hero's idle effects float in, above the HUD.

#include "engine/scene/Layer.h"

class HeroIdleFXLayer : public engine::Layer {
public:
    // Created on first use; the scene that adds it owns it, and the next
    // call after that scene is gone makes a fresh one.
    static HeroIdleFXLayer* getInstance();
    ~HeroIdleFXLayer() override;
    bool init() override;

private:
    static HeroIdleFXLayer* _instance;
};
