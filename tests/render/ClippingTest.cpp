// Clipping nodes and bar progress timers, drawn offscreen pixel by pixel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/app/Director.h"
#include "engine/render/OffscreenContext.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/testing/Harness.h"
#include "tests/render/RenderSupport.h"

using namespace engine;
using namespace rendertest;
using engine::testing::Harness;

namespace {

// kClear has zero alpha. It serves as the see-through half of the mask sheet and as the whole
// picture of several stencils below, where only the quad's outline can matter.
const Color4B kRed(255, 0, 0, 255), kBlue(0, 0, 255, 255), kGreen(0, 255, 0, 255), kClear(0, 0, 0, 0);
// The dot stands for opaque black, so a pixel that nothing was drawn on has to come out black, not
// clear, to match a row string.
const std::vector<PaletteEntry> kPalette = {
    {'r', kRed}, {'b', kBlue}, {'g', kGreen}, {'.', Color4B::BLACK}};

// A 16 x 8 design screen drawn 1:1.
struct Screen {
    // As a member, the harness is built before the constructor body asks the Director for its
    // view, and it lives as long as the Screen does.
    Harness harness{Size(16, 8)};
    Screen() { Director::getInstance().getOpenGLView()->setDesignResolutionSize(16, 8, GLView::Policy::FIXED_HEIGHT); }
};

// The stencil picture: 8 x 8, its left half opaque, its right half clear;
// a second frame of the same sheet is opaque on its right quarter only.
void addMaskFrames() {
    // The lambda gives the colour of each sheet pixel. Columns 0..3 are white, 4..7 clear, 8..13
    // white with alpha 100 and 14..15 opaque white. Seen through the second frame, which starts at
    // x 8, the opaque columns are its own 6 and 7.
    Texture2D* sheet = makeTexture(16, 8, [](int x, int) {
        if (x < 8) return x < 4 ? Color4B::WHITE : kClear;
        return x >= 14 ? Color4B::WHITE : Color4B(255, 255, 255, 100);
    });
    // The frames go into the shared cache under these names, so this function has to run before a
    // sprite is created from "mask.png" or switched to "mask2.png".
    SpriteFrameCache::getInstance().addSpriteFrame(SpriteFrame::create(sheet, Rect(0, 0, 8, 8)), "mask.png");
    SpriteFrameCache::getInstance().addSpriteFrame(SpriteFrame::create(sheet, Rect(8, 0, 8, 8)), "mask2.png");
}

// Puts the sprite's lower left corner at x, y by moving its anchor to zero, so a sprite 8 wide
// placed at 4 covers x 4..11. It hands the same sprite back so that calls can be nested.
Sprite* placed(Sprite* sprite, float x, float y) {
    sprite->setAnchorPoint(Vec2::ZERO);
    sprite->setPosition(x, y);
    return sprite;
}

// A clipper over the whole screen whose content is red everywhere; a blue
// marker drawn after it at x 14..15 shows that clipping ends with the clipper.
struct ClipScene {
    // The scene's nodes hang under this layer: the clipper first, then the blue marker. Both get
    // the same default order, so the marker is drawn last.
    Layer* root = Layer::create();
    // The stencil sits under a plain node, so a case can move the whole stencil through the holder
    // or turn and flip the sprite about its own centre.
    Node* stencilHolder = Node::create();
    // Set in the constructor, because the frame it shows exists only once addMaskFrames has run.
    Sprite* stencil = nullptr;
    ClippingNode* clipper = ClippingNode::create();

    // Builds the state that the threshold_0 case draws unchanged: the stencil's opaque columns
    // 0..3 let red through and everything else stays black up to the marker. The other cases each
    // start from here and change one or two settings.
    ClipScene() {
        addMaskFrames();
        stencil = Sprite::createWithSpriteFrameName("mask.png");
        stencil->setPosition(4, 4);  // centred anchor: covers x 0..7
        stencilHolder->addChild(stencil);
        clipper->setStencil(stencilHolder);
        // Zero lets through any stencil pixel with some alpha and keeps out the fully clear ones,
        // so the mask's right half cuts the content away.
        clipper->setAlphaThreshold(0.f);
        // The content covers the whole screen, so the shape of the red area comes from the stencil
        // alone and never from the content's own edges.
        clipper->addChild(LayerColor::create(kRed, 16, 8));
        root->addChild(clipper);
        root->addChild(placed(Sprite::createWithTexture(solidTexture(2, 8, kBlue)), 14, 0));
    }
    // Takes a single row because the masks, content and marker are the same at every height; the
    // row is repeated eight times to make the expected picture. The result is empty when the
    // picture matches, which is what the caller compares with.
    std::string draw(const std::string& row, const std::string& name) {
        Image* picture = render(root, 16, 8);
        keepForInspection(picture, name);
        return comparePicture(picture, std::vector<std::string>(8, row), kPalette);
    }
};

}  // namespace

