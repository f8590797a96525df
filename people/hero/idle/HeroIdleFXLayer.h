#pragma once
// The full-screen layer the hero's idle effects float in, above the HUD.

#include "engine/scene/Layer.h"
#include "framework/Singleton.h"

class HeroIdleFXLayer : public engine::Layer, public Singleton<HeroIdleFXLayer> {
public:
    bool init() override;

private:
};
