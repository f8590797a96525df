/* The floor of a first frame that draws: the window floor, then one texture
   the size of the game's sheet (WIDTH x HEIGHT, default 4096 x 1024)
   uploaded and one blended quad drawn from it through a GLSL shader, as
   every frame of the game is drawn. Prints "first frame after N ms".
   With an empty Mesa shader cache (MESA_SHADER_CACHE_DIR) it also pays
   compiling the one fragment shader variant the quad needs.
   Build: cc quad_floor.c $(pkg-config --cflags --libs sdl2) -lGL */
#define GL_GLEXT_PROTOTYPES 1
#include <stdlib.h>

#include "gl_window.h"

static const char *vertexSource =
    "#version 130\n"
    "in vec2 position;\n"
    "in vec2 uv;\n"
    "out vec2 texel;\n"
    "void main() { texel = uv; gl_Position = vec4(position, 0.0, 1.0); }\n";

static const char *fragmentSource =
    "#version 130\n"
    "uniform sampler2D picture;\n"
    "in vec2 texel;\n"
    "void main() { gl_FragColor = texture2D(picture, texel); }\n";

static GLuint shader(GLenum kind, const char *source) {
    GLuint id = glCreateShader(kind);
    glShaderSource(id, 1, &source, NULL);
    glCompileShader(id);
    GLint ok = 0;
    glGetShaderiv(id, GL_COMPILE_STATUS, &ok);
    if (!ok) fprintf(stderr, "quad_floor: a shader does not compile\n");
    return id;
}

int main(int argc, char **argv) {
    const int width = argc > 1 ? atoi(argv[1]) : 4096, height = argc > 2 ? atoi(argv[2]) : 1024;
    const Uint64 start = SDL_GetPerformanceCounter();
    if (width <= 0 || height <= 0) {
        fprintf(stderr, "quad_floor: usage: quad_floor [WIDTH HEIGHT]\n");
        return 2;
    }
    SDL_GLContext context;
    SDL_Window *window = open_gl_window("quad_floor", &context);
    if (!window) return 1;
    GLuint program = glCreateProgram();
    glAttachShader(program, shader(GL_VERTEX_SHADER, vertexSource));
    glAttachShader(program, shader(GL_FRAGMENT_SHADER, fragmentSource));
    glBindAttribLocation(program, 0, "position");
    glBindAttribLocation(program, 1, "uv");
    glLinkProgram(program);
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "picture"), 0);

    /* A picture of the sheet's size: opaque rows and clear ones. */
    unsigned char *pixels = malloc((size_t)width * (size_t)height * 4);
    if (!pixels) return 1;
    for (size_t i = 0; i < (size_t)width * (size_t)height; ++i) {
        const unsigned char alpha = (i / (size_t)width) % 8 < 6 ? 255 : 0;
        pixels[4 * i] = (unsigned char)(i % 251);
        pixels[4 * i + 1] = (unsigned char)(i % 241);
        pixels[4 * i + 2] = 128;
        pixels[4 * i + 3] = alpha;
    }
    GLuint texture;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    free(pixels);

    const float quad[] = {-0.5f, -0.5f, 0.f, 1.f, 0.5f, -0.5f, 1.f, 1.f, -0.5f, 0.5f, 0.f, 0.f, 0.5f, 0.5f, 1.f, 0.f};
    GLuint buffer;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof quad, quad, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), (void *)0);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), (void *)(2 * sizeof(float)));

    glClearColor(0.75f, 0.95f, 0.99f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    show_first_frame(window, start);
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
