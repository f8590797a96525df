#pragma once
// A picture's premultiplied pixels packed beside its PNG file, so that a
// sheet loads without the PNG decode: an LZ4 frame of checked blocks after a
// small header tying it to the PNG's bytes. The art tool writes one for each
// sheet; the PNG stays the picture, and the fallback.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class PackedImage {
public:
    // "dir/texture1.png" -> "dir/texture1.rgba.lz4".
    static std::string pathFor(const std::string& pngPath);

    // What ties a packed file to its PNG without reading all of it: the
    // PNG's length, its size from its header, and a CRC-32 of its first and
    // last 4 KiB (the header chunks; the zlib checksum of all its pixels,
    // which ends its data).
    struct PngStamp {
        uint32_t length = 0;
        uint32_t crc = 0;
        int width = 0;
        int height = 0;
    };
    static PngStamp stampOf(const std::vector<unsigned char>& png);
    // Reads only the two ends; a zero length when the file cannot be read.
    static PngStamp stampOfFile(const std::string& pngPath);

    // Packs `rgba` (premultiplied, rows from the top), made from the PNG file
    // whose bytes are `png`. False on a write error.
    static bool write(const std::string& path, const uint8_t* rgba, int width, int height,
                      const std::vector<unsigned char>& png);
    // The packed file's bytes, checked against the PNG's stamp; null with the
    // reason when they are malformed or another picture's.
    static std::unique_ptr<PackedImage> open(std::vector<unsigned char> bytes, const PngStamp& png,
                                             std::string& whyNot);

    int getWidth() const { return _width; }
    int getHeight() const { return _height; }
    // Rows per band: a band fits in a few hundred kilobytes.
    int getBandRows() const;
    // Unpacks the pixels a band at a time, top first, into one small buffer
    // handed to `band`; false at the first broken block.
    bool readBands(const std::function<void(int top, int rows, const uint8_t* rgba)>& band) const;

private:
    PackedImage() = default;
    std::vector<unsigned char> _bytes;
    size_t _frameStart = 0;
    int _width = 0;
    int _height = 0;
};

}  // namespace engine
