/*
 * Makes pictures, textures, PNG files and sheet descriptions for tests, and reads back or compares
 * what was drawn. Pictures start in makeImage, which fills RGBA rows from the top by calling a
 * function for each pixel; pixelAt reads that same layout, and both comparisons go through it.
 * Rendering uses one GL context held inside offscreen(). Asking for another size destroys that
 * context and makes a new one, so a pointer from an earlier call must not be kept across such a
 * request.
 */
#include "tests/render/RenderSupport.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/render/OffscreenContext.h"
#include "engine/scene/Node.h"

namespace rendertest {

using engine::Color4B;

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "render-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, so it needs a writable buffer that ends in a zero byte.
    // If it fails, _path stays empty and the destructor removes nothing.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (mkdtemp(buffer.data())) _path = buffer.data();
}

TempDir::~TempDir() {
    std::error_code ec;
    // With an error code, a file that cannot be removed does not make the destructor throw.
    if (!_path.empty()) std::filesystem::remove_all(_path, ec);
}

std::string TempDir::write(const std::string& name, const std::string& text) const {
    // The temporary stream closes at the end of this statement, so the text is written before the
    // path is returned.
    std::ofstream(file(name), std::ios::binary) << text;
    return file(name);
}

engine::Image* makeImage(int w, int h, const PixelFunction& pixel) {
    // Widened before multiplying, so that large pictures do not overflow int.
    std::vector<unsigned char> rgba(size_t(w) * size_t(h) * 4);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            Color4B c = pixel(x, y);
            // Rows follow each other without gaps: in a picture 40 wide, pixel (3, 2) starts at
            // byte (2 * 40 + 3) * 4 = 332.
            unsigned char* p = &rgba[(size_t(y) * size_t(w) + size_t(x)) * 4];
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    }
    auto* image = new engine::Image();
    if (!image->initWithRawData(rgba.data(), w, h)) {
        delete image;
        return nullptr;
    }
    // From here the autorelease pool holds the reference, so a caller that needs the image for
    // longer must retain it. The failure path above deletes it directly, as no pool knows of it
    // yet.
    image->autorelease();
    return image;
}

engine::Texture2D* makeTexture(int w, int h, const PixelFunction& pixel) {
    return engine::Texture2D::createWithImage(makeImage(w, h, pixel));
}

engine::Texture2D* solidTexture(int w, int h, const Color4B& color) {
    return makeTexture(w, h, [color](int, int) { return color; });
}

bool writePng(const std::string& path, int w, int h, const PixelFunction& pixel) {
    engine::Image* image = makeImage(w, h, pixel);
    return image && image->saveToPNG(path);
}

std::string sheetPlist(const std::vector<SheetFrame>& frames, const std::string& textureFile) {
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n<key>frames</key>\n<dict>\n";
    for (const SheetFrame& f : frames) {
        // A zero source size means the frame was not trimmed, so its own size is written.
        engine::Size source = f.sourceSize == engine::Size::ZERO ? f.rect.size : f.sourceSize;
        // Names are written as they are, so they must not contain characters that XML reserves,
        // such as & or <.
        out << "<key>" << f.name << "</key>\n<dict>\n"
            << "<key>frame</key><string>{{" << f.rect.origin.x << "," << f.rect.origin.y << "},{"
            << f.rect.size.width << "," << f.rect.size.height << "}}</string>\n"
            << "<key>offset</key><string>{" << f.offset.x << "," << f.offset.y << "}</string>\n"
            << "<key>rotated</key>" << (f.rotated ? "<true/>" : "<false/>") << "\n"
            << "<key>sourceColorRect</key><string>{{0,0},{" << f.rect.size.width << "," << f.rect.size.height
            << "}}</string>\n"
            << "<key>sourceSize</key><string>{" << source.width << "," << source.height << "}</string>\n"
            << "</dict>\n";
    }
    out << "</dict>\n<key>metadata</key>\n<dict>\n<key>format</key><integer>2</integer>\n"
        << "<key>textureFileName</key><string>" << textureFile << "</string>\n</dict>\n</dict>\n</plist>\n";
    return out.str();
}

// Does no range check: x and y must lie inside the picture, and the image must not be null.
Color4B pixelAt(const engine::Image* image, int x, int y) {
    const uint8_t* p = &image->getData()[(size_t(y) * size_t(image->getWidth()) + size_t(x)) * 4];
    return Color4B(p[0], p[1], p[2], p[3]);
}

