#include "engine/render/GLRenderer.h"

#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>

#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/scene/Image.h"
#include "engine/scene/Texture.h"

namespace engine {

namespace {

// Every renderer hears of every texture's end: each may hold a copy.
std::vector<GLRenderer*>& liveRenderers() {
    static std::vector<GLRenderer*> renderers;
    return renderers;
}

// Quads per draw call at most (16-bit indices).
constexpr size_t kMaxBatchQuads = 16384;

const char* kVertexShader = R"(#version 120
attribute vec2 a_position;
attribute vec2 a_uv;
attribute vec4 a_color;
uniform vec2 u_scale;
uniform vec2 u_offset;
varying vec2 v_uv;
varying vec4 v_color;
void main() {
    gl_Position = vec4(a_position * u_scale + u_offset, 0.0, 1.0);
    v_uv = a_uv;
    v_color = vec4(a_color.rgb * a_color.a, a_color.a);
}
)";

// Textures and tints are premultiplied by their alpha, so filtering never
// drags the colour of clear pixels into the edges. Fragments at or below the
// threshold are dropped (clipping stencils only).
const char* kFragmentShader = R"(#version 120
uniform sampler2D u_texture;
uniform float u_threshold;
varying vec2 v_uv;
varying vec4 v_color;
void main() {
    vec4 color = texture2D(u_texture, v_uv) * v_color;
    if (color.a <= u_threshold) discard;
    gl_FragColor = color;
}
)";

GLuint compile(GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char text[512] = {0};
        glGetShaderInfoLog(shader, sizeof text - 1, nullptr, text);
        log("GLRenderer: shader does not compile: %s", text);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

constexpr float kNoThreshold = -1.f;

}  // namespace

GLRenderer::GLRenderer() = default;

GLRenderer::~GLRenderer() {
    auto& live = liveRenderers();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
    if (live.empty()) Texture2D::setDestroyHook(nullptr);
    if (!_ready) return;
    for (auto& [texture, uploaded] : _textures) glDeleteTextures(1, &uploaded.id);
    deleteForgottenTextures();
    glDeleteTextures(1, &_whiteTexture);
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteBuffers(1, &_indexBuffer);
    glDeleteProgram(_program);
}

bool GLRenderer::init() {
    GLuint vs = compile(GL_VERTEX_SHADER, kVertexShader);
    GLuint fs = compile(GL_FRAGMENT_SHADER, kFragmentShader);
    if (!vs || !fs) return false;
    _program = glCreateProgram();
    glAttachShader(_program, vs);
    glAttachShader(_program, fs);
    glBindAttribLocation(_program, 0, "a_position");
    glBindAttribLocation(_program, 1, "a_uv");
    glBindAttribLocation(_program, 2, "a_color");
    glLinkProgram(_program);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint linked = 0;
    glGetProgramiv(_program, GL_LINK_STATUS, &linked);
    if (!linked) {
        log("GLRenderer: shader does not link");
        return false;
    }
    _scaleUniform = glGetUniformLocation(_program, "u_scale");
    _offsetUniform = glGetUniformLocation(_program, "u_offset");
    _thresholdUniform = glGetUniformLocation(_program, "u_threshold");
    _samplerUniform = glGetUniformLocation(_program, "u_texture");

    std::vector<GLushort> indices(kMaxBatchQuads * 6);
    for (size_t q = 0; q < kMaxBatchQuads; ++q) {
        // Corners bottom-left, bottom-right, top-left, top-right.
        const GLushort b = GLushort(q * 4);
        const GLushort quad[6] = {b, GLushort(b + 1), GLushort(b + 2), GLushort(b + 1), GLushort(b + 3),
                                  GLushort(b + 2)};
        std::copy(quad, quad + 6, indices.begin() + long(q * 6));
    }
    glGenBuffers(1, &_indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(GLushort)), indices.data(),
                 GL_STATIC_DRAW);
    glGenBuffers(1, &_vertexBuffer);

    const uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &_whiteTexture);
    glBindTexture(GL_TEXTURE_2D, _whiteTexture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);

    liveRenderers().push_back(this);
    Texture2D::setDestroyHook(&GLRenderer::forgetTexture);
    _ready = true;
    return true;
}

void GLRenderer::forgetTexture(const Texture2D* texture) {
    for (GLRenderer* renderer : liveRenderers()) {
        auto it = renderer->_textures.find(texture);
        if (it == renderer->_textures.end()) continue;
        // Only the renderer drawing now has a batch, and its context is current.
        if (renderer->_batchTexture == it->second.id && !renderer->_batch.empty()) renderer->flush();
        // Deleted when this renderer's context is current again.
        renderer->_forgotten.push_back(it->second.id);
        renderer->_textures.erase(it);
    }
}