// Each case changes a fully built ClipScene before it is drawn for the first time, and expects the
// result as one row of 16 letters.
TEST(ClippingPictures, ContentShowsOnlyWhereTheStencilIs) {
    struct Case {
        // Used both to name the kept picture and to tell which case failed.
        const char* name;
        // Runs after the ClipScene constructor and before draw, so it can override anything set
        // there.
        std::function<void(ClipScene&)> change;
        std::string row;
    };
    // The rows follow from the opaque columns 0..3. Inverting shows 4..15, with the marker over
    // 14..15. Turning the stencil by 180 degrees about its centre at x 4 sends 0..3 to 4..7, and
    // so does mirroring it. Moving the holder by 6 gives 6..9, and moving the clipper by 2 gives
    // 2..5. A hidden stencil counts as an empty one: it shows no content rather than all of it.
    const Case cases[] = {
        {"threshold_0", [](ClipScene&) {}, "rrrr..........bb"},
        {"inverted", [](ClipScene& s) { s.clipper->setInverted(true); }, "....rrrrrrrrrrbb"},
        // At 1 the stencil's whole quad counts, clear pixels too.
        {"threshold_1", [](ClipScene& s) { s.clipper->setAlphaThreshold(1.f); }, "rrrrrrrr......bb"},
        {"hidden_clipper", [](ClipScene& s) { s.clipper->setVisible(false); }, "..............bb"},
        {"hidden_stencil", [](ClipScene& s) { s.stencil->setVisible(false); }, "..............bb"},
        {"rotated_stencil", [](ClipScene& s) { s.stencil->setRotation(180); }, "....rrrr......bb"},
        {"flipped_stencil", [](ClipScene& s) { s.stencil->setFlippedX(true); }, "....rrrr......bb"},
        {"moved_stencil", [](ClipScene& s) { s.stencilHolder->setPosition(6, 0); }, "......rrrr....bb"},
        {"moved_clipper", [](ClipScene& s) { s.clipper->setPosition(2, 0); }, "..rrrr........bb"},
        // The second mask is opaque on its last two columns; half-transparent
        // pixels (alpha 100) pass threshold 0 but not 0.5.
        {"frame_swap", [](ClipScene& s) { s.stencil->setSpriteFrame("mask2.png"); }, "rrrrrrrr......bb"},
        {"frame_swap_threshold",
         [](ClipScene& s) {
             s.stencil->setSpriteFrame("mask2.png");
             // Alpha 100 of 255 is about 0.39, which is below 0.5, so only the second mask's
             // opaque columns 6 and 7 still let red through.
             s.clipper->setAlphaThreshold(0.5f);
         },
         "......rr......bb"},
    };
    // Screen and scene are made anew for each case, so no change carries over into the next. The
    // screen comes first because the scene's nodes need a running engine, and as the earlier local
    // it is also destroyed last.
    for (const Case& c : cases) {
        Screen screen;
        ClipScene scene;
        c.change(scene);
        EXPECT_EQ(scene.draw(c.row, std::string("clip_") + c.name), "") << c.name;
    }
}

