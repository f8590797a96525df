#pragma once
// Decoded pictures.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/PackedImage.h"

namespace engine {

// RGBA, 8 bits per channel, rows from the top.
class Image : public Ref {
public:
    Image() = default;
    ~Image() override;
    static Image* createWithFile(const std::string& fullPath);
    // Reads the size at once and decodes the pixels on a worker thread; they
    // are waited for when first asked for.
    // Only a picture that is broken past its header decodes to no pixels
    // (with a log line); a bad header fails here as with createWithFile.
    // A packed file beside the PNG (see PackedImage) is read instead, when
    // it is the PNG's: its premultiplied pixels stay packed until asked for.
    // Missing, malformed or another picture's, it costs one log line.
    static Image* createWithFileInBackground(const std::string& fullPath);
    // The window's host, whose renderer premultiplies before uploading, has
    // the decode workers do that too (off the first frame's path).
    static void setPremultiplyInBackground(bool premultiply);
    static Image* createWithBytes(const unsigned char* data, size_t length);
    // A corrupt, truncated or oversized picture fails with a log line.
    bool initWithImageFile(const std::string& fullPath);
    bool initWithImageData(const unsigned char* data, size_t length);
    bool initWithRawData(const unsigned char* rgba, int width, int height);

    // Writes the picture as an RGBA PNG file; false with a log line on failure.
    bool saveToPNG(const std::string& fullPath) const;

    int getWidth() const { return _width; }
    int getHeight() const { return _height; }
    // Waits for a decode still running (or unpacks); empty once the pixels
    // were released.
    const std::vector<uint8_t>& getData() const;
    // True while the pixels are held packed only.
    bool isPacked() const { return _packed != nullptr; }
    // Hands the packed pixels to `band` a few rows at a time, top first, so
    // that they never lie unpacked all at once. False when the image is not
    // packed, or when the packed file turns out broken part way (one log
    // line; getData then holds the PNG's pixels).
    bool readBands(const std::function<void(int top, int rows, const uint8_t* rgba)>& band) const;
    // True when the colour channels are already multiplied by alpha.
    bool isPremultiplied() const { return _premultiplied; }
    void premultiplyAlpha();
    // Frees the pixels (the texture made from them lives on in the GL).
    void releasePixels();

    // Largest side accepted from outside data.
    static constexpr int kMaxSide = 4096;

private:
    bool initInBackground(const std::string& fullPath);
    bool openPacked(const std::string& fullPath);
    void waitForPixels() const;
    void unpack() const;
    void decodePngInstead() const;
    int _width = 0;
    int _height = 0;
    bool _premultiplied = false;
    mutable std::vector<uint8_t> _rgba;
    mutable std::future<std::vector<uint8_t>> _decoding;
    mutable std::unique_ptr<PackedImage> _packed;
    // The PNG behind packed pixels, read should they turn out broken.
    std::string _path;
};

}  // namespace engine
