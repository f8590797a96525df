// The GL renderer: batching by texture, the design resolution on the frame,
// and frames drawn by the director.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>

#include "engine/app/Director.h"
#include "engine/base/Random.h"
#include "engine/render/OffscreenContext.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/PackedImage.h"
#include "engine/scene/Sprite.h"
#include "engine/testing/Harness.h"
#include "tests/render/RenderSupport.h"

using namespace engine;
using namespace rendertest;
using engine::testing::Harness;

namespace {

const Color4B kRed(255, 0, 0, 255), kBlue(0, 0, 255, 255);
const Color3B kRed3(255, 0, 0), kBlue3(0, 0, 255);

// Built by appending: GCC 12 warns falsely on "f" + std::to_string(i).
std::string frameName(int i) {
    std::string name = "f";
    name += std::to_string(i);
    return name;
}

// A scene of `count` sprites from the frames of one sheet, scattered.
Scene* sheetScene(int count) {
    Texture2D* sheet = makeTexture(64, 64, [](int x, int y) { return Color4B(uint8_t(x * 4), uint8_t(y * 4), 90, 255); });
    for (int i = 0; i < 16; ++i)
        SpriteFrameCache::getInstance().addSpriteFrame(
            SpriteFrame::create(sheet, Rect(float(i % 4) * 16, float(i / 4) * 16, 16, 16)), frameName(i));
    Scene* scene = Scene::create();
    for (int i = 0; i < count; ++i) {
        Sprite* sprite = Sprite::createWithSpriteFrameName(frameName(i % 16));
        sprite->setPosition(randomFloat(0, 426), randomFloat(0, 320));
        sprite->setRotation(randomFloat(0, 360));
        scene->addChild(sprite);
    }
    return scene;
}

}  // namespace

TEST(RendererBatching, TwoThousandSpritesOfOneSheetInAFewDrawCalls) {
    Harness harness(Size(852, 640), 2.f);
    Scene* scene = sheetScene(2000);
    harness.runScene(scene);
    OffscreenContext* context = offscreen(852, 640);
    ASSERT_NE(context, nullptr);
    GLRenderer& renderer = context->getRenderer();
    // Drawn by the director, as the host does it.
    Director::getInstance().setRenderer(&renderer);
    renderer.beginFrame();
    harness.step(1);
    renderer.endFrame();
    Director::getInstance().setRenderer(nullptr);
    EXPECT_EQ(renderer.getQuadCount(), 2000u);
    EXPECT_LE(renderer.getDrawCalls(), 3u);
    EXPECT_GE(renderer.getDrawCalls(), 1u);
    keepForInspection(context->capture(), "two_thousand_sprites");
}

TEST(RendererBatching, ATextureChangeOrAClipperStartsANewDrawCall) {
    Harness harness(Size(16, 8));
    Texture2D* red = solidTexture(2, 2, kRed);
    Texture2D* blue = solidTexture(2, 2, kBlue);
    Layer* root = Layer::create();
    for (Texture2D* t : {red, red, blue, red, blue, blue}) root->addChild(Sprite::createWithTexture(t));
    OffscreenContext* context = offscreen(16, 8);
    ASSERT_NE(context, nullptr);
    context->renderNode(root);
    EXPECT_EQ(context->getRenderer().getDrawCalls(), 4u);

    Layer* clipped = Layer::create();
    clipped->addChild(Sprite::createWithTexture(red));
    ClippingNode* clipper = ClippingNode::create(Sprite::createWithTexture(red));
    clipper->addChild(Sprite::createWithTexture(red));
    clipped->addChild(clipper);
    clipped->addChild(Sprite::createWithTexture(red));
    // A one-quad stencil rides in the batch as a mask; through the stencil
    // buffer the clipper takes draw calls of its own.
    GLRenderer& renderer = context->getRenderer();
    context->renderNode(clipped);
    EXPECT_EQ(renderer.getDrawCalls(), renderer.supportsMasks() ? 1u : 4u);
    renderer.setUsesMasks(false);
    context->renderNode(clipped);
    renderer.setUsesMasks(true);
    EXPECT_EQ(renderer.getDrawCalls(), 4u);
}

