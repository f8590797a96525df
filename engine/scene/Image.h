#pragma once
// Decoded pictures.

#include <cstddef>
#include <cstdint>
#include <future>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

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
    // Waits for a decode still running; empty once the pixels were released.
    const std::vector<uint8_t>& getData() const;
    // True when the colour channels are already multiplied by alpha.
    bool isPremultiplied() const { return _premultiplied; }
    void premultiplyAlpha();
    // Frees the pixels (the texture made from them lives on in the GL).
    void releasePixels();

    // Largest side accepted from outside data.
    static constexpr int kMaxSide = 4096;

private:
    bool initInBackground(const std::string& fullPath);
    void waitForPixels() const;
    int _width = 0;
    int _height = 0;
    bool _premultiplied = false;
    mutable std::vector<uint8_t> _rgba;
    mutable std::future<std::vector<uint8_t>> _decoding;
};

}  // namespace engine
