/*
 * Draws the machine and grows one floss portion on a turning layer. A single floss node is made in
 * init and reused: fillMachine recolours and restarts it, getProduct hides it and hands out a
 * copy, and then giveProductBack shows it or useProduct ends the portion. farOnMachine stays set
 * from the filling to useProduct, so it also covers the time the copy is being dragged.
 */
#include "stations/cottoncandy/CottonCandyMachine.h"

#include <iterator>

#include "engine/actions/Move.h"
#include "engine/actions/Scale.h"
#include "engine/base/Random.h"
#include "framework/Singleton.h"
#include "stations/Activity.h"
#include "stations/StationDrawing.h"

namespace {

constexpr float kStartScale = 0.1f;

struct Half {
    const char* frame;
    bool mirrored;
    float anchorX;
    float x;
    int z;
};

// Each picture is drawn as its left half and its mirror image, overlapping
// in the middle.
constexpr Half kHalves[] = {
    {"cc_machine_bg.png", false, 1.f, 0.2f, 1},
    {"cc_machine_bg.png", true, 0.f, -0.2f, 1},
    {"cc_machine_up.png", false, 1.f, 0.05f, 5},
    {"cc_machine_up.png", true, 0.f, -0.05f, 5},
};

}  // namespace

bool CottonCandyMachine::init() {
    if (!Layer::init()) return false;
    // Same order as kHalves, since both are walked with one index.
    engine::Sprite** halves[] = {&backLeft, &backRight, &frontLeft, &frontRight};
    for (size_t i = 0; i < std::size(kHalves); ++i) {
        const Half& half = kHalves[i];
        engine::Sprite* sprite = addStationPicture(this, half.frame, half.z);
        if (!sprite) return false;
        // The left half hangs by its right edge and the mirrored one by its left edge. With x at
        // 0.2 and -0.2 the back halves overlap by 0.4 points, which hides the seam.
        sprite->setAnchorPoint(engine::Vec2(half.anchorX, 0.5f));
        sprite->setPosition(half.x, 0.f);
        sprite->setFlippedX(half.mirrored);
        *halves[i] = sprite;
    }
    spinner = engine::Layer::create();
    if (!spinner) return false;
    spinner->setAnchorPoint(engine::Vec2(0.f, 0.f));
    spinner->setPosition(0.f, 12.f);
    // Depth 3 puts the floss between the back halves at 1 and the front halves at 5.
    addChild(spinner, 3);
    far = ProductCottonCandyCandy::createWithProductType(COTTONCANDY_0, false);
    if (!far) return false;
    far->setPosition(0.f, 0.f);
    far->setScale(kStartScale);
    far->setVisible(false);
    spinner->addChild(far, 1);
    // Comes after the spinner exists, because update uses it without a check.
    scheduleUpdate();
    return true;
}

// A fixed turn per frame, whatever the frame time.
void CottonCandyMachine::update(float) { spinner->setRotation(spinner->getRotation() - 1.f); }

void CottonCandyMachine::fillMachine(PRODUCT_TYPE colour) {
    setFarOnMachine(true);
    far->changeProductType(colour);
    // Moves add up: a growth still running would carry the new floss off.
    far->stopAllActions();
    far->setPosition(0.f, 0.f);
    far->setScale(kStartScale);
    far->setVisible(true);
    // The floss moves straight out within the spinner while the spinner turns, so on screen it
    // spirals outwards. This distance becomes the radius that flossUnder tests.
    float distance = engine::randomFloat(20.f, 40.f);
    float moveTime = engine::randomFloat(0.5f, 2.f);
    far->runAction(engine::MoveTo::create(moveTime, engine::Vec2(0.f, distance)));
    float scale = engine::randomFloat(0.7f, 1.f);
    float scaleTime = engine::randomFloat(0.5f, 2.f);
    far->runAction(engine::ScaleTo::create(scaleTime, scale));
}

// The floss node itself stays on the spinner, so giving the portion back needs no rebuilding.
ProductCottonCandyCandy* CottonCandyMachine::getProduct() {
    far->setVisible(false);
    return far->getMyCopy();
}

void CottonCandyMachine::giveProductBack() { far->setVisible(true); }

void CottonCandyMachine::useProduct() {
    far->setVisible(false);
    farOnMachine = false;
}

// The circle's radius is the floss's present distance from the spinner's origin. With floss at (0,
// 30), a finger at (18, 24) gives 900 <= 900 and hits. Callers check isFarOnMachine first, because
// the node keeps its position after use.
bool CottonCandyMachine::flossUnder(const engine::Vec2& finger) const {
    if (!far || !spinner) return false;
    if (Activity::fingerOn(far, far->getPicture(), finger)) return true;
    const engine::Vec2 p = spinner->convertToNodeSpace(finger), f = far->getPosition();
    return p.x * p.x + p.y * p.y <= f.x * f.x + f.y * f.y;
}
