// Decoding pictures and loading sprite sheets, good and broken.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/Texture.h"
#include "engine/scene/TextureCache.h"
#include "engine/store/FileSystem.h"
#include "engine/testing/Harness.h"
#include "tests/render/RenderSupport.h"

using namespace engine;
using namespace rendertest;
using engine::testing::Harness;

namespace {

// No check in these tests reads this colour back; it only fills pictures whose size, frames or
// failure is under test.
const Color4B kRed(255, 0, 0, 255);

// Binary mode keeps the bytes exactly as stored. A file that cannot be opened gives an empty
// vector and no error, so a caller that indexes into the result has to check its size first.
std::vector<unsigned char> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

// The picture is wider than it is high and no two pixels share a colour, so swapped axes, a
// flipped row order or a lost channel would each show up as a mismatch.
TEST(ImageDecoding, PngRoundTripKeepsEveryPixel) {
    Harness harness;
    TempDir dir;
    // No channel wraps at this size: the last pixel, x = 4 and y = 2, is (160, 120, 7, 251). Alpha
    // below 255 also shows that the decoder hands back colours that are not multiplied by alpha.
    auto pixel = [](int x, int y) { return Color4B(uint8_t(x * 40), uint8_t(y * 60), 7, uint8_t(255 - x)); };
    ASSERT_TRUE(writePng(dir.file("p.png"), 5, 3, pixel));
    Image* image = Image::createWithFile(dir.file("p.png"));
    ASSERT_NE(image, nullptr);
    ASSERT_EQ(image->getWidth(), 5);
    ASSERT_EQ(image->getHeight(), 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) EXPECT_EQ(pixelAt(image, x, y), pixel(x, y));
}

// Four kinds of damage go through the same check: each must give null and leave at least one line
// in the log. A damaged file is then sent through the texture cache and the sprite factory.
TEST(ImageDecoding, BrokenPicturesFailCleanlyWithALogLine) {
    Harness harness;
    TempDir dir;
    ASSERT_TRUE(writePng(dir.file("good.png"), 16, 16, [](int, int) { return kRed; }));
    std::vector<unsigned char> good = readFile(dir.file("good.png"));
    // The edits below write at bytes 16 to 23 and start inverting at byte 40, and the loop bound
    // subtracts 12 from the size. This check keeps those offsets inside the buffer and the
    // subtraction from wrapping.
    ASSERT_GT(good.size(), 40u);

    std::vector<unsigned char> truncated(good.begin(), good.begin() + long(good.size() / 2));
    std::vector<unsigned char> garbage(200, 0x5A);
    std::vector<unsigned char> corrupt = good;
    // A PNG's signature and header chunk fill the first 33 bytes and its end chunk the last 12.
    // Both stay intact, so the decoder gets past the header and meets the damage in what lies
    // between.
    for (size_t i = 40; i < corrupt.size() - 12; ++i) corrupt[i] ^= 0xFF;
    // A header claiming 5000 x 1 pixels (over the largest side accepted).
    std::vector<unsigned char> huge = good;
    // Width is stored in bytes 16 to 19 and height in bytes 20 to 23, highest byte first: 0x1388
    // is 5000.
    huge[16] = 0, huge[17] = 0, huge[18] = 0x13, huge[19] = 0x88;
    huge[20] = 0, huge[21] = 0, huge[22] = 0, huge[23] = 1;

    // The list holds pointers, so the vectors are not copied. The log is cleared on each pass;
    // otherwise the line left by one broken input would satisfy the check for the next.
    for (const auto* bytes : {&truncated, &garbage, &corrupt, &huge}) {
        Log::clearCaptured();
        EXPECT_EQ(Image::createWithBytes(bytes->data(), bytes->size()), nullptr);
        EXPECT_FALSE(Log::capturedLines().empty());
    }
    // No bytes at all must also give null. Unlike the cases above, no log line is demanded here.
    EXPECT_EQ(Image::createWithBytes(nullptr, 0), nullptr);

    // Through the cache, a broken file gives no texture and no sprite.
    std::ofstream(dir.file("broken.png"), std::ios::binary).write(reinterpret_cast<const char*>(truncated.data()),
                                                                   long(truncated.size()));
    // The stream that wrote the file was a temporary, so it was flushed and closed at the end of
    // its statement, before the cache opens the file.
    EXPECT_EQ(TextureCache::getInstance().addImage(dir.file("broken.png")), nullptr);
    EXPECT_EQ(Sprite::create(dir.file("broken.png")), nullptr);
}

// The game's sheets decode on a worker while the launch goes on: the same
// pixels; premultiplied in place as the renderer uploads them; a file broken
// past its header gives a texture of its size with no pixels.
TEST(ImageDecoding, DecodedInTheBackgroundThenPremultipliedInPlace) {
    Harness harness;
    TempDir dir;
    // Alpha runs from 0 in the first column to 250 in the last, so premultiplying is tried on
    // fully clear, partly clear and nearly opaque pixels.
    auto pixel = [](int x, int y) { return Color4B(uint8_t(200 + x), uint8_t(y * 30), 90, uint8_t(x * 50)); };
    ASSERT_TRUE(writePng(dir.file("p.png"), 6, 4, pixel));
    Image* now = Image::createWithFile(dir.file("p.png"));
    Image* later = Image::createWithFileInBackground(dir.file("p.png"));
    ASSERT_NE(now, nullptr);
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(later->getWidth(), 6);
    EXPECT_EQ(later->getHeight(), 4);
    // Compared before premultiplyAlpha is called, while both images should still hold plain
    // colours.
    EXPECT_EQ(later->getData(), now->getData());
    EXPECT_FALSE(later->isPremultiplied());
    std::vector<uint8_t> expected = now->getData();
    // Adding 127 before dividing by 255 rounds to the nearest whole number. Blue 90 at alpha 50
    // gives (4500 + 127) / 255 = 18, where plain division would give 17. Only the three colour
    // bytes change; the fourth, alpha, stays as decoded.
    for (size_t i = 0; i < expected.size(); i += 4)
        for (size_t c = 0; c < 3; ++c) expected[i + c] = uint8_t((expected[i + c] * expected[i + 3] + 127) / 255);
    later->premultiplyAlpha();
    EXPECT_TRUE(later->isPremultiplied());
    EXPECT_EQ(later->getData(), expected);
    // The window's host has the workers premultiply.
    Image::setPremultiplyInBackground(true);
    Image* onWorker = Image::createWithFileInBackground(dir.file("p.png"));
    // The setting is static, so it is put back at once to keep the decodes further down
    // unaffected. The image made in between is still expected to be premultiplied, so what counts
    // is the setting at the time of the call.
    Image::setPremultiplyInBackground(false);
    ASSERT_NE(onWorker, nullptr);
    EXPECT_TRUE(onWorker->isPremultiplied());
    EXPECT_EQ(onWorker->getData(), expected);
    later->releasePixels();
    EXPECT_TRUE(later->getData().empty());

    // The header and the start of the pixel data, not the end of it.
    ASSERT_TRUE(writePng(dir.file("noise.png"), 6, 64, [](int x, int y) {
        // Varied colours compress poorly, which makes the pixel data long enough to lose its tail
        // and still have a beginning.
        return Color4B(uint8_t(x * 97 + y * 31), uint8_t(x * y * 13), uint8_t(y * 7), 255);
    }));
    std::vector<unsigned char> good = readFile(dir.file("noise.png"));
    // Of the 60 bytes cut, 12 are the end chunk; the rest comes off the data before it, while the
    // header stays whole.
    std::vector<unsigned char> truncated(good.begin(), good.end() - 60);
    std::ofstream(dir.file("broken.png"), std::ios::binary).write(reinterpret_cast<const char*>(truncated.data()),
                                                                   long(truncated.size()));
    std::ofstream(dir.file("garbage.png"), std::ios::binary) << "not a picture at all";
    Log::clearCaptured();
    Texture2D* broken = TextureCache::getInstance().addImageInBackground(dir.file("broken.png"));
    // A readable header is enough for a texture to exist, so the failure shows in the empty pixel
    // data and the log, not in a null result. The garbage file has no header to give a size, and
    // there the cache does return null.
    ASSERT_NE(broken, nullptr);
    EXPECT_EQ(broken->getPixelsWide(), 6);
    EXPECT_TRUE(broken->getImage()->getData().empty());
    EXPECT_TRUE(Log::captured("Image: cannot decode " + dir.file("broken.png")));
    EXPECT_EQ(TextureCache::getInstance().addImageInBackground(dir.file("garbage.png")), nullptr);
}

// One frame gives only its rectangle, the other also an original size and an offset. Both fit the
// 64 x 64 texture: the second ends at x = 40, y = 16.
TEST(SheetLoading, FramesWithRectanglesOffsetsAndOriginalSizes) {
    Harness harness;
    Texture2D* texture = solidTexture(64, 64, kRed);
    std::string plist = sheetPlist({
        {"a.png", Rect(0, 0, 10, 20)},
        {"b.png", Rect(10, 0, 30, 16), Size(34, 20), Vec2(1, -1)},
    });
    ASSERT_TRUE(SpriteFrameCache::getInstance().addSpriteFramesWithString(plist, texture));
    EXPECT_EQ(SpriteFrameCache::getInstance().size(), 2u);
    SpriteFrame* b = SpriteFrameCache::getInstance().getSpriteFrameByName("b.png");
    ASSERT_NE(b, nullptr);
    // Compares pointers: the frame must refer to the very texture passed in with the sheet text.
    EXPECT_EQ(b->getTexture(), texture);
    EXPECT_EQ(b->getRectInPixels(), Rect(10, 0, 30, 16));
    EXPECT_EQ(b->getOffsetInPixels(), Vec2(1, -1));
    EXPECT_EQ(b->getOriginalSizeInPixels(), Size(34, 20));
    EXPECT_EQ(SpriteFrameCache::getInstance().getSpriteFrameByName("c.png"), nullptr);
}

TEST(SheetLoading, TheNewerKeyNamesAreReadToo) {
    Harness harness;
    // The source size is 8 x 12 and the sprite size 8 x 8, so a reader that mixed up the two keys
    // would fail the last check. The offset of 2 pushes the 8 high frame from the middle of its 12
    // high original to one end.
    const char* plist = R"(<?xml version="1.0"?><plist version="1.0"><dict>
<key>frames</key><dict>
  <key>n.png</key><dict>
    <key>spriteOffset</key><string>{0,2}</string>
    <key>spriteSize</key><string>{8,8}</string>
    <key>spriteSourceSize</key><string>{8,12}</string>
    <key>textureRect</key><string>{{4,4},{8,8}}</string>
    <key>textureRotated</key><false/>
  </dict>
</dict>
<key>metadata</key><dict><key>format</key><integer>3</integer></dict>
</dict></plist>)";
    ASSERT_TRUE(SpriteFrameCache::getInstance().addSpriteFramesWithString(plist, solidTexture(16, 16, kRed)));
    SpriteFrame* n = SpriteFrameCache::getInstance().getSpriteFrameByName("n.png");
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->getRectInPixels(), Rect(4, 4, 8, 8));
    EXPECT_EQ(n->getOffsetInPixels(), Vec2(0, 2));
    EXPECT_EQ(n->getOriginalSizeInPixels(), Size(8, 12));
}

