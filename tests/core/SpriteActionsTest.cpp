/*
 * Checks the actions that change what a sprite shows: frame animation and flipping. The fixture
 * cuts one texture into four frames, and shownFrame() turns the sprite's current frame back into
 * its index, so that a run can be compared as a list of numbers. Time moves only when a test steps
 * the harness, which makes the switching moments exact.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/actions/Animate.h"
#include "engine/actions/Composition.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Instant.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

struct SpriteActions : ::testing::Test {
    engine::testing::Harness harness;
    Scene* scene = nullptr;
    Texture2D* texture = nullptr;
    std::vector<SpriteFrame*> frames;

    void SetUp() override {
        scene = Scene::create();
        harness.runScene(scene);
        auto* image = new Image();
        std::vector<unsigned char> rgba(16 * 4 * 4, 255);
        ASSERT_TRUE(image->initWithRawData(rgba.data(), 16, 4));
        texture = Texture2D::createWithImage(image);
        image->release();
        ASSERT_NE(texture, nullptr);
        // Cuts the 16 x 4 strip into 4 x 4 cells that start at x = 0, 4, 8 and 12.
        for (int i = 0; i < 4; ++i) frames.push_back(SpriteFrame::create(texture, Rect(float(i * 4), 0, 4, 4)));
    }
    Sprite* addSprite() {
        Sprite* sprite = Sprite::createWithSpriteFrame(frames[0]);
        scene->addChild(sprite);
        return sprite;
    }
    // Compares frames by pointer, not by content, and gives -1 for a sprite whose frame is not one
    // of the fixture's.
    int shownFrame(Sprite* sprite) const {
        for (size_t i = 0; i < frames.size(); ++i)
            if (sprite->getSpriteFrame() == frames[i]) return int(i);
        return -1;
    }
};

TEST_F(SpriteActions, FrameIShowsFromIDelaysAndTheLastOneStays) {
    Animation* animation = Animation::create({frames[1], frames[2], frames[3]}, 0.25f);
    EXPECT_FLOAT_EQ(animation->getDuration(), 0.75f);
    Sprite* sprite = addSprite();
    sprite->runAction(Animate::create(animation));
    EXPECT_EQ(shownFrame(sprite), 1);  // the first frame at once
    std::vector<int> seen;
    for (int i = 0; i < 16; ++i) {  // dt 1/16: 4 steps per frame of the animation
        harness.step(1, 1.f / 16.f);
        seen.push_back(shownFrame(sprite));
    }
    // Entry i is taken at (i + 1) / 16 s. The fourth step reaches 0.25 s exactly and already shows
    // frame 2, hence only three ones; the eighth reaches 0.5 s and shows 3. Sixteenths are exact
    // in binary floating point, so the boundaries do not drift.
    EXPECT_EQ(seen, (std::vector<int>{1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3}));
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
}

TEST_F(SpriteActions, OneAnimationRunsOnTwoSpritesAtOnce) {
    Animation* animation = Animation::create({frames[0], frames[1]}, 0.1f);
    Sprite* a = addSprite();
    Sprite* b = addSprite();
    a->runAction(RepeatForever::create(Animate::create(animation)));
    harness.step(1, 0.05f);
    b->runAction(Animate::create(animation));
    // a is now at 0.15 s and b at 0.1 s, both in the second frame. After the next step a is at
    // 0.25 s, which is 0.05 s into its second round, while b has finished at 0.2 s. Each sprite
    // keeps its own time although the animation is shared.
    harness.step(1, 0.1f);
    EXPECT_EQ(shownFrame(a), 1);
    EXPECT_EQ(shownFrame(b), 1);
    harness.step(1, 0.1f);
    EXPECT_EQ(shownFrame(a), 0);  // looped
    EXPECT_EQ(shownFrame(b), 1);  // done, kept
}

TEST_F(SpriteActions, FlipsTurnTheTextureNotTheScale) {
    Sprite* sprite = addSprite();
    // The first flip takes effect inside runAction, before any step; the second has to wait for
    // the delay.
    sprite->runAction(Sequence::create({FlipX::create(true), DelayTime::create(0.1f), FlipY::create(true)}));
    EXPECT_TRUE(sprite->isFlippedX());
    EXPECT_FALSE(sprite->isFlippedY());
    harness.advance(0.2f);
    EXPECT_TRUE(sprite->isFlippedY());
    EXPECT_EQ(sprite->getScaleX(), 1.f);
    Node* plain = Node::create();
    scene->addChild(plain);
    plain->runAction(FlipX::create(true));  // not a sprite: nothing happens
    EXPECT_EQ(plain->getScaleX(), 1.f);
}

TEST_F(SpriteActions, UnknownFrameNamesAreSkippedWithALogLine) {
    SpriteFrameCache::getInstance().addSpriteFrame(frames[2], "known.png");
    // The missing name shortens the animation to one frame and does not make the creation fail.
    Animation* animation = Animation::createWithFrameNames({"known.png", "missing.png"}, 0.1f);
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(animation->getFrames().size(), 1u);
    EXPECT_TRUE(Log::captured("Animation: no frame named missing.png"));
}

}  // namespace
