/*
 * Packs RGBA pixels into a file behind a small fixed header, and later checks that file and
 * unpacks it in bands of rows. The header's words are written in one order by write and read back
 * at fixed offsets by open, so the two must change together. stampOf and stampOfFile pass the same
 * two ends of a PNG to stampFrom, which lets a stamp taken from memory match one taken from disk.
 * open reads no further than the LZ4 frame's own header; the blocks are decoded in readBands, so
 * damage to them can only show up there.
 */
#include "engine/scene/PackedImage.h"

#include <lz4frame.h>
#include <lz4hc.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <fstream>

#include "engine/scene/Image.h"

namespace engine {

namespace {

// An LZ4 skippable frame (which the lz4 tool passes over) holds our header:
// version, width, height, and the PNG's stamp (its length and CRC-32).
constexpr uint32_t kSkippableMagic = 0x184D2A50;
constexpr uint32_t kVersion = 1;
constexpr size_t kHeaderWords = 5;
// The frame starts here: 4 bytes of magic, 4 of payload size and five 4-byte words make 28.
constexpr size_t kHeaderBytes = 8 + kHeaderWords * 4;
// Blocks of whole rows of a 4096-pixel sheet, each checked as it is read.
constexpr size_t kBandBytes = 256 * 1024;

// Least significant byte first on any host, as the LZ4 frame format requires for the magic and the
// size.
void putWord(std::vector<unsigned char>& out, uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(value >> (8 * i)));
}

// The inverse of putWord. Four bytes must be readable at p, so open tests the total size before
// its first call.
uint32_t word(const unsigned char* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// Bytes hashed at each end. The ends overlap in a PNG under 8192 bytes, and one of 4096 or less is
// hashed whole, twice; both stamp functions do the same, so the results still agree.
constexpr size_t kStampedEnd = 4096;

// PNG stores its integers most significant byte first, unlike the header above.
uint32_t bigEndian(const unsigned char* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

PackedImage::PngStamp stampFrom(const unsigned char* head, size_t headSize, const unsigned char* tail,
                                size_t tailSize, size_t length) {
    PackedImage::PngStamp stamp;
    stamp.length = uint32_t(length);
    // The second call continues from the first one's result, so this is the CRC of head followed
    // by tail.
    stamp.crc = uint32_t(crc32_z(crc32_z(crc32(0L, Z_NULL, 0), head, headSize), tail, tailSize));
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // After the 8-byte signature come a 4-byte chunk length, the type at 12, the width at 16 and
    // the height at 20, hence the 24 bytes needed. Anything else keeps a zero size, which open
    // refuses.
    if (headSize >= 24 && std::memcmp(head, kSignature, 8) == 0 && std::memcmp(head + 12, "IHDR", 4) == 0) {
        // The cap keeps a huge unsigned value from turning negative as an int.
        stamp.width = int(std::min<uint32_t>(bigEndian(head + 16), 1u << 30));
        stamp.height = int(std::min<uint32_t>(bigEndian(head + 20), 1u << 30));
    }
    return stamp;
}

}  // namespace

std::string PackedImage::pathFor(const std::string& pngPath) {
    const size_t dot = pngPath.rfind('.');
    const size_t slash = pngPath.rfind('/');
    // A dot counts only in the last path component: "a.b/sheet" has no extension and becomes
    // "a.b/sheet.rgba.lz4".
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return (hasExtension ? pngPath.substr(0, dot) : pngPath) + ".rgba.lz4";
}

PackedImage::PngStamp PackedImage::stampOf(const std::vector<unsigned char>& png) {
    const size_t end = std::min(png.size(), kStampedEnd);
    return stampFrom(png.data(), end, png.data() + png.size() - end, end, png.size());
}

PackedImage::PngStamp PackedImage::stampOfFile(const std::string& pngPath) {
    std::ifstream in(pngPath, std::ios::binary | std::ios::ate);
    // The stream is opened at its end, so its position is the file's length.
    const std::streamoff length = in ? std::streamoff(in.tellg()) : -1;
    if (length <= 0) return {};
    const size_t end = std::min(size_t(length), kStampedEnd);
    std::vector<unsigned char> head(end), tail(end);
    in.seekg(0);
    in.read(reinterpret_cast<char*>(head.data()), std::streamsize(end));
    in.seekg(length - std::streamoff(end));
    in.read(reinterpret_cast<char*>(tail.data()), std::streamsize(end));
    if (!in) return {};
    return stampFrom(head.data(), end, tail.data(), end, size_t(length));
}

bool PackedImage::write(const std::string& path, const uint8_t* rgba, int width, int height,
                        const std::vector<unsigned char>& png) {
    if (!rgba || width <= 0 || height <= 0) return false;
    // Widened before multiplying, so the product is not computed in int.
    const size_t size = size_t(width) * size_t(height) * 4;
    LZ4F_preferences_t preferences;
    std::memset(&preferences, 0, sizeof preferences);
    preferences.frameInfo.blockSizeID = LZ4F_max256KB;
    preferences.frameInfo.blockMode = LZ4F_blockIndependent;
    preferences.frameInfo.blockChecksumFlag = LZ4F_blockChecksumEnabled;
    // Recorded in the frame's header, where open compares it with width * height * 4.
    preferences.frameInfo.contentSize = size;
    preferences.compressionLevel = LZ4HC_CLEVEL_DEFAULT;

    std::vector<unsigned char> out;
    putWord(out, kSkippableMagic);
    // The size counts the payload alone, 20 bytes, without the magic and the size word themselves.
    putWord(out, kHeaderWords * 4);
    const PngStamp stamp = stampOf(png);
    for (uint32_t value : {kVersion, uint32_t(width), uint32_t(height), stamp.length, stamp.crc}) putWord(out, value);
    // Room for the worst case; the buffer is cut to the packed size after compression.
    out.resize(kHeaderBytes + LZ4F_compressFrameBound(size, &preferences));
    const size_t packed = LZ4F_compressFrame(out.data() + kHeaderBytes, out.size() - kHeaderBytes, rgba, size,
                                             &preferences);
    if (LZ4F_isError(packed)) return false;
    out.resize(kHeaderBytes + packed);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(out.data()), std::streamsize(out.size()));
    // Failing to open or write leaves the stream in a failed state, so this one test, after the
    // buffered bytes are pushed out, covers both.
    return bool(file.flush());
}

std::unique_ptr<PackedImage> PackedImage::open(std::vector<unsigned char> bytes, const PngStamp& png,
                                               std::string& whyNot) {
    const unsigned char* p = bytes.data();
    // The size test comes first because the word reads here and below rely on a whole header.
    if (bytes.size() < kHeaderBytes || word(p) != kSkippableMagic || word(p + 4) != kHeaderWords * 4) {
        whyNot = "has no header";
        return nullptr;
    }
    if (word(p + 8) != kVersion) {
        whyNot = "is of another version";
        return nullptr;
    }
    const uint32_t width = word(p + 12), height = word(p + 16);
    if (width == 0 || height == 0 || width > uint32_t(Image::kMaxSide) || height > uint32_t(Image::kMaxSide)) {
        whyNot = "has a bad size";
        return nullptr;
    }
    // A zero length is what stampOfFile gives for an unreadable file, so such a PNG matches no
    // packed file.
    if (png.length == 0 || word(p + 20) != png.length || word(p + 24) != png.crc) {
        whyNot = "was made from another PNG";
        return nullptr;
    }
    if (int(width) != png.width || int(height) != png.height) {
        whyNot = "is of another size";
        return nullptr;
    }
    LZ4F_dctx* context = nullptr;
    if (LZ4F_isError(LZ4F_createDecompressionContext(&context, LZ4F_VERSION))) {
        whyNot = "cannot be unpacked";
        return nullptr;
    }
    LZ4F_frameInfo_t info;
    // In and out: the bytes available before the call, the bytes read after it.
    size_t consumed = bytes.size() - kHeaderBytes;
    const size_t result = LZ4F_getFrameInfo(context, &info, p + kHeaderBytes, &consumed);
    // Freed before the result is tested, so both outcomes release it.
    LZ4F_freeDecompressionContext(context);
    if (LZ4F_isError(result) || info.contentSize != uint64_t(width) * height * 4) {
        whyNot = "holds no frame of its size";
        return nullptr;
    }
    // The constructor is private, which std::make_unique could not reach.
    std::unique_ptr<PackedImage> image(new PackedImage());
    image->_bytes = std::move(bytes);
    image->_frameStart = kHeaderBytes;
    image->_width = int(width);
    image->_height = int(height);
    return image;
}

int PackedImage::getBandRows() const {
    // A 4096-pixel row takes 16384 bytes, giving 16 rows. A row longer than the band would give 0
    // and is raised to 1; a short picture is limited to its height.
    return int(std::clamp<size_t>(kBandBytes / (size_t(_width) * 4), 1, size_t(_height)));
}

// Each call starts again at the frame with its own context. The buffer is reused for the next
// band, so the callback must copy what it wants to keep.
bool PackedImage::readBands(const std::function<void(int top, int rows, const uint8_t* rgba)>& band) const {
    LZ4F_dctx* context = nullptr;
    if (LZ4F_isError(LZ4F_createDecompressionContext(&context, LZ4F_VERSION))) return false;
    const size_t stride = size_t(_width) * 4;
    const int bandRows = getBandRows();
    std::vector<uint8_t> buffer(size_t(bandRows) * stride);
    size_t in = _frameStart;
    bool ok = true;
    for (int top = 0; ok && top < _height; top += bandRows) {
        // The last band may be shorter: 40 rows in bands of 16 come as 16, 16 and 8.
        const int rows = std::min(bandRows, _height - top);
        const size_t wanted = size_t(rows) * stride;
        size_t filled = 0;
        // One call may yield only part of a band, so this repeats until the band is full. A hint
        // of 0 means the frame has ended, which is accepted only with the band full; a call that
        // neither reads nor writes means the input ran out, and stopping there prevents an endless
        // loop.
        while (ok && filled < wanted) {
            size_t out = wanted - filled, given = _bytes.size() - in;
            const size_t hint = LZ4F_decompress(context, buffer.data() + filled, &out, _bytes.data() + in, &given,
                                                nullptr);
            in += given;
            filled += out;
            // An error, a frame that ends early, or input run out mid-frame.
            ok = !LZ4F_isError(hint) && (out > 0 || given > 0) && (hint > 0 || filled == wanted);
        }
        // Bands handed over before a failure are not taken back, so a false result can follow a
        // partly delivered picture.
        if (ok) band(top, rows, buffer.data());
    }
    LZ4F_freeDecompressionContext(context);
    return ok;
}

}  // namespace engine
