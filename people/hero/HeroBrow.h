/*
 * Declares a layer that owns no behaviour beyond building and exposing its two brow sprites.
 */
#pragma once
// The hero's two eyebrows: one picture, the right one mirrored.

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "framework/managers/ManagerHeroes.h"

class HeroBrow : public engine::Layer {
public:
    static HeroBrow* createWithHeroType(HERO hero);
    bool init() override;
    bool initWithHeroType(HERO hero);

    engine::Sprite* getLeftBrow() const { return leftBrow; }
    engine::Sprite* getRightBrow() const { return rightBrow; }

private:
    // Both are null until initialisation sets them, so use the getters only on a brow that was
    // created successfully.
    engine::Sprite* leftBrow = nullptr;
    engine::Sprite* rightBrow = nullptr;
};
