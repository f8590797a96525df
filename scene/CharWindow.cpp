/*
 * Builds the HUD window from mirrored half pictures, a clipped portrait, a coin counter and a
 * level bar, then keeps the counter and bar moving every frame. The parts are made first, the
 * portrait next because it copies the back's position, and updates are scheduled last. Each update
 * reads the balance and the level from their managers and moves the shown values a step toward
 * them, so nothing has to notify the window. The shown coins, level and percentage are its only
 * record of what is on screen.
 */
#include "scene/CharWindow.h"

#include <cmath>
#include <string>

#include "engine/actions/ActionBase.h"
#include "engine/actions/Composition.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Scale.h"
#include "engine/base/Random.h"
#include "framework/managers/VQCoinManager.h"
#include "framework/managers/VQColorManager.h"
#include "framework/managers/VQLevelManager.h"
#include "framework/Singleton.h"

using namespace engine;

namespace {

// The left half is anchored at its right edge and the right half at its left edge, so both are
// placed by the seam between them.
const Vec2 kLeftHalf(1, 0.5f);
const Vec2 kRightHalf(0, 0.5f);
const int kNoTint = -1;

// The counter's step: a fixed part and a random extra, by the gap's size.
struct CounterStep {
    int64_t gapFrom;
    int64_t base;
    int64_t extraMax;
};
// Rows run from the largest gap down because the first match wins. In all but the last row, base
// plus extra stays one below gapFrom, so a step cannot pass the balance: a gap of 250 moves 50 to
// 99.
const CounterStep kSteps[] = {
    {1000000, 500000, 499999}, {100000, 50000, 49999}, {10000, 5000, 4999}, {1000, 500, 499},
    {100, 50, 49},             {10, 5, 4},             {1, 1, 0},
};

// Grows and settles in 0.3 seconds, then waits a second before `last`. The wait spaces out
// repeated bumps, since the coin's flag is cleared only by that final step.
Sequence* bump(FiniteTimeAction* last) {
    return Sequence::create({ScaleTo::create(0.1f, 1.2f), ScaleTo::create(0.2f, 1.0f), DelayTime::create(1.0f), last});
}

}  // namespace

int64_t CharWindow::counterStep(int64_t gap) {
    for (const CounterStep& step : kSteps)
        if (gap >= step.gapFrom) return step.base + (step.extraMax ? randomInt(0, int(step.extraMax)) : 0);
    // Reached for a gap of zero or less.
    return 0;
}

// `at` places the left half and the right one mirrors it across x = 0. A positive x makes the
// halves overlap and covers the seam: at x = 1 the left one ends at 1 and the right one starts at
// -1. Neither is added if either picture is missing.
bool CharWindow::addHalves(Sprite*& left, Sprite*& right, const char* frame, const Vec2& at, int tint, int zOrder) {
    left = Sprite::createWithSpriteFrameName(frame);
    right = Sprite::createWithSpriteFrameName(frame);
    if (!left || !right) return false;
    left->setAnchorPoint(kLeftHalf);
    left->setPosition(at);
    right->setAnchorPoint(kRightHalf);
    right->setFlippedX(true);
    right->setPosition(Vec2(-at.x, at.y));
    for (Sprite* half : {left, right}) {
        if (tint != kNoTint) half->setColor(VQColorManager::getColor3B(tint));
        addChild(half, zOrder);
    }
    return true;
}

bool CharWindow::init() {
    if (!Layer::init()) return false;
    if (!addParts() || !addPortrait()) return false;
    // Scheduled only once every part exists, because update uses the labels, icons and bar without
    // null checks.
    scheduleUpdate();
    return true;
}

bool CharWindow::addParts() {
    if (!addHalves(frameLeft, frameRight, "char_window_bg.png", Vec2(1, 0), VQCOLOR_HERO_2, 10) ||
        !addHalves(topLeft, topRight, "char_window_up.png", Vec2(0.2f, 0), VQCOLOR_HERO_1, 11) ||
        !addHalves(backLeft, backRight, "char_window_back.png", Vec2(0.2f, 0), VQCOLOR_HERO_3, 1))
        return false;
    Sprite** glares[] = {&glare1, &glare2, &glare3, &glare4};
    for (int k = 0; k < 4; ++k) {
        Sprite* glare = Sprite::createWithSpriteFrameName("char_window_blik" + std::to_string(k + 1) + ".png");
        if (!glare) return false;
        *glares[k] = glare;
        addChild(glare, 12);
    }
    coinIcon = Sprite::createWithSpriteFrameName("coin.png");
    coinLabel = Label::createWithBMFont("charwindow_coins.fnt", "0", TextHAlignment::RIGHT);
    levelBackground = Sprite::createWithSpriteFrameName("char_window_lvl_bg.png");
    levelPlate = Sprite::createWithSpriteFrameName("char_window_lvl_num.png");
    levelStar = Sprite::createWithSpriteFrameName("char_window_lvl_star.png");
    Sprite* bar = Sprite::createWithSpriteFrameName("char_window_lvl_progress.png");
    levelProgress = bar ? ProgressTimer::create(bar) : nullptr;
    levelLabel = Label::createWithBMFont("charwindow_coins.fnt", "1", TextHAlignment::RIGHT);
    if (!coinIcon || !coinLabel || !levelBackground || !levelPlate || !levelStar || !levelProgress || !levelLabel)
        return false;

    // The level parts are placed from the frame's seam, so the halves above must already exist.
    const Vec2 frameAt = frameLeft->getPosition();
    coinIcon->setPosition(Vec2(33, -39));
    addChild(coinIcon, 13);
    // Anchored at the right edge, so a longer number grows leftward, away from the coin.
    coinLabel->setAnchorPoint(kLeftHalf);
    coinLabel->setScale(0.8f);
    coinLabel->setColor(VQColorManager::getColor3B(VQCOLOR_UI_3));
    coinLabel->setPosition(coinIcon->getPosition() + Vec2(-10, 0));
    addChild(coinLabel, 14);
    levelBackground->setAnchorPoint(kLeftHalf);
    levelBackground->setPosition(frameAt);
    levelBackground->setColor(VQColorManager::getColor3B(VQCOLOR_HERO_1));
    addChild(levelBackground, 2);
    levelPlate->setAnchorPoint(kLeftHalf);
    levelPlate->setPosition(frameAt + Vec2(-0.9f, 0));
    levelPlate->setColor(VQColorManager::getColor3B(VQCOLOR_HERO_2));
    addChild(levelPlate, 3);
    levelStar->setPosition(frameAt + Vec2(-54, 42));
    addChild(levelStar, 4);
    levelProgress->setType(ProgressTimer::Type::BAR);
    // The midpoint at the bottom and a change rate in y alone make the bar fill upward at full
    // width.
    levelProgress->setMidpoint(Vec2(0.5f, 0));
    levelProgress->setBarChangeRate(Vec2(0, 1));
    levelProgress->setPercentage(0);
    levelProgress->setAnchorPoint(kLeftHalf);
    levelProgress->setPosition(frameAt);
    addChild(levelProgress, 4);
    levelLabel->setAnchorPoint(kLeftHalf);
    levelLabel->setScale(0.55f);
    levelLabel->setColor(VQColorManager::getColor3B(VQCOLOR_UI_3));
    levelLabel->setPosition(levelStar->getPosition() + Vec2(23, -3));
    addChild(levelLabel, 4);
    return true;
}

