#pragma once
// The start menu's house-ad tile: a placeholder until the downloaded
// picture is there, then that picture.

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

class VQNewAppInfo : public engine::Layer {
public:
    static VQNewAppInfo* create();
    bool init() override;
    void update(float dt) override;

    // Press feedback only: a short dip and back to the rest scale.
    void tap();
    // The sprite shown now; taps are tested against its bounding box.
    engine::Sprite* getPicture() const { return picture; }

private:
    void showDownloadedPicture();

    engine::Sprite* picture = nullptr;
    // The scale the picture returns to after a tap.
    float restScale = 1.f;
};
