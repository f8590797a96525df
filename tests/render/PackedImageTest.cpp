// Sheets' packed pixels beside their PNGs: read in bands, drawn as the PNG
// would be, and every broken or foreign packed file falls back to the PNG
// with one log line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/OffscreenContext.h"
#include "engine/scene/Layer.h"
#include "engine/scene/PackedImage.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextureCache.h"
#include "engine/testing/Harness.h"
#include "tests/render/RenderSupport.h"

using namespace engine;
using namespace rendertest;
using engine::testing::Harness;

namespace {

// A file that cannot be opened reads as an empty vector, the same as an empty file.
std::vector<unsigned char> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

// The stream is a temporary, closed at the end of the statement, so the bytes are in the file
// before the next call opens it. Old contents are replaced, not appended to.
void writeFile(const std::string& path, const std::vector<unsigned char>& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Every alpha from clear to opaque, so premultiplying changes most pixels.
Color4B shaded(int x, int y) {
    // The casts wrap values past 255. Pixel (10, 2) is red 72, green 6, blue 8, alpha 20.
    return Color4B(uint8_t(x * 7 + y), uint8_t(y * 3), uint8_t(x ^ y), uint8_t((x + y * 5) % 256));
}

// A PNG and, beside it, its packed pixels as the art tool writes them.
struct PackedPicture {
    PackedPicture(const TempDir& dir, int w, int h) : png(dir.file("sheet.png")), packed(PackedImage::pathFor(png)) {
        EXPECT_TRUE(writePng(png, w, h, shaded));
        RefPtr<Image> image(Image::createWithFile(png));
        // Fatal assertions cannot be used in a constructor, so a failure is recorded and the early
        // return leaves both pixel vectors empty.
        EXPECT_TRUE(image);
        if (!image) return;
        // Must be copied before premultiplyAlpha, which changes the image's own pixels.
        straight = image->getData();
        image->premultiplyAlpha();
        premultiplied = image->getData();
        // The PNG's bytes go in as well, because the packed file is tied to the PNG it was made
        // from.
        EXPECT_TRUE(PackedImage::write(packed, premultiplied.data(), w, h, readFile(png)));
    }
    // png must stay declared before packed: members are initialised in this order, and packed is
    // worked out from png.
    std::string png, packed;
    std::vector<uint8_t> straight, premultiplied;
};

}  // namespace

TEST(PackedImage, NamedAfterThePng) {
    EXPECT_EQ(PackedImage::pathFor("Resources/Scale2/texture1.png"), "Resources/Scale2/texture1.rgba.lz4");
    // The only dot here belongs to the folder, so it must not be taken for the start of an
    // extension.
    EXPECT_EQ(PackedImage::pathFor("a.dir/sheet"), "a.dir/sheet.rgba.lz4");
}

// 300 pixels a row: bands of 218 rows, the last one shorter.
TEST(PackedImage, ReadInBandsAsThePngPremultiplied) {
    Harness harness;
    TempDir dir;
    PackedPicture picture(dir, 300, 700);
    // Drops what was logged during setup, so the check for no lines further down covers only the
    // loading and reading.
    Log::clearCaptured();
    Image* image = Image::createWithFileInBackground(picture.png);
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(image->isPacked());
    EXPECT_TRUE(image->isPremultiplied());
    EXPECT_EQ(image->getWidth(), 300);
    EXPECT_EQ(image->getHeight(), 700);

    std::vector<std::pair<int, int>> bands;
    std::vector<uint8_t> pixels;
    // A row is 300 * 4 = 1200 bytes, so 218 rows make 261600, and one more would pass 262144.
    // Three such bands cover 654 rows and leave 46.
    ASSERT_TRUE(image->readBands([&](int top, int rows, const uint8_t* rgba) {
        bands.emplace_back(top, rows);
        // Relies on rows that follow each other without padding, so that the bands joined up equal
        // the whole picture.
        pixels.insert(pixels.end(), rgba, rgba + size_t(rows) * 300 * 4);
    }));
    const std::vector<std::pair<int, int>> expectedBands = {{0, 218}, {218, 218}, {436, 218}, {654, 46}};
    EXPECT_EQ(bands, expectedBands);
    EXPECT_TRUE(pixels == picture.premultiplied);
    // Still packed: asked for whole, the pixels are unpacked once.
    EXPECT_TRUE(image->isPacked());
    EXPECT_TRUE(image->getData() == picture.premultiplied);
    // getData() has changed the image's state: it now holds plain pixels. Once those are released,
    // getData() gives an empty vector and does not unpack the file again.
    EXPECT_FALSE(image->isPacked());
    EXPECT_TRUE(Log::capturedLines().empty());
    image->releasePixels();
    EXPECT_TRUE(image->getData().empty());
}

// Found wanting when opened: the PNG is decoded instead, as without one.
TEST(PackedImage, AMissingMalformedOrForeignFileFallsBackToThePng) {
    Harness harness;
    TempDir dir;
    PackedPicture picture(dir, 40, 30);
    const std::vector<unsigned char> good = readFile(picture.packed);
    std::vector<unsigned char> otherVersion = good;
    // Only this byte changes, so the header is still recognised and the version alone is refused.
    otherVersion[8] = 2;
    // 31 bytes are enough to pass the checks of header, version, PNG and size, which leaves the
    // absent frame as the reason for refusal.
    std::vector<unsigned char> headerOnly(good.begin(), good.begin() + 31);
    // The PNG's two ends stamp it: its header chunks, and the checksum of
    // all its pixels that ends its data.
    std::vector<unsigned char> otherTail = readFile(picture.png), otherHead = otherTail;
    // One flipped bit at either end must be enough to count as another PNG. Only these copies
    // change; the PNG on disk stays as it was.
    otherTail.back() ^= 1;
    otherHead[40] ^= 1;
    const std::string foreign = dir.file("foreign.rgba.lz4"), resized = dir.file("resized.rgba.lz4");
    const std::string foreignHead = dir.file("foreign-head.rgba.lz4");
    ASSERT_TRUE(PackedImage::write(foreign, picture.premultiplied.data(), 40, 30, otherTail));
    ASSERT_TRUE(PackedImage::write(foreignHead, picture.premultiplied.data(), 40, 30, otherHead));
    // 30 x 40 has as many pixels as 40 x 30 and the stamp is the right one, so only the stored
    // width and height give it away.
    ASSERT_TRUE(PackedImage::write(resized, picture.premultiplied.data(), 30, 40, readFile(picture.png)));
    struct Case {
        const char* what;
        std::vector<unsigned char> bytes;  // empty: no file
        std::string line;
    };
    const Case cases[] = {
        {"missing", {}, "Image: no " + picture.packed + "; decoding the PNG"},
        {"garbage", std::vector<unsigned char>(100, 'x'), picture.packed + " has no header"},
        {"another version", otherVersion, picture.packed + " is of another version"},
        {"another PNG's", readFile(foreign), picture.packed + " was made from another PNG"},
        {"another PNG's header", readFile(foreignHead), picture.packed + " was made from another PNG"},
        {"another size", readFile(resized), picture.packed + " is of another size"},
        {"no frame", headerOnly, picture.packed + " holds no frame of its size"},
    };
    for (const Case& c : cases) {
        // Clears away the previous case's file, so that the missing case really has none. Removing
        // a file that is not there is no error.
        std::filesystem::remove(picture.packed);
        if (!c.bytes.empty()) writeFile(picture.packed, c.bytes);
        Log::clearCaptured();
        Image* image = Image::createWithFileInBackground(picture.png);
        ASSERT_NE(image, nullptr) << c.what;
        EXPECT_FALSE(image->isPacked()) << c.what;
        // This fallback gives straight alpha, unlike an image opened as packed, so whoever draws
        // it has to ask isPremultiplied().
        EXPECT_FALSE(image->isPremultiplied()) << c.what;
        EXPECT_TRUE(image->getData() == picture.straight) << c.what;
        ASSERT_EQ(Log::capturedLines().size(), 1u) << c.what;
        EXPECT_NE(Log::capturedLines()[0].find(c.line), std::string::npos) << c.what << ": " << Log::capturedLines()[0];
    }
}

// Found broken only as it is read: the PNG's premultiplied pixels instead,
// whether asked for in bands or whole.
TEST(PackedImage, ABlockBrokenPartWayReadsThePngInstead) {
    Harness harness;
    TempDir dir;
    PackedPicture picture(dir, 300, 700);
    const std::vector<unsigned char> good = readFile(picture.packed);
    // Keeps the start of the file, so it still opens as packed and the damage shows only when the
    // pixels are read.
    std::vector<unsigned char> cut(good.begin(), good.begin() + long(good.size() * 3 / 5));
    std::vector<unsigned char> flipped = good;
    // The length stays right here, so the damage has to be noticed from the contents.
    flipped[good.size() / 2] ^= 0x40;
    for (const auto* bytes : {&cut, &flipped}) {
        for (bool inBands : {true, false}) {
            // Each round needs a new image, since a failed read leaves the old one unpacked for
            // good.
            writeFile(picture.packed, *bytes);
            Log::clearCaptured();
            Image* image = Image::createWithFileInBackground(picture.png);
            ASSERT_NE(image, nullptr);
            ASSERT_TRUE(image->isPacked());
            if (inBands) {
                EXPECT_FALSE(image->readBands([](int, int, const uint8_t*) {}));
            }
            // The image called itself premultiplied when it was opened, so pixels taken from the
            // PNG at this late point must be premultiplied too.
            EXPECT_TRUE(image->getData() == picture.premultiplied);
            EXPECT_FALSE(image->isPacked());
            EXPECT_TRUE(image->isPremultiplied());
            // Exactly one line, even when readBands has failed first and getData is called after
            // it.
            EXPECT_EQ(Log::capturedLines(),
                      std::vector<std::string>{"Image: " + picture.packed + " is broken; decoding the PNG"});
        }
    }
}

// Two bands of 128 and 72 rows go up; the picture is the PNG's, with a
// sound packed file or a broken one, and the host's renderer keeps nothing.
TEST(PackedImage, TheRendererDrawsPackedPixelsAsThePng) {
    // A row is 512 * 4 = 2048 bytes, so 128 rows fill 262144 exactly and 72 remain.
    const int w = 512, h = 200;
    Harness harness(Size(w, h));
    GLView* view = Director::getInstance().getOpenGLView();
    view->setDesignResolutionSize(w, h, GLView::Policy::FIXED_HEIGHT);
    // Provides the GL context that the renderers in draw need, so it must come before their
    // init().
    ASSERT_NE(offscreen(w, h), nullptr);
    TempDir dir;
    PackedPicture picture(dir, w, h);
    // Loads and draws the picture from the files as they are at the time of the call, with a
    // renderer of its own, and returns a copy of the frame's pixels. An empty result means
    // failure.
    auto draw = [&](bool releasePixels) -> std::vector<uint8_t> {
        GLRenderer renderer;
        EXPECT_TRUE(renderer.init());
        renderer.setReleasesPixelsAfterUpload(releasePixels);
        // Without this a later call could get the earlier texture back and never look at the
        // packed file.
        TextureCache::getInstance().removeAllTextures();
        Texture2D* texture = TextureCache::getInstance().addImageInBackground(picture.png);
        EXPECT_NE(texture, nullptr);
        if (!texture) return {};
        RefPtr<Layer> root(Layer::create());
        Sprite* sprite = Sprite::createWithTexture(texture);
        sprite->setAnchorPoint(Vec2::ZERO);
        root->addChild(sprite);
        renderer.beginFrame(*view);
        root->visit(renderer, AffineTransform::IDENTITY);
        renderer.endFrame();
        // Checked after endFrame, by when the texture has been uploaded and its pixels can go.
        if (releasePixels) {
            EXPECT_TRUE(texture->getImage()->getData().empty());
        }
        Image* shot = renderer.readPixels(0, 0, w, h);
        return shot ? shot->getData() : std::vector<uint8_t>();
    };
    const std::vector<unsigned char> good = readFile(picture.packed);
    std::filesystem::remove(picture.packed);
    // The reference picture, drawn while there is no packed file to find.
    const std::vector<uint8_t> fromPng = draw(false);
    ASSERT_FALSE(fromPng.empty());
    writeFile(picture.packed, good);
    // Drawing without the packed file logged a line of its own, which must not count against the
    // next two draws.
    Log::clearCaptured();
    EXPECT_TRUE(draw(true) == fromPng);
    EXPECT_TRUE(draw(false) == fromPng);
    EXPECT_TRUE(Log::capturedLines().empty());
    // With its last 100 bytes gone the file cannot be read to the end, yet the frame must match in
    // full, with a single log line.
    writeFile(picture.packed, std::vector<unsigned char>(good.begin(), good.end() - 100));
    EXPECT_TRUE(draw(true) == fromPng);
    EXPECT_EQ(Log::capturedLines().size(), 1u);
    // The cache is shared by the whole program, so this test's texture must not stay in it.
    TextureCache::getInstance().removeAllTextures();
}

// What the art tool wrote for the game: each sheet's packed file is its
// PNG's, and unpacks to the PNG's pixels premultiplied.
TEST(PackedImage, TheGamesSheetsArePackedFromTheirPngs) {
    Harness harness;
    for (const char* scale : {"Scale1", "Scale2", "Scale4"}) {
        const std::string png = std::string(PUDDLEMOOR_BINARY_DIR) + "/Resources/" + scale + "/texture1.png";
        // Cleared for each scale, so a logged line is blamed on the right sheet.
        Log::clearCaptured();
        Image* packed = Image::createWithFileInBackground(png);
        ASSERT_NE(packed, nullptr) << scale;
        EXPECT_TRUE(packed->isPacked()) << scale;
        EXPECT_TRUE(Log::capturedLines().empty()) << scale;
        // The larger sheets are checked only for opening as packed without a log line; the pixels
        // are compared for Scale1 alone.
        if (std::string(scale) != "Scale1") continue;
        RefPtr<Image> decoded(Image::createWithFile(png));
        ASSERT_TRUE(decoded);
        // createWithFile gives straight alpha, so the two can match only after this step.
        decoded->premultiplyAlpha();
        EXPECT_TRUE(packed->getData() == decoded->getData());
    }
}
