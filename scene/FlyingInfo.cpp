/*
 * Shows a number that climbs the screen with a random wobble and can tell when it is high enough
 * to be dropped. The create functions run an init variant that builds the label through init and
 * then fills in text and colour; from then on update moves it each frame. It does not remove
 * itself: its owner has to poll shoudBeRemoved.
 */
#include "scene/FlyingInfo.h"

#include <string>

#include "engine/actions/Move.h"
#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"

using namespace engine;

FlyingInfo::FlyingInfo() : removalHeight(Director::getInstance().getVisibleSize().height + 20) {}

FlyingInfo::~FlyingInfo() { log("FI Destructed :("); }

FlyingInfo* FlyingInfo::createFIMoney(int amount) { return createWith<FlyingInfo>(&FlyingInfo::initFIMoney, amount); }

FlyingInfo* FlyingInfo::createFITip(int multiplier) {
    return createWith<FlyingInfo>(&FlyingInfo::initFITip, multiplier);
}

bool FlyingInfo::init() {
    if (!Layer::init()) return false;
    infoLabel = Label::createWithBMFont("fi_comic.fnt", "", TextHAlignment::RIGHT);
    if (!infoLabel) return false;
    infoLabel->setColor(Color3B(255, 255, 0));
    infoLabel->setPosition(Vec2::ZERO);
    addChild(infoLabel);
    setAnchorPoint(Vec2::ZERO);
    setContentSize(infoLabel->getContentSize());
    scheduleUpdate();
    return true;
}

bool FlyingInfo::initFIMoney(int amount) {
    // init creates infoLabel, so it must succeed before the text is set.
    if (!init()) return false;
    infoLabel->setString(std::to_string(amount));
    return true;
}

bool FlyingInfo::initFITip(int multiplier) {
    if (!init()) return false;
    infoLabel->setString("x" + std::to_string(multiplier));
    infoLabel->setColor(Color3B(0, 255, 0));
    return true;
}

void FlyingInfo::update(float) {
    // The offset lies between -9 and 9.
    const int sign = randomMinus1To1() > 0 ? -1 : 1;
    const float sideways = float(sign * randomInt(0, 9));
    // The moves of earlier frames keep running: each adds its own share.
    runAction(MoveTo::create(0.2f, getPosition() + Vec2(sideways, 2)));
}

// Strictly above: with a visible height of 320 the limit is 340, and a label exactly at 340 stays.
bool FlyingInfo::shoudBeRemoved() const { return getPositionY() > removalHeight; }
