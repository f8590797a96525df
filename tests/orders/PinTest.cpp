// The push pin: four pictures turned together by one random angle, tinted
// with the current hero's theme.

#include <gtest/gtest.h>

#include "engine/base/Random.h"
#include "framework/managers/ManagerHeroes.h"
#include "framework/managers/VQColorManager.h"
#include "people/orders/Pin.h"
#include "tests/orders/OrdersFixture.h"

namespace {

using PinTest = OrdersTest;

// The getter is a member pointer, so one table row can read the same part from either pin.
struct PinPart {
    engine::Sprite* (Pin::*get)() const;
    const char* frame;
    int z;
};
const PinPart kParts[] = {
    {&Pin::getPinBase, "pin_bg.png", 1},
    {&Pin::getPinMiddle, "pin_mid.png", 2},
    {&Pin::getPinTop, "pin_up.png", 3},
    {&Pin::getPinGlare, "pin_blik.png", 4},
};

TEST_F(PinTest, TwoPinsTurnIndependentlyAndAllPartsOfOnePinTogether) {
    ScriptedDraws draws;
    // One angle per pin. If each part drew its own, the second angle would go to a part of the
    // first pin and the rotation checks would fail.
    draws.thenFloat(0.f, 360.f, 30.f).thenFloat(0.f, 360.f, 275.5f);
    Pin* first = Pin::create();
    Pin* second = Pin::create();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(draws.used()) << draws.left();
    EXPECT_EQ(first->getChildrenCount(), 4u);
    for (const PinPart& part : kParts) {
        engine::Sprite* a = (first->*part.get)();
        engine::Sprite* b = (second->*part.get)();
        ASSERT_NE(a, nullptr) << part.frame;
        EXPECT_TRUE(showsFrame(a, part.frame)) << part.frame;
        EXPECT_EQ(a->getParent(), first);
        EXPECT_EQ(a->getLocalZOrder(), part.z) << part.frame;
        // A shared anchor and position make the four pictures turn about the same point and stay
        // aligned at any angle.
        EXPECT_EQ(a->getAnchorPoint(), engine::Vec2(0.f, 1.f)) << part.frame;
        EXPECT_EQ(a->getPosition(), engine::Vec2(0.f, 0.f)) << part.frame;
        EXPECT_FLOAT_EQ(a->getRotation(), 30.f) << part.frame;
        EXPECT_FLOAT_EQ(b->getRotation(), 275.5f) << part.frame;
    }
}

TEST_F(PinTest, MiddleAndTopTakeTheHeroThemeColours) {
    const engine::Color3B white(255, 255, 255);
    for (HERO hero : {HERO_B, HERO_G, HERO_F, HERO_T}) {
        // The hero is chosen before the pin is created, so creation has to pick up the theme. Base
        // and glare must stay white, which means untinted.
        ManagerHeroes::setHero(hero);
        Pin* pin = Pin::create();
        ASSERT_NE(pin, nullptr);
        EXPECT_EQ(pin->getPinMiddle()->getColor(), VQColorManager::getColor3B(VQCOLOR_HERO_2)) << "hero " << hero;
        EXPECT_EQ(pin->getPinTop()->getColor(), VQColorManager::getColor3B(VQCOLOR_HERO_1)) << "hero " << hero;
        EXPECT_EQ(pin->getPinBase()->getColor(), white) << "hero " << hero;
        EXPECT_EQ(pin->getPinGlare()->getColor(), white) << "hero " << hero;
    }
    // The hero is set through a static call and would otherwise stay at HERO_T after this test.
    ManagerHeroes::setHero(HERO_G);
}

TEST_F(PinTest, WithoutItsPicturesThePinStillHasItsFourParts) {
    // SetUp has already loaded the sheet, so the cache is emptied here; creation must then cope
    // with frames that cannot be found.
    engine::SpriteFrameCache::getInstance().removeAll();
    Pin* pin = Pin::create();
    ASSERT_NE(pin, nullptr);
    EXPECT_EQ(pin->getChildrenCount(), 4u);
}

}  // namespace
