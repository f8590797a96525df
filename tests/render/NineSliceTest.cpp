// Nine-slice sprites: piece geometry at any size, tint and opacity, pixels.
#include <gtest/gtest.h>

#include "engine/app/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/testing/Harness.h"
#include "tests/render/RenderSupport.h"

using namespace engine;
using namespace rendertest;
using engine::testing::Harness;

namespace {

// Both are opaque, and the green round the frame in addCard matches neither, so a sample taken
// from outside the frame shows up as a wrong colour.
const Color4B kRed(255, 0, 0, 255), kBlue(0, 0, 255, 255);

// A 6 x 6 frame with a 2-pixel blue border round a red centre, at (2, 2) of
// a larger sheet.
void addCard(float factor = 1.f) {
    // All three lengths grow together: factor 2 gives a side of 12, a border of 4 and an offset of
    // 4 in a 24 x 24 sheet.
    int side = int(6 * factor), border = int(2 * factor), at = int(2 * factor);
    Texture2D* sheet = makeTexture(int(12 * factor), int(12 * factor), [=](int x, int y) {
        int fx = x - at, fy = y - at;
        if (fx < 0 || fy < 0 || fx >= side || fy >= side) return Color4B(0, 255, 0, 255);
        bool edge = fx < border || fy < border || fx >= side - border || fy >= side - border;
        return edge ? kBlue : kRed;
    });
    // Sharp edges between the pieces, so geometry shows pixel by pixel.
    sheet->setTexParameters(Texture2D::Filter::Nearest, Texture2D::Wrap::Clamp);
    // The tests find the card by this name, so addCard must run before
    // createWithSpriteFrameName("card.png").
    SpriteFrameCache::getInstance().addSpriteFrame(
        SpriteFrame::create(sheet, Rect(float(at), float(at), float(side), float(side))), "card.png");
}

// Reads the piece sizes along the first row (widths) or the first column (heights). getPieceRect
// takes the column first, then the row.
std::vector<float> spans(const NineSliceSprite* s, bool columns) {
    std::vector<float> out;
    for (int i = 0; i < 3; ++i) {
        Rect r = columns ? s->getPieceRect(i, 0) : s->getPieceRect(0, i);
        out.push_back(columns ? r.size.width : r.size.height);
    }
    return out;
}

}  // namespace

TEST(NineSliceGeometry, CornersKeepTheirSizeAtAnySize) {
    Harness harness;
    addCard();
    NineSliceSprite* card = NineSliceSprite::createWithSpriteFrameName("card.png");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getContentSize(), Size(6, 6));
    EXPECT_EQ(card->getCapInsets(), Rect(2, 2, 2, 2));
    EXPECT_EQ(card->getAnchorPoint(), Vec2(0.5f, 0.5f));

    struct Case {
        Size size;
        std::vector<float> columns, rows;
    };
    // The centre gets what the corners leave: 220 - 2 - 2 = 216. In the last case the corners want
    // 4 but have 2 across and 3 down, so each shrinks by 2/4 to 1 and by 3/4 to 1.5. All the sizes
    // are multiples of a half, which floats hold exactly, so exact comparison works.
    const Case cases[] = {
        {Size(220, 200), {2, 216, 2}, {2, 196, 2}},
        {Size(50.5f, 30), {2, 46.5f, 2}, {2, 26, 2}},
        {Size(6, 6), {2, 2, 2}, {2, 2, 2}},
        // Smaller than the two corners: they shrink together, no centre.
        {Size(2, 3), {1, 0, 1}, {1.5f, 0, 1.5f}},
    };
    for (const Case& c : cases) {
        // One sprite goes through all the sizes, so nothing of an earlier size may linger in the
        // pieces.
        card->setPreferredSize(c.size);
        EXPECT_EQ(card->getContentSize(), c.size);
        EXPECT_EQ(spans(card, true), c.columns) << c.size.width;
        EXPECT_EQ(spans(card, false), c.rows) << c.size.height;
        // The last piece must end exactly at the content size, which ties the positions of the
        // pieces to their sizes.
        EXPECT_EQ(card->getPieceRect(2, 2).getMaxX(), c.size.width);
        EXPECT_EQ(card->getPieceRect(2, 2).getMaxY(), c.size.height);
    }
    // Columns run from 0 to 2; one past the end gives an empty rectangle.
    EXPECT_EQ(card->getPieceRect(3, 0), Rect::ZERO);
}