// A rotated frame is dropped by itself: the call still returns true and the other frame is usable.
// That differs from a malformed sheet, where one bad frame discards everything.
TEST(SheetLoading, ARotatedFrameIsRefusedAndTheOthersLoad) {
    Harness harness;
    std::string plist = sheetPlist({
        {"kept.png", Rect(0, 0, 8, 8)},
        {"turned.png", Rect(8, 0, 8, 8), Size::ZERO, Vec2::ZERO, true},
    });
    Log::clearCaptured();
    ASSERT_TRUE(SpriteFrameCache::getInstance().addSpriteFramesWithString(plist, solidTexture(16, 16, kRed)));
    EXPECT_NE(SpriteFrameCache::getInstance().getSpriteFrameByName("kept.png"), nullptr);
    EXPECT_EQ(SpriteFrameCache::getInstance().getSpriteFrameByName("turned.png"), nullptr);
    EXPECT_TRUE(Log::captured("SpriteFrameCache: rotated frame turned.png refused"));
}

// Loading is all or nothing. Several of the sheets start with a valid ok.png, and the cache must
// still be empty afterwards.
TEST(SheetLoading, AMalformedSheetLoadsNothing) {
    Harness harness;
    const std::string good = sheetPlist({{"ok.png", Rect(0, 0, 8, 8)}});
    // Well formed as it stands; it is the template whose second frame gets damaged below. Both
    // frames carry the same numbers, so an edit has to aim at the second one.
    const std::string badRect = sheetPlist({{"ok.png", Rect(0, 0, 8, 8)}, {"bad.png", Rect(0, 0, 8, 8)}});
    struct Case {
        // Printed with a failed check, to tell which of the sheets caused it.
        const char* what;
        std::string text;
    };
    std::string brokenRect = badRect;
    // The search runs from the end and so finds the last rectangle; 13 is the length of
    // {{0,0},{8,8}}. If the text were not found, replace would throw for a position past the end,
    // so the test cannot quietly go on with an undamaged sheet.
    brokenRect.replace(brokenRect.rfind("{{0,0},{8,8}}</string>\n<key>offset"), 13, "{{0,0},{8,x}}");
    // The second frame would reach 12 + 8 = 20, past the edge of the 16 x 16 texture used below.
    std::string outside = sheetPlist({{"ok.png", Rect(0, 0, 8, 8)}, {"far.png", Rect(12, 12, 8, 8)}});
    // The second frame with one of its numbers replaced.
    auto secondWith = [&](const std::string& from, const std::string& to) {
        std::string text = badRect;
        // Starting at bad.png skips the same numbers in ok.png, which relies on the frames being
        // written in the order given. Text that is not found makes replace throw.
        const size_t at = text.find(from, text.find("bad.png"));
        text.replace(at, from.size(), to);
        return text;
    };
    // The string tags in the offset and size searches keep them from matching the pairs inside the
    // rectangle. 1e39 is beyond the largest float, about 3.4e38, while 1e30 still fits in one, so
    // testing for finite values alone would not turn it away.
    const Case cases[] = {
        {"a rectangle that is not a number", secondWith("{{0,0},{8,8}}", "{{nan,0},{8,8}}")},
        {"a width past any float", secondWith("{{0,0},{8,8}}", "{{0,0},{1e39,8}}")},
        {"an offset that is not a number", secondWith("<string>{0,0}</string>", "<string>{nan,0}</string>")},
        {"an infinite offset", secondWith("<string>{0,0}</string>", "<string>{0,-inf}</string>")},
        {"a source size that is not a number", secondWith("<string>{8,8}</string>", "<string>{8,nan}</string>")},
        {"a source size past any", secondWith("<string>{8,8}</string>", "<string>{1e30,8}</string>")},
        {"not XML", "<plist><dict><key>frames"},
        {"empty", ""},
        {"no frames", "<plist><dict><key>metadata</key><dict/></dict></plist>"},
        {"frames not a dict", "<plist><dict><key>frames</key><string>x</string></dict></plist>"},
        {"unreadable rectangle", brokenRect},
        {"frame outside the texture", outside},
    };
    for (const Case& c : cases) {
        // Emptying the cache and the log on each pass ties the checks below to this sheet alone.
        SpriteFrameCache::getInstance().removeAll();
        Log::clearCaptured();
        EXPECT_FALSE(SpriteFrameCache::getInstance().addSpriteFramesWithString(c.text, solidTexture(16, 16, kRed)))
            << c.what;
        EXPECT_EQ(SpriteFrameCache::getInstance().size(), 0u) << c.what;
        EXPECT_FALSE(Log::capturedLines().empty()) << c.what;
    }
    // The same cache must still accept a good sheet after all the failures.
    EXPECT_TRUE(SpriteFrameCache::getInstance().addSpriteFramesWithString(good, solidTexture(16, 16, kRed)));
}

