/* The start-up floor: what any SDL2 program pays to show one frame in an
   OpenGL window with the stencil and depth the game asks for. Prints
   "first frame after N ms" once the cleared frame is swapped and finished.
   Build: cc window_floor.c $(pkg-config --cflags --libs sdl2) -lGL */
#include "gl_window.h"

int main(int argc, char **argv) {
    (void)argc;
    (void)argv;
    const Uint64 start = SDL_GetPerformanceCounter();
    SDL_GLContext context;
    SDL_Window *window = open_gl_window("window_floor", &context);
    if (!window) return 1;
    glClearColor(0.f, 0.f, 0.f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    show_first_frame(window, start);
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
