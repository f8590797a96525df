/*
 * Builds one eye in layers and animates it through two independent parts: the pupil, which moves,
 * and the lid, which changes frames. The pupil sits inside a clipping node so that it cannot show
 * outside the eye, while background, border and lid are ordinary children around it. Positions are
 * stored for the unmirrored eye and converted when used. look() resets both parts, shut() and
 * open() touch only the lid, and read() loops by calling itself from the end of its own action
 * sequence.
 */
#include "people/hero/HeroEye.h"

#include "engine/actions/Animate.h"
#include "engine/actions/Composition.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Move.h"
#include "people/hero/HeroPictures.h"

namespace {
// The horizontal range need not be centred on zero: hero 1's pupil rests at x 1 and travels from
// -0.5 to 2.5.
struct LookRow {
    engine::Vec2 center, down, up, left, right;
};
// Pupil positions per hero; hero 3 shares hero 0's eyes.
const LookRow kLooks[] = {
    {{0, -0.5f}, {0, -2}, {0, 1}, {-1.5f, -0.5f}, {1.5f, -0.5f}},
    {{1, -0.5f}, {1, -2}, {1, 1}, {-0.5f, -0.5f}, {2.5f, -0.5f}},
    {{2.5f, -0.5f}, {2.5f, -2}, {2.5f, 1}, {0.5f, -0.5f}, {4.5f, -0.5f}},
    {{0, -0.5f}, {0, -2}, {0, 1}, {-1.5f, -0.5f}, {1.5f, -0.5f}},
};
const float kBlinkDelay = 0.05f;
const float kBlinkFrame = 0.08f;
}  // namespace

HeroEye* HeroEye::createWithHeroType(HERO hero, bool mirrored) {
    return engine::createWith<HeroEye>(&HeroEye::initWithHeroType, hero, mirrored);
}

HeroEye* HeroEye::create(bool mirrored) {
    // init is overloaded, so the cast is needed to pick the version that takes a bool.
    return engine::createWith<HeroEye>(static_cast<bool (HeroEye::*)(bool)>(&HeroEye::init), mirrored);
}

bool HeroEye::init(bool mirror) { return initWithHeroType(ManagerHeroes::getHero(), mirror); }

bool HeroEye::initWithHeroType(HERO hero, bool mirror) {
    if (!engine::Layer::init() || !HeroPictures::isKnownHero(hero)) return false;
    heroType = hero;
    mirrored = mirror;

    clipper = engine::ClippingNode::create();
    eyeStencil = engine::Node::create();
    // A second copy of the background, used only as the clipping shape; the visible one is added
    // further down. Both are flipped alike, or the pupil would be cut along the wrong outline.
    stencilBg = HeroPictures::sprite(HeroPictures::name(hero, "_eye_bg.png"));
    if (!clipper || !eyeStencil || !stencilBg) return false;
    clipper->setInverted(false);
    // At threshold 0 the stencil's transparent pixels do not count, so the clip follows the eye's
    // drawn shape and not the picture's rectangle.
    clipper->setAlphaThreshold(0);
    stencilBg->setFlippedX(mirrored);
    eyeStencil->addChild(stencilBg);
    clipper->setStencil(eyeStencil);

    pupil = HeroPictures::addSprite(clipper, HeroPictures::name(hero, "_eye.png"), 2);
    if (!pupil) return false;
    pupil->setPosition(0, -0.5f);
    addChild(clipper, 1);

    eyeBg = HeroPictures::addSprite(this, HeroPictures::name(hero, "_eye_bg.png"), 0);
    eyeBorder = HeroPictures::addSprite(this, HeroPictures::name(hero, "_eye_border.png"), 5);
    lid = HeroPictures::addSprite(this, HeroPictures::name(hero, "_eye_lid_0.png"), 10);
    if (!eyeBg || !eyeBorder || !lid) return false;
    for (engine::Sprite* sprite : {eyeBg, eyeBorder, lid}) sprite->setFlippedX(mirrored);

    setAnchorPoint(engine::Vec2(0, 0));
    setContentSize(stencilBg->getContentSize());

    const LookRow& row = kLooks[int(hero)];
    lookCenter = row.center;
    lookDown = row.down;
    lookUp = row.up;
    lookLeft = row.left;
    lookRight = row.right;
    // Must come last: look() uses the pupil, the lid, the hero type and the stored positions.
    look(EYES_LOOK_CENTER);
    return true;
}

engine::Vec2 HeroEye::mirror(const engine::Vec2& point) const {
    return mirrored ? engine::Vec2(-point.x, point.y) : point;
}

void HeroEye::look(EYES_LOOK direction) {
    // Stopping the pupil also drops the callback waiting at the end of read()'s sequence, which is
    // what breaks that loop.
    pupil->stopAllActions();
    lid->stopAllActions();
    lid->setSpriteFrame(HeroPictures::name(heroType, "_eye_lid_0.png"));

    engine::Vec2 target;
    switch (direction) {
        case EYES_LOOK_CENTER: target = mirror(lookCenter); break;
        case EYES_LOOK_DOWN: target = mirror(lookDown); break;
        case EYES_LOOK_UP: target = mirror(lookUp); break;
        // Left and right move both pupils the same way on screen.
        case EYES_LOOK_LEFT:
            // The mirrored eye takes the opposite entry and negates it. For hero 1, the left pupil
            // goes from 1 to -0.5 and the right one from -1 to -2.5: both shift by -1.5.
            target = mirrored ? engine::Vec2(-lookRight.x, lookLeft.y) : lookLeft;
            break;
        case EYES_LOOK_RIGHT:
            target = mirrored ? engine::Vec2(-lookLeft.x, lookRight.y) : lookRight;
            break;
        default: return;
    }
    pupil->runAction(engine::MoveTo::create(0.2f, target));
}

// Replaces any lid animation still running but leaves the pupil alone, so a gaze or reading sweep
// carries on underneath.
void HeroEye::blink(const char* firstFrame, const char* lastFrame) {
    lid->stopAllActions();
    engine::Animate* frames = HeroPictures::animate(
        {HeroPictures::name(heroType, firstFrame), HeroPictures::name(heroType, lastFrame)},
        kBlinkFrame);
    lid->runAction(engine::Sequence::create({engine::DelayTime::create(kBlinkDelay), frames}));
}

void HeroEye::shut() { blink("_eye_lid_1.png", "_eye_lid_2.png"); }

void HeroEye::open() { blink("_eye_lid_1.png", "_eye_lid_0.png"); }

void HeroEye::read() {
    lid->setSpriteFrame(HeroPictures::name(heroType, "_eye_lid_1.png"));
    // Both pupils sweep from the right end to the left end at the lowered height. For hero 1 the
    // left one runs from 2.5 to -0.5 and the mirrored one from 0.5 to -2.5, the same 3 units. With
    // the 0.1 s return and the 0.5 s pause, a pass takes 1.6 s.
    const engine::Vec2 lineStart = mirrored ? engine::Vec2(-lookLeft.x, lookDown.y)
                                            : engine::Vec2(lookRight.x, lookDown.y);
    const engine::Vec2 lineEnd = mirrored ? engine::Vec2(-lookRight.x, lookDown.y)
                                          : engine::Vec2(lookLeft.x, lookDown.y);
    // Added on top of whatever the pupil is doing; look() ends the sweep.
    pupil->runAction(engine::Sequence::create({
        engine::MoveTo::create(0.1f, lineStart),
        engine::MoveTo::create(1.f, lineEnd),
        engine::DelayTime::create(0.5f),
        engine::CallFunc::create([this] { read(); }),
    }));
}
