#pragma once
// One of the hero's eyes: a pupil clipped by the eye's shape, and a lid.

#include "engine/base/Geometry.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "framework/managers/ManagerHeroes.h"

enum EYES_LOOK : int {
    EYES_LOOK_CENTER = 0,
    EYES_LOOK_DOWN = 1,
    EYES_LOOK_UP = 2,
    EYES_LOOK_LEFT = 3,
    EYES_LOOK_RIGHT = 4,
};

class HeroEye : public engine::Layer {
public:
    static HeroEye* createWithHeroType(HERO hero, bool mirrored);
    static HeroEye* create(bool mirrored);
    using engine::Layer::init;
    virtual bool init(bool mirrored);
    bool initWithHeroType(HERO hero, bool mirrored);

    // Opens the lid and moves the pupil; an unknown direction only opens.
    void look(EYES_LOOK direction);
    void shut();
    void open();
    // The endless reading sweep along the lowered line; ended by look().
    void read();

    engine::Sprite* getPupil() const { return pupil; }
    engine::Sprite* getLid() const { return lid; }
    engine::ClippingNode* getClipper() const { return clipper; }
    bool isMirrored() const { return mirrored; }

private:
    void blink(const char* firstFrame, const char* lastFrame);
    // x negated for the mirrored eye.
    engine::Vec2 mirror(const engine::Vec2& point) const;

    engine::Sprite* pupil = nullptr;
    engine::Sprite* lid = nullptr;
    engine::Sprite* stencilBg = nullptr;
    engine::Sprite* eyeBg = nullptr;
    engine::Sprite* eyeBorder = nullptr;
    engine::Node* eyeStencil = nullptr;
    engine::ClippingNode* clipper = nullptr;
    engine::Vec2 lookCenter, lookDown, lookUp, lookLeft, lookRight;
    HERO heroType{};
    bool mirrored = false;
};