// Draws one tree twice, first with two plain clippers and then with the inner one inverted, to
// check that an inner clipper narrows the outer one instead of replacing it.
TEST(ClippingPictures, NestedClippersShowTheOverlap) {
    Screen screen;
    addMaskFrames();
    Layer* root = Layer::create();
    // Outer: whole quad x 0..7; inner: x 4..11; content red everywhere.
    ClippingNode* outer = ClippingNode::create(placed(Sprite::createWithTexture(solidTexture(8, 8, kClear)), 0, 0));
    // Both stencils are fully clear and no threshold is set, so the expected pictures hold only if
    // a new clipper counts the stencil's whole quad whatever its alpha.
    ClippingNode* inner = ClippingNode::create(placed(Sprite::createWithTexture(solidTexture(8, 8, kClear)), 4, 0));
    ASSERT_NE(outer, nullptr);
    ASSERT_NE(inner, nullptr);
    inner->addChild(LayerColor::create(kRed, 16, 8));
    // The inner clipper is added before the green sprite. The green is therefore drawn after the
    // inner clip has ended, and it shows at x 0..1 only if the outer clip is back in force alone
    // by then.
    outer->addChild(inner);
    // Drawn inside the outer clipper but outside the inner one.
    outer->addChild(placed(Sprite::createWithTexture(solidTexture(2, 8, kGreen)), 0, 0));
    root->addChild(outer);
    Image* picture = render(root, 16, 8);
    keepForInspection(picture, "clip_nested");
    // The outer area 0..7 and the inner area 4..11 share 4..7, which is where the red remains.
    EXPECT_EQ(comparePicture(picture, std::vector<std::string>(8, "gg..rrrr........"), kPalette), "");

    // An inverted inner clipper inside a plain one: the outer part minus the inner.
    inner->setInverted(true);
    // The same tree is drawn again with only the inversion changed. Taking 4..11 from 0..7 leaves
    // 0..3 for the red, and the green then covers 0..1.
    picture = render(root, 16, 8);
    EXPECT_EQ(comparePicture(picture, std::vector<std::string>(8, "ggrr............"), kPalette), "");
}

// Draws two unrelated trees one after the other through the same context, so that the second frame
// starts with whatever stencil bits the first one left.
TEST(ClippingPictures, AClipperReadsNoStencilLeftByTheFrameBefore) {
    // Frames do not clear the stencil buffer: each clipper clears its own
    // bit. Through the stencil buffer, nested inverted clippers leave bits
    // set all over; the next frame's plain clipper shows only its own area.
    Screen screen;
    // The context is used directly, not through the render helper, because the test needs its
    // renderer and two frames on one stencil buffer.
    OffscreenContext* context = offscreen(16, 8);
    ASSERT_NE(context, nullptr);
    GLRenderer& renderer = context->getRenderer();
    // With masks on, a stencil of one quad would travel in the vertices and the stencil buffer
    // would not be exercised at all.
    renderer.setUsesMasks(false);
    // Makes a clipper whose area is the 8 columns from x on, or everything outside them when
    // inverted. The clear texture again relies on the whole quad counting.
    const auto clipper = [](float x, bool inverted) {
        ClippingNode* clip = ClippingNode::create(placed(Sprite::createWithTexture(solidTexture(8, 8, kClear)), x, 0));
        clip->setInverted(inverted);
        return clip;
    };
    // The outer stencil covers 8..15 and leaves 0..7. The inner one covers 4..11, and outside it
    // only 0..3 of those remain, which is the "gggg" expected below.
    ClippingNode* outer = clipper(8, true);
    ClippingNode* inner = clipper(4, true);
    inner->addChild(LayerColor::create(kGreen, 16, 8));
    outer->addChild(inner);
    RefPtr<Image> before(context->renderNode(outer));
    // This area, 2..9, lies partly inside and partly outside each of the earlier stencils.
    // Leftover bits would show as missing or extra red somewhere along the row.
    ClippingNode* plain = clipper(2, false);
    plain->addChild(LayerColor::create(kRed, 16, 8));
    RefPtr<Image> after(context->renderNode(plain));
    // Masks are switched on again before the comparisons, so the setting does not outlast the
    // drawing it was meant for.
    renderer.setUsesMasks(true);
    EXPECT_EQ(comparePicture(before.get(), std::vector<std::string>(8, "gggg............"), kPalette), "");
    EXPECT_EQ(comparePicture(after.get(), std::vector<std::string>(8, "..rrrrrrrr......"), kPalette), "");
}

