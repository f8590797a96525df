// Bitmap fonts and label layout.
#include <gtest/gtest.h>

#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/store/FileSystem.h"
#include "engine/testing/Harness.h"
#include "tests/render/RenderSupport.h"

using namespace engine;
using namespace rendertest;
using engine::testing::Harness;

namespace {

// A font whose "A" is 8 x 10 advancing 10, "B" 6 x 10 at x offset 1
// advancing 8 (2 closer after an "A"), a blank space advancing 5 and a
// Cyrillic letter; lines 12 high.
const char* kFont = R"(info face="Test Font" size=10 bold=0
common lineHeight=12 base=10 scaleW=32 scaleH=16 pages=1 packed=0
page id=0 file="font.png"
chars count=4
char id=65   x=0  y=0 width=8 height=10 xoffset=0 yoffset=2 xadvance=10 page=0 chnl=15
char id=66   x=8  y=0 width=6 height=10 xoffset=1 yoffset=2 xadvance=8  page=0 chnl=15
char id=32   x=0  y=0 width=0 height=0  xoffset=0 yoffset=0 xadvance=5  page=0 chnl=15
char id=1046 x=14 y=0 width=8 height=8  xoffset=0 yoffset=4 xadvance=9  page=0 chnl=15
kernings count=1
kerning first=65 second=66 amount=-2
)";

// Puts the font and its page into a folder on the search path.
struct FontFolder {
    // The folder is a member, so it lasts as long as the FontFolder, which has to stay in scope
    // while fonts are loaded from it.
    TempDir dir;
    // Takes other font text so that the tests of broken fonts can reuse the same file names and
    // page.
    explicit FontFolder(const std::string& text = kFont) {
        // The page has the 32 x 16 size that kFont declares, so its glyph cells lie within the
        // picture.
        writePng(dir.file("font.png"), 32, 16, [](int, int) { return Color4B::WHITE; });
        dir.write("test.fnt", text);
        // Replaces the whole list of search paths, so "test.fnt" can come only from this folder.
        FileSystem::getInstance().setSearchPaths({dir.path()});
    }
};

// Reduces the label's placed glyphs to their rectangles, in the order they were placed, so a whole
// layout compares in one line.
std::vector<Rect> quads(const Label* label) {
    std::vector<Rect> out;
    for (const auto& g : label->getPlacedGlyphs()) out.push_back(g.quad);
    return out;
}

}  // namespace

TEST(BitmapFontParsing, MetricsKerningAndPages) {
    Harness harness;
    FontFolder folder;
    BitmapFont* font = BitmapFont::getOrLoad("test.fnt");
    ASSERT_NE(font, nullptr);
    // The same pointer the second time means that the font came from the cache.
    EXPECT_EQ(BitmapFont::getOrLoad("test.fnt"), font);
    EXPECT_EQ(font->getLineHeight(), 12.f);
    EXPECT_EQ(font->getBase(), 10.f);
    const BitmapFont::Glyph* b = font->findGlyph('B');
    ASSERT_NE(b, nullptr);
    // The harness runs at scale factor 1 here, so pixels and points agree and the numbers are
    // those of the font text.
    EXPECT_EQ(b->rectInPixels, Rect(8, 0, 6, 10));
    EXPECT_EQ(b->xOffset, 1.f);
    EXPECT_EQ(b->xAdvance, 8.f);
    EXPECT_NE(font->findGlyph(1046), nullptr);
    EXPECT_EQ(font->findGlyph('Z'), nullptr);
    ASSERT_NE(font->getPage(0), nullptr);
    EXPECT_EQ(font->getPage(0)->getPixelsWide(), 32);
    // The font has a single page, so index 1 is past the end and gives null.
    EXPECT_EQ(font->getPage(1), nullptr);
}

