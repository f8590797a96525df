#include "platform/host/Host.h"

#include <SDL.h>
#include <malloc.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <map>
#include <memory>
#include <thread>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/net/AdServer.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/OffscreenContext.h"
#include "engine/scene/Texture.h"
#include "engine/store/FileSystem.h"
#include "engine/store/Settings.h"
#include "platform/host/CommandLine.h"
#include "platform/host/DataRoot.h"
#include "platform/host/FixedStep.h"
#include "platform/host/Letterbox.h"
#include "platform/host/MixerAudio.h"
#include "platform/host/SaveFolder.h"
#include "platform/host/XServerGuard.h"
#include "platform/links/DesktopLinks.h"
#include "platform/services/Deployment.h"

namespace platform {

namespace {

using engine::Director;
using engine::Size;
using engine::Vec2;

// Hands the scripted touches of each frame to the director.
class TouchFeeder {
public:
    explicit TouchFeeder(const std::vector<ScriptedTouch>& touches) : _touches(touches) {}
    void queueFor(unsigned frame) {
        Director& director = Director::getInstance();
        for (; _next < _touches.size() && _touches[_next].frame <= frame; ++_next) {
            const ScriptedTouch& t = _touches[_next];
            if (t.kind == ScriptedTouch::Kind::Press) director.queueTouchBegan(0, t.point);
            if (t.kind == ScriptedTouch::Kind::Move) director.queueTouchMoved(0, t.point);
            if (t.kind == ScriptedTouch::Kind::Release) director.queueTouchEnded(0, t.point);
            if (t.kind == ScriptedTouch::Kind::Cancel) director.queueTouchCancelled(0, t.point);
        }
    }

private:
    const std::vector<ScriptedTouch>& _touches;
    size_t _next = 0;
};

bool prepareEngine(const HostOptions& options) {
    std::vector<std::string> searched;
    const std::string root = DataRoot::find(options.dataRoot, "/proc/self/exe", PUDDLEMOOR_INSTALLED_DATA, &searched);
    if (root.empty()) {
        std::string where = options.dataRoot.empty() ? "" : "--data-root ";
        for (size_t i = 0; i < searched.size(); ++i) where += (i ? ", " : "") + searched[i];
        std::fprintf(stderr, "puddlemoor: no game data (Resources/ with the sprite sheet) in %s\n", where.c_str());
        return false;
    }
    engine::FileSystem::getInstance().setDataRoot(root);
    if (options.seeded) engine::Random::seed(options.seed);
    DesktopLinks::install(options.headless);
    engine::AdServer::setAddress(Deployment::getAdServer());
    return true;
}

// Right before the launch (and after the window opened): a run that ends
// earlier leaves no store behind. A folder that cannot hold the store is
// said plainly, and the game plays on with settings kept until exit; one
// another copy of the game plays from is left to it.
bool prepareStore(const HostOptions& options) {
    const std::string store =
        options.dataDir.empty() ? engine::Settings::defaultStorePath() : options.dataDir + "/settings.sqlite";
    const std::string folder = store.substr(0, store.find_last_of('/'));
    const SaveFolder::State state = SaveFolder::prepare(folder);
    if (state == SaveFolder::State::InUse) {
        std::fprintf(stderr, "puddlemoor: the game is already running with the save in %s\n", folder.c_str());
        return false;
    }
    if (state == SaveFolder::State::ReadOnly) {
        struct stat info {};
        const bool saved = stat(store.c_str(), &info) == 0;
        if (saved)
            engine::logWarning("%s is not writable: playing with the progress saved there; changes will not be saved",
                               folder.c_str());
        else
            engine::logWarning("progress will not be saved: %s is not writable", folder.c_str());
        engine::Settings::setStorePath(saved ? store : ":memory:", saved);
        return true;
    }
    if (!options.dataDir.empty()) engine::Settings::setStorePath(store);
    return true;
}

void shutDown() {
    Director& director = Director::getInstance();
    director.setRenderer(nullptr);
    // Drops the textures too, while the GL context that holds their copies lives.
    director.reset();
    engine::Settings::close();
}

// The app's launch, with the frame size known beforehand.
engine::GLView* launch(const HostOptions& options, engine::Application& app, const Size& frame) {
    if (!prepareStore(options)) return nullptr;
    engine::GLView::setDefaultFrameSize(frame);
    // A game that does not start has said why.
    if (!app.applicationDidFinishLaunching()) {
        shutDown();
        return nullptr;
    }
    Director& director = Director::getInstance();
    if (!director.getOpenGLView()) {
        engine::log("Host: the game made no GL view");
        director.setOpenGLView(engine::GLView::createWithFrameSize("", frame));
    }
    return director.getOpenGLView();
}

int runHeadless(const HostOptions& options, engine::Application& app) {
    const Size frame(float(options.width), float(options.height));
    app.initGLContextAttrs();
    std::unique_ptr<engine::OffscreenContext> offscreen;
    if (!options.screenshot.empty()) {
        offscreen = engine::OffscreenContext::create(options.width, options.height);
        if (!offscreen) {
            std::fprintf(stderr, "puddlemoor: no offscreen GL context for the screenshot\n");
            return 1;
        }
    }
    engine::GLView* view = launch(options, app, frame);
    if (!view) return 1;
    Director& director = Director::getInstance();
    TouchFeeder touches(options.touches);
    const float dt = float(FixedStep::kStep);
    for (unsigned f = 1; f <= options.frames; ++f) {
        touches.queueFor(f);
        // Only the last frame is drawn: drawing changes nothing else.
        bool draw = offscreen && f == options.frames;
        if (draw) {
            director.setRenderer(&offscreen->getRenderer());
            offscreen->getRenderer().beginFrame(*view, options.width, options.height,
                                                engine::Rect(Vec2::ZERO, frame));
        }
        director.drawFrame(dt);
        if (draw) offscreen->getRenderer().endFrame();
        if (f == 1) engine::log("Host: first frame done");
    }
    int code = 0;
    if (offscreen) {
        engine::Image* shot = offscreen->capture();
        if (!shot || !shot->saveToPNG(options.screenshot)) {
            std::fprintf(stderr, "puddlemoor: cannot write %s\n", options.screenshot.c_str());
            code = 1;
        }
    }
    shutDown();
    return code;
}

class Window {
public:
    ~Window() {
        // A window destroyed from outside is not torn down again: X would
        // answer with an error that SDL's handler turns into an exit.
        if (XServerGuard::windowGone()) return;
        if (_context) SDL_GL_DeleteContext(_context);
        if (_window) SDL_DestroyWindow(_window);
        SDL_Quit();
    }
    // SDL's video on a display that shows something; false with a line.
    bool startVideo() {
        if (!displayNamed()) return refuse();
        // Every click is a tap, the one that focuses the window too: SDL
        // would drop a click handled within 10 ms of the focus, which a busy
        // machine makes of the player's first.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            std::fprintf(stderr, "puddlemoor: no video (%s)\n", SDL_GetError());
            return false;
        }
        // Without X or Wayland SDL falls back to drivers that show nothing.
        const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
        if (driver.empty() || driver == "offscreen" || driver == "dummy") return refuse();
        if (driver == "x11") XServerGuard::install();
        return true;
    }
    // The window, shown, after startVideo.
    bool open(const HostOptions& options) {
        const engine::GLView::ContextAttributes a = engine::GLView::getContextAttributes();
        SDL_GL_SetAttribute(SDL_GL_RED_SIZE, a.red);
        SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, a.green);
        SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, a.blue);
        SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, a.alpha);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, a.depth);
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, a.stencil);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        // The program's name, whatever the game calls its view.
        _window = SDL_CreateWindow("Puddlemoor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width, options.height,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!_window) {
            std::fprintf(stderr, "puddlemoor: no GL window (%s)\n", SDL_GetError());
            return false;
        }
        XServerGuard::watch(_window);
        return true;
    }
    // The window's GL context, after open.
    bool makeContext() {
        if (!(_context = SDL_GL_CreateContext(_window))) {
            std::fprintf(stderr, "puddlemoor: no GL window (%s)\n", SDL_GetError());
            return false;
        }
        SDL_GL_SetSwapInterval(1);
        return true;
    }
    void toggleFullscreen() {
        bool full = SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
        SDL_SetWindowFullscreen(_window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
    Size drawableSize() const {
        int w = 0, h = 0;
        SDL_GL_GetDrawableSize(_window, &w, &h);
        return Size(float(w), float(h));
    }
    // Window coordinates to drawable pixels (they differ on high-density screens).
    Vec2 toDrawable(float x, float y) const {
        int w = 1, h = 1;
        SDL_GetWindowSize(_window, &w, &h);
        Size d = drawableSize();
        return Vec2(x * d.width / float(std::max(w, 1)), y * d.height / float(std::max(h, 1)));
    }
    SDL_Window* handle() const { return _window; }

    void setIcon() {
        const std::string path = engine::FileSystem::getInstance().getDataRoot() + "Resources/puddlemoor.png";
        engine::RefPtr<engine::Image> icon(engine::Image::createWithFile(path));
        if (!icon) return;
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
            const_cast<uint8_t*>(icon->getData().data()), icon->getWidth(), icon->getHeight(), 32,
            icon->getWidth() * 4, SDL_PIXELFORMAT_RGBA32);
        if (!surface) return;
        SDL_SetWindowIcon(_window, surface);
        SDL_FreeSurface(surface);
    }

private:
    // Asked before SDL looks, whose probes print lines of their own when
    // there is nothing to find.
    static bool displayNamed() {
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
            if (const char* v = std::getenv(name); v && *v) return true;
        const char* runtime = std::getenv("XDG_RUNTIME_DIR");
        struct stat info {};
        return runtime && *runtime && stat((std::string(runtime) + "/wayland-0").c_str(), &info) == 0;
    }
    static bool refuse() {
        std::fprintf(stderr, "puddlemoor: no display to open a window on (no X or Wayland; try --headless)\n");
        return false;
    }

    SDL_Window* _window = nullptr;
    SDL_GLContext _context = nullptr;
};

