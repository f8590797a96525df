/* SDL2's own batched renderer drawing COUNT rotated, tinted sprites
   (default 2,000) from one 64 x 64 disc texture into an 852 x 640 window,
   for FRAMES frames (default 300), every sprite turning a degree a frame.
   Positions and angles come from the C library's rand() at its default
   seed, so the game's benchmark of the same scene (bench_render_sprites,
   BM_PeerSpriteScene) can place the same sprites. Prints the frame time.
   Build: cc sdl_sprites.c $(pkg-config --cflags --libs sdl2) */
#include <SDL2/SDL.h>
#include <stdio.h>
#include <stdlib.h>

int main(int argc, char **argv) {
    const int count = argc > 1 ? atoi(argv[1]) : 2000, frames = argc > 2 ? atoi(argv[2]) : 300;
    if (count <= 0 || frames <= 0) {
        fprintf(stderr, "sdl_sprites: usage: sdl_sprites [COUNT [FRAMES [DRIVER]]]\n");
        return 2;
    }
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, argc > 3 ? argv[3] : "opengl");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        fprintf(stderr, "sdl_sprites: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window *window = SDL_CreateWindow("sdl sprites", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 852, 640, 0);
    SDL_Renderer *renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : NULL;
    if (!renderer) {
        fprintf(stderr, "sdl_sprites: %s\n", SDL_GetError());
        return 1;
    }
    SDL_RendererInfo info;
    SDL_GetRendererInfo(renderer, &info);

    /* A white disc of radius 30 on a clear square. */
    SDL_Surface *disc = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    Uint32 *texels = disc->pixels;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const int dx = x - 32, dy = y - 32;
            texels[y * (disc->pitch / 4) + x] = dx * dx + dy * dy < 900 ? 0xffffffffu : 0x00ffffffu;
        }
    SDL_Texture *texture = SDL_CreateTextureFromSurface(renderer, disc);
    SDL_FreeSurface(disc);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);

    float *place = malloc(sizeof(float) * 3 * (size_t)count);
    if (!place) return 1;
    for (int i = 0; i < count; ++i) {
        place[3 * i] = (float)(rand() % 852);
        place[3 * i + 1] = (float)(rand() % 640);
        place[3 * i + 2] = (float)(rand() % 360);
    }
    const Uint64 start = SDL_GetPerformanceCounter();
    for (int f = 0; f < frames; ++f) {
        SDL_SetRenderDrawColor(renderer, 190, 243, 252, 255);
        SDL_RenderClear(renderer);
        for (int i = 0; i < count; ++i) {
            const SDL_FRect to = {place[3 * i], place[3 * i + 1], 32.f, 32.f};
            SDL_SetTextureColorMod(texture, (Uint8)(128 + (i & 127)), 200, (Uint8)(255 - (i & 63)));
            SDL_RenderCopyExF(renderer, texture, NULL, &to, place[3 * i + 2] + (float)f, NULL, SDL_FLIP_NONE);
        }
        SDL_RenderPresent(renderer);
    }
    const double seconds = (double)(SDL_GetPerformanceCounter() - start) / (double)SDL_GetPerformanceFrequency();
    printf("%s: %d sprites, %d frames, %.1f frames/s, %.3f ms/frame\n", info.name, count, frames, frames / seconds,
           1000.0 * seconds / frames);
    free(place);
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