TEST(NineSliceGeometry, GivenInsetsMeasureFromTheTopLeft) {
    Harness harness;
    addCard();
    // Left 1, centre 3, right 2; top 1, middle 4, bottom 1.
    NineSliceSprite* card = NineSliceSprite::createWithSpriteFrameName("card.png", Rect(1, 1, 3, 4));
    ASSERT_NE(card, nullptr);
    // The insets leave 6 - 1 - 3 = 2 on the right and 6 - 1 - 4 = 1 at the bottom. At 10 x 10 the
    // centre takes 10 - 1 - 2 = 7 across and 10 - 1 - 1 = 8 down.
    card->setContentSize(Size(10, 10));
    EXPECT_EQ(spans(card, true), (std::vector<float>{1, 7, 2}));
    EXPECT_EQ(spans(card, false), (std::vector<float>{1, 8, 1}));
    EXPECT_EQ(NineSliceSprite::createWithSpriteFrameName("none.png"), nullptr);
}

TEST(NineSliceDrawing, TintAndOpacityReachAllNinePieces) {
    Harness harness;
    addCard();
    NineSliceSprite* card = NineSliceSprite::createWithSpriteFrameName("card.png");
    ASSERT_NE(card, nullptr);
    // Larger than the corners both ways, so the centre is 16 x 6 and no piece is empty.
    card->setContentSize(Size(20, 10));
    card->setColor(Color3B(10, 20, 30));
    card->setOpacity(250);
    RecordingRenderer recorder;
    card->visit(recorder, AffineTransform::IDENTITY);
    ASSERT_EQ(recorder.quads.size(), 9u);
    // Opacity arrives as alpha alone. The colour is not multiplied by it: blue stays 30, where 30
    // * 250 / 255 would be about 29.
    for (const auto& q : recorder.quads) EXPECT_EQ(q.color, Color4B(10, 20, 30, 250));
}

TEST(NineSliceDrawing, StretchedCardKeepsItsBorderOnScreen) {
    for (float factor : {1.f, 2.f}) {
        // Factor 2 draws the same 12 x 8 design into 24 x 16 pixels, from a sheet of twice the
        // density.
        Harness harness(Size(12 * factor, 8 * factor), factor);
        Director::getInstance().getOpenGLView()->setDesignResolutionSize(12, 8, GLView::Policy::FIXED_HEIGHT);
        addCard(factor);
        Layer* root = Layer::create();
        NineSliceSprite* card = NineSliceSprite::createWithSpriteFrameName("card.png");
        ASSERT_NE(card, nullptr);
        card->setContentSize(Size(12, 8));
        // The anchor is the centre, so at (6, 4) a 12 x 8 card fills the view exactly.
        card->setPosition(6, 4);
        root->addChild(card);
        Image* picture = render(root, int(12 * factor), int(8 * factor));
        // Comes before the null check because it accepts null, and before the comparison so that a
        // wrong picture is saved too.
        keepForInspection(picture, "nine_slice_x" + std::to_string(int(factor)));
        ASSERT_NE(picture, nullptr);
        // Compare at design resolution: sample each point's pixel.
        Image* sampled = makeImage(12, 8, [&](int x, int y) { return pixelAt(picture, int(x * factor), int(y * factor)); });
        // The border must stay 2 wide at both factors. Stretching the whole 6 x 6 frame to 12
        // across would make the side borders 4 wide and put blue where 'r' is expected.
        EXPECT_EQ(comparePicture(sampled,
                                 {
                                     "bbbbbbbbbbbb",
                                     "bbbbbbbbbbbb",
                                     "bbrrrrrrrrbb",
                                     "bbrrrrrrrrbb",
                                     "bbrrrrrrrrbb",
                                     "bbrrrrrrrrbb",
                                     "bbbbbbbbbbbb",
                                     "bbbbbbbbbbbb",
                                 },
                                 {{'r', kRed}, {'b', kBlue}}),
                  "")
            << "factor " << factor;
    }
}
