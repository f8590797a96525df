// The idle shows' props and floating effects: limits, drift, tints, the
// effect layer's life and the page turn.

#include <gtest/gtest.h>

#include "engine/base/Random.h"
#include "framework/managers/ManagerHeroes.h"
#include "framework/managers/VQColorManager.h"
#include "engine/scene/Texture.h"
#include "people/hero/HeroHeadphones.h"
#include "people/hero/idle/HeroIdleBubble.h"
#include "people/hero/idle/HeroIdleFXLayer.h"
#include "people/hero/idle/HeroIdleNotes.h"
#include "people/hero/idle/HeroIdleZzz.h"
#include "people/hero/HeroNewspapper.h"
#include "tests/hero/HeroFrames.h"

using engine::Vec2;
using herotest::HeroFrames;
using herotest::HeroScene;

namespace {

// Each test gets its own running scene through world. Nodes passed to add() hang in the effect
// layer, so world.step() moves them; a node only created, and not added, stays where it is put.
class HeroIdleEffectsTest : public ::testing::Test {
protected:
    HeroScene world;
    template <class T>
    T* add(T* node) {
        // A null node is recorded as a failure and not attached, and the test carries on.
        EXPECT_NE(node, nullptr);
        if (node) world.fxLayer()->addChild(node, 100);
        return node;
    }
};

// Bubbles are checked against all four sides, while Z and notes are checked against top and bottom
// only. The effects are not added to the layer and no frame is stepped, so the position set is
// exactly the one judged.
TEST_F(HeroIdleEffectsTest, EffectsLeaveOnlyPastTheirLimits) {
    // The visible area is 426 x 320; limits lie 5 points beyond it.
    struct Case {
        Vec2 at;
        bool bubbleGone, risingGone;
    };
    // With the margin, x may run from -5 to 431 and y from -5 to 325, and a point right on a limit
    // still counts as inside. So (431, 325) removes nothing, (431.1, 10) removes the bubble alone,
    // and (10, 325.1) removes all three. At (900, 100) a rising effect stays although it is far
    // off to the side.
    const Case cases[] = {
        {{-5, -5}, false, false},     {{-5.1f, 0}, true, false},   {{0, -5.1f}, true, true},
        {{431, 325}, false, false},   {{431.1f, 10}, true, false}, {{10, 325.1f}, true, true},
        {{-100, 100}, true, false},   {{900, 100}, true, false},
    };
    HeroIdleBubble* bubble = HeroIdleBubble::create();
    HeroIdleZzz* z = HeroIdleZzz::create();
    HeroIdleNotes* note = HeroIdleNotes::create();
    ASSERT_TRUE(bubble && z && note);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "at " << c.at.x << ", " << c.at.y);
        bubble->setPosition(c.at);
        z->setPosition(c.at);
        note->setPosition(c.at);
        EXPECT_EQ(bubble->shoudBeRemoved(), c.bubbleGone);
        EXPECT_EQ(z->shoudBeRemoved(), c.risingGone);
        EXPECT_EQ(note->shoudBeRemoved(), c.risingGone);
    }
}

TEST_F(HeroIdleEffectsTest, BubbleSizeIsThePicturesWhateverItsScale) {
    // Scale and picture may differ from one bubble to the next, so twenty are made and each is
    // held to the same ranges.
    for (int i = 0; i < 20; ++i) {
        HeroIdleBubble* bubble = add(HeroIdleBubble::create());
        // The scale sits on the inner sprite, so the bubble node keeps the 6 x 7 size of its
        // picture even when it is drawn at half or double size.
        EXPECT_EQ(bubble->getContentSize(), HeroFrames::kBubble);
        EXPECT_EQ(bubble->getAnchorPoint(), Vec2(0, 0));
        const float scale = bubble->getBubbleSprite()->getScale();
        EXPECT_GE(scale, 0.5f);
        EXPECT_LT(scale, 2.5f);
        // A result of 0 from rfind with start 0 means the name begins with this prefix; the number
        // that follows is left open.
        EXPECT_EQ(world.frameName(bubble->getBubbleSprite()).rfind("hero_idle_0_bubble_", 0), 0u);
    }
}

// The hero is set before the effects are made, so their tints and the expected colours are both
// looked up under HERO_F.
TEST_F(HeroIdleEffectsTest, RisingEffectsWearTheHerosColours) {
    ManagerHeroes::setHero(HERO_F);
    HeroIdleZzz* z = add(HeroIdleZzz::create());
    HeroIdleNotes* note = add(HeroIdleNotes::create());
    EXPECT_EQ(world.frameName(z->getEffectBg()), "hero_idle_1_z_bg.png");
    EXPECT_EQ(world.frameName(z->getEffectBorder()), "hero_idle_1_z_border.png");
    EXPECT_EQ(world.frameName(note->getEffectBg()), "hero_idle_2_note_bg.png");
    EXPECT_EQ(world.frameName(note->getEffectBorder()), "hero_idle_2_note_border.png");
    // The casts give both pointers one type, which a braced list in a range loop needs.
    for (HeroIdleRisingEffect* effect : {(HeroIdleRisingEffect*)z, (HeroIdleRisingEffect*)note}) {
        EXPECT_EQ(effect->getEffectBg()->getColor(), VQColorManager::getColor3B(VQCOLOR_HERO_1));
        EXPECT_EQ(effect->getEffectBorder()->getColor(), VQColorManager::getColor3B(VQCOLOR_HERO_0));
        EXPECT_EQ(effect->getEffectBg()->getParent(), effect->getHolder());
        // The border lies above the fill within the holder, so the outline is not covered.
        EXPECT_EQ(effect->getEffectBg()->getLocalZOrder(), 1);
        EXPECT_EQ(effect->getEffectBorder()->getLocalZOrder(), 2);
        EXPECT_EQ(effect->getContentSize(), HeroFrames::kRising);
    }
}

