#include "engine/render/GLRenderer.h"

#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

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

// Most quads need neither threshold nor mask; without a discard in its
// shader the GL draws them faster.
const char* kPlainFragmentShader = R"(#version 120
uniform sampler2D u_texture;
varying vec2 v_uv;
varying vec4 v_color;
void main() {
    gl_FragColor = texture2D(u_texture, v_uv) * v_color;
}
)";

// The plain shader again in GLSL 1.30: a quad has one tint, so it is flat
// and the GL does not interpolate it across the quad's fragments.
const char* kFlatVertexShader = R"(#version 130
in vec2 a_position;
in vec2 a_uv;
in vec4 a_color;
uniform vec2 u_scale;
uniform vec2 u_offset;
out vec2 v_uv;
flat out vec4 v_color;
void main() {
    gl_Position = vec4(a_position * u_scale + u_offset, 0.0, 1.0);
    v_uv = a_uv;
    v_color = vec4(a_color.rgb * a_color.a, a_color.a);
}
)";

const char* kFlatFragmentShader = R"(#version 130
uniform sampler2D u_texture;
in vec2 v_uv;
flat in vec4 v_color;
void main() {
    gl_FragColor = texture2D(u_texture, v_uv) * v_color;
}
)";

// The same with a mask per quad: its area and threshold are flat, so every
// fragment of a quad reads them exactly as given.
const char* kMaskedVertexShader = R"(#version 130
in vec2 a_position;
in vec2 a_uv;
in vec4 a_color;
in vec2 a_maskUv;
in vec4 a_maskRect;
in float a_maskThreshold;
in float a_maskOpacity;
uniform vec2 u_scale;
uniform vec2 u_offset;
out vec2 v_uv;
flat out vec4 v_color;
out vec2 v_maskUv;
flat out vec4 v_maskRect;
flat out vec2 v_maskParams;
void main() {
    gl_Position = vec4(a_position * u_scale + u_offset, 0.0, 1.0);
    v_uv = a_uv;
    v_color = vec4(a_color.rgb * a_color.a, a_color.a);
    v_maskUv = a_maskUv;
    v_maskRect = a_maskRect;
    v_maskParams = vec2(a_maskThreshold, a_maskOpacity);
}
)";

const char* kMaskedFragmentShader = R"(#version 130
uniform sampler2D u_texture;
uniform sampler2D u_mask;
uniform float u_threshold;
in vec2 v_uv;
flat in vec4 v_color;
in vec2 v_maskUv;
flat in vec4 v_maskRect;
flat in vec2 v_maskParams;
void main() {
    if (v_maskParams.x > -1.5) {
        if (any(lessThan(v_maskUv, v_maskRect.xy)) || any(greaterThan(v_maskUv, v_maskRect.zw))) discard;
        if (texture2D(u_mask, v_maskUv).a * v_maskParams.y <= v_maskParams.x) discard;
    }
    vec4 color = texture2D(u_texture, v_uv) * v_color;
    if (color.a <= u_threshold) discard;
    gl_FragColor = color;
}
)";

GLuint compile(GLenum kind, const char* source, bool quiet) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char text[512] = {0};
        glGetShaderInfoLog(shader, sizeof text - 1, nullptr, text);
        if (!quiet) logError("GLRenderer: shader does not compile: %s", text);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

constexpr float kNoThreshold = -1.f;

// Whether a small picture's texels are all opaque (a tiled wall, say); a
// large or packed one is taken as not, rather than read whole.
bool isOpaque(const Image& image) {
    constexpr size_t kLargestLookedAt = 512 * 512;
    const std::vector<uint8_t>& data = image.getData();
    if (image.isPacked() || data.empty() || data.size() / 4 > kLargestLookedAt) return false;
    for (size_t i = 3; i < data.size(); i += 4)
        if (data[i] != 255) return false;
    return true;
}

// Notes which blocks of `rows` rows of texels from row `top` hold a texel
// that is not clear.
void noteUnclearBlocks(std::vector<uint8_t>& clear, int blocksWide, int block, int width, int top, int rows,
                       const uint8_t* rgba) {
    const size_t blockBytes = size_t(block) * 4, rowBytes = size_t(width) * 4;
    for (int r = 0; r < rows; ++r) {
        uint8_t* blocks = clear.data() + size_t((top + r) / block) * size_t(blocksWide);
        const uint8_t* row = rgba + size_t(r) * rowBytes;
        for (size_t start = 0, b = 0; start < rowBytes; start += blockBytes, ++b) {
            if (!blocks[b]) continue;
            const size_t end = std::min(rowBytes, start + blockBytes);
            uint8_t any = 0;
            for (size_t i = start; i < end; ++i) any |= row[i];
            if (any) blocks[b] = 0;
        }
    }
}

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
    glDeleteBuffers(1, &_maskBuffer);
    glDeleteBuffers(1, &_indexBuffer);
    if (_nearestSampler) glDeleteSamplers(1, &_nearestSampler);
    glDeleteProgram(_full.id);
    glDeleteProgram(_plain.id);
}