// A sheet or a picture that failed is not read again each time it is asked for.
TEST(SheetLoading, ASheetOrPictureThatFailedIsRememberedAsFailed) {
    Harness harness;
    TempDir dir;
    // The picture beside the sheet is sound, so only the sheet's own text can be the reason for
    // its failure.
    ASSERT_TRUE(writePng(dir.file("texture1.png"), 32, 32, [](int, int) { return kRed; }));
    dir.write("texture1.plist", "<plist><dict><key>frames");
    dir.write("broken.png", std::string(200, 'Z'));
    FileSystem::getInstance().setSearchPaths({dir.path()});
    // Cleared once, before the loop and not inside it, so that the lines of all five rounds are
    // counted together.
    Log::clearCaptured();
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(SpriteFrameCache::getInstance().addSpriteFramesWithFile("texture1.plist"));
        EXPECT_EQ(TextureCache::getInstance().addImage("broken.png"), nullptr);
    }
    int sheetLines = 0, pictureLines = 0;
    for (const std::string& line : Log::capturedLines()) {
        // The comparison adds 0 or 1, so a line counts once even when it holds the name twice.
        sheetLines += line.find("texture1.plist") != std::string::npos;
        pictureLines += line.find("broken.png") != std::string::npos;
    }
    // Five requests, one line each: the first attempt reports the failure and the four after it
    // return the same answer without another line.
    EXPECT_EQ(sheetLines, 1);
    EXPECT_EQ(pictureLines, 1);
}