class WindowLoop {
public:
    WindowLoop(Window& window, engine::GLView& view, engine::Application& app, const Size& frame)
        : _window(window), _view(view), _app(app), _frame(frame) {}

    // False once the window is closed.
    bool handleEvents() {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT) return false;
            if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE) return false;
            if (e.type == SDL_KEYDOWN && !e.key.repeat) {
                // The desktop's own keys; none reaches the game.
                if (e.key.keysym.sym == SDLK_q && (e.key.keysym.mod & KMOD_CTRL)) return false;
                if (e.key.keysym.sym == SDLK_F11) _window.toggleFullscreen();
            }
            if (e.type == SDL_WINDOWEVENT) handleWindowEvent(e.window.event);
            if (e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP || e.type == SDL_MOUSEMOTION)
                handleMouse(e);
            if (e.type == SDL_FINGERDOWN || e.type == SDL_FINGERUP || e.type == SDL_FINGERMOTION) handleFinger(e);
        }
        return !XServerGuard::windowGone();
    }
    bool isMinimised() const { return _minimised; }

private:
    void handleWindowEvent(Uint8 event) {
        if (event == SDL_WINDOWEVENT_MINIMIZED && !_minimised) {
            _minimised = true;
            _app.applicationDidEnterBackground();
        } else if ((event == SDL_WINDOWEVENT_RESTORED || event == SDL_WINDOWEVENT_SHOWN) && _minimised) {
            _minimised = false;
            _app.applicationWillEnterForeground();
        }
    }
    Vec2 toDesign(const Vec2& drawablePoint) const {
        return _view.frameToDesign(Letterbox::toFrame(drawablePoint, _frame, _window.drawableSize()));
    }
    void handleMouse(const SDL_Event& e) {
        Director& director = Director::getInstance();
        // Touch screens also send mouse events; the finger events carry them.
        if (e.type == SDL_MOUSEMOTION) {
            if (e.motion.which == SDL_TOUCH_MOUSEID || !_mouseDown) return;
            director.queueTouchMoved(0, toDesign(_window.toDrawable(float(e.motion.x), float(e.motion.y))));
            return;
        }
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
        Vec2 p = toDesign(_window.toDrawable(float(e.button.x), float(e.button.y)));
        if (e.type == SDL_MOUSEBUTTONDOWN && !_mouseDown) {
            _mouseDown = true;
            director.queueTouchBegan(0, p);
        } else if (e.type == SDL_MOUSEBUTTONUP && _mouseDown) {
            _mouseDown = false;
            director.queueTouchEnded(0, p);
        }
    }
    void handleFinger(const SDL_Event& e) {
        Size d = _window.drawableSize();
        Vec2 p = toDesign(Vec2(e.tfinger.x * d.width, e.tfinger.y * d.height));
        auto found = _fingers.find(e.tfinger.fingerId);
        Director& director = Director::getInstance();
        if (e.type == SDL_FINGERDOWN) {
            if (found != _fingers.end()) return;
            // Ids from 1 up; 0 is the mouse.
            int id = 1;
            while (usedId(id)) ++id;
            _fingers[e.tfinger.fingerId] = id;
            director.queueTouchBegan(id, p);
        } else if (found != _fingers.end()) {
            if (e.type == SDL_FINGERMOTION) director.queueTouchMoved(found->second, p);
            if (e.type == SDL_FINGERUP) {
                director.queueTouchEnded(found->second, p);
                _fingers.erase(found);
            }
        }
    }
    bool usedId(int id) const {
        for (const auto& [finger, used] : _fingers)
            if (used == id) return true;
        return false;
    }

    Window& _window;
    engine::GLView& _view;
    engine::Application& _app;
    Size _frame;
    bool _minimised = false;
    bool _mouseDown = false;
    std::map<SDL_FingerID, int> _fingers;
};

