// Sprites: sizes in points, frames, frame swaps, flips, repeated textures.
#include <gtest/gtest.h>

#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextureCache.h"
#include "engine/store/FileSystem.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/testing/Harness.h"
#include "tests/render/RenderSupport.h"

using namespace engine;
using namespace rendertest;
using engine::testing::Harness;

namespace {

const Color4B kRed(255, 0, 0, 255), kBlue(0, 0, 255, 255), kGreen(0, 255, 0, 255), kClear(0, 0, 0, 0);

// 8 x 4 pixels: left half red, right half blue.
Texture2D* halves() {
    // Left and right differ while all rows are alike, so a horizontal flip or repeat is visible on
    // screen but a vertical flip is not.
    return makeTexture(8, 4, [](int x, int) { return x < 4 ? kRed : kBlue; });
}

}  // namespace

// Sizes reported in points shrink as the factor grows, while sizes in pixels stay put. The same
// texture is tried whole and through a trimmed frame.
TEST(SpriteSize, PointsArePixelsOverTheContentScaleFactor) {
    struct Case {
        float factor;
        Size expected;
    };
    for (const Case& c : {Case{1.f, Size(64, 32)}, Case{2.f, Size(32, 16)}, Case{4.f, Size(16, 8)}}) {
        // Built inside the loop, so each factor gets its own harness, destroyed before the next
        // one starts.
        Harness harness(Size(426, 320), c.factor);
        Texture2D* texture = solidTexture(64, 32, kRed);
        Sprite* sprite = Sprite::createWithTexture(texture);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->getContentSize(), c.expected) << "factor " << c.factor;
        EXPECT_EQ(texture->getContentSize(), c.expected);
        EXPECT_EQ(texture->getContentSizeInPixels(), Size(64, 32));

        // A 20 x 12 pixel frame, trimmed from 24 x 16.
        SpriteFrame* frame = SpriteFrame::create(texture, Rect(4, 4, 20, 12), Vec2(0, 0), Size(24, 16));
        Sprite* framed = Sprite::createWithSpriteFrame(frame);
        ASSERT_NE(framed, nullptr);
        // The content size follows the untrimmed 24 x 16, while the texture rectangle follows the
        // 20 x 12 that was kept. At factor 2 that is 12 x 8 points, with the rectangle at (2, 2)
        // sized 10 x 6.
        EXPECT_EQ(framed->getContentSize(), Size(24, 16) / c.factor);
        EXPECT_EQ(framed->getTextureRect(), Rect(Vec2(4, 4) / c.factor, Size(20, 12) / c.factor));
    }
}

TEST(SpriteSize, DefaultAnchorIsTheCentre) {
    Harness harness;
    Sprite* sprite = Sprite::createWithTexture(solidTexture(10, 6, kRed));
    ASSERT_NE(sprite, nullptr);
    sprite->setPosition(100, 50);
    EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0.5f, 0.5f));
    // The corner lies half the size from the position: 100 - 5 = 95 and 50 - 3 = 47.
    EXPECT_EQ(sprite->getBoundingBox(), Rect(95, 47, 10, 6));
}