// A clipper whose stencil is one quad is drawn inside the batch, the mask
// riding in the vertices: every pixel as the stencil buffer draws it, in
// fewer draw calls. Stencils turned, scaled, flipped, faded, at each kind of
// threshold, with content from other textures, and nested either way.
TEST(ClippingPictures, TheBatchedMaskDrawsWhatTheStencilDraws) {
    // This test needs a larger screen than the 16 x 8 one of Screen, so it sets up its own harness
    // and design size, again 1:1.
    Harness harness(Size(64, 48));
    Director::getInstance().getOpenGLView()->setDesignResolutionSize(64, 48, GLView::Policy::FIXED_HEIGHT);
    OffscreenContext* context = offscreen(64, 48);
    ASSERT_NE(context, nullptr);
    GLRenderer& renderer = context->getRenderer();
    // The skip ends the test here. Without mask support both drawings would take the stencil path
    // and there would be nothing to compare.
    if (!renderer.supportsMasks()) GTEST_SKIP() << "no GLSL 1.30: every clipper uses the stencil";
    // A sheet: a soft disc (alpha falling off to 0) and a ring of alpha steps.
    Texture2D* sheet = makeTexture(32, 16, [](int x, int y) {
        // The distance is measured from the centre of a 16 x 16 cell. Taking x modulo 16 gives
        // both cells of the sheet the same centre at 7.5, 7.5.
        const float dx = float(x % 16) - 7.5f, dy = float(y) - 7.5f, d = std::sqrt(dx * dx + dy * dy);
        // Alpha falls by 36 per pixel and reaches 0 a little past distance 7. The clamp is needed
        // because a corner, about 10.6 away, would give roughly -127, and casting a negative float
        // to uint8_t is undefined.
        if (x < 16) return Color4B(255, 255, 255, uint8_t(std::clamp(255.f - d * 36.f, 0.f, 255.f)));
        // Alpha climbs in steps of 40 to 240 at distance 6 and then wraps: 7 * 40 = 280 gives 24.
        // The ring so has both hard jumps and middle values for the thresholds to cut through.
        return Color4B(200, 100, 50, uint8_t((int(d) * 40) % 256));
    });
    SpriteFrameCache::getInstance().addSpriteFrame(SpriteFrame::create(sheet, Rect(0, 0, 16, 16)), "disc.png");
    SpriteFrameCache::getInstance().addSpriteFrame(SpriteFrame::create(sheet, Rect(16, 0, 16, 16)), "ring.png");
    Texture2D* stripes = makeTexture(8, 8, [](int x, int y) {
        // Every third diagonal is half transparent, so the content has to be blended as well as
        // clipped.
        return (x + y) % 3 ? Color4B(20, 200, 90, 255) : Color4B(250, 250, 0, 128);
    });

    Layer* root = Layer::create();
    // An opaque backdrop that is not black gives translucent pixels something to blend with, so a
    // wrong alpha changes the colour.
    root->addChild(LayerColor::create(Color4B(30, 30, 60, 255), 64, 48));
    // One clipper of the table. Position, rotation and scale go to the clipper, so mask and
    // content move together; flip, opacity and frame go to the stencil sprite alone.
    struct Eye {
        Vec2 at;
        float rotation, scale, threshold;
        bool flip;
        int opacity;
        const char* frame;
    };
    const Eye eyes[] = {
        {{8, 8}, 0, 1, 0, false, 255, "disc.png"},        {{24, 8}, 33, 1.3f, 0, true, 255, "disc.png"},
        {{40, 8}, -71, 0.7f, 0.5f, false, 255, "ring.png"}, {{56, 8}, 180, 1, 1, false, 255, "ring.png"},
        {{8, 30}, 12, 1.1f, 0.3f, true, 140, "disc.png"},  {{24, 30}, 90, 0.9f, 0, false, 60, "ring.png"},
    };
    // Keeps the clippers in table order so that the second one can be given a nested clipper
    // further down.
    std::vector<ClippingNode*> clippers;
    for (const Eye& e : eyes) {
        Node* holder = Node::create();
        Sprite* stencil = Sprite::createWithSpriteFrameName(e.frame);
        stencil->setFlippedX(e.flip);
        stencil->setOpacity(e.opacity);
        holder->addChild(stencil);
        ClippingNode* clipper = ClippingNode::create(holder);
        clipper->setAlphaThreshold(e.threshold);
        clipper->setPosition(e.at);
        clipper->setRotation(e.rotation);
        clipper->setScale(e.scale);
        Sprite* pupil = Sprite::createWithSpriteFrameName("ring.png");
        pupil->setPosition(2.5f, -1.25f);
        // The content turns by half the clipper's angle on top of it, so its edges do not run
        // parallel to the mask's: for 33 degrees the pupil adds another 16.5.
        pupil->setRotation(e.rotation * 0.5f);
        clipper->addChild(pupil);
        // The stripes come from a texture of their own, so each clipper's content changes texture
        // midway while the same mask applies.
        clipper->addChild(placed(Sprite::createWithTexture(stripes), -6, -3));
        root->addChild(clipper);
        clippers.push_back(clipper);
    }
    // A mask inside a mask (the inner one takes the stencil), and a mask
    // inside a stencil clipper (two quads as its stencil).
    Node* twoQuads = Node::create();
    // The two 16 x 16 discs overlap, and together they are more than the single quad a mask can
    // carry, so this clipper has to use the stencil buffer even with masks on.
    twoQuads->addChild(placed(Sprite::createWithSpriteFrameName("disc.png"), -8, -8));
    twoQuads->addChild(placed(Sprite::createWithSpriteFrameName("disc.png"), 0, -4));
    ClippingNode* outer = ClippingNode::create(twoQuads);
    outer->setAlphaThreshold(0.f);
    outer->setPosition(48, 32);
    ClippingNode* inner = ClippingNode::create(Sprite::createWithSpriteFrameName("ring.png"));
    // Set explicitly, since at the default the ring's whole quad would count and its alpha steps
    // would play no part.
    inner->setAlphaThreshold(0.f);
    inner->addChild(LayerColor::create(kRed, 64, 48));
    outer->addChild(inner);
    // The second eye is flipped, turned by 33 degrees and scaled by 1.3, and the nested clipper
    // takes on that turn and scale from it. No threshold is set, so the disc's full quad clips.
    clippers[1]->addChild(ClippingNode::create(Sprite::createWithSpriteFrameName("disc.png")));
    // back() is the clipper added on the line before, so these two lines have to stay together.
    clippers[1]->getChildren().back()->addChild(placed(Sprite::createWithTexture(solidTexture(4, 4, kBlue)), 0, 0));
    root->addChild(outer);

    renderer.setUsesMasks(false);
    RefPtr<Image> stencilled(context->renderNode(root));
    // The count is read right after its own drawing, before the next one replaces it.
    const unsigned stencilCalls = renderer.getDrawCalls();
    renderer.setUsesMasks(true);
    RefPtr<Image> batched(context->renderNode(root));
    const unsigned batchedCalls = renderer.getDrawCalls();
    keepForInspection(stencilled.get(), "clip_masks_stencil");
    keepForInspection(batched.get(), "clip_masks_batched");
    ASSERT_TRUE(stencilled && batched);
    EXPECT_EQ(differingPixels(stencilled.get(), batched.get()), 0);
    // Equal pictures alone would also come out if both drawings had used the stencil buffer. Fewer
    // draw calls show that the masks were really batched.
    EXPECT_LT(batchedCalls, stencilCalls);
}

