#pragma once
// Decoded pictures.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

// RGBA, 8 bits per channel, rows from the top.
class Image : public Ref {
public:
    Image() = default;
    static Image* createWithFile(const std::string& fullPath);
    static Image* createWithBytes(const unsigned char* data, size_t length);
    // A corrupt, truncated or oversized picture fails with a log line.
    bool initWithImageFile(const std::string& fullPath);
    bool initWithImageData(const unsigned char* data, size_t length);
    bool initWithRawData(const unsigned char* rgba, int width, int height);

    // Writes the picture as an RGBA PNG file; false with a log line on failure.
    bool saveToPNG(const std::string& fullPath) const;

    int getWidth() const { return _width; }
    int getHeight() const { return _height; }
    const std::vector<uint8_t>& getData() const { return _rgba; }

    // Largest side accepted from outside data.
    static constexpr int kMaxSide = 4096;

private:
    int _width = 0;
    int _height = 0;
    std::vector<uint8_t> _rgba;
};

}  // namespace engine