TEST(RendererBatching, QuadsOverTheFrameEdgeKeepTheirPlaceInTheBatch) {
    // Bars of one texture, each over the one before: the first and last
    // reach past the frame's sides, the GL clips them, and each bar still
    // lies over the bar before it.
    Harness harness(Size(16, 4));
    Director::getInstance().getOpenGLView()->setDesignResolutionSize(16, 4, GLView::Policy::FIXED_HEIGHT);
    Texture2D* white = solidTexture(2, 2, Color4B::WHITE);
    Layer* root = Layer::create();
    const struct {
        float left, right;
        Color3B color;
    } bars[] = {{-3, 6, kRed3}, {4, 8, kBlue3}, {8, 11, kRed3}, {11, 19, kBlue3}};
    for (const auto& bar : bars) {
        Sprite* sprite = Sprite::createWithTexture(white);
        sprite->setAnchorPoint(Vec2::ZERO);
        sprite->setPosition(bar.left, 1);
        sprite->setScale((bar.right - bar.left) / 2, 1);
        sprite->setColor(bar.color);
        root->addChild(sprite);
    }
    OffscreenContext* context = offscreen(16, 4);
    ASSERT_NE(context, nullptr);
    Image* picture = context->renderNode(root);
    EXPECT_EQ(context->getRenderer().getDrawCalls(), 1u);
    EXPECT_EQ(comparePicture(picture, {"................", "rrrrbbbbrrrbbbbb", "rrrrbbbbrrrbbbbb", "................"},
                             {{'r', kRed}, {'b', kBlue}, {'.', Color4B::BLACK}}),
              "");
}

TEST(RendererBatching, ABatchFlushedInPiecesDrawsEveryQuadOnce) {
    // A quad a pixel, 1,200 in one batch: it is drawn in pieces with the GL
    // flushed between them, and the pieces' ends fall inside runs of quads
    // over the frame's edge (each row's first and last reach past it) and
    // between them. Every pixel gets its own half-clear quad's colour once.
    constexpr int kWidth = 40, kHeight = 30;
    Harness harness(Size(kWidth, kHeight));
    Director::getInstance().getOpenGLView()->setDesignResolutionSize(kWidth, kHeight, GLView::Policy::FIXED_HEIGHT);
    Texture2D* white = solidTexture(2, 2, Color4B::WHITE);
    Layer* root = Layer::create();
    std::vector<std::string> rows(kHeight, std::string(kWidth, '.'));
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            Sprite* sprite = Sprite::createWithTexture(white);
            sprite->setAnchorPoint(Vec2::ZERO);
            const float left = x == 0 ? -3.f : float(x), right = x == kWidth - 1 ? kWidth + 3.f : float(x + 1);
            sprite->setPosition(left, float(y));
            sprite->setScale((right - left) / 2, 0.5f);
            const bool red = (x * 7 + y * 3) % 5 < 2;
            sprite->setColor(red ? kRed3 : kBlue3);
            sprite->setOpacity(128);
            rows[size_t(kHeight - 1 - y)][size_t(x)] = red ? 'r' : 'b';
            root->addChild(sprite);
        }
    OffscreenContext* context = offscreen(kWidth, kHeight);
    ASSERT_NE(context, nullptr);
    Image* picture = context->renderNode(root);
    EXPECT_EQ(context->getRenderer().getQuadCount(), unsigned(kWidth * kHeight));
    EXPECT_EQ(context->getRenderer().getDrawCalls(), 1u);
    const Color4B halfRed(128, 0, 0, 255), halfBlue(0, 0, 128, 255);
    EXPECT_EQ(comparePicture(picture, rows, {{'r', halfRed}, {'b', halfBlue}}, 8, 0), "");
}

TEST(RendererView, DesignPointsMapOntoTheFrameByThePolicy) {
    struct Case {
        const char* name;
        Size frame;
        GLView::Policy policy;
        std::vector<std::string> rows;
    };
    // Design 8 x 4; a red 4 x 2 block at the design origin, the rest of the
    // visible area blue.
    const Case cases[] = {
        {"fixed_height_x2", Size(16, 8), GLView::Policy::FIXED_HEIGHT,
         {"bbbbbbbbbbbbbbbb", "bbbbbbbbbbbbbbbb", "bbbbbbbbbbbbbbbb", "bbbbbbbbbbbbbbbb",
          "rrrrrrrrbbbbbbbb", "rrrrrrrrbbbbbbbb", "rrrrrrrrbbbbbbbb", "rrrrrrrrbbbbbbbb"}},
        // Wider than the design: fixed height shows more width, no bars.
        {"fixed_height_wide", Size(12, 4), GLView::Policy::FIXED_HEIGHT,
         {"bbbbbbbbbbbb", "bbbbbbbbbbbb", "rrrrbbbbbbbb", "rrrrbbbbbbbb"}},
        // Show-all letterboxes the design in the middle.
        {"show_all", Size(12, 4), GLView::Policy::SHOW_ALL,
         {"..bbbbbbbb..", "..bbbbbbbb..", "..rrrrbbbb..", "..rrrrbbbb.."}},
    };
    for (const Case& c : cases) {
        Harness harness(c.frame);
        GLView* view = Director::getInstance().getOpenGLView();
        view->setDesignResolutionSize(8, 4, c.policy);
        Layer* root = Layer::create();
        Size visible = view->getVisibleSize();
        root->addChild(LayerColor::create(kBlue, visible.width, visible.height));
        root->addChild(LayerColor::create(kRed, 4, 2));
        Image* picture = render(root, int(c.frame.width), int(c.frame.height));
        keepForInspection(picture, std::string("view_") + c.name);
        EXPECT_EQ(comparePicture(picture, c.rows, {{'r', kRed}, {'b', kBlue}, {'.', Color4B::BLACK}}), "")
            << c.name;
    }
}