int differingPixels(const engine::Image* a, const engine::Image* b) {
    // -1 rather than 0, so a missing picture cannot pass for an identical one.
    if (!a || !b || a->getWidth() != b->getWidth() || a->getHeight() != b->getHeight()) return -1;
    int differing = 0;
    for (int y = 0; y < a->getHeight(); ++y)
        for (int x = 0; x < a->getWidth(); ++x) differing += pixelAt(a, x, y) == pixelAt(b, x, y) ? 0 : 1;
    return differing;
}

std::string comparePicture(const engine::Image* image, const std::vector<std::string>& expected,
                           const std::vector<PaletteEntry>& palette, int channelTolerance, int allowedMisses) {
    if (!image) return "no picture";
    // Only the first row's length is checked, so the other rows must be just as long.
    if (int(expected.size()) != image->getHeight() || int(expected[0].size()) != image->getWidth())
        return "picture is " + std::to_string(image->getWidth()) + "x" + std::to_string(image->getHeight());
    std::ostringstream misses;
    int count = 0;
    for (int y = 0; y < image->getHeight(); ++y) {
        for (int x = 0; x < image->getWidth(); ++x) {
            const PaletteEntry* entry = nullptr;
            for (const PaletteEntry& e : palette)
                if (e.key == expected[size_t(y)][size_t(x)]) entry = &e;
            // A character missing from the palette is a mistake in the test, so it is reported at
            // once and not counted as a miss.
            if (!entry) return std::string("no colour for '") + expected[size_t(y)][size_t(x)] + "'";
            Color4B got = pixelAt(image, x, y), want = entry->color;
            // Alpha is not compared. The channels are subtracted as ints, so 0 against 255 gives a
            // difference of 255 and does not wrap.
            if (std::abs(got.r - want.r) > channelTolerance || std::abs(got.g - want.g) > channelTolerance ||
                std::abs(got.b - want.b) > channelTolerance) {
                // Counting goes on after the twelfth miss; only the list of positions stops there.
                if (++count <= 12)
                    misses << " (" << x << "," << y << ") got " << int(got.r) << "," << int(got.g) << ","
                           << int(got.b) << " want '" << entry->key << "'";
            }
        }
    }
    if (count <= allowedMisses) return "";
    return std::to_string(count) + " pixels differ:" + misses.str();
}

void RecordingRenderer::drawQuad(const engine::Texture2D* texture, const engine::QuadVertex corners[4],
                                 const Color4B& color) {
    // The corners are copied, so the caller may reuse its array. The texture is only pointed to,
    // so it must outlive any use of the recorded quad.
    Quad q{texture, {corners[0], corners[1], corners[2], corners[3]}, color};
    quads.push_back(q);
}

engine::OffscreenContext* offscreen(int width, int height) {
    // Kept for the whole program: tearing GL down among static destructors
    // is not worth the risk.
    static engine::OffscreenContext* context = nullptr;
    // The size must match exactly; a smaller request also replaces the context. The old one goes
    // before the new one is made.
    if (!context || context->getWidth() != width || context->getHeight() != height) {
        delete context;
        // Null if creation fails, in which case the next call tries again.
        context = engine::OffscreenContext::create(width, height).release();
    }
    // This records a failure but does not stop the test, so callers must check for null, as render
    // does.
    if (!context) ADD_FAILURE() << "no offscreen GL context";
    return context;
}

engine::Image* render(engine::Node* root, int width, int height) {
    engine::OffscreenContext* context = offscreen(width, height);
    return context ? context->renderNode(root) : nullptr;
}

void keepForInspection(const engine::Image* image, const std::string& name) {
    if (!image) return;
    std::filesystem::path dir = std::filesystem::path(PUDDLEMOOR_BINARY_DIR) / "test-pictures";
    std::error_code ec;
    // Errors are ignored here and when saving, since a picture kept for viewing should not decide
    // a test.
    std::filesystem::create_directories(dir, ec);
    // Tiny pictures are blown up (nearest pixel) so a viewer shows them.
    int zoom = std::max(1, 256 / std::max(image->getWidth(), image->getHeight()));
    // A 12 x 8 picture gets zoom 256 / 12 = 21 and is saved as 252 x 168. Beyond 256 pixels the
    // division gives 0, which is raised to 1. Dividing x and y by zoom repeats each source pixel
    // as a square block.
    engine::Image* big = makeImage(image->getWidth() * zoom, image->getHeight() * zoom,
                                   [&](int x, int y) { return pixelAt(image, x / zoom, y / zoom); });
    if (big) big->saveToPNG((dir / (name + ".png")).string());
}

}  // namespace rendertest
