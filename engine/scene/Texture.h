#pragma once
// Decoded pictures and the textures made from them (usable without GL).

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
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

class Texture2D : public Ref {
public:
    enum class Filter { Nearest, Linear };
    enum class Wrap { Clamp, Repeat };

    Texture2D() = default;
    ~Texture2D() override;
    static Texture2D* createWithImage(Image* image);
    bool initWithImage(Image* image);

    int getPixelsWide() const { return _pixelsWide; }
    int getPixelsHigh() const { return _pixelsHigh; }
    // Pixels divided by the content scale factor.
    Size getContentSize() const;
    Size getContentSizeInPixels() const { return Size(float(_pixelsWide), float(_pixelsHigh)); }

    // Shared by every user of the texture.
    void setTexParameters(Filter filter, Wrap wrap);
    Filter getFilter() const { return _filter; }
    Wrap getWrap() const { return _wrap; }
    // Bumped on every parameter change so the renderer can re-apply them.
    unsigned getParameterVersion() const { return _parameterVersion; }

    const Image* getImage() const { return _image.get(); }

    // The renderer keeps the uploaded copies and hears of each texture's end
    // so it can free its copy.
    using DestroyHook = void (*)(const Texture2D* texture);
    static void setDestroyHook(DestroyHook hook);

private:
    RefPtr<Image> _image;
    int _pixelsWide = 0;
    int _pixelsHigh = 0;
    Filter _filter = Filter::Linear;
    Wrap _wrap = Wrap::Clamp;
    unsigned _parameterVersion = 0;
};

// Textures cached by the full path of their file.
class TextureCache {
public:
    static TextureCache& getInstance();
    // Looks the name up through the file search paths; null with a log line
    // when it cannot be found or decoded.
    Texture2D* addImage(const std::string& fileName);
    // Caches a texture made from a decoded picture under a key of our own.
    Texture2D* addImage(Image* image, const std::string& key);
    Texture2D* getTextureForKey(const std::string& key) const;
    void removeTextureForKey(const std::string& key);
    void removeAllTextures();

private:
    std::map<std::string, RefPtr<Texture2D>> _textures;
};

}  // namespace engine
