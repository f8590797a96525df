#pragma once
// The HUD window in the top-right corner: the hero's portrait clipped to the
// window, the coin counter rolling toward the balance, and the level on a
// star with a bar toward the next level.

#include <cstdint>

#include "engine/scene/ClippingNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "people/hero/Hero.h"
#include "framework/Singleton.h"

class CharWindow : public engine::Layer, public Singleton<CharWindow> {
public:
    bool init() override;
    // Rolls the counter, follows the level and creeps the bar.
    void update(float dt) override;

    // The window's size; its origin is its centre.
    float getWidth() const;
    float getHeight() const;

    // The portrait, which the game scene makes react and idle.
    Hero* getHero() const { return hero; }

    engine::Label* getCoinLabel() const { return coinLabel; }
    engine::Label* getLevelLabel() const { return levelLabel; }
    engine::Sprite* getCoinIcon() const { return coinIcon; }
    engine::Sprite* getLevelStar() const { return levelStar; }
    engine::ProgressTimer* getLevelProgress() const { return levelProgress; }
    engine::ClippingNode* getPortraitClip() const { return portraitClip; }
    uint32_t getShownCoins() const { return shownCoins; }
    int getShownLevel() const { return shownLevel; }
    float getShownPercent() const { return shownPercent; }

    // The counter's step for a gap between the shown and the real balance.
    static int64_t counterStep(int64_t gap);

private:
    bool addHalves(engine::Sprite*& left, engine::Sprite*& right, const char* frame, const engine::Vec2& at,
                   int tint, int zOrder);
    bool addParts();
    bool addPortrait();
    void rollCounter(uint32_t coins);
    void followLevel();

    engine::Sprite* backLeft = nullptr;
    engine::Sprite* backRight = nullptr;
    engine::Sprite* frameLeft = nullptr;
    engine::Sprite* frameRight = nullptr;
    engine::Sprite* topLeft = nullptr;
    engine::Sprite* topRight = nullptr;
    engine::Sprite* glare1 = nullptr;
    engine::Sprite* glare2 = nullptr;
    engine::Sprite* glare3 = nullptr;
    engine::Sprite* glare4 = nullptr;
    engine::Sprite* coinIcon = nullptr;
    engine::Sprite* stencilLeft = nullptr;
    engine::Sprite* stencilRight = nullptr;
    engine::Sprite* levelBackground = nullptr;
    engine::Sprite* levelPlate = nullptr;
    engine::Sprite* levelStar = nullptr;
    engine::Label* coinLabel = nullptr;
    engine::Label* levelLabel = nullptr;
    engine::Node* stencil = nullptr;
    engine::ClippingNode* portraitClip = nullptr;
    engine::ProgressTimer* levelProgress = nullptr;
    uint32_t shownCoins = 0;
    int shownLevel = 0;
    float shownPercent = 0;
    bool coinBumpRunning = false;
    Hero* hero = nullptr;
};