TEST(BitmapFontParsing, MetricsAreInPointsAtEveryScaleFactor) {
    Harness harness(Size(852, 640), 2.f);
    // Parsed from the text itself, so this test needs no font folder.
    BitmapFont* font = BitmapFont::createWithString(kFont, "", false);
    ASSERT_NE(font, nullptr);
    // At factor 2 the line height of 12 pixels is 6 points and the advance of 10 is 5, while the
    // glyph's place on the page stays in pixels.
    EXPECT_EQ(font->getLineHeight(), 6.f);
    EXPECT_EQ(font->findGlyph('A')->xAdvance, 5.f);
    EXPECT_EQ(font->findGlyph('A')->rectInPixels, Rect(0, 0, 8, 10));
}

TEST(BitmapFontParsing, MalformedFontsAreRefused) {
    Harness harness;
    // Swaps the first match in a copy of kFont. If the text is not found, find gives npos and
    // replace throws, so a case that no longer fits kFont cannot pass unnoticed. The spaces inside
    // some patterns matter: "xadvance=8 " picks out the "B" line.
    auto replaced = [](const std::string& from, const std::string& to) {
        std::string text = kFont;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    struct Case {
        const char* what;
        std::string text;
    };
    // Each text breaks kFont in one place, apart from the empty one. Moving the last glyph to x 30
    // makes it end at 30 + 8 = 38 on a page 32 wide. The value 1e39 is a valid double but above
    // the largest float, about 3.4e38.
    const Case cases[] = {
        {"no common line", replaced("common lineHeight=12 base=10", "nothing here")},
        {"zero line height", replaced("lineHeight=12", "lineHeight=0")},
        {"a letter in a number", replaced("width=6", "width=6x")},
        {"a glyph without an advance", replaced("xadvance=8 ", "")},
        {"a glyph on a page the font does not have", replaced("xadvance=9  page=0", "xadvance=9  page=3")},
        {"a glyph outside its page", replaced("x=14 y=0", "x=30 y=0")},
        {"a page file that is not there", replaced("font.png", "lost.png")},
        {"empty", ""},
        // Numbers that are none, or that no cast can hold.
        {"a page id that is not a number", replaced("page id=0", "page id=nan")},
        {"an infinite page id", replaced("page id=0", "page id=inf")},
        {"a page id that is not whole", replaced("page id=0", "page id=0.5")},
        {"a page count that is not a number", replaced("pages=1", "pages=nan")},
        {"a page count past any int", replaced("pages=1", "pages=1e30")},
        {"an infinite line height", replaced("lineHeight=12", "lineHeight=inf")},
        {"a base that is not a number", replaced("base=10", "base=nan")},
        {"a code point past any", replaced("char id=65 ", "char id=1e30 ")},
        {"a code point that is not a number", replaced("char id=65 ", "char id=nan ")},
        {"a width that is not a number", replaced("width=6", "width=nan")},
        {"an advance past any float", replaced("xadvance=8 ", "xadvance=1e39 ")},
        {"a glyph page that is not a number", replaced("xadvance=9  page=0", "xadvance=9  page=nan")},
        {"a kerning pair that is not a number", replaced("first=65", "first=nan")},
        {"a kerning amount past any float", replaced("amount=-2", "amount=-inf")},
    };
    for (const Case& c : cases) {
        FontFolder folder(c.text);
        // All cases use the name "test.fnt" and a failure is remembered by name. Without the
        // purge, the cases after the first would get the old failure without their text being
        // read.
        BitmapFont::purgeCache();
        Log::clearCaptured();
        EXPECT_EQ(BitmapFont::getOrLoad("test.fnt"), nullptr) << c.what;
        EXPECT_TRUE(Log::captured("BitmapFont: cannot load test.fnt")) << c.what;
        // A label asks for its font the same way, so a refused font has to give no label and not
        // an empty one.
        EXPECT_EQ(Label::createWithBMFont("test.fnt", "A"), nullptr) << c.what;
    }
    Log::clearCaptured();
    // A file that is not found is reported with other words than one that was found and refused.
    EXPECT_EQ(Label::createWithBMFont("missing.fnt", "A"), nullptr);
    EXPECT_TRUE(Log::captured("BitmapFont: cannot find missing.fnt"));
}

// A font that failed is not read and parsed again each time a label asks.
TEST(BitmapFontParsing, AFontThatFailedIsRememberedAsFailed) {
    Harness harness;
    std::string text = kFont;
    // The 9 is the length of "page id=0", so exactly that text is replaced.
    text.replace(text.find("page id=0"), 9, "page id=nan");
    FontFolder folder(text);
    Log::clearCaptured();
    // Every call has to fail the same way, whether the font was just read or its failure
    // remembered.
    for (int i = 0; i < 13; ++i) EXPECT_EQ(Label::createWithBMFont("test.fnt", "A"), nullptr);
    int lines = 0;
    // The comparison adds 1 for a matching line and 0 otherwise. A total of 1 means that only the
    // first of the 13 calls read the file.
    for (const std::string& line : Log::capturedLines()) lines += line == "BitmapFont: cannot load test.fnt";
    EXPECT_EQ(lines, 1);
}

TEST(LabelLayout, OneLineWithKerningAndDefaultAnchor) {
    Harness harness;
    FontFolder folder;
    Label* label = Label::createWithBMFont("test.fnt", "AB");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getAnchorPoint(), Vec2(0.5f, 0.5f));
    // The "A" advances 10, kerning takes 2 back and the "B" advances 8, which makes 16. The height
    // is one line, 12.
    EXPECT_EQ(label->getContentSize(), Size(16, 12));
    // The "B" starts at 10 - 2 plus its offset of 1, at x 9. Heights count from the bottom: 12
    // minus the offset 2 minus the glyph's 10 gives y 0.
    EXPECT_EQ(quads(label), (std::vector<Rect>{Rect(0, 0, 8, 10), Rect(9, 0, 6, 10)}));

    // Unknown glyphs are skipped; broken UTF-8 too; the Cyrillic letter is found.
    label->setString("A?\xff" "B");
    // The width is 16 again, so the kerning between "A" and "B" applies across the characters
    // skipped between them.
    EXPECT_EQ(label->getContentSize(), Size(16, 12));
    // These two bytes are the UTF-8 form of code point 1046, the font's fourth glyph.
    label->setString("\xD0\x96");
    EXPECT_EQ(quads(label), (std::vector<Rect>{Rect(0, 0, 8, 8)}));
}