TEST(SpriteFrames, SwappingTheFrameFollowsItsSizeAndKeepsTheAnchor) {
    Harness harness;
    Texture2D* texture = solidTexture(64, 64, kRed);
    SpriteFrame* small = SpriteFrame::create(texture, Rect(0, 0, 10, 10));
    SpriteFrame* wide = SpriteFrame::create(texture, Rect(10, 0, 40, 20));
    // Frames registered by hand under a name are found the same way as frames read from a sheet.
    SpriteFrameCache::getInstance().addSpriteFrame(small, "small.png");
    SpriteFrameCache::getInstance().addSpriteFrame(wide, "wide.png");

    Sprite* sprite = Sprite::createWithSpriteFrameName("small.png");
    ASSERT_NE(sprite, nullptr);
    // The bottom right corner is chosen because it differs from the default centre; a swap that
    // reset the anchor would be noticed.
    sprite->setAnchorPoint(Vec2(1, 0));
    sprite->setPosition(100, 100);
    EXPECT_EQ(sprite->getBoundingBox(), Rect(90, 100, 10, 10));

    sprite->setSpriteFrame("wide.png");
    EXPECT_EQ(sprite->getSpriteFrame(), wide);
    EXPECT_EQ(sprite->getContentSize(), Size(40, 20));
    EXPECT_EQ(sprite->getAnchorPoint(), Vec2(1, 0));
    // With the right edge pinned at x = 100, the wider frame grows to the left: 100 - 40 = 60. The
    // small frame began at 100 - 10 = 90.
    EXPECT_EQ(sprite->getBoundingBox(), Rect(60, 100, 40, 20));

    // An unknown name keeps the frame shown and says which name was missing.
    Log::clearCaptured();
    sprite->setSpriteFrame("gone.png");
    EXPECT_EQ(sprite->getSpriteFrame(), wide);
    EXPECT_TRUE(Log::captured("Sprite: no frame gone.png"));
}

// Four failing calls leave two lines. An unknown frame name and a missing file are reported, while
// a null texture or frame gives null silently.
TEST(SpriteFrames, MissingPicturesAndFramesGiveNullAndOneLogLine) {
    Harness harness;
    Log::clearCaptured();
    EXPECT_EQ(Sprite::createWithSpriteFrameName("nowhere.png"), nullptr);
    EXPECT_EQ(Sprite::create("nowhere_file.png"), nullptr);
    EXPECT_EQ(Sprite::createWithTexture(nullptr), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrame(nullptr), nullptr);
    const auto& lines = Log::capturedLines();
    // Has to stop the test on a mismatch, since the next two lines index into the list.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Sprite: no frame nowhere.png");
    EXPECT_EQ(lines[1], "TextureCache: cannot find nowhere_file.png");
}

TEST(SpriteFrames, TrimmedFrameSitsInsideItsUntrimmedSize) {
    Harness harness;
    Texture2D* texture = solidTexture(32, 32, kRed);
    // 10 x 6 kept out of 20 x 20, moved 2 right and 3 up from the centre.
    SpriteFrame* frame = SpriteFrame::create(texture, Rect(0, 0, 10, 6), Vec2(2, 3), Size(20, 20));
    Sprite* sprite = Sprite::createWithSpriteFrame(frame);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(20, 20));
    // The middle of 20 x 20 is (10, 10). Moved by the offset it is (12, 13), and taking off half
    // of 10 x 6 gives the corner (7, 10).
    EXPECT_EQ(sprite->getQuadRect(), Rect(7, 10, 10, 6));
}

TEST(SpriteDrawing, FlipsSwapTextureCoordinatesNotTheScale) {
    Harness harness;
    Sprite* sprite = Sprite::createWithTexture(halves());
    ASSERT_NE(sprite, nullptr);
    sprite->setFlippedX(true);
    EXPECT_EQ(sprite->getScaleX(), 1.f);
    TexCoords area = sprite->getTexCoords();
    // Left greater than right is how a mirrored sprite is expressed; its scale stays at 1, so code
    // that reads the scale is not affected by a flip.
    EXPECT_FLOAT_EQ(area.left, 1.f);
    EXPECT_FLOAT_EQ(area.right, 0.f);
    // Undone first, so that the vertical flip is checked alone.
    sprite->setFlippedX(false);
    sprite->setFlippedY(true);
    area = sprite->getTexCoords();
    EXPECT_FLOAT_EQ(area.top, 1.f);
    EXPECT_FLOAT_EQ(area.bottom, 0.f);
    // A flip leaves the area covered on screen unchanged.
    EXPECT_EQ(sprite->getBoundingBox().size, Size(8, 4));
}

