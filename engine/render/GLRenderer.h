#pragma once
// The OpenGL renderer: tinted textured quads in draw order, batched by
// texture, the stencil buffer for clipping nodes. Needs a current GL context
// (2.1 or later) for its whole life.

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/scene/Renderer.h"

namespace engine {

class GLView;
class Image;

class GLRenderer : public Renderer {
public:
    GLRenderer();
    ~GLRenderer() override;
    GLRenderer(const GLRenderer&) = delete;
    GLRenderer& operator=(const GLRenderer&) = delete;

    // Compiles the shader and makes the buffers; false with a log line.
    bool init();

    // Starts a frame into the bound framebuffer, `targetWidth` x
    // `targetHeight` pixels: clears it to black and maps the view's design
    // points onto `frameRect` (pixels from the target's lower left corner),
    // where the view's frame is shown; the rest stays black.
    void beginFrame(const GLView& view, int targetWidth, int targetHeight, const Rect& frameRect);
    // The view's frame fills the target exactly.
    void beginFrame(const GLView& view);
    // The director's view.
    void beginFrame();
    // Draws what is still batched.
    void endFrame();
    // Waits until the GL has drawn everything (timing).
    void finish();

    // The only renderer of the process frees each picture's pixels once it
    // has uploaded them (the texture lives on in the GL). Off by default:
    // a second renderer would find no pixels to upload.
    void setReleasesPixelsAfterUpload(bool release) { _releasePixels = release; }

    // Draw calls (batches, and their stretches drawn without filtering: one
    // cut for the GL's flushes counts once) and quads since the last
    // beginFrame.
    unsigned getDrawCalls() const { return _drawCalls; }
    unsigned getQuadCount() const { return _quadCount; }
    // Pixels the quads since the last beginFrame covered with blending on
    // (inside the frame; a stencil's quads do not count): the blend work.
    double getFragmentsBlended() const { return _fragmentsBlended; }

    // Reads a rectangle of the bound framebuffer (pixels from its lower left
    // corner) as a picture with its top row first.
    Image* readPixels(int x, int y, int width, int height);

    void drawQuad(const Texture2D* texture, const QuadVertex corners[4], const Color4B& color) override;
    // Opaque quads at the bottom of the frame (before its first blended
    // one) are drawn without blending, and solid ones may be sampled
    // without filtering: the same pixels, less work.
    void drawSolidQuad(const Texture2D* texture, const QuadVertex corners[4], const Color4B& color) override;
    void beginStencil(bool inverted, float alphaThreshold) override;
    void beginClippedContent() override;
    void endClip() override;
    // Masks ride in the vertex data (GLSL 1.30 and later), so a masked run of
    // quads stays in the batch; one mask at a time.
    bool beginMask(const QuadMask& mask) override;
    void endMask() override;
    bool supportsMasks() const { return _masks; }
    // Off: every clipper uses the stencil buffer (to compare the two).
    void setUsesMasks(bool use) { _useMasks = use; }
    // Off: every quad is drawn filtered (to compare the two).
    void setUsesUnfilteredDraws(bool use) { _useUnfiltered = use; }
    // Off: every quad is drawn whole, with its blocks of clear texels and
    // what a later opaque rectangle hides of it (to compare).
    void setCutsUnseenParts(bool use) { _useCuts = use; }