TEST(LabelLayout, LinesAlignLeftCentreAndRight) {
    Harness harness;
    FontFolder folder;
    // Second line " A" is 15 wide (the space after the break is kept), the
    // first "AB" 16: the label is 16 x 24.
    struct Case {
        TextHAlignment alignment;
        // Where the second line's "A" starts. The space before it advances 5 and the line is 1
        // narrower than the label, so it starts at 5 on the left, 5 + 0.5 in the centre and 5 + 1
        // on the right.
        float secondLineA;
    };
    for (const Case& c : {Case{TextHAlignment::LEFT, 5.f}, Case{TextHAlignment::CENTER, 5.5f},
                          Case{TextHAlignment::RIGHT, 6.f}}) {
        Label* label = Label::createWithBMFont("test.fnt", "AB\n A", c.alignment);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getContentSize(), Size(16, 24));
        // Only three rectangles for four visible positions, because the blank space places no
        // glyph. The first line lies at y 12, above the second at 0.
        EXPECT_EQ(quads(label), (std::vector<Rect>{Rect(0, 12, 8, 10), Rect(9, 12, 6, 10),
                                                   Rect(c.secondLineA, 0, 8, 10)}))
            << "alignment " << int(c.alignment);
    }
    Label* label = Label::createWithBMFont("test.fnt", "A\nAB");
    ASSERT_NE(label, nullptr);
    // Changing the alignment of a finished label has to lay it out again. The "A" line is 10 wide
    // in a label of 16, so it moves to x 6.
    label->setAlignment(TextHAlignment::RIGHT);
    EXPECT_EQ(quads(label).front(), Rect(6, 12, 8, 10));
}