GLuint GLRenderer::link(const char* vertexSource, const char* fragmentSource, bool quiet) {
    GLuint vs = compile(GL_VERTEX_SHADER, vertexSource, quiet);
    GLuint fs = compile(GL_FRAGMENT_SHADER, fragmentSource, quiet);
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return 0;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    const char* attributes[] = {"a_position", "a_uv",          "a_color",      "a_maskUv",
                                "a_maskRect", "a_maskThreshold", "a_maskOpacity"};
    for (GLuint i = 0; i < 7; ++i) glBindAttribLocation(program, i, attributes[i]);
    glLinkProgram(program);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        if (!quiet) logError("GLRenderer: shader does not link");
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

bool GLRenderer::init() {
    // GLSL 1.30 carries the masks; a 2.1 context draws them with the stencil.
    _full.id = link(kMaskedVertexShader, kMaskedFragmentShader, true);
    _masks = _full.id != 0;
    if (!_full.id) _full.id = link(kVertexShader, kFragmentShader, false);
    _plain.id = link(kFlatVertexShader, kFlatFragmentShader, true);
    if (!_plain.id) _plain.id = link(kVertexShader, kPlainFragmentShader, false);
    if (!_full.id || !_plain.id) return false;
    for (Program* program : {&_full, &_plain}) {
        program->scale = glGetUniformLocation(program->id, "u_scale");
        program->offset = glGetUniformLocation(program->id, "u_offset");
        program->threshold = glGetUniformLocation(program->id, "u_threshold");
        program->sampler = glGetUniformLocation(program->id, "u_texture");
        program->maskSampler = glGetUniformLocation(program->id, "u_mask");
    }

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
    glGenBuffers(1, &_maskBuffer);
    int major = 0, minor = 0;
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    if (version && std::sscanf(version, "%d.%d", &major, &minor) == 2 && (major > 3 || (major == 3 && minor >= 3))) {
        glGenSamplers(1, &_nearestSampler);
        glSamplerParameteri(_nearestSampler, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glSamplerParameteri(_nearestSampler, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glSamplerParameteri(_nearestSampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glSamplerParameteri(_nearestSampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }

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
        // A new texture may take the freed one's address.
        renderer->_lastTexture = nullptr;
        auto it = renderer->_textures.find(texture);
        if (it == renderer->_textures.end()) continue;
        // Only the renderer drawing now has a batch, and its context is current.
        if (renderer->_batchTexture == it->second.id && !renderer->_batch.empty()) renderer->flush();
        if (renderer->_batchTexture == it->second.id) renderer->_batchTexture = 0;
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
    _fragmentsBlended = 0;
    ++_framesBegun;
    _batch.clear();
    _unfiltered.clear();
    _solidRects.clear();
    _maskBatch.clear();
    _runStarts.clear();
    _clips.clear();
    _masking = false;
    _mask = ActiveMask();
    _batchMaskTexture = 0;
    _countsBlending = true;
    _frameEmpty = true;
    _opaqueBottom = true;
    _batchBlends = true;
    if (!_ready) return;
    deleteForgottenTextures();
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, targetWidth, targetHeight);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0, 0, 0, 1);
    // Colour only: nothing tests depth, and each clipper clears its own
    // stencil bit before it draws its stencil (clearing the two buffers
    // is a third of an empty frame's work for the software GL).
    glClear(GL_COLOR_BUFFER_BIT);

    const GLint x = GLint(frameRect.getMinX()), y = GLint(frameRect.getMinY());
    const GLsizei w = GLsizei(frameRect.size.width), h = GLsizei(frameRect.size.height);
    glViewport(x, y, w, h);
    glScissor(x, y, w, h);
    glEnable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_STENCIL_TEST);
    glEnable(GL_BLEND);
    _blending = true;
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
    const float scaleX = shown ? 2.f * sx / fw : 0.f, scaleY = shown ? 2.f * sy / fh : 0.f;
    const float offsetX = 2.f * ox / fw - 1.f, offsetY = 2.f * oy / fh - 1.f;
    for (const Program* program : {&_full, &_plain}) {
        glUseProgram(program->id);
        glUniform2f(program->scale, scaleX, scaleY);
        glUniform2f(program->offset, offsetX, offsetY);
        if (program->threshold >= 0) glUniform1f(program->threshold, kNoThreshold);
        glUniform1i(program->sampler, 0);
        if (program->maskSampler >= 0) glUniform1i(program->maskSampler, 1);
    }
    // Where the GL clips: -1..1 after the mapping. Which side of it a quad
    // lies only decides how it is drawn, not what: half a point of margin.
    const float margin = 0.5f;
    _pixelsPerPoint = sx * sy;
    _pixelScaleX = sx;
    _pixelScaleY = sy;
    _pixelOffsetX = ox;
    _pixelOffsetY = oy;
    if (scaleX > 0 && scaleY > 0) {
        _frameBounds = {(-1.f - offsetX) / scaleX, (-1.f - offsetY) / scaleY, (1.f - offsetX) / scaleX,
                        (1.f - offsetY) / scaleY};
        _inside = {_frameBounds.left + margin, _frameBounds.bottom + margin, _frameBounds.right - margin,
                   _frameBounds.top - margin};
    } else {
        // Nothing shows: no quad crosses an edge, none covers a pixel.
        _inside = {-INFINITY, -INFINITY, INFINITY, INFINITY};
        _pixelsPerPoint = 0;
    }
    _threshold = kNoThreshold;
    _fullThreshold = kNoThreshold;
    _current = &_plain;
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

void GLRenderer::upload(const Image& image, UploadedTexture& uploaded) {
    const int width = image.getWidth(), height = image.getHeight();
    uploaded.blocksWide = (width + kClearBlock - 1) / kClearBlock;
    uploaded.blocksHigh = (height + kClearBlock - 1) / kClearBlock;
    uploaded.clearBlocks.assign(size_t(uploaded.blocksWide) * size_t(uploaded.blocksHigh), 1);
    const auto note = [&](int top, int rows, const uint8_t* rgba) {
        noteUnclearBlocks(uploaded.clearBlocks, uploaded.blocksWide, kClearBlock, width, top, rows, rgba);
    };
    // Packed pixels go up a band at a time: never all unpacked in memory.
    if (image.isPacked()) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        if (image.readBands([&](int top, int rows, const uint8_t* rgba) {
                note(top, rows, rgba);
                glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, width, rows, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
            }))
            return;
        // Broken part way: the PNG's pixels go up instead.
        uploaded.clearBlocks.assign(uploaded.clearBlocks.size(), 1);
    }
    const std::vector<uint8_t>& data = image.getData();
    if (data.empty()) {
        // Broken past its header, or freed by another renderer: blank.
        if (!_missingPixelsLogged) logWarning("GLRenderer: a texture has no pixels to upload");
        _missingPixelsLogged = true;
        const std::vector<uint8_t> clear(size_t(image.getWidth()) * size_t(image.getHeight()) * 4, 0);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.getWidth(), image.getHeight(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     clear.data());
        return;
    }
    if (image.isPremultiplied()) {
        note(0, height, data.data());
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.getWidth(), image.getHeight(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     data.data());
        return;
    }
    std::vector<uint8_t> pixels = data;
    for (size_t i = 0; i + 3 < pixels.size(); i += 4) {
        const unsigned a = pixels[i + 3];
        for (size_t c = 0; c < 3; ++c) pixels[i + c] = uint8_t((pixels[i + c] * a + 127) / 255);
    }
    note(0, height, pixels.data());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.getWidth(), image.getHeight(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());
}

unsigned GLRenderer::textureFor(const Texture2D* texture) {
    if (!texture || !texture->getImage()) {
        _lastOpaque = true;
        return _whiteTexture;
    }
    if (texture == _lastTexture && _lastUploaded->parameterVersion == texture->getParameterVersion()) {
        _lastOpaque = _lastUploaded->opaque;
        return _lastUploaded->id;
    }
    auto it = _textures.find(texture);
    if (it == _textures.end()) {
        UploadedTexture uploaded;
        glGenTextures(1, &uploaded.id);
        glBindTexture(GL_TEXTURE_2D, uploaded.id);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        // Pixels this renderer frees afterwards are its to change: no copy.
        if (_releasePixels) texture->premultiplyPixels();
        uploaded.opaque = isOpaque(*texture->getImage());
        upload(*texture->getImage(), uploaded);
        if (_releasePixels) texture->releasePixels();
        it = _textures.emplace(texture, uploaded).first;
    }
    if (it->second.parameterVersion != texture->getParameterVersion()) {
        glBindTexture(GL_TEXTURE_2D, it->second.id);
        applyParameters(texture, it->second);
    }
    _lastTexture = texture;
    _lastUploaded = &it->second;
    _lastOpaque = it->second.opaque;
    return it->second.id;
}

void GLRenderer::drawQuad(const Texture2D* texture, const QuadVertex corners[4], const Color4B& color) {
    addQuad(texture, corners, color, false);
}

void GLRenderer::drawSolidQuad(const Texture2D* texture, const QuadVertex corners[4], const Color4B& color) {
    addQuad(texture, corners, color, true);
}

GLRenderer::Bounds GLRenderer::boundsOf(const QuadVertex corners[4]) {
    Bounds bounds{corners[0].position.x, corners[0].position.y, corners[0].position.x, corners[0].position.y};
    for (int i = 1; i < 4; ++i) {
        bounds.left = std::min(bounds.left, corners[i].position.x);
        bounds.right = std::max(bounds.right, corners[i].position.x);
        bounds.bottom = std::min(bounds.bottom, corners[i].position.y);
        bounds.top = std::max(bounds.top, corners[i].position.y);
    }
    return bounds;
}

void GLRenderer::addQuad(const Texture2D* texture, const QuadVertex corners[4], const Color4B& color,
                         bool solid) {
    if (!_ready) return;
    ++_quadCount;
    // A clear tint leaves every pixel as it was (but not in a stencil,
    // whose fragments mark whatever their colour): nor does it break a batch.
    if (color.a == 0 && _countsBlending) return;
    const Bounds bounds = boundsOf(corners);
    if (_frameEmpty && clearedTo(texture, corners, color, bounds)) return;
    _frameEmpty = false;
    // Uploads bind other textures; flush binds the batch's own again.
    const unsigned id = textureFor(texture);
    if (texture && !solid && drewAroundClearBlocks(texture, id, corners, color, bounds)) return;
    appendQuad(id, corners, color, solid, bounds, unfilteredPixels(texture, corners, bounds, solid));
}

void GLRenderer::appendQuad(unsigned id, const QuadVertex corners[4], const Color4B& color, bool solid,
                            const Bounds& bounds, float unfiltered) {
    // Blending an opaque quad gives the same pixels (masks and stencils only
    // keep or drop whole fragments); below the first blended quad it is
    // left out.
    const bool opaque = color.a == 255 && (solid || _lastOpaque);
    const bool blends = !(opaque && _opaqueBottom);
    _opaqueBottom = _opaqueBottom && !blends;
    const bool maskChanges = _masking && _batchMaskTexture && _mask.texture != _batchMaskTexture;
    if (id != _batchTexture || maskChanges || blends != _batchBlends || _batch.size() >= kMaxBatchQuads * 4) {
        flush();
        _batchTexture = id;
        _batchBlends = blends;
    }
    if (_masking) _batchMaskTexture = _mask.texture;
    // An opaque rectangle hides what the batch's one-colour rectangles
    // before it drew under it: they keep only what lies around it.
    const bool rectangle = isRectangle(corners, bounds);
    if (_useCuts && opaque && rectangle && _countsBlending && !_masking && _maskBatch.empty())
        cutSolidsUnder(bounds);
    const bool crossesEdge = noteEdgeRun(bounds);
    if (_countsBlending && blends) countFragments(corners, bounds, crossesEdge);
    Vertex quad[4];
    for (int i = 0; i < 4; ++i)
        quad[i] = {corners[i].position.x, corners[i].position.y, corners[i].uv.x, corners[i].uv.y,
                   color.r, color.g, color.b, color.a};
    _batch.insert(_batch.end(), quad, quad + 4);
    _unfiltered.push_back(unfiltered);
    _solidRects.push_back(solid && rectangle && _countsBlending && !_masking);
    if (_masking || !_maskBatch.empty()) appendMaskVertices(corners);
}

bool GLRenderer::isRectangle(const QuadVertex corners[4], const Bounds& b) {
    // Each corner on a corner of the bounds, two to a side.
    int onLeft = 0, onBottom = 0;
    for (int i = 0; i < 4; ++i) {
        const Vec2& p = corners[i].position;
        if ((p.x != b.left && p.x != b.right) || (p.y != b.bottom && p.y != b.top)) return false;
        onLeft += p.x == b.left;
        onBottom += p.y == b.bottom;
    }
    return onLeft == 2 && onBottom == 2 && b.left < b.right && b.bottom < b.top;
}

void GLRenderer::cutSolidsUnder(const Bounds& cover) {
    const unsigned quads = unsigned(_batch.size() / 4);
    const unsigned from = quads > kCoverLookBack ? quads - kCoverLookBack : 0;
    for (unsigned k = quads; k-- > from;) {
        // Room for three more pieces and the cover in one draw's indices.
        if (_batch.size() / 4 + 4 > kMaxBatchQuads) return;
        if (!_solidRects[k]) continue;
        Vertex* v = &_batch[size_t(k) * 4];
        const Bounds b{std::min({v[0].x, v[1].x, v[2].x, v[3].x}), std::min({v[0].y, v[1].y, v[2].y, v[3].y}),
                       std::max({v[0].x, v[1].x, v[2].x, v[3].x}), std::max({v[0].y, v[1].y, v[2].y, v[3].y})};
        const Bounds hidden{std::max(b.left, cover.left), std::max(b.bottom, cover.bottom),
                            std::min(b.right, cover.right), std::min(b.top, cover.top)};
        if (hidden.left >= hidden.right || hidden.bottom >= hidden.top ||
            pixelsInFrame(hidden) < kCoverCutPixels)
            continue;
        // Below, above, left and right of the hidden part; the edges shared
        // with the cover are its own coordinates, so that a pixel on them
        // goes to one of the two as it did.
        const Bounds around[4] = {{b.left, b.bottom, b.right, hidden.bottom},
                                  {b.left, hidden.top, b.right, b.top},
                                  {b.left, hidden.bottom, hidden.left, hidden.top},
                                  {hidden.right, hidden.bottom, b.right, hidden.top}};
        // Texture coordinates over the rectangle from its corners: one colour,
        // any point inside reads it.
        const Vertex corner = v[0];
        const Vertex& alongX = v[0].y == v[1].y ? v[1] : v[2];
        const Vertex& alongY = v[0].y == v[1].y ? v[2] : v[1];
        const auto at = [&](float x, float y) {
            const float s = (x - corner.x) / (alongX.x - corner.x), t = (y - corner.y) / (alongY.y - corner.y);
            Vertex out = corner;
            out.x = x;
            out.y = y;
            out.u = corner.u + s * (alongX.u - corner.u) + t * (alongY.u - corner.u);
            out.v = corner.v + s * (alongX.v - corner.v) + t * (alongY.v - corner.v);
            return out;
        };
        Vertex pieces[16];
        float unfiltered[4];
        int count = 0;
        for (const Bounds& a : around) {
            if (a.left >= a.right || a.bottom >= a.top || pixelsInFrame(a) <= 0) continue;
            pieces[count * 4 + 0] = at(a.left, a.bottom);
            pieces[count * 4 + 1] = at(a.right, a.bottom);
            pieces[count * 4 + 2] = at(a.left, a.top);
            pieces[count * 4 + 3] = at(a.right, a.top);
            unfiltered[count] = _unfiltered[k] > 0 ? pixelsInFrame(a) : 0.f;
            ++count;
        }
        if (_batchBlends) _fragmentsBlended -= pixelsInFrame(hidden);
        // The pieces take the rectangle's place, in its run.
        const auto at4 = _batch.begin() + long(k) * 4;
        std::copy(pieces, pieces + std::min(count, 1) * 4, at4);
        if (count == 0) _batch.erase(at4, at4 + 4);
        if (count > 1) _batch.insert(at4 + 4, pieces + 4, pieces + count * 4);
        const long grown = count - 1;
        _unfiltered.erase(_unfiltered.begin() + k);
        _unfiltered.insert(_unfiltered.begin() + k, unfiltered, unfiltered + count);
        _solidRects.erase(_solidRects.begin() + k);
        _solidRects.insert(_solidRects.begin() + k, size_t(count), 1);
        for (unsigned& start : _runStarts)
            if (start > k) start = unsigned(long(start) + grown);
    }
}

namespace {

// Along one axis of an upright quad, pixels x0..x1 showing texels u0..u1:
// one texel a pixel with the pixels' centres on the texels' centres, where
// linear filtering reads one texel, as nearest does.
bool onTexelCentres(float x0, float x1, float u0, float u1) {
    constexpr float kSlack = 1e-3f;
    const float dx = x1 - x0, du = u1 - u0;
    if (dx == 0.f || std::fabs(std::fabs(dx) - std::fabs(du)) > kSlack) return false;
    const float shift = (dx > 0) == (du > 0) ? u0 - x0 : u0 + x0;
    return std::fabs(shift - std::round(shift)) <= kSlack;
}

}  // namespace

bool GLRenderer::showsTexelsOnPixels(const Texture2D* texture, const QuadVertex corners[4]) const {
    const QuadVertex &p = corners[0], &q = corners[1], &r = corners[2], &s = corners[3];
    const bool upright = p.position.y == q.position.y && p.position.x == r.position.x &&
                         s.position.x == q.position.x && s.position.y == r.position.y && p.uv.y == q.uv.y &&
                         p.uv.x == r.uv.x && s.uv.x == q.uv.x && s.uv.y == r.uv.y;
    const float w = float(texture->getPixelsWide()), h = float(texture->getPixelsHigh());
    return upright &&
           onTexelCentres(p.position.x * _pixelScaleX + _pixelOffsetX, q.position.x * _pixelScaleX + _pixelOffsetX,
                          p.uv.x * w, q.uv.x * w) &&
           onTexelCentres(p.position.y * _pixelScaleY + _pixelOffsetY, r.position.y * _pixelScaleY + _pixelOffsetY,
                          p.uv.y * h, r.uv.y * h);
}

float GLRenderer::pixelsInFrame(const Bounds& b) const {
    const float width = std::min(b.right, _frameBounds.right) - std::max(b.left, _frameBounds.left);
    const float height = std::min(b.top, _frameBounds.top) - std::max(b.bottom, _frameBounds.bottom);
    return width > 0 && height > 0 ? width * height * _pixelsPerPoint : 0.f;
}

float GLRenderer::unfilteredPixels(const Texture2D* texture, const QuadVertex corners[4], const Bounds& b,
                                   bool solid) const {
    // Only the plain program's batches, on a texture that filters and
    // clamps: the one sampler, the two shader variants warmed up.
    if (!_nearestSampler || !_useUnfiltered || !texture || _masking || _threshold != kNoThreshold ||
        texture->getFilter() != Texture2D::Filter::Linear || texture->getWrap() != Texture2D::Wrap::Clamp)
        return 0.f;
    if (!solid && !showsTexelsOnPixels(texture, corners)) return 0.f;
    return pixelsInFrame(b);
}

namespace {

// a to b by t, exact at both ends.
float lerp(float a, float b, float t) { return t == 0.f ? a : t == 1.f ? b : a + (b - a) * t; }

// The texel edge (a whole number) near x, or -1.
int texelEdge(float x) {
    const float edge = std::round(x);
    return std::fabs(x - edge) <= 1e-3f ? int(edge) : -1;
}

}  // namespace

const GLRenderer::ClearCut& GLRenderer::clearCut(UploadedTexture& uploaded, int left, int top, int right,
                                                 int bottom) {
    const uint64_t key = uint64_t(left) | uint64_t(top) << 16 | uint64_t(right) << 32 | uint64_t(bottom) << 48;
    auto found = uploaded.cuts.find(key);
    if (found != uploaded.cuts.end()) return found->second;
    // A picture shown in ever new parts (a bar filling up, say) starts over.
    if (uploaded.cuts.size() >= kMaxCachedCuts) uploaded.cuts.clear();
    ClearCut& cut = uploaded.cuts[key];
    // Rows of blocks with the same runs of unclear blocks make one piece a
    // run; pieces over the limit, or that leave too little out, and the quad
    // is drawn whole.
    const int columns0 = left / kClearBlock, columns1 = (right + kClearBlock - 1) / kClearBlock;
    const int rows0 = top / kClearBlock, rows1 = (bottom + kClearBlock - 1) / kClearBlock;
    const auto clearAt = [&](int row, int column) {
        return uploaded.clearBlocks[size_t(row) * size_t(uploaded.blocksWide) + size_t(column)] != 0;
    };
    const auto sameRuns = [&](int a, int b) {
        for (int c = columns0; c < columns1; ++c)
            if (clearAt(a, c) != clearAt(b, c)) return false;
        return true;
    };
    long kept = 0;
    for (int row = rows0; row < rows1;) {
        int end = row + 1;
        while (end < rows1 && sameRuns(row, end)) ++end;
        for (int c = columns0; c < columns1;) {
            if (clearAt(row, c)) {
                ++c;
                continue;
            }
            int runEnd = c + 1;
            while (runEnd < columns1 && !clearAt(row, runEnd)) ++runEnd;
            if (cut.count == kMaxClearPieces) {
                cut.whole = true;
                return cut;
            }
            ClearCut::Piece& piece = cut.pieces[cut.count++];
            piece = {int16_t(std::max(left, c * kClearBlock)), int16_t(std::max(top, row * kClearBlock)),
                     int16_t(std::min(right, runEnd * kClearBlock)), int16_t(std::min(bottom, end * kClearBlock))};
            kept += long(piece.right - piece.left) * long(piece.bottom - piece.top);
            c = runEnd;
        }
        row = end;
    }
    const long all = long(right - left) * long(bottom - top);
    cut.whole = all - kept < all / 4;
    return cut;
}

bool GLRenderer::drewAroundClearBlocks(const Texture2D* texture, unsigned id, const QuadVertex corners[4],
                                       const Color4B& color, const Bounds& bounds) {
    // Blended, not in a stencil nor masked, and large enough to be worth it.
    if (!_useCuts || _lastTexture != texture || _lastOpaque || !_countsBlending || _masking ||
        _lastUploaded->clearBlocks.empty() || pixelsInFrame(bounds) < kClearSplitPixels ||
        !showsTexelsOnPixels(texture, corners))
        return false;
    const QuadVertex &p = corners[0], &q = corners[1], &r = corners[2];
    const int u0 = texelEdge(p.uv.x * float(texture->getPixelsWide())),
              u1 = texelEdge(q.uv.x * float(texture->getPixelsWide())),
              v0 = texelEdge(p.uv.y * float(texture->getPixelsHigh())),
              v1 = texelEdge(r.uv.y * float(texture->getPixelsHigh()));
    const int left = std::min(u0, u1), right = std::max(u0, u1), top = std::min(v0, v1), bottom = std::max(v0, v1);
    if (left < 0 || top < 0 || right > _lastUploaded->blocksWide * kClearBlock ||
        bottom > _lastUploaded->blocksHigh * kClearBlock || right > INT16_MAX || bottom > INT16_MAX)
        return false;
    const ClearCut& cut = clearCut(*_lastUploaded, left, top, right, bottom);
    if (cut.whole) return false;
    // Pieces wholly outside the frame draw nothing. The pieces do not
    // overlap, so those on the batch's side of the frame's edge go first:
    // fewer runs (see _runStarts).
    QuadVertex pieces[kMaxClearPieces][4];
    Bounds pieceBounds[kMaxClearPieces];
    bool crosses[kMaxClearPieces];
    for (int i = 0; i < cut.count; ++i) {
        const ClearCut::Piece& piece = cut.pieces[i];
        // Along the quad's own edges, from its first corner.
        float sx[2] = {float(piece.left - u0) / float(u1 - u0), float(piece.right - u0) / float(u1 - u0)};
        float sy[2] = {float(piece.top - v0) / float(v1 - v0), float(piece.bottom - v0) / float(v1 - v0)};
        if (sx[0] > sx[1]) std::swap(sx[0], sx[1]);
        if (sy[0] > sy[1]) std::swap(sy[0], sy[1]);
        for (int k = 0; k < 4; ++k) {
            const float tx = sx[k & 1], ty = sy[k >> 1];
            QuadVertex& v = pieces[i][k];
            v.position = Vec2(lerp(p.position.x, q.position.x, tx), lerp(p.position.y, r.position.y, ty));
            v.uv = Vec2(lerp(p.uv.x, q.uv.x, tx), lerp(p.uv.y, r.uv.y, ty));
        }
        pieceBounds[i] = boundsOf(pieces[i]);
        crosses[i] = crossesFrameEdge(pieceBounds[i]);
    }
    const bool first = !_batch.empty() && _runCrossesEdge;
    for (int side = 0; side < 2; ++side)
        for (int i = 0; i < cut.count; ++i)
            if (crosses[i] == (side == 0 ? first : !first) && pixelsInFrame(pieceBounds[i]) > 0)
                appendQuad(id, pieces[i], color, false, pieceBounds[i],
                           unfilteredPixels(texture, pieces[i], pieceBounds[i], false));
    return true;
}

bool GLRenderer::clearedTo(const Texture2D* texture, const QuadVertex corners[4], const Color4B& color,
                           const Bounds& b) {
    // Solid, opaque, upright and over the whole frame, with nothing to clip:
    // blended over the clear it gives exactly its colour everywhere.
    if (texture || color.a != 255 || !_clips.empty() || _masking) return false;
    const bool upright = corners[0].position.y == corners[1].position.y &&
                         corners[0].position.x == corners[2].position.x &&
                         corners[3].position.x == corners[1].position.x &&
                         corners[3].position.y == corners[2].position.y;
    if (!upright || b.left > _frameBounds.left || b.bottom > _frameBounds.bottom || b.right < _frameBounds.right ||
        b.top < _frameBounds.top)
        return false;
    // After the first frame, a frame that starts with a clear first warms
    // a shader variant it may need later: the clear erases the quad.
    if (_framesBegun > 1 && _warmed < kWarmUps) warmUp(_warmed++);
    // The scissor holds the clear to the frame's rectangle.
    glClearColor(color.r / 255.f, color.g / 255.f, color.b / 255.f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT);
    glClearColor(0, 0, 0, 1);
    return true;
}

void GLRenderer::warmUp(int step) {
    // The texture drawn last (the sheet, mostly) or the white one: solid
    // quads and opaque bottoms unblended, solid quads blended, masks, and
    // the picture unfiltered, blended and not.
    const unsigned picture = _batchTexture ? _batchTexture : _whiteTexture;
    const struct {
        unsigned texture;
        bool blends, masked, unfiltered;
    } steps[kWarmUps] = {{picture, false, false, false},      {_whiteTexture, true, false, false},
                         {_whiteTexture, false, false, false}, {picture, true, true, false},
                         {picture, true, false, true},         {picture, false, false, true}};
    if (step < 0 || step >= kWarmUps || (steps[step].masked && !_masks) ||
        (steps[step].unfiltered && !_nearestSampler))
        return;
    const float x = (_frameBounds.left + _frameBounds.right) / 2, y = (_frameBounds.bottom + _frameBounds.top) / 2;
    const QuadVertex corners[4] = {{Vec2(x, y), Vec2(0, 0)}, {Vec2(x + 1, y), Vec2(0.01f, 0)},
                                   {Vec2(x, y + 1), Vec2(0, 0.01f)}, {Vec2(x + 1, y + 1), Vec2(0.01f, 0.01f)}};
    _batch.clear();
    _maskBatch.clear();
    _runStarts.clear();
    for (const QuadVertex& c : corners) _batch.push_back({c.position.x, c.position.y, c.uv.x, c.uv.y, 0, 0, 0, 0});
    _unfiltered.assign(1, steps[step].unfiltered ? INFINITY : 0.f);
    _solidRects.assign(1, 0);
    if (steps[step].masked) {
        for (int i = 0; i < 4; ++i) _maskBatch.push_back({0.005f, 0.005f, 0, 0, 1, 1, 0.5f, 255, {}});
        _batchMaskTexture = steps[step].texture;
    }
    _batchTexture = steps[step].texture;
    _batchBlends = steps[step].blends;
    flush();
    --_drawCalls;
    _batchTexture = 0;
    _batchBlends = true;
}

void GLRenderer::setBlending(bool on) {
    if (on == _blending) return;
    if (on)
        glEnable(GL_BLEND);
    else
        glDisable(GL_BLEND);
    _blending = on;
}

void GLRenderer::countFragments(const QuadVertex corners[4], const Bounds& bounds, bool crossesEdge) {
    // A quad is a parallelogram; past the frame's edge it counts the part of
    // its bounds inside (exact when it is upright).
    const Vec2 e1 = corners[1].position - corners[0].position, e2 = corners[2].position - corners[0].position;
    const float area = std::fabs(e1.x * e2.y - e1.y * e2.x);
    if (area <= 0.f) return;
    // Inside the edge's margin the whole quad lies in the frame.
    if (!crossesEdge) {
        _fragmentsBlended += double(area) * _pixelsPerPoint;
        return;
    }
    const float width = bounds.right - bounds.left, height = bounds.top - bounds.bottom;
    _fragmentsBlended += double(area) / double(width * height) * double(pixelsInFrame(bounds));
}

bool GLRenderer::crossesFrameEdge(const Bounds& b) const {
    return (b.left < _inside.left) | (b.right > _inside.right) | (b.bottom < _inside.bottom) | (b.top > _inside.top);
}

bool GLRenderer::noteEdgeRun(const Bounds& b) {
    const bool crosses = crossesFrameEdge(b);
    if (_batch.empty()) {
        _runStarts.assign(1, 0);
    } else if (crosses != _runCrossesEdge) {
        _runStarts.push_back(unsigned(_batch.size() / 4));
    }
    _runCrossesEdge = crosses;
    return crosses;
}

void GLRenderer::appendMaskVertices(const QuadVertex corners[4]) {
    const MaskVertex none{0, 0, 0, 0, 0, 0, -2.f, 255, {}};
    // Quads before the batch's first masked one get "no mask" entries.
    if (_maskBatch.empty()) _maskBatch.resize(_batch.size() - 4, none);
    for (int i = 0; i < 4; ++i) {
        const Vec2& p = corners[i].position;
        if (!_masking) {
            _maskBatch.push_back(none);
            continue;
        }
        _maskBatch.push_back({_mask.originU + p.x * _mask.duX + p.y * _mask.duY,
                              _mask.originV + p.x * _mask.dvX + p.y * _mask.dvY, _mask.left, _mask.top, _mask.right,
                              _mask.bottom, _mask.threshold, _mask.opacity, {}});
    }
}

bool GLRenderer::beginMask(const QuadMask& mask) {
    if (!_ready || !_masks || !_useMasks || _masking || !mask.texture) return false;
    // The mask quad's corners: bottom-left, bottom-right, top-left.
    const Vec2 origin = mask.corners[0].position;
    const Vec2 e1 = mask.corners[1].position - origin, e2 = mask.corners[2].position - origin;
    const float det = e1.x * e2.y - e1.y * e2.x;
    if (std::fabs(det) < 1e-6f) return false;
    // World -> (s, t) over the quad, then (s, t) -> the mask's texture.
    const float sx = e2.y / det, sy = -e2.x / det, tx = -e1.y / det, ty = e1.x / det;
    const Vec2 uv0 = mask.corners[0].uv, du = mask.corners[1].uv - uv0, dv = mask.corners[2].uv - uv0;
    ActiveMask m;
    m.texture = textureFor(mask.texture);
    m.duX = du.x * sx + dv.x * tx;
    m.duY = du.x * sy + dv.x * ty;
    m.dvX = du.y * sx + dv.y * tx;
    m.dvY = du.y * sy + dv.y * ty;
    m.originU = uv0.x - origin.x * m.duX - origin.y * m.duY;
    m.originV = uv0.y - origin.x * m.dvX - origin.y * m.dvY;
    m.left = std::min(mask.corners[0].uv.x, mask.corners[3].uv.x);
    m.right = std::max(mask.corners[0].uv.x, mask.corners[3].uv.x);
    m.top = std::min(mask.corners[0].uv.y, mask.corners[3].uv.y);
    m.bottom = std::max(mask.corners[0].uv.y, mask.corners[3].uv.y);
    m.threshold = mask.alphaThreshold >= 1.f ? kNoThreshold : mask.alphaThreshold;
    m.opacity = mask.opacity;
    _mask = m;
    _masking = true;
    return true;
}

void GLRenderer::endMask() {
    _masking = false;
    _mask = ActiveMask();
}

void GLRenderer::flush() {
    if (!_ready || _batch.empty()) return;
    if (_batchMaskTexture) {
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, _batchMaskTexture);
        glActiveTexture(GL_TEXTURE0);
    }
    glBindTexture(GL_TEXTURE_2D, _batchTexture);
    setBlending(_batchBlends);
    // The plain program unless this batch has masks or a stencil threshold.
    const Program* program = (_batchMaskTexture || _threshold != kNoThreshold) ? &_full : &_plain;
    if (program != _current) {
        glUseProgram(program->id);
        _current = program;
    }
    if (program == &_full && _fullThreshold != _threshold) {
        glUniform1f(_full.threshold, _threshold);
        _fullThreshold = _threshold;
    }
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
    if (_masks && !_maskBatch.empty()) {
        glBindBuffer(GL_ARRAY_BUFFER, _maskBuffer);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(_maskBatch.size() * sizeof(MaskVertex)), _maskBatch.data(),
                     GL_STREAM_DRAW);
        for (GLuint a = 3; a <= 6; ++a) glEnableVertexAttribArray(a);
        glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, sizeof(MaskVertex),
                              reinterpret_cast<void*>(offsetof(MaskVertex, u)));
        glVertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, sizeof(MaskVertex),
                              reinterpret_cast<void*>(offsetof(MaskVertex, left)));
        glVertexAttribPointer(5, 1, GL_FLOAT, GL_FALSE, sizeof(MaskVertex),
                              reinterpret_cast<void*>(offsetof(MaskVertex, threshold)));
        glVertexAttribPointer(6, 1, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(MaskVertex),
                              reinterpret_cast<void*>(offsetof(MaskVertex, opacity)));
    } else if (_masks) {
        // No stream: every vertex reads "no mask".
        for (GLuint a = 3; a <= 6; ++a) glDisableVertexAttribArray(a);
        glVertexAttrib1f(5, -2.f);
    }
    const unsigned quads = unsigned(_batch.size() / 4);
    if (_runStarts.empty()) _runStarts.push_back(0);
    _runStarts.push_back(quads);
    // Stretches of unfiltered quads worth a draw of their own between the
    // batch's filtered draws (the plain program's only: the variants warmed).
    unsigned from = 0;
    for (unsigned q = program == &_plain ? 0 : quads; q < quads;) {
        float pixels = 0;
        unsigned end = q;
        while (end < quads && _unfiltered[end] > 0) pixels += _unfiltered[end++];
        if (end == q || pixels < kUnfilteredStretchPixels) {
            q = std::max(end, q + 1);
            continue;
        }
        if (from < q) {
            drawPieces(from, q, quads);
            ++_drawCalls;
        }
        glBindSampler(0, _nearestSampler);
        drawPieces(q, end, quads);
        glBindSampler(0, 0);
        ++_drawCalls;
        from = q = end;
    }
    if (from < quads) {
        drawPieces(from, quads, quads);
        ++_drawCalls;
    }
    _batch.clear();
    _unfiltered.clear();
    _solidRects.clear();
    _maskBatch.clear();
    _runStarts.clear();
    _batchMaskTexture = 0;
}