// Runs one second of frames. The Z may pause but must not sink from one frame to the next, and its
// x has to change at some point. The bubbles are judged only by where they end up.
TEST_F(HeroIdleEffectsTest, ZRisesWhileSwayingAndBubblesWanderAnyWay) {
    HeroIdleZzz* z = add(HeroIdleZzz::create());
    z->setPosition(200, 100);
    std::vector<HeroIdleBubble*> bubbles;
    // The directions vary by bubble, so a dozen are released from one point to let all four sides
    // turn up.
    for (int i = 0; i < 12; ++i) {
        bubbles.push_back(add(HeroIdleBubble::create()));
        bubbles.back()->setPosition(200, 160);
    }
    float lastY = z->getPositionY();
    float minX = 200, maxX = 200;
    for (int frame = 0; frame < 60; ++frame) {
        world.step();
        EXPECT_GE(z->getPositionY(), lastY);
        lastY = z->getPositionY();
        minX = std::min(minX, z->getPositionX());
        maxX = std::max(maxX, z->getPositionX());
    }
    EXPECT_GT(lastY, 100.f);
    EXPECT_LT(minX, maxX);
    int up = 0, down = 0, left = 0, right = 0;
    // A bubble exactly on the start line counts as down or left, so up and right need real
    // movement.
    for (HeroIdleBubble* bubble : bubbles) {
        (bubble->getPositionY() > 160 ? up : down)++;
        (bubble->getPositionX() > 200 ? right : left)++;
    }
    EXPECT_GT(up, 0);
    EXPECT_GT(down, 0);
    EXPECT_GT(left, 0);
    EXPECT_GT(right, 0);
}

// The first part checks the choice of set through the first and last piece for each hero; the
// second goes through all sixteen pieces of one set.
TEST_F(HeroIdleEffectsTest, HeadphonesPickTheirSetByTheCurrentHero) {
    struct Case {
        HERO current;
        const char* set;
    };
    for (const Case& c : {Case{0, "gb"}, Case{1, "gb"}, Case{2, "ft"}, Case{3, "ft"}}) {
        ManagerHeroes::setHero(c.current);
        HeroHeadphones* phones = add(HeroHeadphones::create());
        EXPECT_EQ(world.frameName(phones->getPiece(0)), std::string("hero_idle_4_") + c.set + "_1.png");
        EXPECT_EQ(world.frameName(phones->getPiece(15)), std::string("hero_idle_4_") + c.set + "_9.png");
    }
    // HERO_B uses the "gb" set, which is why the names expected below are fixed to it.
    ManagerHeroes::setHero(HERO_B);
    HeroHeadphones* phones = add(HeroHeadphones::create());
    EXPECT_EQ(phones->getContentSize(), HeroFrames::kHeadphones);
    EXPECT_EQ(phones->getAnchorPoint(), Vec2(0, 0));
    // Picture, mirrored, tint (0 none, 1 outline, 2 fill), z-order.
    const int table[16][4] = {
        {1, 0, 0, 5},  {1, 1, 0, 5},  {2, 0, 1, 15}, {2, 1, 1, 15}, {3, 0, 2, 25}, {3, 1, 2, 25},
        {4, 0, 0, 6},  {4, 1, 0, 6},  {5, 0, 1, 15}, {5, 1, 1, 15}, {6, 0, 2, 25}, {6, 1, 2, 25},
        {7, 0, 1, 15}, {8, 0, 2, 25}, {9, 0, 0, 15}, {9, 1, 0, 15},
    };
    // Indexed by the third column of the table. Piece 4, for example, is {3, 0, 2, 25}: picture 3,
    // not mirrored, in the fill colour at z-order 25.
    const engine::Color3B tints[] = {engine::Color3B::WHITE, VQColorManager::getColor3B(VQCOLOR_HERO_0),
                                     VQColorManager::getColor3B(VQCOLOR_HERO_1)};
    // Seven pictures come as a mirrored pair and pictures 7 and 8 come once, which makes the
    // sixteen pieces.
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(testing::Message() << "piece " << i);
        engine::Sprite* piece = phones->getPiece(i);
        ASSERT_NE(piece, nullptr);
        EXPECT_EQ(world.frameName(piece), "hero_idle_4_gb_" + std::to_string(table[i][0]) + ".png");
        EXPECT_EQ(piece->isFlippedX(), table[i][1] == 1);
        EXPECT_EQ(piece->getColor(), tints[table[i][2]]);
        EXPECT_EQ(piece->getLocalZOrder(), table[i][3]);
        EXPECT_EQ(piece->getPosition(), Vec2(0, 0));
    }
    // An index one past the last piece gives null.
    EXPECT_EQ(phones->getPiece(16), nullptr);
}

