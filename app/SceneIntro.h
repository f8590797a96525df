#pragma once
// The intro splash: loads the sprite sheet, fades the logo in, starts the
// start theme and after five seconds hands over to the start menu.

#include "engine/input/Touch.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

class SceneIntro : public engine::LayerColor {
public:
    // Null when the splash cannot be built.
    static engine::Scene* createScene();
    static SceneIntro* create();
    ~SceneIntro() override;

    void update(float dt) override;
    bool init() override;
    // The splash cannot be skipped: touches are never claimed.
    bool onTouchBegan(engine::Touch* touch);
    void onTouchMoved(engine::Touch* touch);
    void onTouchEnded(engine::Touch* touch);

    static constexpr float kShowTime = 5.0f;

private:
    void addPicture(engine::Sprite* sprite, const engine::Vec2& position, int zOrder, int opacity);

    engine::Size visibleSize;
    engine::Sprite* logoImage = nullptr;
    engine::Sprite* logoText = nullptr;
    engine::Sprite* copySprite = nullptr;
    // Counted per frame, not per second: silent for 100 frames, then up by
    // 0.01 a frame to 0.5.
    float rampVolume = -1.0f;
    float remainingTime = kShowTime;
};