TEST(SpriteDrawing, TintOpacityFlipAndRepeatOnScreen) {
    Harness harness(Size(24, 8));
    // The design size equals the 24 x 8 picture, so one unit of position is one pixel and the
    // letters below can be compared one by one.
    Director::getInstance().getOpenGLView()->setDesignResolutionSize(24, 8, GLView::Policy::FIXED_HEIGHT);
    Layer* root = Layer::create();
    ASSERT_NE(root, nullptr);

    Sprite* plain = Sprite::createWithTexture(halves());
    plain->setAnchorPoint(Vec2::ZERO);
    // Positions count from the bottom, so y = 4 puts this row of sprites in the upper half, which
    // is the first four lines of the expected picture.
    plain->setPosition(0, 4);
    root->addChild(plain);

    Sprite* flipped = Sprite::createWithTexture(halves());
    flipped->setAnchorPoint(Vec2::ZERO);
    flipped->setPosition(8, 4);
    // The mirrored copy puts blue first, so its blue touches the blue of the plain one and makes a
    // run of eight.
    flipped->setFlippedX(true);
    root->addChild(flipped);

    // A white picture tinted green at half opacity over black.
    Sprite* tinted = Sprite::createWithTexture(solidTexture(8, 4, Color4B::WHITE));
    tinted->setAnchorPoint(Vec2::ZERO);
    tinted->setPosition(16, 4);
    tinted->setColor(Color3B(0, 255, 0));
    tinted->setOpacity(128);
    root->addChild(tinted);

    // The 8 x 4 halves repeated over 24 x 4: red, blue, red, blue, ...
    Texture2D* repeat = halves();
    // Nearest filtering keeps the borders between colours sharp; blended pixels there would match
    // none of the letters.
    repeat->setTexParameters(Texture2D::Filter::Nearest, Texture2D::Wrap::Repeat);
    // The rectangle is three times as wide as the 8 pixel texture. With wrapping set to repeat,
    // that draws the picture three times instead of stretching it.
    Sprite* strip = Sprite::createWithTexture(repeat, Rect(0, 0, 24, 4));
    strip->setAnchorPoint(Vec2::ZERO);
    root->addChild(strip);

    Image* picture = render(root, 24, 8);
    keepForInspection(picture, "sprite_tint_flip_repeat");
    // An empty string stands for a match, so a failure prints the text that comparePicture
    // returned. The letter g stands for green 128: 255 at opacity 128 over black.
    EXPECT_EQ(comparePicture(picture,
                             {
                                 "rrrrbbbbbbbbrrrrgggggggg",
                                 "rrrrbbbbbbbbrrrrgggggggg",
                                 "rrrrbbbbbbbbrrrrgggggggg",
                                 "rrrrbbbbbbbbrrrrgggggggg",
                                 "rrrrbbbbrrrrbbbbrrrrbbbb",
                                 "rrrrbbbbrrrrbbbbrrrrbbbb",
                                 "rrrrbbbbrrrrbbbbrrrrbbbb",
                                 "rrrrbbbbrrrrbbbbrrrrbbbb",
                             },
                             {{'r', kRed}, {'b', kBlue}, {'g', Color4B(0, 128, 0, 255)}}),
              "");
}

