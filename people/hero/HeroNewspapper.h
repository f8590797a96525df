#pragma once
// The newspaper the reading show holds up; its mirrored half turns pages.

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

class HeroNewspapper : public engine::Layer {
public:
    static HeroNewspapper* create();
    bool init() override;
    // One page turn (0.45 s), restarted from its first frame if one runs.
    void nextPage();

    engine::Sprite* getSheetHalf() const { return sheetHalf; }
    engine::Sprite* getSheetMirror() const { return sheetMirror; }

private:
    engine::Sprite* sheetHalf = nullptr;
    engine::Sprite* sheetMirror = nullptr;
};