TEST(SheetLoading, FromFilesThroughTheSearchPaths) {
    Harness harness;
    TempDir dir;
    ASSERT_TRUE(writePng(dir.file("texture1.png"), 32, 32, [](int, int) { return kRed; }));
    // The second argument is the picture name written into the sheet; loading by file finds the
    // texture through it, where the tests above pass a texture in.
    dir.write("texture1.plist", sheetPlist({{"badge.png", Rect(0, 0, 16, 16)}}, "texture1.png"));
    FileSystem::getInstance().setSearchPaths({dir.path()});

    ASSERT_TRUE(SpriteFrameCache::getInstance().addSpriteFramesWithFile("texture1.plist"));
    Sprite* badge = Sprite::createWithSpriteFrameName("badge.png");
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->getContentSize(), Size(16, 16));

    // Asked again (a scene made on its own asks for the sheet the launch
    // loaded), it is not read again: the frames are the same ones.
    SpriteFrame* frame = SpriteFrameCache::getInstance().getSpriteFrameByName("badge.png");
    EXPECT_TRUE(SpriteFrameCache::getInstance().addSpriteFramesWithFile("texture1.plist"));
    // Equal pointers show that the frames were kept; a second reading would have made new objects.
    EXPECT_EQ(SpriteFrameCache::getInstance().getSpriteFrameByName("badge.png"), frame);

    Log::clearCaptured();
    EXPECT_FALSE(SpriteFrameCache::getInstance().addSpriteFramesWithFile("missing.plist"));
    EXPECT_TRUE(Log::captured("SpriteFrameCache: cannot find missing.plist"));

    // A sheet whose picture is missing loads nothing either.
    dir.write("lonely.plist", sheetPlist({{"x.png", Rect(0, 0, 4, 4)}}, "nothere.png"));
    // Drops badge.png, so that a count of zero afterwards means the sheet without a picture added
    // nothing.
    SpriteFrameCache::getInstance().removeAll();
    EXPECT_FALSE(SpriteFrameCache::getInstance().addSpriteFramesWithFile("lonely.plist"));
    EXPECT_EQ(SpriteFrameCache::getInstance().size(), 0u);
}