// Both sprites come from one path and so share one texture object. Changing its filter or wrap
// through one sprite changes it for the other, which callers have to expect.
TEST(SpriteDrawing, RepeatSettingsAreSharedByEveryUserOfAFile) {
    Harness harness;
    TempDir dir;
    ASSERT_TRUE(writePng(dir.file("tile.png"), 4, 4, [](int, int) { return kGreen; }));
    Sprite* first = Sprite::create(dir.file("tile.png"));
    Sprite* second = Sprite::create(dir.file("tile.png"));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->getTexture(), second->getTexture());
    first->getTexture()->setTexParameters(Texture2D::Filter::Linear, Texture2D::Wrap::Repeat);
    EXPECT_EQ(second->getTexture()->getWrap(), Texture2D::Wrap::Repeat);

    // A rectangle larger than the picture shows it several times, unscaled;
    // the rectangle may start inside the picture.
    Sprite* wide = Sprite::createWithTexture(first->getTexture(), Rect(0, 1, 10, 3));
    ASSERT_NE(wide, nullptr);
    EXPECT_EQ(wide->getContentSize(), Size(10, 3));
    TexCoords area = wide->getTexCoords();
    // 10 pixels across a 4 pixel texture is 2.5 repeats. Down the picture, the rectangle starts at
    // 1 / 4 and ends at (1 + 3) / 4 = 1.
    EXPECT_FLOAT_EQ(area.right - area.left, 2.5f);
    EXPECT_FLOAT_EQ(area.top, 0.25f);
    EXPECT_FLOAT_EQ(area.bottom, 1.f);
}

TEST(SpriteDrawing, ScaledEdgesTakeNoColourFromClearPixels) {
    Harness harness(Size(16, 2));
    Director::getInstance().getOpenGLView()->setDesignResolutionSize(16, 2, GLView::Policy::FIXED_HEIGHT);
    // Opaque red beside a clear pixel whose colour is green: filtering may
    // fade the red out but must not bring green in.
    Texture2D* texture = makeTexture(2, 1, [](int x, int) { return x == 0 ? kRed : Color4B(0, 255, 0, 0); });
    Sprite* sprite = Sprite::createWithTexture(texture);
    sprite->setAnchorPoint(Vec2::ZERO);
    // Stretches the 2 x 1 texture over the whole 16 x 2 picture, so most columns fall where red
    // and clear are blended.
    sprite->setScale(8.f, 2.f);
    Layer* root = Layer::create();
    root->addChild(sprite);
    Image* picture = render(root, 16, 2);
    ASSERT_NE(picture, nullptr);
    // Blending colours that are not multiplied by alpha would carry the clear pixel's green along;
    // multiplied first, that pixel is all zeros and adds nothing. The allowance of 2 is for
    // rounding.
    for (int x = 0; x < 16; ++x) EXPECT_LE(pixelAt(picture, x, 0).g, 2) << x;
    // Without this, a picture that came out empty would pass the check on green.
    EXPECT_GT(pixelAt(picture, 0, 0).r, 200);
}

TEST(SpriteDrawing, TexCoordsFollowTheRectTheFlipsAndTheScaleAfterADraw) {
    Harness harness(Size(16, 8));
    Texture2D* texture = halves();
    Sprite* sprite = Sprite::createWithTexture(texture, Rect(0, 0, 4, 4));
    // Drawing first gives the sprite the chance to keep computed coordinates. Each setter below
    // must then make getTexCoords return new values.
    render(sprite, 16, 8);
    // 4 of the texture's 8 pixels.
    EXPECT_FLOAT_EQ(sprite->getTexCoords().right, 0.5f);
    sprite->setFlippedX(true);
    EXPECT_FLOAT_EQ(sprite->getTexCoords().left, 0.5f);
    EXPECT_FLOAT_EQ(sprite->getTexCoords().right, 0.f);
    sprite->setFlippedX(false);
    sprite->setTextureRect(Rect(4, 0, 4, 2));
    EXPECT_FLOAT_EQ(sprite->getTexCoords().left, 0.5f);
    EXPECT_FLOAT_EQ(sprite->getTexCoords().bottom, 0.5f);
    // The rectangle is held in points, so at factor 0.5 its left edge of 4 points is pixel 2, and
    // 2 / 8 = 0.25.
    Director::getInstance().setContentScaleFactor(0.5f);
    EXPECT_FLOAT_EQ(sprite->getTexCoords().left, 0.25f);
    sprite->setTexture(solidTexture(16, 4, kGreen));
    // The rectangle survives the change of texture: pixel 2 of a width of 16 is 0.125.
    EXPECT_FLOAT_EQ(sprite->getTexCoords().left, 0.125f);
}
