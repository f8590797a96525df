#pragma once
// An SDL2 window with a current GL context (stencil, depth, double
// buffered, no vsync) for the benchmarks that draw on screen; without a
// display, or when the GL does not open, the benchmark is skipped with why.

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>

namespace benchwindow {

class Window {
public:
    Window(benchmark::State& state, const char* title, int width, int height) {
        // Once a process: SDL's X11 driver may not open again after a quit,
        // and the benchmark library runs a benchmark several times.
        static const bool video = std::getenv("DISPLAY") && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        if (!video) {
            state.SkipWithError(std::getenv("DISPLAY") ? SDL_GetError() : "no display for a window");
            return;
        }
        SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        _window = SDL_CreateWindow(title, SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height,
                                   SDL_WINDOW_OPENGL);
        _gl = _window ? SDL_GL_CreateContext(_window) : nullptr;
        if (!_gl) {
            state.SkipWithError("no GL window");
            return;
        }
        SDL_GL_SetSwapInterval(0);
    }
    ~Window() {
        if (_gl) SDL_GL_DeleteContext(_gl);
        if (_window) SDL_DestroyWindow(_window);
    }
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    explicit operator bool() const { return _gl != nullptr; }
    void swap() { SDL_GL_SwapWindow(_window); }

private:
    SDL_Window* _window = nullptr;
    SDL_GLContext _gl = nullptr;
};

}  // namespace benchwindow
