/*
 * Draws a tray's state with two stacked icons and a row of dots. The machine passes in type and
 * level; the level drives the empty flag, and the flag decides whether the main icon shows a
 * flavour or blinks a plus. showFillingType, showNeedToFill and pour each stop the running icon
 * actions first, so two animations don't compete for an icon. A pour ends by handing the screen
 * back to showFillingType.
 */
#include "stations/froyo/FroyoMachineLCD.h"

#include <string>
#include <vector>

#include "engine/actions/Animate.h"
#include "engine/actions/Composition.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Scale.h"
#include "engine/base/Log.h"
#include "stations/StationDrawing.h"

namespace {

const char* const kEmptyIcon = "fm_lcd_empty.png";
const char* const kPlusIcon = "fm_lcd_plus.png";
constexpr float kBlinkFrame = 0.5f;
constexpr float kPourRest = 0.3f;
constexpr float kPourFrame = 0.03f;
constexpr int kPourFrames = 6;
constexpr float kDotSpacing = 2.f;

std::string pourFrame(int k) { return "fm_lcd_an_2_" + std::to_string(k) + ".png"; }

// FROYO_YOGURT_0 maps to fm_lcd_0.png; a type outside the range has no icon, and showFillingType
// blanks both icons for it.
std::string flavourIcon(PRODUCT_TYPE type) {
    if (type < FROYO_YOGURT_0 || type > FROYO_YOGURT_11) return "";
    return "fm_lcd_" + std::to_string(type - FROYO_YOGURT_0) + ".png";
}

}  // namespace

FroyoMachineLCD* FroyoMachineLCD::create() { return engine::createWithInit<FroyoMachineLCD>(); }

bool FroyoMachineLCD::init() {
    if (!Layer::init()) return false;
    setAnchorPoint(engine::Vec2(0.f, 0.f));
    screenBack = addStationPicture(this, "fm_lcd_bg.png", 1);
    iconMain = addStationPicture(this, kEmptyIcon, 5);
    iconOver = addStationPicture(this, kEmptyIcon, 6);
    screenTop = addStationPicture(this, "fm_lcd_top.png", 10);
    if (!screenBack || !iconMain || !iconOver || !screenTop) return false;
    engine::Vec2 centre = screenBack->getPosition();
    for (int k = 0; k < kDots; ++k) {
        engine::Sprite* dot = addStationPicture(this, "fm_lcd_dot.png", 7);
        if (!dot) return false;
        // Dots run right from the centre of the background: dot 0 on it, dot 9 at 9 x 2 = 18
        // points.
        dot->setPosition(centre.x + kDotSpacing * float(k), centre.y);
        dots[size_t(k)] = dot;
    }
    setContentSize(screenBack->getContentSize());
    return true;
}

void FroyoMachineLCD::setCurrentType(PRODUCT_TYPE type) {
    currentType = type;
    engine::log("setCurrnetFilling(%d)", int(type));
}

void FroyoMachineLCD::showFillingLevel(int amount) {
    for (engine::Sprite* dot : dots) dot->setVisible(false);
    // An amount outside 1..10 counts as empty, so 0 and 11 both light no dots.
    if (amount < 1 || amount > kDots) {
        setEmpty();
        return;
    }
    for (int k = 0; k < amount; ++k) dots[size_t(k)]->setVisible(true);
    setFull();
}

void FroyoMachineLCD::setEmpty() {
    if (empty) return;
    empty = true;
    showFillingType(false);
}

void FroyoMachineLCD::setFull() {
    // The machine gets here every frame while the tray has portions; without the early return each
    // redraw would cut off the icon's pop or a running pour.
    if (!empty) return;
    empty = false;
    showFillingType(true);
}

void FroyoMachineLCD::stopIcons() {
    iconMain->stopAllActions();
    iconOver->stopAllActions();
}

void FroyoMachineLCD::showFillingType(bool animated) {
    stopIcons();
    if (empty) {
        showNeedToFill();
        return;
    }
    // A plain redraw sets the scale back to 1, because stopIcons may have halted a pop partway.
    iconMain->setScale(animated ? 0.3f : 1.f);
    engine::log("PTYPE = %d", int(currentType));
    std::string icon = flavourIcon(currentType);
    if (icon.empty()) imgesEmpty();
    else iconMain->setSpriteFrame(icon);
    if (animated)
        iconMain->runAction(engine::Sequence::create(
            {engine::ScaleTo::create(0.2f, 1.2f), engine::ScaleTo::create(0.05f, 1.f)}));
}

void FroyoMachineLCD::showNeedToFill() {
    stopIcons();
    imgesEmpty();
    engine::Animation* blink = engine::Animation::createWithFrameNames(
        {kPlusIcon, kEmptyIcon, kPlusIcon, kEmptyIcon, kPlusIcon, kEmptyIcon}, kBlinkFrame);
    // The blink lasts 6 x 0.5 = 3 seconds, then the callback starts it afresh until another
    // display call stops the icon.
    iconMain->runAction(engine::Sequence::create(
        {engine::Animate::create(blink), engine::CallFunc::create([this] { showNeedToFill(); })}));
}

void FroyoMachineLCD::imgesEmpty() {
    iconMain->setSpriteFrame(kEmptyIcon);
    iconOver->setSpriteFrame(kEmptyIcon);
}

void FroyoMachineLCD::pour(int restFrame, int firstFrame) {
    stopIcons();
    iconOver->setSpriteFrame(pourFrame(0));
    iconMain->setSpriteFrame(restFrame == 0 ? std::string(kEmptyIcon) : pourFrame(restFrame));
    std::vector<std::string> frames;
    // fillOne plays frames 1 to 6 from an empty icon; fillTwo rests on frame 6, where the first
    // pour ended, and plays 7 to 12.
    for (int k = firstFrame; k < firstFrame + kPourFrames; ++k) frames.push_back(pourFrame(k));
    iconMain->runAction(engine::Sequence::create(
        {engine::DelayTime::create(kPourRest),
         engine::Animate::create(engine::Animation::createWithFrameNames(frames, kPourFrame)),
         engine::DelayTime::create(kPourRest), engine::CallFunc::create([this] {
             // Clears frame 0 from iconOver, which showFillingType leaves alone when it draws a
             // flavour.
             imgesEmpty();
             showFillingType(false);
         })}));
}

void FroyoMachineLCD::fillOne() { pour(0, 1); }

void FroyoMachineLCD::fillTwo() { pour(kPourFrames, kPourFrames + 1); }