void GLRenderer::drawPieces(unsigned from, unsigned to, unsigned quads) {
    // A piece of kFlushQuads at a time while more follow, then the GL's
    // threads start on it.
    while (from < to) {
        const unsigned next = std::min(to, (from / kFlushQuads + 1) * kFlushQuads);
        drawQuads(from, next);
        if (next % kFlushQuads == 0 && next < quads) glFlush();
        from = next;
    }
}

void GLRenderer::drawQuads(unsigned from, unsigned to) {
    // One call still: the runs are the draws of a multi-draw.
    _drawCounts.clear();
    _drawOffsets.clear();
    for (size_t r = 0; r + 1 < _runStarts.size(); ++r) {
        const unsigned first = std::max(_runStarts[r], from), end = std::min(_runStarts[r + 1], to);
        if (first >= end) continue;
        _drawCounts.push_back(GLsizei(end - first) * 6);
        _drawOffsets.push_back(reinterpret_cast<const void*>(size_t(first) * 6 * sizeof(GLushort)));
    }
    if (_drawCounts.empty()) return;
    if (_drawCounts.size() == 1)
        glDrawRangeElements(GL_TRIANGLES, from * 4, to * 4 - 1, _drawCounts[0], GL_UNSIGNED_SHORT, _drawOffsets[0]);
    else
        glMultiDrawElements(GL_TRIANGLES, _drawCounts.data(), GL_UNSIGNED_SHORT, _drawOffsets.data(),
                            GLsizei(_drawCounts.size()));
}

void GLRenderer::setAlphaThreshold(float threshold) { _threshold = threshold >= 1.f ? kNoThreshold : threshold; }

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
        _countsBlending = true;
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
        _countsBlending = false;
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
    _countsBlending = !hide;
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
