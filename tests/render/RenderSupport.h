#pragma once
// Small pictures, sheets and fonts made by the tests, and pixel checks.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/Texture.h"

namespace engine {
class Node;
class OffscreenContext;
}  // namespace engine

namespace rendertest {

// A fresh folder, removed with its files at the end of the test.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::string& path() const { return _path; }
    std::string file(const std::string& name) const { return _path + "/" + name; }
    std::string write(const std::string& name, const std::string& text) const;

private:
    std::string _path;
};

using PixelFunction = std::function<engine::Color4B(int x, int y)>;

// A picture of w x h pixels, pixel (0, 0) at the top left.
engine::Image* makeImage(int w, int h, const PixelFunction& pixel);
engine::Texture2D* makeTexture(int w, int h, const PixelFunction& pixel);
engine::Texture2D* solidTexture(int w, int h, const engine::Color4B& color);
bool writePng(const std::string& path, int w, int h, const PixelFunction& pixel);

// A sheet description in the packer's format: name, rectangle in pixels,
// and optionally the untrimmed size and offset.
struct SheetFrame {
    SheetFrame(std::string name_, engine::Rect rect_, engine::Size sourceSize_ = engine::Size::ZERO,
               engine::Vec2 offset_ = engine::Vec2::ZERO, bool rotated_ = false)
        : name(std::move(name_)), rect(rect_), sourceSize(sourceSize_), offset(offset_), rotated(rotated_) {}
    std::string name;
    engine::Rect rect;
    engine::Size sourceSize;  // zero: untrimmed
    engine::Vec2 offset;
    bool rotated = false;
};
std::string sheetPlist(const std::vector<SheetFrame>& frames, const std::string& textureFile = "sheet.png");

// Pictures are compared against a grid of characters, one per pixel, rows
// from the top; `palette` maps each character to the colour expected there.
struct PaletteEntry {
    char key;
    engine::Color4B color;
};
// Pixels whose channels differ by more than `channelTolerance` from the
// expected colour; "" when at most `allowedMisses` do.
std::string comparePicture(const engine::Image* image, const std::vector<std::string>& expected,
                           const std::vector<PaletteEntry>& palette, int channelTolerance = 8,
                           int allowedMisses = 2);
engine::Color4B pixelAt(const engine::Image* image, int x, int y);
// Pixels that differ between two pictures of one size; -1 when either is
// missing or their sizes differ.
int differingPixels(const engine::Image* a, const engine::Image* b);

// Records every quad handed to the renderer.
class RecordingRenderer : public engine::Renderer {
public:
    struct Quad {
        const engine::Texture2D* texture;
        engine::QuadVertex corners[4];
        engine::Color4B color;
    };
    void drawQuad(const engine::Texture2D* texture, const engine::QuadVertex corners[4],
                  const engine::Color4B& color) override;
    void beginStencil(bool, float) override { events.push_back("stencil"); }
    void beginClippedContent() override { events.push_back("content"); }
    void endClip() override { events.push_back("end"); }
    std::vector<Quad> quads;
    std::vector<std::string> events;
};

// One offscreen GL context shared by a test program, at least as large as
// asked; null (with a failure) when EGL cannot give one.
engine::OffscreenContext* offscreen(int width, int height);

// Renders `root` with the director's view into a w x h frame.
engine::Image* render(engine::Node* root, int width, int height);

// Saves the picture under the build folder for a look with an image viewer.
void keepForInspection(const engine::Image* image, const std::string& name);

}  // namespace rendertest