    // Stencil bits available for nested clippers.
    static constexpr int kMaxClipDepth = 8;

private:
    struct Vertex {
        float x, y, u, v;
        uint8_t r, g, b, a;
    };
    // A second stream, filled only for batches with a masked quad: the
    // mask's texture coordinates here, its area, its threshold (below -1.5:
    // no mask) and opacity.
    struct MaskVertex {
        float u, v;
        float left, top, right, bottom;
        float threshold;
        uint8_t opacity, pad[3];
    };
    struct ActiveMask {
        unsigned texture = 0;
        // World point -> mask texture coordinates: uv = origin + x * du + y * dv.
        float originU = 0, originV = 0, duX = 0, duY = 0, dvX = 0, dvY = 0;
        float left = 0, top = 0, right = 0, bottom = 0;
        float threshold = -2.f;
        uint8_t opacity = 255;
    };
    // Blocks of clear texels are left out of quads of at least so many
    // pixels, as at most so many pieces that leave out a quarter of the
    // quad or more: a piece costs the drawing thread about what blending
    // 2,000 pixels costs the software GL's threads. Cuts are kept per texel
    // rectangle, so many at most a texture.
    static constexpr int kClearBlock = 8;
    static constexpr float kClearSplitPixels = 4096.f;
    static constexpr int kMaxClearPieces = 8;
    static constexpr size_t kMaxCachedCuts = 1024;
    // One-colour rectangles among the batch's last so many quads lose a part
    // of at least so many pixels hidden by an opaque rectangle drawn after
    // them.
    static constexpr unsigned kCoverLookBack = 8;
    static constexpr float kCoverCutPixels = 2048.f;
    // How a texel rectangle of a texture is drawn around its clear blocks:
    // whole, or as these pieces (none: nothing shows).
    struct ClearCut {
        struct Piece {
            int16_t left, top, right, bottom;
        };
        bool whole = false;
        int count = 0;
        Piece pieces[kMaxClearPieces];
    };
    struct UploadedTexture {
        unsigned id = 0;
        unsigned parameterVersion = ~0u;
        // Every texel opaque (looked at for small unpacked pictures only).
        bool opaque = false;
        // Per kClearBlock-square block of texels, row by row from the first
        // row uploaded: whether all its texels are clear (0, 0, 0, 0).
        std::vector<uint8_t> clearBlocks;
        int blocksWide = 0, blocksHigh = 0;
        // By texel rectangle (16 bits a side, from the left).
        std::unordered_map<uint64_t, ClearCut> cuts;
    };
    struct Clip {
        bool inverted = false;
        float alphaThreshold = 1.f;
        // Over kMaxClipDepth a clipper has no bit: its stencil is not drawn
        // and its content is clipped by the outer clippers only.
        bool hasBit = true;
        bool drawingContent = false;
    };

    unsigned link(const char* vertexSource, const char* fragmentSource, bool quiet);
    void appendMaskVertices(const QuadVertex corners[4]);
    struct Bounds {
        float left, bottom, right, top;
    };
    static Bounds boundsOf(const QuadVertex corners[4]);
    // Whether the quad is its bounds (upright, with its corners on theirs).
    static bool isRectangle(const QuadVertex corners[4], const Bounds& bounds);
    // Cuts the part under `cover`, an opaque rectangle about to be batched,
    // out of the one-colour rectangles batched shortly before it.
    void cutSolidsUnder(const Bounds& cover);
    // Whether the quad crosses the frame's edge.
    bool noteEdgeRun(const Bounds& bounds);
    bool crossesFrameEdge(const Bounds& bounds) const;
    void countFragments(const QuadVertex corners[4], const Bounds& bounds, bool crossesEdge);
    void addQuad(const Texture2D* texture, const QuadVertex corners[4], const Color4B& color, bool solid);
    void appendQuad(unsigned id, const QuadVertex corners[4], const Color4B& color, bool solid, const Bounds& bounds,
                    float unfiltered);
    // An upright quad shown one texel a pixel on the texels' centres, with
    // whole blocks of clear texels inside: drawn as the few pieces around
    // them (or not at all), true; clear texels blended change no pixel.
    bool drewAroundClearBlocks(const Texture2D* texture, unsigned id, const QuadVertex corners[4],
                               const Color4B& color, const Bounds& bounds);
    const ClearCut& clearCut(UploadedTexture& uploaded, int left, int top, int right, int bottom);
    // Whether an upright quad shows its texture one texel a pixel with the
    // pixels' centres on the texels' centres (linear filtering reads one
    // texel, as nearest does).
    bool showsTexelsOnPixels(const Texture2D* texture, const QuadVertex corners[4]) const;
    // The pixels of the frame inside bounds.
    float pixelsInFrame(const Bounds& bounds) const;
    // The pixels a quad covers in the frame when filtering cannot change
    // them (one colour, or one texel a pixel on the texels' centres), else 0.
    float unfilteredPixels(const Texture2D* texture, const QuadVertex corners[4], const Bounds& bounds,
                           bool solid) const;
    // A frame's first quad that is one opaque colour over the whole frame
    // becomes the clear colour; true when it did.
    bool clearedTo(const Texture2D* texture, const QuadVertex corners[4], const Color4B& color,
                   const Bounds& bounds);
    void setBlending(bool on);
    // Draws one shader variant's warm-up quad (before a clear erases it).
    void warmUp(int step);
    unsigned textureFor(const Texture2D* texture);
    void upload(const Image& image, UploadedTexture& uploaded);
    void applyParameters(const Texture2D* texture, UploadedTexture& uploaded);
    void flush();
    // Quads [from, to) of the batch, in its runs and flushed pieces.
    void drawPieces(unsigned from, unsigned to, unsigned quads);
    void drawQuads(unsigned from, unsigned to);
    void setAlphaThreshold(float threshold);
    // Sets the stencil test for the innermost clipper's phase.
    void applyClipState();
    int clipBits() const;
    static void forgetTexture(const Texture2D* texture);
    void deleteForgottenTextures();