// The stencil is not among the clipper's children, so the clipper itself has to pass on entering,
// leaving and ownership.
TEST(ClippingNodeLife, TheStencilEntersAndLeavesWithTheClipper) {
    Harness harness;
    Scene* scene = Scene::create();
    Node* stencil = Node::create();
    ClippingNode* clipper = ClippingNode::create(stencil);
    ASSERT_NE(clipper, nullptr);
    // Holds the clipper past removeFromParent, which gives up the scene's reference to it.
    RefPtr<ClippingNode> keep(clipper);
    EXPECT_EQ(clipper->getStencil(), stencil);
    EXPECT_FALSE(clipper->isInverted());
    scene->addChild(clipper);
    harness.runScene(scene);
    EXPECT_TRUE(stencil->isRunning());
    // The scene goes on running; only the clipper leaves it, and the stencil has to stop along
    // with it.
    clipper->removeFromParent();
    EXPECT_FALSE(stencil->isRunning());
    // Replacing the stencil keeps the new one alive with the clipper.
    Node* other = Node::create();
    clipper->setStencil(other);
    // A frame has to pass before counting, so that the reference left from creating the node is
    // given up. The one that remains is then the clipper's.
    harness.step(1);
    EXPECT_EQ(clipper->getStencil(), other);
    EXPECT_EQ(other->getReferenceCount(), 1u);
}

