/* What both start-up floors do: open a 1136 x 640 OpenGL window (the
   game's default frame) with the stencil and depth the game asks for, and
   print the time to the first frame once it is swapped and finished. */
#include <SDL2/SDL.h>
#include <SDL2/SDL_opengl.h>
#include <stdio.h>

/* Null (with a line on stderr) when SDL gives no window or context. */
static SDL_Window *open_gl_window(const char *name, SDL_GLContext *context) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        fprintf(stderr, "%s: %s\n", name, SDL_GetError());
        return NULL;
    }
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_Window *window =
        SDL_CreateWindow(name, SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 1136, 640, SDL_WINDOW_OPENGL);
    *context = window ? SDL_GL_CreateContext(window) : NULL;
    if (!*context) {
        fprintf(stderr, "%s: %s\n", name, SDL_GetError());
        return NULL;
    }
    return window;
}

/* Shows the frame drawn, waits for the GL, prints the time since `start`. */
static void show_first_frame(SDL_Window *window, Uint64 start) {
    SDL_GL_SwapWindow(window);
    glFinish();
    const double ms = 1000.0 * (double)(SDL_GetPerformanceCounter() - start) / (double)SDL_GetPerformanceFrequency();
    printf("first frame after %.1f ms\n", ms);
    fflush(stdout);
}
