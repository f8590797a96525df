// A contact picture of the four heroes for a person to look at: the game's
// heads in their portraits, each in a show, and the start menu's figures.
// Written to the build folder as "hero_contact.png"; drawn with stand-in
// boxes when the game's sheet is not built.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/OffscreenContext.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/Texture.h"
#include "engine/testing/Harness.h"
#include "tests/support/GameSheet.h"
#include "framework/managers/VQColorManager.h"
#include "people/hero/Hero.h"
#include "people/hero/HeroBody.h"
#include "people/hero/idle/HeroIdleFXLayer.h"
#include "tests/hero/HeroFrames.h"

namespace {

using engine::Vec2;

// A portrait window like the HUD's: the head clipped to a square.
engine::Node* portrait(HERO hero, HERO_IDLE_STATE show, const Vec2& at) {
    ManagerHeroes::setHero(hero);
    auto* clipper = engine::ClippingNode::create();
    auto* window = engine::LayerColor::create(engine::Color4B(255, 255, 255, 255), 70, 70);
    auto* frame = engine::LayerColor::create(VQColorManager::getColor4B(VQCOLOR_HERO_2), 70, 70);
    Hero* head = Hero::create();
    if (!clipper || !window || !frame || !head) return nullptr;
    window->setPosition(-35, -35);
    clipper->setStencil(window);
    clipper->setPosition(at);
    frame->setPosition(-35, -35);
    clipper->addChild(frame, -1);
    clipper->addChild(head);
    head->showIDLE(show);
    return clipper;
}

TEST(HeroContactSheet, FourHeadsAndFiguresForALook) {
    engine::testing::Harness harness(engine::Size(852, 640), 2);
    herotest::HeroFrames standIns;
    if (!testframes::loadGameSheet("Scale2")) standIns.registerAll();
    std::unique_ptr<engine::OffscreenContext> gl = engine::OffscreenContext::create(852, 640);
    if (!gl) GTEST_SKIP() << "no offscreen GL context";

    engine::Scene* scene = engine::Scene::create();
    harness.runScene(scene);
    scene->addChild(engine::LayerColor::create(VQColorManager::getColor4B(VQCOLOR_UI_4)), -10);
    scene->addChild(HeroIdleFXLayer::getInstance(), 3601);
    const HERO_IDLE_STATE shows[] = {HERO_IDLE_READ, HERO_IDLE_MUSIC, HERO_IDLE_SLEEP, HERO_IDLE_BUBBLES};
    for (HERO hero = 0; hero < 4; ++hero) {
        engine::Node* window = portrait(hero, shows[hero], Vec2(60 + 100 * hero, 270));
        ASSERT_NE(window, nullptr);
        scene->addChild(window, 10);
    }
    // The start menu's places, left to right: hero 2, 3, 1, 0.
    const float w = scene->getContentSize().width;
    const float figureX[] = {w * 0.5f + 160, w * 0.5f + 70, w * 0.5f - 160, w * 0.5f - 50};
    for (HERO hero = 0; hero < 4; ++hero) {
        HeroBody* figure = HeroBody::createWithHeroType(hero);
        ASSERT_NE(figure, nullptr);
        figure->setPosition(figureX[hero], 10);
        scene->addChild(figure, 110 + hero);
    }
    harness.advance(3.5f);

    engine::RefPtr<engine::Image> picture(gl->renderNode(scene));
    ASSERT_TRUE(picture);
    EXPECT_TRUE(picture->saveToPNG(std::string(PUDDLEMOOR_BINARY_DIR) + "/hero_contact.png"));
    ManagerHeroes::setHero(HERO_G);
}

}  // namespace