// Visits the clipper with a renderer that only records, so the order of calls is checked without
// drawing a picture.
TEST(ClippingNodeLife, TheRendererHearsStencilContentAndEndInOrder) {
    Harness harness;
    Node* stencil = Node::create();
    stencil->addChild(Sprite::createWithTexture(solidTexture(4, 4, kRed)));
    ClippingNode* clipper = ClippingNode::create(stencil);
    clipper->setInverted(true);
    clipper->addChild(Sprite::createWithTexture(solidTexture(4, 4, kBlue)));
    RecordingRenderer recorder;
    // The clipper is visited directly with the identity transform, so neither a scene nor a parent
    // is needed.
    clipper->visit(recorder, AffineTransform::IDENTITY);
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"stencil", "content", "end"}));
    // One quad is the stencil's sprite and the other the content's, so neither is left out or sent
    // twice.
    ASSERT_EQ(recorder.quads.size(), 2u);
}

TEST(ProgressBar, BarRectanglesGrowFromTheMidpoint) {
    Harness harness;
    Sprite* sprite = Sprite::createWithTexture(solidTexture(10, 20, kRed));
    ProgressTimer* bar = ProgressTimer::create(sprite);
    ASSERT_NE(bar, nullptr);
    // A new timer is radial, so the type has to be set before the bar settings mean anything.
    bar->setType(ProgressTimer::Type::BAR);
    EXPECT_EQ(bar->getContentSize(), Size(10, 20));
    EXPECT_EQ(bar->getAnchorPoint(), Vec2(0.5f, 0.5f));
    struct Case {
        Vec2 midpoint, rate;
        float percent;
        Rect expected;
    };
    // With rate 1 an axis is as long as the percentage says, with rate 0 it stays full, and the
    // midpoint divides the empty rest between the two sides. At 30 percent with midpoint x 1, the
    // width is 3 and the left edge (10 - 3) * 1 = 7. At 50 percent on both axes from the middle, 5
    // x 10 starts at 2.5, 5.
    const Case cases[] = {
        {{0.5f, 0}, {0, 1}, 0, Rect(0, 0, 10, 0)},
        {{0.5f, 0}, {0, 1}, 25, Rect(0, 0, 10, 5)},
        {{0.5f, 0}, {0, 1}, 100, Rect(0, 0, 10, 20)},
        {{0, 0.5f}, {1, 0}, 30, Rect(0, 0, 3, 20)},
        {{1, 0.5f}, {1, 0}, 30, Rect(7, 0, 3, 20)},
        {{0.5f, 0.5f}, {1, 1}, 50, Rect(2.5f, 5, 5, 10)},
        // Clamped to 0..100.
        {{0.5f, 0}, {0, 1}, 150, Rect(0, 0, 10, 20)},
        {{0.5f, 0}, {0, 1}, -5, Rect(0, 0, 10, 0)},
    };
    // One bar serves all the cases, so each sets midpoint, rate and percentage and nothing is left
    // from the case before.
    for (const Case& c : cases) {
        bar->setMidpoint(c.midpoint);
        bar->setBarChangeRate(c.rate);
        bar->setPercentage(c.percent);
        EXPECT_EQ(bar->getBarRect(), c.expected) << c.percent;
        EXPECT_GE(bar->getPercentage(), 0.f);
        EXPECT_LE(bar->getPercentage(), 100.f);
    }
}

