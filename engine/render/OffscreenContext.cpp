/*
 * Creates a GL context bound to no surface, gives it a framebuffer with colour and depth-stencil
 * storage, and draws node trees there to be read back as images. create runs init, which fills the
 * members step by step; when a step fails, the destructor undoes what was made so far. makeCurrent
 * has to precede GL work, since another context may have become current in between, so renderNode
 * and capture call it themselves. The EGL display is shared by all instances and outlives them.
 */
#include "engine/render/OffscreenContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
// Has to stand before the GL headers: glext.h declares functions such as glGenFramebuffers only
// when this is defined.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>

#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Texture.h"

namespace engine {

namespace {

// One display for the process: terminating it would end every context.
EGLDisplay surfacelessDisplay() {
    // The static runs the lambda once, so a failed start is remembered as EGL_NO_DISPLAY and later
    // calls do not retry.
    static EGLDisplay display = [] {
        auto getPlatformDisplay =
            reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
        EGLDisplay d = getPlatformDisplay ? getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)
                                          : EGL_NO_DISPLAY;
        if (d != EGL_NO_DISPLAY && !eglInitialize(d, nullptr, nullptr)) d = EGL_NO_DISPLAY;
        return d;
    }();
    return display;
}

}  // namespace

std::unique_ptr<OffscreenContext> OffscreenContext::create(int width, int height) {
    std::unique_ptr<OffscreenContext> context(new (std::nothrow) OffscreenContext());
    if (!context || !context->init(width, height)) return nullptr;
    return context;
}

bool OffscreenContext::init(int width, int height) {
    if (width <= 0 || height <= 0 || width > 8192 || height > 8192) {
        logError("OffscreenContext: bad size %dx%d", width, height);
        return false;
    }
    EGLDisplay display = surfacelessDisplay();
    if (display == EGL_NO_DISPLAY) {
        logError("OffscreenContext: no surfaceless EGL display");
        return false;
    }
    // EGL_SURFACE_TYPE is 0 because its default demands window support, which a context without
    // surfaces does not need.
    const EGLint attributes[] = {EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8,
                                 EGL_STENCIL_SIZE, 8, EGL_SURFACE_TYPE, 0, EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    // eglCreateContext makes a context for the API bound at that moment, and EGL starts out with
    // OpenGL ES, so desktop OpenGL is bound first.
    if (!eglChooseConfig(display, attributes, &config, 1, &count) || count < 1 || !eglBindAPI(EGL_OPENGL_API)) {
        logError("OffscreenContext: no EGL config for OpenGL");
        return false;
    }
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, nullptr);
    if (context == EGL_NO_CONTEXT) {
        logError("OffscreenContext: no GL context");
        return false;
    }
    // Stored before the next step can fail, so that the destructor finds the context and destroys
    // it when init returns false further down.
    _display = display;
    _context = context;
    _width = width;
    _height = height;
    if (!makeCurrent()) return false;

    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glGenRenderbuffers(1, &_colorBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, _colorBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _colorBuffer);
    glGenRenderbuffers(1, &_depthStencilBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, _depthStencilBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _depthStencilBuffer);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        logError("OffscreenContext: framebuffer incomplete");
        return false;
    }
    _renderer.reset(new (std::nothrow) GLRenderer());
    return _renderer && _renderer->init();
}

OffscreenContext::~OffscreenContext() {
    if (!_context) return;
    // GL names belong to a context, so this one must be current while the renderer and buffers go.
    // It is unbound before eglDestroyContext, which would otherwise put off the destruction while
    // the context is still current.
    makeCurrent();
    _renderer.reset();
    if (_framebuffer) glDeleteFramebuffers(1, &_framebuffer);
    if (_colorBuffer) glDeleteRenderbuffers(1, &_colorBuffer);
    if (_depthStencilBuffer) glDeleteRenderbuffers(1, &_depthStencilBuffer);
    eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(_display, _context);
}

bool OffscreenContext::makeCurrent() {
    if (!eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, _context)) {
        logError("OffscreenContext: cannot make the context current");
        return false;
    }
    // During init the name is still 0 and nothing is bound. Later this points drawing back at the
    // framebuffer, as there is no surface to fall back on.
    if (_framebuffer) glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    return true;
}

Image* OffscreenContext::renderNode(Node* root) {
    GLView* view = Director::getInstance().getOpenGLView();
    if (!view || !root || !makeCurrent()) return nullptr;
    _renderer->beginFrame(*view, _width, _height, Rect(0, 0, float(_width), float(_height)));
    root->visit(*_renderer, AffineTransform::IDENTITY);
    _renderer->endFrame();
    return capture();
}

Image* OffscreenContext::capture() { return makeCurrent() ? _renderer->readPixels(0, 0, _width, _height) : nullptr; }

}  // namespace engine

// Mesa's software driver keeps a few allocations of its own past exit; the
// leak checker of sanitizer builds should not blame us for them.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:swrast_dri.so\nleak:libgallium\nleak:libLLVM\n";
}
