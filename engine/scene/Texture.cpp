#include "engine/scene/Texture.h"

#include <png.h>

#include <cstring>

#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/store/FileSystem.h"

namespace engine {

namespace {
Texture2D::DestroyHook s_destroyHook = nullptr;
}

// --- Image -----------------------------------------------------------------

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
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data, length)) {
        logWarning("Image: not a PNG picture (%s)", image.message);
        return false;
    }
    if (image.width == 0 || image.height == 0 || image.width > unsigned(kMaxSide) ||
        image.height > unsigned(kMaxSide)) {
        logWarning("Image: picture of %ux%u refused", image.width, image.height);
        png_image_free(&image);
        return false;
    }
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        logWarning("Image: corrupt PNG picture (%s)", image.message);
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
        logWarning("Image: cannot write %s (%s)", fullPath.c_str(), image.message);
        return false;
    }
    return true;
}

// --- Texture2D -------------------------------------------------------------

Texture2D::~Texture2D() {
    if (s_destroyHook) s_destroyHook(this);
}

void Texture2D::setDestroyHook(DestroyHook hook) { s_destroyHook = hook; }

Texture2D* Texture2D::createWithImage(Image* image) {
    return createWith<Texture2D>(&Texture2D::initWithImage, image);
}

bool Texture2D::initWithImage(Image* image) {
    if (!image || image->getWidth() <= 0 || image->getHeight() <= 0) return false;
    _image = image;
    _pixelsWide = image->getWidth();
    _pixelsHigh = image->getHeight();
    return true;
}

Size Texture2D::getContentSize() const {
    float factor = Director::getInstance().getContentScaleFactor();
    return getContentSizeInPixels() / factor;
}

void Texture2D::setTexParameters(Filter filter, Wrap wrap) {
    if (filter == _filter && wrap == _wrap) return;
    _filter = filter;
    _wrap = wrap;
    ++_parameterVersion;
}

// --- TextureCache ----------------------------------------------------------

TextureCache& TextureCache::getInstance() {
    static TextureCache cache;
    return cache;
}

Texture2D* TextureCache::addImage(const std::string& fileName) {
    std::string path = FileSystem::getInstance().fullPathForFilename(fileName);
    if (path.empty()) {
        logWarning("TextureCache: cannot find %s", fileName.c_str());
        return nullptr;
    }
    if (Texture2D* cached = getTextureForKey(path)) return cached;
    Image* image = Image::createWithFile(path);
    if (!image) return nullptr;
    return addImage(image, path);
}

Texture2D* TextureCache::addImage(Image* image, const std::string& key) {
    if (Texture2D* cached = getTextureForKey(key)) return cached;
    Texture2D* texture = Texture2D::createWithImage(image);
    if (!texture) return nullptr;
    _textures[key] = texture;
    return texture;
}

Texture2D* TextureCache::getTextureForKey(const std::string& key) const {
    auto it = _textures.find(key);
    return it == _textures.end() ? nullptr : it->second.get();
}

void TextureCache::removeTextureForKey(const std::string& key) { _textures.erase(key); }

void TextureCache::removeAllTextures() { _textures.clear(); }

}  // namespace engine
