/*
 * Checks the colour palette together with the hero selection that part of it depends on.
 * ManagerHeroes keeps the current hero as static state, and the lookups for the four hero ids
 * answer according to it, so a test sets a hero first and then asks for colours. The remaining ids
 * are compared with fixed values, or with opaque black where the palette has no entry.
 */
#include <gtest/gtest.h>

#include "framework/managers/ManagerHeroes.h"
#include "framework/managers/VQColorManager.h"

namespace {

using engine::Color3B;
using engine::Color4B;

class ColorsHeroesTest : public ::testing::Test {
protected:
    // The hero outlives a test, and HeroTags expects HERO_G without setting it, so a hero left
    // behind by another test would break it.
    void TearDown() override { ManagerHeroes::setHero(HERO_G); }
};

TEST_F(ColorsHeroesTest, ThemeColoursFollowTheHeroAtEachLookup) {
    // Rows are indexed by the numeric hero and columns by the colour id, so the row order must
    // follow the HERO values: HERO_T is 3, and its id 2 is {106, 58, 5}.
    const Color3B expected[4][4] = {
        {{240, 240, 240}, {98, 221, 250}, {41, 159, 249}, {2, 83, 128}},
        {{255, 255, 255}, {255, 223, 238}, {255, 134, 190}, {106, 10, 50}},
        {{149, 209, 61}, {97, 155, 20}, {255, 115, 0}, {52, 74, 3}},
        {{250, 219, 19}, {250, 178, 20}, {106, 58, 5}, {52, 27, 13}},
    };
    // The same four ids are asked again after each switch, so a colour kept from the previous hero
    // would fail.
    for (HERO hero : {HERO_F, HERO_B, HERO_T, HERO_G}) {
        ManagerHeroes::setHero(hero);
        for (VQColor id = VQCOLOR_HERO_0; id <= VQCOLOR_HERO_3; ++id) {
            SCOPED_TRACE(testing::Message() << "hero " << hero << " id " << id);
            EXPECT_EQ(VQColorManager::getColor3B(id), expected[hero][id]);
            EXPECT_EQ(VQColorManager::getColor4B(id), Color4B(expected[hero][id], 255));
        }
    }
}

TEST_F(ColorsHeroesTest, FixedEntriesAtTheEdgesOfEachRange) {
    const std::pair<VQColor, Color3B> cases[] = {
        {4, {226, 243, 255}},   {8, {190, 243, 252}},   {101, {214, 200, 183}}, {124, {237, 227, 157}},
        {150, {234, 249, 249}}, {161, {89, 82, 166}},   {170, {241, 167, 171}}, {181, {142, 24, 226}},
        {190, {190, 190, 190}}, {201, {240, 211, 205}}, {210, {250, 250, 250}}, {221, {216, 159, 184}},
        {500, {255, 0, 0}},     {502, {0, 255, 0}},     {503, {0, 200, 0}},     {504, {255, 0, 0}},
        {521, {255, 0, 0}},     {525, {0, 255, 0}},     {600, {229, 181, 166}}, {602, {237, 218, 184}},
        {610, {0, 149, 201}},   {614, {209, 219, 224}}, {620, {239, 218, 120}}, {624, {106, 92, 37}},
        {VQCOLOR_UI_3, {255, 227, 6}}, {VQCOLOR_SCOOP_0 + 8, {118, 58, 47}},
    };
    for (const auto& [id, colour] : cases) {
        SCOPED_TRACE(id);
        EXPECT_EQ(VQColorManager::getColor3B(id), colour);
        EXPECT_EQ(VQColorManager::getColor4B(id).a, 255);
    }
    EXPECT_EQ(VQColorManager::getColor4B(504), VQColorManager::getColor4B(500));
    EXPECT_EQ(VQColorManager::getColor4B(521), VQColorManager::getColor4B(500));
}

TEST_F(ColorsHeroesTest, IdsOutsideThePaletteAreOpaqueBlack) {
    // The ids lie next to the ranges probed above, such as 9 after 8 and 505 after 504, with
    // negative and very large ones added.
    for (VQColor id : {-1, -600, 9, 100, 125, 149, 162, 169, 182, 189, 202, 209, 222, 499, 505, 520, 526, 599,
                       603, 609, 615, 619, 625, 100000}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(VQColorManager::getColor3B(id), Color3B(0, 0, 0));
        EXPECT_EQ(VQColorManager::getColor4B(id), Color4B(0, 0, 0, 255));
    }
}

TEST_F(ColorsHeroesTest, HeroTags) {
    EXPECT_EQ(ManagerHeroes::getHero(), HERO_G);
    EXPECT_EQ(ManagerHeroes::getFileTag(ManagerHeroes::getHero()), "g");
    const std::pair<HERO, const char*> cases[] = {{0, "b"}, {1, "g"}, {2, "f"}, {3, "t"}, {-1, ""}, {4, ""}};
    for (const auto& [hero, tag] : cases) EXPECT_EQ(ManagerHeroes::getFileTag(hero), tag) << hero;
    ManagerHeroes::setHero(HERO_T);
    EXPECT_EQ(ManagerHeroes::getHero(), 3);
    EXPECT_EQ(ManagerHeroes::_CURRENT, 3);
}

}  // namespace