TEST(LabelLayout, EmptyTextHasNoSizeAndSetStringResizes) {
    Harness harness;
    FontFolder folder;
    // Empty text still gives a label, unlike a font that cannot be loaded.
    Label* label = Label::createWithBMFont("test.fnt", "");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getContentSize(), Size::ZERO);
    // Set while the label has no size, to show below that resizing leaves a chosen anchor alone.
    label->setAnchorPoint(Vec2(1, 0.5f));
    label->setString("A");
    EXPECT_EQ(label->getContentSize(), Size(10, 12));
    EXPECT_EQ(label->getAnchorPoint(), Vec2(1, 0.5f));
    label->setString("");
    // Going back to empty text drops the height too; no blank line of 12 remains.
    EXPECT_EQ(label->getContentSize(), Size::ZERO);
    EXPECT_TRUE(label->getPlacedGlyphs().empty());
}

TEST(LabelLayout, SizesFollowTheScaleFactor) {
    Harness harness(Size(852, 640), 2.f);
    FontFolder folder;
    Label* label = Label::createWithBMFont("test.fnt", "AB");
    ASSERT_NE(label, nullptr);
    // Half of the 16 x 12 found at factor 1. The "B" likewise moves from 9 to 4.5, so positions
    // are not rounded to whole points.
    EXPECT_EQ(label->getContentSize(), Size(8, 6));
    EXPECT_EQ(quads(label), (std::vector<Rect>{Rect(0, 0, 4, 5), Rect(4.5f, 0, 3, 5)}));
}

TEST(LabelDrawing, GlyphsShowTheirPagePartsInTheLabelsColour) {
    // The screen is exactly one line high, so the rows of the picture are the rows of the text
    // line.
    Harness harness(Size(20, 12));
    Director::getInstance().getOpenGLView()->setDesignResolutionSize(20, 12, GLView::Policy::FIXED_HEIGHT);
    TempDir dir;
    // Page: the "A" cell is white on its top 5 rows, clear below.
    writePng(dir.file("font.png"), 32, 16, [](int x, int y) { return x < 8 && y < 5 ? Color4B::WHITE : Color4B(0, 0, 0, 0); });
    // The folder is put together by hand here, because FontFolder paints its page all white and
    // this test needs a cell that is partly clear.
    dir.write("test.fnt", kFont);
    FileSystem::getInstance().setSearchPaths({dir.path()});
    Layer* root = Layer::create();
    Label* label = Label::createWithBMFont("test.fnt", "A A");
    ASSERT_NE(label, nullptr);
    // With a zero anchor the label starts at the left edge. The second "A" begins at 10 + 5 = 15
    // and would reach 22, so the 20 wide screen shows only its first five columns.
    label->setAnchorPoint(Vec2::ZERO);
    // The page's white pixels are multiplied by this colour and come out pure red, while the clear
    // ones leave the black background.
    label->setColor(Color3B(255, 0, 0));
    root->addChild(label);
    Image* picture = render(root, 20, 12);
    keepForInspection(picture, "label_glyphs");
    // Glyph tops are 2 below the line's top; the white rows sit on top.
    EXPECT_EQ(comparePicture(picture,
                             {
                                 "....................",
                                 "....................",
                                 "rrrrrrrr.......rrrrr",
                                 "rrrrrrrr.......rrrrr",
                                 "rrrrrrrr.......rrrrr",
                                 "rrrrrrrr.......rrrrr",
                                 "rrrrrrrr.......rrrrr",
                                 "....................",
                                 "....................",
                                 "....................",
                                 "....................",
                                 "....................",
                             },
                             {{'r', Color4B(255, 0, 0, 255)}, {'.', Color4B::BLACK}}),
              "");
}
