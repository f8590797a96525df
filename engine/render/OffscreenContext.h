#pragma once
// A GL context without a window (EGL on Mesa's surfaceless platform) drawing
// into a framebuffer object, for tests and headless screenshots.

#include <memory>
#include <string>

#include "engine/render/GLRenderer.h"

namespace engine {

class Image;
class Node;

class OffscreenContext {
public:
    // Null with a log line when no display, context or framebuffer can be had.
    static std::unique_ptr<OffscreenContext> create(int width, int height);
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

    bool makeCurrent();
    int getWidth() const { return _width; }
    int getHeight() const { return _height; }
    GLRenderer& getRenderer() { return *_renderer; }

    // Makes the context current, draws a tree (a scene or any node, running
    // or not) as one frame with the director's view, and reads it back.
    Image* renderNode(Node* root);
    // The framebuffer as it is, top row first.
    Image* capture();

private:
    OffscreenContext() = default;
    bool init(int width, int height);

    void* _display = nullptr;
    void* _context = nullptr;
    unsigned _framebuffer = 0;
    unsigned _colorBuffer = 0;
    unsigned _depthStencilBuffer = 0;
    int _width = 0;
    int _height = 0;
    std::unique_ptr<GLRenderer> _renderer;
};

}  // namespace engine