TEST(RendererView, AResizedWindowShowsTheFrameScaledWithBars) {
    Harness harness(Size(8, 4));
    Director::getInstance().getOpenGLView()->setDesignResolutionSize(8, 4, GLView::Policy::FIXED_HEIGHT);
    Layer* root = Layer::create();
    root->addChild(LayerColor::create(kRed, 8, 4));
    OffscreenContext* context = offscreen(8, 8);
    ASSERT_NE(context, nullptr);
    GLRenderer& renderer = context->getRenderer();
    // The 8 x 4 frame in an 8 x 8 target: bars of 2 above and below.
    renderer.beginFrame(*Director::getInstance().getOpenGLView(), 8, 8, Rect(0, 2, 8, 4));
    root->visit(renderer, AffineTransform::IDENTITY);
    renderer.endFrame();
    EXPECT_EQ(comparePicture(context->capture(),
                             {"........", "........", "rrrrrrrr", "rrrrrrrr", "rrrrrrrr", "rrrrrrrr", "........",
                              "........"},
                             {{'r', kRed}, {'.', Color4B::BLACK}}),
              "");
}

TEST(RendererTextures, ATextureFreedAfterDrawingCanBeReplacedSafely) {
    Harness harness(Size(4, 4));
    GLView* view = Director::getInstance().getOpenGLView();
    view->setDesignResolutionSize(4, 4, GLView::Policy::FIXED_HEIGHT);
    OffscreenContext* context = offscreen(4, 4);
    ASSERT_NE(context, nullptr);
    // Two renderers that both drew the texture: a new texture (perhaps at
    // the freed one's address) must show its own pixels in each.
    GLRenderer second;
    ASSERT_TRUE(second.init());
    for (const Color4B& color : {kRed, kBlue, kRed, kBlue}) {
        RefPtr<Layer> root(Layer::create());
        Sprite* sprite = Sprite::createWithTexture(solidTexture(4, 4, color));
        sprite->setAnchorPoint(Vec2::ZERO);
        root->addChild(sprite);
        EXPECT_EQ(comparePicture(context->renderNode(root.get()), std::vector<std::string>(4, "cccc"), {{'c', color}}),
                  "");
        second.beginFrame(*view);
        root->visit(second, AffineTransform::IDENTITY);
        second.endFrame();
        EXPECT_EQ(comparePicture(second.readPixels(0, 0, 4, 4), std::vector<std::string>(4, "cccc"), {{'c', color}}),
                  "");
        root->removeAllChildren();
        AutoreleasePool::current().drain();
    }
}

// The host's only renderer frees each picture's pixels once the GL holds
// them: the texture keeps drawing, frame after frame.
TEST(RendererTextures, PixelsFreedAfterUploadKeepDrawing) {
    Harness harness(Size(4, 4));
    GLView* view = Director::getInstance().getOpenGLView();
    view->setDesignResolutionSize(4, 4, GLView::Policy::FIXED_HEIGHT);
    ASSERT_NE(offscreen(4, 4), nullptr);
    GLRenderer renderer;
    ASSERT_TRUE(renderer.init());
    renderer.setReleasesPixelsAfterUpload(true);
    RefPtr<Layer> root(Layer::create());
    Texture2D* texture = solidTexture(4, 4, kBlue);
    Sprite* sprite = Sprite::createWithTexture(texture);
    sprite->setAnchorPoint(Vec2::ZERO);
    root->addChild(sprite);
    for (int frame = 0; frame < 2; ++frame) {
        renderer.beginFrame(*view);
        root->visit(renderer, AffineTransform::IDENTITY);
        renderer.endFrame();
        EXPECT_EQ(comparePicture(renderer.readPixels(0, 0, 4, 4), std::vector<std::string>(4, "cccc"), {{'c', kBlue}}),
                  "") << frame;
        EXPECT_TRUE(texture->getImage()->getData().empty());
    }
}

namespace {

// A sprite that blends (a clear texel), kept out of sight under the rest:
// put first, the quads after it cannot skip blending or become the clear.
Sprite* blendedFirst() {
    Sprite* sprite = Sprite::createWithTexture(solidTexture(2, 2, Color4B(0, 0, 0, 0)));
    sprite->setPosition(1, 1);
    return sprite;
}

}  // namespace

