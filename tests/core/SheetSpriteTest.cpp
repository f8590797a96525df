/*
 * Checks how sprites are made from named frames in the shared frame cache, and what the caller
 * gets when a name is unknown: a blank sprite or null, as it chooses. The fixture registers one
 * frame, "known.png", before each test. The tests then look at the returned sprite and at the
 * scene's children.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/Scene.h"
#include "engine/scene/SheetSprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

struct SheetSprites : ::testing::Test {
    engine::testing::Harness harness;
    Scene* scene = nullptr;

    void SetUp() override {
        scene = Scene::create();
        harness.runScene(scene);
        auto* image = new Image();
        // Four bytes per pixel for an 8 x 4 image, all set to 255.
        std::vector<unsigned char> rgba(8 * 4 * 4, 255);
        ASSERT_TRUE(image->initWithRawData(rgba.data(), 8, 4));
        Texture2D* texture = Texture2D::createWithImage(image);
        image->release();
        ASSERT_NE(texture, nullptr);
        // The frame is narrower than its texture, 6 against 8, so the size check in the tests
        // tells the frame's rectangle from the whole image.
        SpriteFrameCache::getInstance().addSpriteFrame(SpriteFrame::create(texture, Rect(0, 0, 6, 4)), "known.png");
    }
    // The cache is a singleton that outlives the fixture, so it is emptied to keep frames from
    // leaking into other tests.
    void TearDown() override { SpriteFrameCache::getInstance().removeAll(); }
};

TEST_F(SheetSprites, AKnownFrameGivesItsSpriteWhateverTheChoice) {
    for (MissingFrame choice : {MissingFrame::Blank, MissingFrame::Null}) {
        Sprite* sprite = addSheetSprite(scene, "known.png", 7, choice);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->getParent(), scene);
        EXPECT_EQ(sprite->getLocalZOrder(), 7);
        EXPECT_EQ(sprite->getContentSize(), Size(6, 4));
        EXPECT_EQ(sprite->getSpriteFrame(), SpriteFrameCache::getInstance().getSpriteFrameByName("known.png"));
    }
}

TEST_F(SheetSprites, AMissingFrameGivesABlankSpriteOrNullAsChosen) {
    Sprite* blank = addSheetSprite(scene, "missing.png", 1, MissingFrame::Blank);
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(blank->getParent(), scene);
    EXPECT_EQ(blank->getContentSize(), Size(0, 0));
    EXPECT_EQ(blank->getSpriteFrame(), nullptr);

    size_t children = scene->getChildren().size();
    // With Null nothing may be left behind: the result is null and the scene has as many children
    // as before.
    EXPECT_EQ(addSheetSprite(scene, "missing.png", 1, MissingFrame::Null), nullptr);
    EXPECT_EQ(scene->getChildren().size(), children);
    EXPECT_EQ(createSheetSprite("missing.png", MissingFrame::Null), nullptr);
    EXPECT_NE(createSheetSprite("missing.png", MissingFrame::Blank), nullptr);
}

TEST_F(SheetSprites, NoParentAddsNothingButStillMakesTheSprite) {
    // A null parent is allowed. The caller gets a sprite that nobody in the tree holds.
    Sprite* loose = addSheetSprite(nullptr, "known.png", 0, MissingFrame::Null);
    ASSERT_NE(loose, nullptr);
    EXPECT_EQ(loose->getParent(), nullptr);
}

}  // namespace
