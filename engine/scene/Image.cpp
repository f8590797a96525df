/*
 * Decodes PNG pictures to RGBA pixels, at once or on a worker thread, and can hold them packed
 * until they are needed. An image begun in the background has either a packed file or a running
 * decode, never both, and getData settles whichever it is into _rgba. The members touched by that
 * are mutable, so const readers can trigger it. _premultiplied is set before the pixels exist and
 * describes what they will be. libpng reading is split into beginRead, which checks the header,
 * and finishRead, which fills the pixels.
 */
#include "engine/scene/Image.h"

#include <png.h>

#include <atomic>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/scene/PackedImage.h"
#include "engine/store/FileSystem.h"

namespace engine {

namespace {

// Reads the header; false with a log line when it is no picture we accept.
bool beginRead(png_image& image, const unsigned char* data, size_t length) {
    // libpng's simplified API expects a zeroed struct with the version set. After success the
    // struct holds read state, which the caller must end with finishRead or png_image_free.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data, length)) {
        logWarning("Image: not a PNG picture (%s)", image.message);
        return false;
    }
    // Refused before any pixel memory is allocated; the largest accepted picture takes 4096 * 4096
    // * 4 bytes, or 64 MiB.
    if (image.width == 0 || image.height == 0 || image.width > unsigned(Image::kMaxSide) ||
        image.height > unsigned(Image::kMaxSide)) {
        logWarning("Image: picture of %ux%u refused", image.width, image.height);
        png_image_free(&image);
        return false;
    }
    // Set after the header is read, to have libpng convert whatever the file holds to 8-bit RGBA.
    // PNG_IMAGE_SIZE depends on it too.
    image.format = PNG_FORMAT_RGBA;
    return true;
}

// Empty with a log line when the data past the header is broken.
std::vector<uint8_t> finishRead(png_image& image) {
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        logWarning("Image: corrupt PNG picture (%s)", image.message);
        png_image_free(&image);
        return {};
    }
    return pixels;
}

// Rounds to nearest: a channel of 200 at alpha 128 gives (25600 + 127) / 255 = 100. A second run
// would darken the pixels again, so callers keep track of whether it has been done.
void premultiply(std::vector<uint8_t>& pixels) {
    for (size_t i = 0; i + 3 < pixels.size(); i += 4) {
        const unsigned a = pixels[i + 3];
        if (a == 255) continue;
        if (a == 0) {
            pixels[i] = pixels[i + 1] = pixels[i + 2] = 0;
            continue;
        }
        for (size_t c = 0; c < 3; ++c) pixels[i + c] = uint8_t((pixels[i + c] * a + 127) / 255);
    }
}

// A whole PNG file's pixels, premultiplied when asked; empty with a log line.
std::vector<uint8_t> decodeFile(const std::vector<unsigned char>& bytes, const std::string& fullPath,
                                bool premultiplied) {
    png_image image;
    std::vector<uint8_t> pixels;
    if (!bytes.empty() && beginRead(image, bytes.data(), bytes.size())) pixels = finishRead(image);
    if (pixels.empty()) logWarning("Image: cannot decode %s", fullPath.c_str());
    if (premultiplied) premultiply(pixels);
    return pixels;
}

// Read once for each image in initInBackground and passed to the worker by value, so a change
// affects only decodes started later.
std::atomic<bool> gPremultiplyInBackground{false};

}  // namespace

// A future from std::async waits when destroyed, so dropping an image whose decode is still
// running blocks until the worker ends.
Image::~Image() = default;

void Image::setPremultiplyInBackground(bool premultiply) { gPremultiplyInBackground = premultiply; }

Image* Image::createWithFileInBackground(const std::string& fullPath) {
    return createWith<Image>(&Image::initInBackground, fullPath);
}

bool Image::initInBackground(const std::string& fullPath) {
    if (openPacked(fullPath)) return true;
    std::vector<unsigned char> bytes = FileSystem::getInstance().getDataFromFile(fullPath);
    png_image header;
    if (bytes.empty() || !beginRead(header, bytes.data(), bytes.size())) {
        logWarning("Image: cannot read %s", fullPath.c_str());
        return false;
    }
    _width = int(header.width);
    _height = int(header.height);
    // Only the size was wanted here. The read state refers to bytes, which move to the worker
    // next, and the worker reads the header afresh.
    png_image_free(&header);
    _premultiplied = gPremultiplyInBackground;
    // The worker owns its bytes and its result; nothing of the engine.
    _decoding = std::async(std::launch::async, [bytes = std::move(bytes), fullPath, premultiplied = _premultiplied] {
        return decodeFile(bytes, fullPath, premultiplied);
    });
    return true;
}