int runWindow(const HostOptions& options, engine::Application& app) {
    app.initGLContextAttrs();
    // The frame size of the launch stays; a window of another size (or
    // resized) letterboxes it.
    const Size frame(float(options.width), float(options.height));
    Window window;
    if (!window.startVideo()) return 1;
    // The game launches, which needs no GL, while the window and its GL
    // context are made; the engine is the launch's alone until the join.
    engine::GLView* view = nullptr;
    engine::Image::setPremultiplyInBackground(true);
    std::thread launcher([&] { view = launch(options, app, frame); });
    bool ready = window.open(options) && window.makeContext();
    auto renderer = std::make_unique<engine::GLRenderer>();
    ready = ready && renderer->init();
    launcher.join();
    // The launch's scratch (parsed sheets, file buffers) sits freed in its
    // thread's heap, which nothing reuses once the thread is gone.
    malloc_trim(0);
    if (!ready || !view) {
        if (view) shutDown();
        return 1;
    }
    // The device opens on a thread of its own (a missing one takes SDL a
    // tenth of a second to give up); music asked for before plays once it
    // is open.
    engine::openMixerAudioInBackground();
    renderer->setReleasesPixelsAfterUpload(true);
    Director& director = Director::getInstance();
    director.setRenderer(renderer.get());
    WindowLoop loop(window, *view, app, frame);
    TouchFeeder touches(options.touches);
    // Game logic runs at a fixed 60 frames a second: customers walk the same
    // distance per frame on any display. A displayed frame runs the steps
    // that are due and draws the last one.
    FixedStep clock;
    bool shown = false;
    const double secondsPerCount = 1.0 / double(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    for (unsigned f = 1; loop.handleEvents();) {
        const Uint64 now = SDL_GetPerformanceCounter();
        // The first frame is due at once.
        const double elapsed = shown ? double(now - last) * secondsPerCount : FixedStep::kStep;
        last = now;
        if (loop.isMinimised()) {
            clock.restart();
            SDL_WaitEventTimeout(nullptr, 100);
            continue;
        }
        const int steps = clock.advance(elapsed);
        if (steps == 0) {
            SDL_Delay(Uint32(clock.untilNext() * 1000.0));
            continue;
        }
        const Size drawable = window.drawableSize();
        for (int step = 1; step <= steps; ++step) {
            touches.queueFor(f++);
            const bool draw = step == steps;
            director.setRenderer(draw ? renderer.get() : nullptr);
            if (draw)
                renderer->beginFrame(*view, int(drawable.width), int(drawable.height),
                                     Letterbox::fit(frame, drawable));
            director.drawFrame(float(FixedStep::kStep));
            if (draw) renderer->endFrame();
        }
        SDL_GL_SwapWindow(window.handle());
        if (!shown) {
            engine::log("Host: first frame on screen");
            // The sheet's file bytes, freed once it decoded, join the launch's scratch.
            malloc_trim(0);
            // Read through the engine, so after the launch; and after the
            // first frame, which it would only delay.
            window.setIcon();
        }
        shown = true;
    }
    director.setRenderer(nullptr);
    shutDown();
    engine::shutdownMixerAudio();
    renderer.reset();
    return 0;
}

}  // namespace

int runHost(int argc, char** argv, engine::Application& app) {
    std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    HostOptions options;
    std::string error;
    if (!parseCommandLine(args, options, error)) {
        std::fprintf(stderr, "puddlemoor: %s (try --help)\n", error.c_str());
        return 2;
    }
    if (options.help || options.version) {
        std::fputs((options.help ? usageText() : versionText()).c_str(), stdout);
        return 0;
    }
    const char* verbose = std::getenv("PUDDLEMOOR_VERBOSE");
    engine::Log::setVerbose(options.verbose || (verbose && *verbose && std::string(verbose) != "0"));
    if (!prepareEngine(options)) return 1;
    return options.headless ? runHeadless(options, app) : runWindow(options, app);
}

}  // namespace platform