// While the layer has a parent, getInstance() keeps returning it. Once it is detached, the next
// call must give a layer without children or parent, ready for another scene. Addresses are not
// compared, as a new layer could be placed where the old one was.
TEST_F(HeroIdleEffectsTest, EffectLayerIsRenewedWithTheNextScene) {
    HeroIdleFXLayer* first = HeroIdleFXLayer::getInstance();
    EXPECT_EQ(first, world.fxLayer());
    EXPECT_EQ(HeroIdleFXLayer::getInstance(), first);
    first->addChild(engine::Node::create());
    world.step();
    first->removeFromParent();  // the scene that owned it is gone
    HeroIdleFXLayer* next = HeroIdleFXLayer::getInstance();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->getChildrenCount(), 0u);
    EXPECT_EQ(next->getParent(), nullptr);
}

// Follows the mirrored half, the one that turns, and then calls nextPage() again in the middle of
// a turn to see that the sequence starts over.
TEST_F(HeroIdleEffectsTest, PageTurnRestartsFromItsFirstFrame) {
    HeroNewspapper* paper = add(HeroNewspapper::create());
    EXPECT_EQ(paper->getContentSize(), HeroFrames::kNewspaper);
    EXPECT_TRUE(paper->getSheetMirror()->isFlippedX());
    EXPECT_FALSE(paper->getSheetHalf()->isFlippedX());
    EXPECT_EQ(paper->getSheetHalf()->getLocalZOrder(), 5);
    EXPECT_EQ(paper->getSheetMirror()->getLocalZOrder(), 2);
    engine::Sprite* page = paper->getSheetMirror();
    world.mark();
    // The pictures change at 0.05, 0.13, 0.21, 0.29 and 0.37 s, and the samples below fall between
    // those moments.
    paper->nextPage();
    // A 0.05 s pause, then four turning frames and the flat page, 0.08 s each.
    const std::pair<float, const char*> timeline[] = {
        {0.033f, "hero_idle_3_0.png"}, {0.1f, "hero_idle_3_1.png"}, {0.15f, "hero_idle_3_2.png"},
        {0.25f, "hero_idle_3_3.png"},  {0.3f, "hero_idle_3_4.png"},
    };
    for (const auto& [at, picture] : timeline) {
        world.runTo(at);
        EXPECT_EQ(world.frameName(page), picture) << "at " << at;
    }
    // At 0.3 s the first turn still shows picture 4 and has not reached the flat page. No frame
    // runs between this call and mark(), so the clock starts with the new turn.
    paper->nextPage();
    world.mark();
    // Picture 1 proves the restart: the first turn, now 0.4 s old, would already be back on
    // picture 0.
    world.runTo(0.1f);
    EXPECT_EQ(world.frameName(page), "hero_idle_3_1.png");
    // The turn lasts 0.05 + 5 x 0.08 = 0.45 s, so it is over here.
    world.runTo(0.5f);
    EXPECT_EQ(world.frameName(page), "hero_idle_3_0.png");
    EXPECT_EQ(world.frameName(paper->getSheetHalf()), "hero_idle_3_0.png");
}

TEST_F(HeroIdleEffectsTest, NewspaperHalvesSitEitherSideOfTheFold) {
    // The sheet trims the page's empty right half away.
    std::vector<unsigned char> white(10 * 20 * 4, 255);
    auto* image = engine::createWith<engine::Image>(&engine::Image::initWithRawData, white.data(), 10, 20);
    // Takes over the name the newspaper looks up, so it has to be cached before the paper is
    // created. The 10 x 20 picture belongs to a 40 x 20 original, with its centre 15 points left
    // of the middle.
    engine::SpriteFrameCache::getInstance().addSpriteFrame(
        engine::SpriteFrame::create(engine::Texture2D::createWithImage(image), engine::Rect(0, 0, 10, 20),
                                    Vec2(-15, 0), engine::Size(40, 20)),
        "hero_idle_3_0.png");
    HeroNewspapper* paper = add(HeroNewspapper::create());
    // The original's middle is x 20, so the picture's centre is at 5 and it covers 0 to 10.
    // Mirroring has to flip the offset as well as the pixels, which puts the other half at 30 to
    // 40. Flipping the pixels alone would lay both halves on the same side.
    EXPECT_EQ(paper->getSheetHalf()->getQuadRect(), engine::Rect(0, 0, 10, 20));
    EXPECT_EQ(paper->getSheetMirror()->getQuadRect(), engine::Rect(30, 0, 10, 20));
}

}  // namespace