    bool _ready = false;
    bool _masks = false;
    bool _useMasks = true;
    bool _useUnfiltered = true;
    bool _useCuts = true;
    bool _masking = false;
    ActiveMask _mask;
    unsigned _batchMaskTexture = 0;
    struct Program {
        unsigned id = 0;
        int scale = -1, offset = -1, threshold = -1, sampler = -1, maskSampler = -1;
    };
    // With threshold and masks; and without, for the batches that need neither.
    Program _full, _plain;
    const Program* _current = nullptr;
    float _threshold = -1.f, _fullThreshold = -1.f;
    unsigned _vertexBuffer = 0;
    unsigned _indexBuffer = 0;
    unsigned _whiteTexture = 0;
    std::vector<Vertex> _batch;
    // The batch in runs of quads inside the frame and quads reaching over its
    // edge (first quad of each run): Mesa's software GL sends a whole chunk
    // of triangles down its slow clipping path once one of them crosses the
    // edge, so each run is a draw of its own in one multi-draw call.
    std::vector<unsigned> _runStarts;
    bool _runCrossesEdge = false;
    // Mesa's software GL starts rasterising at a flush only: a batch of more
    // than so many quads is drawn in pieces of that many with a flush after
    // each, so that its threads draw while the rest is submitted. Not by
    // area, nor across batches: a frame of a few large quads only loses by
    // being cut (measured).
    static constexpr unsigned kFlushQuads = 500;
    // Per quad of the batch, unfilteredPixels(). Linear filtering is a third
    // of the software GL's work on the play screen: a stretch of quads that
    // draw the same without it, over at least so many pixels, is a draw of
    // its own with a nearest sampler (a draw costs about what filtering
    // that many pixels does; measured). Sampler objects need GL 3.3.
    std::vector<float> _unfiltered;
    // Per quad of the batch: a one-colour rectangle, not in a stencil nor
    // masked (see cutSolidsUnder).
    std::vector<uint8_t> _solidRects;
    static constexpr float kUnfilteredStretchPixels = 100000.f;
    unsigned _nearestSampler = 0;
    std::vector<int> _drawCounts;
    std::vector<const void*> _drawOffsets;
    // The frame's clip area in design points, and a little inside it.
    Bounds _frameBounds{0, 0, 0, 0};
    Bounds _inside{0, 0, 0, 0};
    // Design points to pixels: area, and x * scale + offset from the
    // viewport's corner.
    float _pixelsPerPoint = 0;
    float _pixelScaleX = 0, _pixelScaleY = 0, _pixelOffsetX = 0, _pixelOffsetY = 0;
    double _fragmentsBlended = 0;
    std::vector<MaskVertex> _maskBatch;
    unsigned _maskBuffer = 0;
    unsigned _batchTexture = 0;
    bool _batchBlends = true;
    // The GL's blend switch, and whether nothing is drawn yet this frame
    // (then a full-frame colour can be the clear) or only opaque quads.
    bool _blending = true;
    bool _frameEmpty = true;
    bool _opaqueBottom = true;
    bool _lastOpaque = false;
    // The GL compiles a shader variant the first time a state draws: the
    // first frame needs one; frames that start with a clear then warm one
    // more each until all are (kWarmUps).
    unsigned _framesBegun = 0;
    int _warmed = 0;
    static constexpr int kWarmUps = 6;
    std::unordered_map<const Texture2D*, UploadedTexture> _textures;
    // The texture looked up last (quads in a row mostly share one).
    const Texture2D* _lastTexture = nullptr;
    UploadedTexture* _lastUploaded = nullptr;
    std::vector<unsigned> _forgotten;
    std::vector<Clip> _clips;
    bool _overDeepLogged = false;
    // Off while a stencil is drawn: its fragments never reach the colours.
    bool _countsBlending = true;
    bool _releasePixels = false;
    bool _missingPixelsLogged = false;
    unsigned _drawCalls = 0;
    unsigned _quadCount = 0;
};

}  // namespace engine