TEST(ProgressBar, FillsUpwardShowingTheLowerPartOfThePicture) {
    // The bar picture: a 4 x 8 frame, green on top, red below, at the right
    // of a sheet; the timer stands at x 4..7.
    struct Case {
        Vec2 midpoint, rate;
        float percent;
        std::vector<std::string> rows;
    };
    // Rows run from the top. At 75 percent, 6 of 8 rows show: the 4 red ones and the lower 2 of
    // the green. A part-filled bar cuts the picture off and does not squeeze it. With midpoint x 1
    // and half the width, the right two columns, 6 and 7, remain.
    const Case cases[] = {
        {{0.5f, 0}, {0, 1}, 50, {"................", "................", "................", "................",
                                 "....rrrr........", "....rrrr........", "....rrrr........", "....rrrr........"}},
        {{0.5f, 0}, {0, 1}, 75, {"................", "................", "....gggg........", "....gggg........",
                                 "....rrrr........", "....rrrr........", "....rrrr........", "....rrrr........"}},
        {{1, 0.5f}, {1, 0}, 50, {"......gg........", "......gg........", "......gg........", "......gg........",
                                 "......rr........", "......rr........", "......rr........", "......rr........"}},
        {{0.5f, 0}, {0, 1}, 0, std::vector<std::string>(8, "................")},
    };
    for (const Case& c : cases) {
        Screen screen;
        // The blue half lies outside the frame, so a bar that read the wrong part of the sheet
        // would show blue.
        Texture2D* sheet = makeTexture(8, 8, [](int x, int y) { return x < 4 ? kBlue : (y < 4 ? kGreen : kRed); });
        // Nearest filtering keeps the frame's edge columns from mixing with the blue next to them,
        // so the colours can be compared exactly.
        sheet->setTexParameters(Texture2D::Filter::Nearest, Texture2D::Wrap::Clamp);
        Sprite* sprite = Sprite::createWithSpriteFrame(SpriteFrame::create(sheet, Rect(4, 0, 4, 8)));
        ProgressTimer* bar = ProgressTimer::create(sprite);
        ASSERT_NE(bar, nullptr);
        bar->setType(ProgressTimer::Type::BAR);
        bar->setMidpoint(c.midpoint);
        bar->setBarChangeRate(c.rate);
        bar->setPercentage(c.percent);
        // The anchor is the lower right corner. At x 8 the 4 wide picture therefore covers 4..7,
        // which also checks that the anchor counts from the full size and not from the filled
        // part.
        bar->setAnchorPoint(Vec2(1, 0));
        bar->setPosition(8, 0);
        Layer* root = Layer::create();
        root->addChild(bar);
        Image* picture = render(root, 16, 8);
        keepForInspection(picture, "progress_" + std::to_string(int(c.percent)));
        EXPECT_EQ(comparePicture(picture, c.rows, kPalette), "") << c.percent;
    }
}

TEST(ProgressRadial, SweepsClockwiseFromTwelveOClock) {
    struct Case {
        float percent;
        std::vector<std::string> rows;
    };
    // The sweep starts at the top and adds a quarter per 25 percent: upper right, lower right,
    // lower left, upper left. Quarter steps keep its edges on the lines between pixels, so no
    // pixel is half covered.
    const Case cases[] = {
        {25, {"....rrrr", "....rrrr", "....rrrr", "....rrrr", "........", "........", "........", "........"}},
        {50, std::vector<std::string>(8, "....rrrr")},
        {75, {"....rrrr", "....rrrr", "....rrrr", "....rrrr", "rrrrrrrr", "rrrrrrrr", "rrrrrrrr", "rrrrrrrr"}},
        {100, std::vector<std::string>(8, "rrrrrrrr")},
    };
    for (const Case& c : cases) {
        Harness harness(Size(8, 8));
        Director::getInstance().getOpenGLView()->setDesignResolutionSize(8, 8, GLView::Policy::FIXED_HEIGHT);
        ProgressTimer* timer = ProgressTimer::create(Sprite::createWithTexture(solidTexture(8, 8, kRed)));
        ASSERT_NE(timer, nullptr);
        // The type is not set in this test, so this also fixes radial as the default.
        EXPECT_EQ(timer->getType(), ProgressTimer::Type::RADIAL);
        timer->setPercentage(c.percent);
        // The middle of the 8 x 8 screen, since the timer's anchor is its centre; the full picture
        // then fills the screen exactly.
        timer->setPosition(4, 4);
        Layer* root = Layer::create();
        root->addChild(timer);
        Image* picture = render(root, 8, 8);
        keepForInspection(picture, "radial_" + std::to_string(int(c.percent)));
        EXPECT_EQ(comparePicture(picture, c.rows, kPalette), "") << c.percent;
    }
}