void GLRenderer::deleteForgottenTextures() {
    if (_forgotten.empty()) return;
    glDeleteTextures(GLsizei(_forgotten.size()), _forgotten.data());
    _forgotten.clear();
}

void GLRenderer::beginFrame() {
    if (GLView* view = Director::getInstance().getOpenGLView()) beginFrame(*view);
}

void GLRenderer::beginFrame(const GLView& view) {
    Size frame = view.getFrameSize();
    beginFrame(view, int(frame.width), int(frame.height), Rect(0, 0, frame.width, frame.height));
}

void GLRenderer::beginFrame(const GLView& view, int targetWidth, int targetHeight, const Rect& frameRect) {
    _drawCalls = 0;
    _quadCount = 0;
    _batch.clear();
    _clips.clear();
    if (!_ready) return;
    deleteForgottenTextures();
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, targetWidth, targetHeight);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilMask(0xFF);
    glClearColor(0, 0, 0, 1);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    const GLint x = GLint(frameRect.getMinX()), y = GLint(frameRect.getMinY());
    const GLsizei w = GLsizei(frameRect.size.width), h = GLsizei(frameRect.size.height);
    glViewport(x, y, w, h);
    glScissor(x, y, w, h);
    glEnable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_STENCIL_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    // Design points -> frame pixels: p * scale + offset, the visible area
    // centred in the frame (bars under the show-all policy).
    const Size frame = view.getFrameSize();
    const Size visible = view.getVisibleSize();
    const Vec2 origin = view.getVisibleOrigin();
    const float sx = view.getScaleX(), sy = view.getScaleY();
    const float ox = (frame.width - visible.width * sx) / 2 - origin.x * sx;
    const float oy = (frame.height - visible.height * sy) / 2 - origin.y * sy;
    // A view without a frame draws nothing rather than dividing by zero.
    const float fw = frame.width > 0 ? frame.width : 1.f, fh = frame.height > 0 ? frame.height : 1.f;
    const bool shown = frame.width > 0 && frame.height > 0;
    glUseProgram(_program);
    glUniform2f(_scaleUniform, shown ? 2.f * sx / fw : 0.f, shown ? 2.f * sy / fh : 0.f);
    glUniform2f(_offsetUniform, 2.f * ox / fw - 1.f, 2.f * oy / fh - 1.f);
    glUniform1f(_thresholdUniform, kNoThreshold);
    glUniform1i(_samplerUniform, 0);
    glActiveTexture(GL_TEXTURE0);
}

void GLRenderer::endFrame() {
    flush();
    if (_ready) glDisable(GL_STENCIL_TEST);
    _clips.clear();
}

void GLRenderer::finish() {
    flush();
    if (_ready) glFinish();
}

void GLRenderer::applyParameters(const Texture2D* texture, UploadedTexture& uploaded) {
    if (uploaded.parameterVersion == texture->getParameterVersion()) return;
    const GLint filter = texture->getFilter() == Texture2D::Filter::Linear ? GL_LINEAR : GL_NEAREST;
    const GLint wrap = texture->getWrap() == Texture2D::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    uploaded.parameterVersion = texture->getParameterVersion();
}

void GLRenderer::upload(const Image& image) {
    const std::vector<uint8_t>& data = image.getData();
    if (data.empty()) {
        // Broken past its header, or freed by another renderer: blank.
        if (!_missingPixelsLogged) log("GLRenderer: a texture has no pixels to upload");
        _missingPixelsLogged = true;
        const std::vector<uint8_t> clear(size_t(image.getWidth()) * size_t(image.getHeight()) * 4, 0);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.getWidth(), image.getHeight(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     clear.data());
        return;
    }
    if (image.isPremultiplied()) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.getWidth(), image.getHeight(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     data.data());
        return;
    }
    std::vector<uint8_t> pixels = data;
    for (size_t i = 0; i + 3 < pixels.size(); i += 4) {
        const unsigned a = pixels[i + 3];
        for (size_t c = 0; c < 3; ++c) pixels[i + c] = uint8_t((pixels[i + c] * a + 127) / 255);
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.getWidth(), image.getHeight(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());
}

unsigned GLRenderer::textureFor(const Texture2D* texture) {
    if (!texture || !texture->getImage()) return _whiteTexture;
    auto it = _textures.find(texture);
    if (it == _textures.end()) {
        UploadedTexture uploaded;
        glGenTextures(1, &uploaded.id);
        glBindTexture(GL_TEXTURE_2D, uploaded.id);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        upload(*texture->getImage());
        if (_releasePixels) texture->releasePixels();
        it = _textures.emplace(texture, uploaded).first;
    }
    if (it->second.parameterVersion != texture->getParameterVersion()) {
        glBindTexture(GL_TEXTURE_2D, it->second.id);
        applyParameters(texture, it->second);
    }
    return it->second.id;
}