// Must follow addParts, as it reads the positions of the back halves.
bool CharWindow::addPortrait() {
    stencil = Node::create();
    stencilLeft = Sprite::createWithSpriteFrameName("char_window_back.png");
    stencilRight = Sprite::createWithSpriteFrameName("char_window_back.png");
    portraitClip = ClippingNode::create();
    hero = Hero::create();
    if (!stencil || !stencilLeft || !stencilRight || !portraitClip || !hero) return false;
    stencilLeft->setAnchorPoint(kLeftHalf);
    // The stencil repeats the back's picture, anchors and positions, so the portrait is cut to the
    // shape drawn behind it. Move one and the other has to move too.
    stencilLeft->setPosition(backLeft->getPosition());
    stencilRight->setAnchorPoint(kRightHalf);
    stencilRight->setFlippedX(true);
    stencilRight->setPosition(backRight->getPosition());
    stencil->addChild(stencilLeft, 1);
    stencil->addChild(stencilRight, 1);
    portraitClip->setStencil(stencil);
    portraitClip->setInverted(false);
    portraitClip->setAlphaThreshold(0);
    portraitClip->setPosition(Vec2::ZERO);
    hero->setPosition(Vec2::ZERO);
    portraitClip->addChild(hero, 3);
    // Above the back at 1 and below the frame at 10, which covers the portrait's edge.
    addChild(portraitClip, 3);
    return true;
}

// Counts both halves in full, without taking off their small overlap at the seam.
float CharWindow::getWidth() const { return frameLeft->getContentSize().width * 2; }

float CharWindow::getHeight() const { return frameLeft->getContentSize().height; }

// The time step is ignored: counter and bar advance per frame, so their speed follows the frame
// rate.
void CharWindow::update(float) {
    const uint32_t coins = VQCoinManager::getInstance()->getCoinsAvailable();
    rollCounter(coins);
    followLevel();
}

void CharWindow::rollCounter(uint32_t coins) {
    // While the counter rolls the coin bumps again only after the last bump has ended, about every
    // 1.3 seconds.
    if (shownCoins != coins && !coinBumpRunning) {
        coinBumpRunning = true;
        coinIcon->runAction(bump(CallFunc::create([this] { coinBumpRunning = false; })));
    }
    // In 64 bits, so a large step near the top of the range cannot wrap
    // past the balance.
    int64_t shown = shownCoins;
    if (shown < coins) shown = std::min<int64_t>(shown + counterStep(coins - shown), coins);
    else if (shown > coins) shown = std::max<int64_t>(shown - counterStep(shown - coins), coins);
    // The value lies between the old count and the balance, both 32-bit, so the cast loses
    // nothing.
    shownCoins = uint32_t(shown);
    coinLabel->setString(std::to_string(shownCoins));
}

void CharWindow::followLevel() {
    VQLevelManager* levels = VQLevelManager::getInstance();
    const int level = levels->getLevelNumber();
    // Zero means no level has been shown yet, so the first update also fills in the label and
    // bumps the star.
    if (shownLevel == 0 || shownLevel != level) {
        shownLevel = level;
        levelLabel->setString(std::to_string(level));
        shownPercent = 0;
        levelProgress->setPercentage(0);
        levelStar->runAction(bump(nullptr));
    }
    // Creeps up a percent a frame; only a new level brings it down.
    const float target = std::round(levels->getPercentEarnedToNextLevel());
    // The target is rounded to a whole number so that steps of one land on it: 37.4 becomes 37 and
    // is reached after 37 frames from zero, where an unrounded target would be overshot to 38.
    if (shownPercent < target) {
        shownPercent += 1;
        levelProgress->setPercentage(shownPercent);
    }
}