TEST(RendererBlending, AFullFrameOpaqueColourLayerFirstIsTheClearWithTheSamePicture) {
    Harness harness(Size(32, 16));
    Director::getInstance().getOpenGLView()->setDesignResolutionSize(32, 16, GLView::Policy::FIXED_HEIGHT);
    OffscreenContext* context = offscreen(32, 16);
    ASSERT_NE(context, nullptr);
    GLRenderer& renderer = context->getRenderer();
    const struct Case {
        const char* name;
        Color4B color;
        Size size;
        unsigned draws;
        double blended;
    } cases[] = {
        // Cleared: only the red sprite is drawn and blended.
        {"opaque over the frame", Color4B(190, 243, 252, 255), Size(32, 16), 1, 16},
        {"opaque past the frame", Color4B(10, 20, 30, 255), Size(40, 20), 1, 16},
        {"translucent", Color4B(190, 243, 252, 128), Size(32, 16), 2, 16 + 32 * 16},
        // Drawn, but opaque at the bottom: not blended.
        {"opaque over part of it", Color4B(190, 243, 252, 255), Size(31, 16), 2, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto scene = [&](bool blendFirst) {
            Layer* root = Layer::create();
            if (blendFirst) root->addChild(blendedFirst());
            root->addChild(LayerColor::create(c.color, c.size.width, c.size.height));
            Sprite* red = Sprite::createWithTexture(solidTexture(4, 4, Color4B(255, 0, 0, 200)));
            red->setPosition(8, 8);
            root->addChild(red);
            return root;
        };
        RefPtr<Image> fast(context->renderNode(scene(false)));
        const unsigned draws = renderer.getDrawCalls();
        const double blended = renderer.getFragmentsBlended();
        RefPtr<Image> drawn(context->renderNode(scene(true)));
        EXPECT_EQ(differingPixels(fast.get(), drawn.get()), 0);
        EXPECT_EQ(draws, c.draws);
        EXPECT_NEAR(blended, c.blended, 0.5);
    }
}

TEST(RendererBlending, OpaqueQuadsBelowTheFirstBlendedOneSkipBlendingWithTheSamePicture) {
    Harness harness(Size(32, 16));
    Director::getInstance().getOpenGLView()->setDesignResolutionSize(32, 16, GLView::Policy::FIXED_HEIGHT);
    OffscreenContext* context = offscreen(32, 16);
    ASSERT_NE(context, nullptr);
    GLRenderer& renderer = context->getRenderer();
    Texture2D* wall = makeTexture(8, 8, [](int x, int y) { return Color4B(uint8_t(x * 30), uint8_t(y * 30), 90, 255); });
    Texture2D* glass = solidTexture(4, 4, Color4B(0, 0, 200, 100));
    const auto scene = [&](bool blendFirst) {
        Layer* root = Layer::create();
        if (blendFirst) root->addChild(blendedFirst());
        // Opaque texels at full opacity, turned and scaled; one at half opacity.
        for (int i = 0; i < 3; ++i) {
            Sprite* tile = Sprite::createWithTexture(wall);
            tile->setPosition(6.f + float(i) * 9.f, 8);
            tile->setRotation(float(i) * 20.f);
            tile->setScale(1.3f);
            if (i == 2) tile->setOpacity(128);
            root->addChild(tile);
        }
        Sprite* pane = Sprite::createWithTexture(glass);
        pane->setPosition(16, 8);
        pane->setScale(3);
        root->addChild(pane);
        // Opaque again, but above a blended quad: blended.
        Sprite* last = Sprite::createWithTexture(wall);
        last->setPosition(28, 4);
        root->addChild(last);
        return root;
    };
    RefPtr<Image> fast(context->renderNode(scene(false)));
    const double blended = renderer.getFragmentsBlended();
    RefPtr<Image> drawn(context->renderNode(scene(true)));
    EXPECT_EQ(differingPixels(fast.get(), drawn.get()), 0);
    // The half-opaque tile, the pane and the last tile; not the first two.
    const double tile = 8 * 8 * 1.3 * 1.3;
    EXPECT_NEAR(blended, tile + 12 * 12 + 64, 1.0);
    EXPECT_NEAR(renderer.getFragmentsBlended(), 4 + 3 * tile + 12 * 12 + 64, 1.0);
}

TEST(RendererBlending, FragmentsCountOnlyInsideTheFrameAndNotForAStencil) {
    Harness harness(Size(32, 16));
    Director::getInstance().getOpenGLView()->setDesignResolutionSize(32, 16, GLView::Policy::FIXED_HEIGHT);
    OffscreenContext* context = offscreen(32, 16);
    ASSERT_NE(context, nullptr);
    GLRenderer& renderer = context->getRenderer();
    Texture2D* glass = solidTexture(8, 8, Color4B(0, 0, 200, 100));
    const struct Case {
        const char* name;
        Vec2 at;
        double fragments;
    } cases[] = {{"inside", Vec2(10, 8), 64}, {"half past the left edge", Vec2(0, 8), 32},
                 {"past a corner", Vec2(32, 16), 16}, {"outside", Vec2(60, 8), 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sprite* sprite = Sprite::createWithTexture(glass);
        sprite->setPosition(c.at);
        context->renderNode(sprite);
        EXPECT_NEAR(renderer.getFragmentsBlended(), c.fragments, 0.01);
    }
    // A stencil of several quads is drawn through the stencil buffer: its
    // quads reach no colour; the content counts.
    Layer* stencil = Layer::create();
    for (float x : {4.f, 12.f}) {
        Sprite* part = Sprite::createWithTexture(glass);
        part->setPosition(x, 8);
        stencil->addChild(part);
    }
    ClippingNode* clipper = ClippingNode::create(stencil);
    clipper->setAlphaThreshold(0.5f);
    Sprite* content = Sprite::createWithTexture(glass);
    content->setPosition(20, 8);
    clipper->addChild(content);
    context->renderNode(clipper);
    EXPECT_NEAR(renderer.getFragmentsBlended(), 64, 0.01);
}

namespace {

// A one-colour quad turned on the frame, handed over as solid (as the
// strips cut from a one-colour frame are).
class SolidQuad : public Node {
public:
    // By default the middle of the texture, away from a clear border.
    static SolidQuad* create(Texture2D* texture, float size) { return create(texture, Size(size, size)); }
    static SolidQuad* create(Texture2D* texture, const Size& size, const Color4B& tint = Color4B::WHITE,
                             const TexCoords& area = {0.25f, 0.25f, 0.75f, 0.75f}) {
        auto* quad = new SolidQuad();
        quad->_texture.reset(texture);
        quad->_tint = tint;
        quad->_area = area;
        quad->setContentSize(size);
        quad->autorelease();
        return quad;
    }
    void draw(Renderer& renderer, const AffineTransform& toWorld) override {
        drawTexturedRect(renderer, _texture.get(), toWorld, Rect(Vec2::ZERO, getContentSize()), _area, _tint, true);
    }

private:
    RefPtr<Texture2D> _texture;
    Color4B _tint;
    TexCoords _area;
};

// One colour inside a clear border a texel wide, for SolidQuad.
Texture2D* oneColourWithClearBorder() {
    return makeTexture(8, 8, [](int x, int y) {
        const bool inside = x >= 1 && x < 7 && y >= 1 && y < 7;
        return inside ? Color4B(200, 120, 40, 255) : Color4B(0, 0, 0, 0);
    });
}

// No two neighbours alike, so that any filtering or shift shows.
Color4B variedTexel(int x, int y, uint8_t alpha = 255) {
    return Color4B(uint8_t(x * 37 + y * 11), uint8_t(x * 13 + y * 59), uint8_t((x ^ y) * 7), alpha);
}

// Opaque, with no two neighbours alike, so that any change shows.
Texture2D* variedPicture(int width, int height) {
    return makeTexture(width, height, [](int x, int y) {
        return Color4B(uint8_t(x * 13 + y * 7), uint8_t(x * 5 + y * 31), uint8_t((x ^ y) * 3), 255);
    });
}

// A scene drawn with the renderer's cuts of unseen parts off, then on.
struct DrawnBothWays {
    RefPtr<Image> whole, cut;
    double wholeFragments = 0, cutFragments = 0;
    unsigned wholeDraws = 0, cutDraws = 0, cutQuads = 0;
};
DrawnBothWays drawBothWays(OffscreenContext& context, const std::function<Node*()>& scene) {
    GLRenderer& renderer = context.getRenderer();
    DrawnBothWays drawn;
    renderer.setCutsUnseenParts(false);
    drawn.whole.reset(context.renderNode(scene()));
    drawn.wholeFragments = renderer.getFragmentsBlended();
    drawn.wholeDraws = renderer.getDrawCalls();
    renderer.setCutsUnseenParts(true);
    drawn.cut.reset(context.renderNode(scene()));
    drawn.cutFragments = renderer.getFragmentsBlended();
    drawn.cutDraws = renderer.getDrawCalls();
    drawn.cutQuads = renderer.getQuadCount();
    return drawn;
}

// The same pixels either way from `quads` quads; cut, at least `leftOut`
// fewer fragments blended, else as many.
void expectSamePicture(const DrawnBothWays& drawn, unsigned quads, bool cut, double leftOut) {
    EXPECT_EQ(differingPixels(drawn.whole.get(), drawn.cut.get()), 0);
    EXPECT_LE(drawn.cutDraws, drawn.wholeDraws);
    EXPECT_EQ(drawn.cutQuads, quads);
    if (cut)
        EXPECT_LE(drawn.cutFragments, drawn.wholeFragments - leftOut);
    else
        EXPECT_DOUBLE_EQ(drawn.cutFragments, drawn.wholeFragments);
}

}  // namespace

TEST(RendererFiltering, QuadsOnTheTexelCentresOrOfOneColourDrawUnfilteredWithTheSamePicture) {
    // A picture with no two neighbours alike, so that any filtering shows:
    // drawn big between two small turned quads of the same texture, which
    // always filter. A stretch that draws the same unfiltered, and is large
    // enough, is a draw of its own.
    constexpr int kWidth = 400, kHeight = 300;
    Harness harness(Size(kWidth, kHeight));
    Director::getInstance().getOpenGLView()->setDesignResolutionSize(kWidth, kHeight, GLView::Policy::FIXED_HEIGHT);
    OffscreenContext* context = offscreen(kWidth, kHeight);
    ASSERT_NE(context, nullptr);
    GLRenderer& renderer = context->getRenderer();
    Texture2D* picture = makeTexture(kWidth, kHeight, [](int x, int y) { return variedTexel(x, y); });
    Texture2D* white = oneColourWithClearBorder();
    const struct Case {
        const char* name;
        Vec2 at;
        Size part;
        float scale, rotation;
        bool flipped, solid;
        unsigned draws;
    } cases[] = {
        {"on the texel centres", Vec2(200, 150), Size(400, 300), 1, 0, false, false, 3},
        {"flipped, on the centres", Vec2(200, 150), Size(400, 300), 1, 0, true, false, 3},
        {"past the frame's corner", Vec2(230, 170), Size(400, 300), 1, 0, false, false, 3},
        {"half a pixel off", Vec2(200.5f, 150), Size(400, 300), 1, 0, false, false, 1},
        {"a little larger", Vec2(200, 150), Size(400, 300), 1.01f, 0, false, false, 1},
        {"on the centres, too small to pay for a draw", Vec2(200, 150), Size(200, 150), 1, 0, false, false, 1},
        {"turned a quarter", Vec2(200, 150), Size(400, 300), 1, 90, false, false, 1},
        {"one colour, turned", Vec2(200, 150), Size(400, 300), 1, 30, false, true, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto scene = [&] {
            Layer* root = Layer::create();
            // The small quads share the big one's texture: one batch.
            Texture2D* texture = c.solid ? white : picture;
            const auto small = [&](float x) {
                Sprite* sprite = Sprite::createWithTexture(texture, Rect(0, 0, 4, 4));
                sprite->setPosition(x, 20);
                sprite->setRotation(15);
                return sprite;
            };
            root->addChild(small(30));
            Node* big = c.solid ? static_cast<Node*>(SolidQuad::create(white, 380))
                                : Sprite::createWithTexture(picture, Rect(Vec2::ZERO, c.part));
            big->setAnchorPoint(Vec2(0.5f, 0.5f));
            big->setPosition(c.at);
            big->setScale(c.scale);
            big->setRotation(c.rotation);
            if (c.flipped) static_cast<Sprite*>(big)->setFlippedX(true);
            root->addChild(big);
            root->addChild(small(370));
            return root;
        };
        renderer.setUsesUnfilteredDraws(false);
        RefPtr<Image> filtered(context->renderNode(scene()));
        EXPECT_EQ(renderer.getDrawCalls(), 1u);
        renderer.setUsesUnfilteredDraws(true);
        RefPtr<Image> drawn(context->renderNode(scene()));
        EXPECT_EQ(renderer.getDrawCalls(), c.draws);
        EXPECT_EQ(differingPixels(filtered.get(), drawn.get()), 0);
    }
}

TEST(RendererClearTexels, AQuadIsDrawnAroundItsClearBlocksWithTheSamePicture) {
    // A frame of texels no two alike around a clear middle, over a picture
    // drawn first: drawn whole and then around its clear blocks, the same
    // pixels. Only the cut quads blend fewer fragments.
    constexpr int kWidth = 200, kHeight = 150, kFrameWidth = 120, kFrameHeight = 100;
    Harness harness(Size(kWidth, kHeight));
    Director::getInstance().getOpenGLView()->setDesignResolutionSize(kWidth, kHeight, GLView::Policy::FIXED_HEIGHT);
    OffscreenContext* context = offscreen(kWidth, kHeight);
    ASSERT_NE(context, nullptr);
    Texture2D* below = variedPicture(kWidth, kHeight);
    // Borders that end inside blocks, and clear texels with a colour (clear
    // once premultiplied).
    const PixelFunction framePixel = [](int x, int y) {
        const bool border = x < 9 || x >= kFrameWidth - 11 || y < 13 || y >= kFrameHeight - 10;
        return border ? variedTexel(x, y, uint8_t(100 + (x * y) % 156)) : Color4B(90, 200, 10, 0);
    };
    Texture2D* frame = makeTexture(kFrameWidth, kFrameHeight, framePixel);
    // The same read from a packed file, in bands.
    TempDir dir;
    const std::string png = dir.file("frame.png");
    ASSERT_TRUE(writePng(png, kFrameWidth, kFrameHeight, framePixel));
    RefPtr<Image> straight(Image::createWithFile(png));
    ASSERT_TRUE(straight);
    straight->premultiplyAlpha();
    std::ifstream pngFile(png, std::ios::binary);
    ASSERT_TRUE(PackedImage::write(PackedImage::pathFor(png), straight->getData().data(), kFrameWidth, kFrameHeight,
                                   std::vector<unsigned char>(std::istreambuf_iterator<char>(pngFile), {})));
    Image* packedImage = Image::createWithFileInBackground(png);
    ASSERT_TRUE(packedImage && packedImage->isPacked());
    Texture2D* packed = Texture2D::createWithImage(packedImage);
    const struct Case {
        const char* name;
        Texture2D* texture;
        Vec2 at;
        Rect part;
        float scale;
        bool flipped;
        uint8_t opacity;
        bool cut;
    } cases[] = {
        {"on the texel centres", frame, Vec2(100, 75), Rect(0, 0, 120, 100), 1, false, 255, true},
        {"packed", packed, Vec2(100, 75), Rect(0, 0, 120, 100), 1, false, 255, true},
        {"flipped", frame, Vec2(100, 75), Rect(0, 0, 120, 100), 1, true, 255, true},
        {"tinted and half clear", frame, Vec2(100, 75), Rect(0, 0, 120, 100), 1, false, 120, true},
        {"past the frame's corner", frame, Vec2(170, 130), Rect(0, 0, 120, 100), 1, false, 255, true},
        {"a part of the frame", frame, Vec2(100, 75), Rect(3, 5, 110, 90), 1, false, 255, true},
        {"only clear texels", frame, Vec2(100, 75), Rect(16, 16, 88, 72), 1, false, 255, true},
        {"half a pixel off", frame, Vec2(100.5f, 75), Rect(0, 0, 120, 100), 1, false, 255, false},
        {"a little larger", frame, Vec2(100, 75), Rect(0, 0, 120, 100), 1.01f, false, 255, false},
        {"too small to be worth it", frame, Vec2(100, 75), Rect(0, 0, 60, 60), 1, false, 255, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto scene = [&] {
            Layer* root = Layer::create();
            Sprite* back = Sprite::createWithTexture(below);
            back->setPosition(kWidth / 2.f, kHeight / 2.f);
            root->addChild(back);
            Sprite* sprite = Sprite::createWithTexture(c.texture, c.part);
            sprite->setPosition(c.at);
            sprite->setScale(c.scale);
            sprite->setFlippedX(c.flipped);
            sprite->setOpacity(c.opacity);
            sprite->setColor(Color3B(255, 220, 180));
            root->addChild(sprite);
            return root;
        };
        const DrawnBothWays drawn = drawBothWays(*context, scene);
        expectSamePicture(drawn, 2, c.cut, drawn.wholeFragments / 4);
    }
}

TEST(RendererCover, AnOpaqueRectangleCutsTheOneColourRectanglesUnderItWithTheSamePicture) {
    // One texture, as a sheet: a one-colour half and a half of opaque texels
    // no two alike. Over a picture, a one-colour frame of three rectangles
    // (see-through, so that they hide nothing), then a cover: a one-colour
    // rectangle or a part of the picture half. Drawn whole and with what the
    // cover hides cut out, the same pixels; only the cut ones blend fewer
    // fragments.
    constexpr int kWidth = 200, kHeight = 150;
    Harness harness(Size(kWidth, kHeight));
    Director::getInstance().getOpenGLView()->setDesignResolutionSize(kWidth, kHeight, GLView::Policy::FIXED_HEIGHT);
    OffscreenContext* context = offscreen(kWidth, kHeight);
    ASSERT_NE(context, nullptr);
    Texture2D* below = variedPicture(kWidth, kHeight);
    Texture2D* sheet = makeTexture(64, 32, [](int x, int y) {
        return x < 32 ? Color4B(200, 120, 40, 255) : variedTexel(x, y);
    });
    const TexCoords oneColour{0.1f, 0.2f, 0.4f, 0.8f};
    const struct Case {
        const char* name;
        Vec2 at;
        Size size;
        float rotation;
        bool picture;
        uint8_t opacity;
        bool cut;
    } cases[] = {
        {"inside, edges between pixels", Vec2(100.5f, 75.25f), Size(90, 70), 0, false, 255, true},
        {"over a corner", Vec2(140, 100), Size(80, 60), 0, false, 255, true},
        {"past the frame's corner", Vec2(175, 130), Size(140, 100), 0, false, 255, true},
        {"over it all", Vec2(100, 75), Size(150, 120), 0, false, 255, true},
        {"a part of the picture", Vec2(100.5f, 75.25f), Size(90, 70), 0, true, 255, true},
        {"see-through", Vec2(100, 75), Size(90, 70), 0, false, 254, false},
        {"turned", Vec2(100, 75), Size(60, 40), 30, false, 255, false},
        {"too small to be worth it", Vec2(100, 75), Size(40, 40), 0, false, 255, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto scene = [&] {
            Layer* root = Layer::create();
            Sprite* back = Sprite::createWithTexture(below);
            back->setPosition(kWidth / 2.f, kHeight / 2.f);
            root->addChild(back);
            const struct {
                Size size;
                Color4B tint;
            } frame[] = {{Size(130, 110), Color4B(255, 255, 255, 160)},
                         {Size(120, 100), Color4B(90, 200, 255, 230)},
                         {Size(110, 90), Color4B(255, 80, 160, 250)}};
            for (const auto& rectangle : frame) {
                Node* solid = SolidQuad::create(sheet, rectangle.size, rectangle.tint, oneColour);
                solid->setAnchorPoint(Vec2(0.5f, 0.5f));
                solid->setPosition(100.25f, 75.5f);
                root->addChild(solid);
            }
            Node* cover = c.picture ? static_cast<Node*>(Sprite::createWithTexture(sheet, Rect(32, 0, 32, 32)))
                                    : SolidQuad::create(sheet, c.size, Color4B(40, 60, 90, c.opacity), oneColour);
            if (c.picture) cover->setScale(c.size.width / 32, c.size.height / 32);
            cover->setAnchorPoint(Vec2(0.5f, 0.5f));
            cover->setPosition(c.at);
            cover->setRotation(c.rotation);
            root->addChild(cover);
            return root;
        };
        expectSamePicture(drawBothWays(*context, scene), 5, c.cut, 4000);
    }
}

TEST(RendererCover, PiecesCutInABatchAlmostFullStillFitItsIndices) {
    // 16,381 small quads, then a rectangle that a cover would cut into four:
    // the batch would then hold more quads than a draw can index, so there
    // the cut is left out.
    constexpr int kWidth = 64, kHeight = 64;
    Harness harness(Size(kWidth, kHeight));
    Director::getInstance().getOpenGLView()->setDesignResolutionSize(kWidth, kHeight, GLView::Policy::FIXED_HEIGHT);
    OffscreenContext* context = offscreen(kWidth, kHeight);
    ASSERT_NE(context, nullptr);
    Texture2D* white = oneColourWithClearBorder();
    const auto scene = [&] {
        Layer* root = Layer::create();
        for (int i = 0; i < 16381; ++i) {
            Node* dot = SolidQuad::create(white, Size(1, 1), Color4B(255, 255, 255, 8));
            dot->setPosition(float(i % 4), 62);
            root->addChild(dot);
        }
        Node* under = SolidQuad::create(white, Size(60, 56), Color4B(90, 200, 255, 200));
        under->setPosition(2, 2);
        root->addChild(under);
        Node* cover = SolidQuad::create(white, Size(50, 50));
        cover->setPosition(6, 4);
        root->addChild(cover);
        return root;
    };
    expectSamePicture(drawBothWays(*context, scene), 16383, false, 0);
}

TEST(RendererBlending, AClearQuadDrawsNothingAndKeepsTheBatchButStillMarksAStencil) {
    Harness harness(Size(32, 16));
    Director::getInstance().getOpenGLView()->setDesignResolutionSize(32, 16, GLView::Policy::FIXED_HEIGHT);
    OffscreenContext* context = offscreen(32, 16);
    ASSERT_NE(context, nullptr);
    GLRenderer& renderer = context->getRenderer();
    Texture2D* red = solidTexture(4, 4, kRed);
    Texture2D* blue = solidTexture(4, 4, kBlue);
    const auto scene = [&](uint8_t clearOpacity) {
        Layer* root = Layer::create();
        Sprite* below = Sprite::createWithTexture(red);
        below->setPosition(6, 8);
        root->addChild(below);
        // Of another texture, over the red one.
        Sprite* hidden = Sprite::createWithTexture(blue);
        hidden->setPosition(6, 8);
        hidden->setOpacity(clearOpacity);
        root->addChild(hidden);
        Sprite* above = Sprite::createWithTexture(red);
        above->setPosition(20, 8);
        root->addChild(above);
        return root;
    };
    RefPtr<Image> clear(context->renderNode(scene(0)));
    EXPECT_EQ(renderer.getDrawCalls(), 1u);
    EXPECT_EQ(pixelAt(clear.get(), 6, 8), kRed);
    RefPtr<Image> faint(context->renderNode(scene(1)));
    EXPECT_EQ(renderer.getDrawCalls(), 3u);
    EXPECT_LE(differingPixels(clear.get(), faint.get()), 16);

    // A clear stencil still clips: the content shows inside it only.
    Sprite* stencil = Sprite::createWithTexture(blue);
    stencil->setPosition(8, 8);
    stencil->setOpacity(0);
    ClippingNode* clipper = ClippingNode::create(stencil);
    Sprite* content = Sprite::createWithTexture(red);
    content->setPosition(8, 8);
    content->setScale(4);
    clipper->addChild(content);
    renderer.setUsesMasks(false);
    RefPtr<Image> clipped(context->renderNode(clipper));
    renderer.setUsesMasks(true);
    EXPECT_EQ(comparePicture(clipped.get(),
                             {"................................", "................................",
                              "................................", "................................",
                              "................................", "................................",
                              "......rrrr......................", "......rrrr......................",
                              "......rrrr......................", "......rrrr......................",
                              "................................", "................................",
                              "................................", "................................",
                              "................................", "................................"},
                             {{'r', kRed}, {'.', Color4B::BLACK}}),
              "");
}