void GLRenderer::drawQuad(const Texture2D* texture, const QuadVertex corners[4], const Color4B& color) {
    if (!_ready) return;
    ++_quadCount;
    // Uploads bind other textures; flush binds the batch's own again.
    unsigned id = textureFor(texture);
    if (id != _batchTexture || _batch.size() >= kMaxBatchQuads * 4) {
        flush();
        _batchTexture = id;
    }
    for (int i = 0; i < 4; ++i)
        _batch.push_back({corners[i].position.x, corners[i].position.y, corners[i].uv.x, corners[i].uv.y, color.r,
                          color.g, color.b, color.a});
}

void GLRenderer::flush() {
    if (!_ready || _batch.empty()) return;
    glBindTexture(GL_TEXTURE_2D, _batchTexture);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(_batch.size() * sizeof(Vertex)), _batch.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, x)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, u)));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, r)));
    glDrawElements(GL_TRIANGLES, GLsizei(_batch.size() / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
    ++_drawCalls;
    _batch.clear();
}

void GLRenderer::setAlphaThreshold(float threshold) {
    glUniform1f(_thresholdUniform, threshold >= 1.f ? kNoThreshold : threshold);
}

int GLRenderer::clipBits() const {
    int bits = 0;
    for (const Clip& c : _clips) bits += c.hasBit ? 1 : 0;
    return bits;
}

void GLRenderer::applyClipState() {
    // Levels with a bit, counted from the outside; content needs every bit
    // up to its own set.
    int bits = clipBits();
    if (_clips.empty() || (bits == 0 && _clips.back().drawingContent)) {
        glDisable(GL_STENCIL_TEST);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        setAlphaThreshold(1.f);
        return;
    }
    const Clip& top = _clips.back();
    glEnable(GL_STENCIL_TEST);
    if (!top.drawingContent && top.hasBit) {
        const GLuint bit = 1u << (bits - 1);
        // Every stencil fragment fails the test and marks (or, inverted,
        // unmarks) its level's bit; nothing reaches the colour buffer.
        glStencilMask(bit);
        glStencilFunc(GL_NEVER, GLint(bit), bit);
        glStencilOp(top.inverted ? GL_ZERO : GL_REPLACE, GL_KEEP, GL_KEEP);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        setAlphaThreshold(top.alphaThreshold);
        return;
    }
    const GLuint levels = (1u << bits) - 1u;
    glStencilMask(0);
    glStencilFunc(GL_EQUAL, GLint(levels), levels);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    // An over-deep clipper's stencil draws nowhere.
    bool hide = !top.drawingContent && !top.hasBit;
    glColorMask(!hide, !hide, !hide, !hide);
    setAlphaThreshold(1.f);
}

void GLRenderer::beginStencil(bool inverted, float alphaThreshold) {
    flush();
    Clip clip;
    clip.inverted = inverted;
    clip.alphaThreshold = alphaThreshold;
    clip.hasBit = clipBits() < kMaxClipDepth;
    if (!clip.hasBit && !_overDeepLogged) {
        log("GLRenderer: clippers nested too deep");
        _overDeepLogged = true;
    }
    _clips.push_back(clip);
    if (!_ready) return;
    if (clip.hasBit) {
        // Start the level's bit as "outside" (or, inverted, "inside").
        const GLuint bit = 1u << (clipBits() - 1);
        glStencilMask(bit);
        glClearStencil(inverted ? 0xFF : 0);
        glClear(GL_STENCIL_BUFFER_BIT);
    }
    applyClipState();
}

void GLRenderer::beginClippedContent() {
    flush();
    if (_clips.empty()) return;
    _clips.back().drawingContent = true;
    if (_ready) applyClipState();
}

void GLRenderer::endClip() {
    flush();
    if (_clips.empty()) return;
    _clips.pop_back();
    if (_ready) applyClipState();
}

Image* GLRenderer::readPixels(int x, int y, int width, int height) {
    if (!_ready || width <= 0 || height <= 0) return nullptr;
    flush();
    std::vector<uint8_t> rows(size_t(width) * size_t(height) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    // GL reads bottom row first.
    std::vector<uint8_t> flipped(rows.size());
    const size_t stride = size_t(width) * 4;
    for (int r = 0; r < height; ++r)
        std::copy_n(rows.begin() + long(size_t(r) * stride), stride,
                    flipped.begin() + long(size_t(height - 1 - r) * stride));
    auto* image = new (std::nothrow) Image();
    if (!image) return nullptr;
    if (!image->initWithRawData(flipped.data(), width, height)) {
        delete image;
        return nullptr;
    }
    image->autorelease();
    return image;
}

}  // namespace engine
