#include "engine/scene/Image.h"

#include <png.h>

#include <cstring>

#include "engine/base/Log.h"
#include "engine/store/FileSystem.h"

namespace engine {

Image* Image::createWithFile(const std::string& fullPath) {
    return createWith<Image>(&Image::initWithImageFile, fullPath);
}

Image* Image::createWithBytes(const unsigned char* data, size_t length) {
    return createWith<Image>(&Image::initWithImageData, data, length);
}

bool Image::initWithImageFile(const std::string& fullPath) {
    std::vector<unsigned char> bytes = FileSystem::getInstance().getDataFromFile(fullPath);
    if (bytes.empty()) {
        log("Image: cannot read %s", fullPath.c_str());
        return false;
    }
    if (!initWithImageData(bytes.data(), bytes.size())) {
        log("Image: cannot decode %s", fullPath.c_str());
        return false;
    }
    return true;
}

bool Image::initWithImageData(const unsigned char* data, size_t length) {
    if (!data || length == 0) return false;
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data, length)) {
        log("Image: not a PNG picture (%s)", image.message);
        return false;
    }
    if (image.width == 0 || image.height == 0 || image.width > unsigned(kMaxSide) ||
        image.height > unsigned(kMaxSide)) {
        log("Image: picture of %ux%u refused", image.width, image.height);
        png_image_free(&image);
        return false;
    }
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        log("Image: corrupt PNG picture (%s)", image.message);
        png_image_free(&image);
        return false;
    }
    _width = int(image.width);
    _height = int(image.height);
    _rgba = std::move(pixels);
    return true;
}

bool Image::initWithRawData(const unsigned char* rgba, int width, int height) {
    if (!rgba || width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return false;
    _width = width;
    _height = height;
    _rgba.assign(rgba, rgba + size_t(width) * size_t(height) * 4);
    return true;
}

bool Image::saveToPNG(const std::string& fullPath) const {
    if (_rgba.empty()) return false;
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = unsigned(_width);
    image.height = unsigned(_height);
    image.format = PNG_FORMAT_RGBA;
    if (!png_image_write_to_file(&image, fullPath.c_str(), 0, _rgba.data(), 0, nullptr)) {
        log("Image: cannot write %s (%s)", fullPath.c_str(), image.message);
        return false;
    }
    return true;
}

}  // namespace engine