bool Image::openPacked(const std::string& fullPath) {
    const std::string path = PackedImage::pathFor(fullPath);
    std::vector<unsigned char> bytes = FileSystem::getInstance().getDataFromFile(path);
    if (bytes.empty()) {
        log("Image: no %s; decoding the PNG", path.c_str());
        return false;
    }
    std::string whyNot;
    std::unique_ptr<PackedImage> packed =
        PackedImage::open(std::move(bytes), PackedImage::stampOfFile(fullPath), whyNot);
    if (!packed) {
        logWarning("Image: %s %s; decoding the PNG", path.c_str(), whyNot.c_str());
        return false;
    }
    _width = packed->getWidth();
    _height = packed->getHeight();
    _packed = std::move(packed);
    // Packed pixels are premultiplied whatever gPremultiplyInBackground says.
    _premultiplied = true;
    _path = fullPath;
    return true;
}

void Image::waitForPixels() const {
    // get() leaves the future invalid, so later calls do nothing.
    if (_decoding.valid()) _rgba = _decoding.get();
}

void Image::unpack() const {
    const size_t stride = size_t(_width) * 4;
    // Unpacked into a local vector, so a file that breaks part way leaves no half-filled _rgba.
    // For a picture 100 wide the stride is 400, and a band with top 16 starts at byte 6400.
    std::vector<uint8_t> pixels(stride * size_t(_height));
    const bool unpacked = _packed->readBands([&](int top, int rows, const uint8_t* rgba) {
        std::memcpy(pixels.data() + size_t(top) * stride, rgba, size_t(rows) * stride);
    });
    if (!unpacked) return decodePngInstead();
    _packed.reset();
    _rgba = std::move(pixels);
}

// Packed pixels are premultiplied, and so are the PNG's read in their place.
void Image::decodePngInstead() const {
    // With _packed gone, later getData calls return _rgba directly and do not try the broken file
    // again.
    _packed.reset();
    logWarning("Image: %s is broken; decoding the PNG", PackedImage::pathFor(_path).c_str());
    _rgba = decodeFile(FileSystem::getInstance().getDataFromFile(_path), _path, true);
}

const std::vector<uint8_t>& Image::getData() const {
    waitForPixels();
    if (_packed) unpack();
    return _rgba;
}

bool Image::readBands(const std::function<void(int top, int rows, const uint8_t* rgba)>& band) const {
    if (!_packed) return false;
    // Success leaves the image packed. On failure the band may already have received some rows, so
    // the caller has to start over from getData.
    if (_packed->readBands(band)) return true;
    decodePngInstead();
    return false;
}

void Image::premultiplyAlpha() {
    // Waits first, since the worker's result would otherwise replace the pixels later. A packed
    // image returns at the next line without being unpacked.
    waitForPixels();
    if (_premultiplied) return;
    premultiply(_rgba);
    _premultiplied = true;
}

void Image::releasePixels() {
    // A decode left running would fill _rgba again at the next getData.
    waitForPixels();
    _packed.reset();
    // Swapping with an empty vector gives the memory back, whereas clear() would keep the
    // capacity. Width and height stay valid.
    std::vector<uint8_t>().swap(_rgba);
}

Image* Image::createWithFile(const std::string& fullPath) {
    return createWith<Image>(&Image::initWithImageFile, fullPath);
}

Image* Image::createWithBytes(const unsigned char* data, size_t length) {
    return createWith<Image>(&Image::initWithImageData, data, length);
}

bool Image::initWithImageFile(const std::string& fullPath) {
    std::vector<unsigned char> bytes = FileSystem::getInstance().getDataFromFile(fullPath);
    if (bytes.empty()) {
        logWarning("Image: cannot read %s", fullPath.c_str());
        return false;
    }
    if (!initWithImageData(bytes.data(), bytes.size())) {
        logWarning("Image: cannot decode %s", fullPath.c_str());
        return false;
    }
    return true;
}

bool Image::initWithImageData(const unsigned char* data, size_t length) {
    if (!data || length == 0) return false;
    png_image image;
    if (!beginRead(image, data, length)) return false;
    std::vector<uint8_t> pixels = finishRead(image);
    if (pixels.empty()) return false;
    // The members change only after decoding has succeeded, so a failed call leaves the image as
    // it was.
    _width = int(image.width);
    _height = int(image.height);
    _rgba = std::move(pixels);
    return true;
}

bool Image::initWithRawData(const unsigned char* rgba, int width, int height) {
    if (!rgba || width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return false;
    _width = width;
    _height = height;
    // Copies the pixels; the caller's buffer must hold width * height * 4 bytes with no padding
    // between rows.
    _rgba.assign(rgba, rgba + size_t(width) * size_t(height) * 4);
    return true;
}

bool Image::saveToPNG(const std::string& fullPath) const {
    // This call also waits or unpacks, which is why _rgba can be used directly below. Released
    // pixels give false.
    if (getData().empty()) return false;
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = unsigned(_width);
    image.height = unsigned(_height);
    image.format = PNG_FORMAT_RGBA;
    if (!png_image_write_to_file(&image, fullPath.c_str(), 0, _rgba.data(), 0, nullptr)) {
        logWarning("Image: cannot write %s (%s)", fullPath.c_str(), image.message);
        return false;
    }
    return true;
}

}  // namespace engine
