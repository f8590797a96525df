/*
 * Maps full paths, or keys chosen by the caller, to textures. Loading by name resolves the path,
 * then tries the cached textures, then the known failures, and only then decodes.
 */
#include "engine/scene/TextureCache.h"

#include "engine/base/Log.h"
#include "engine/store/FileSystem.h"

namespace engine {

TextureCache& TextureCache::getInstance() {
    static TextureCache cache;
    return cache;
}

Texture2D* TextureCache::addImage(const std::string& fileName) { return add(fileName, false); }

Texture2D* TextureCache::addImageInBackground(const std::string& fileName) { return add(fileName, true); }

Texture2D* TextureCache::add(const std::string& fileName, bool inBackground) {
    std::string path = FileSystem::getInstance().fullPathForFilename(fileName);
    if (path.empty()) {
        logWarning("TextureCache: cannot find %s", fileName.c_str());
        return nullptr;
    }
    if (Texture2D* cached = getTextureForKey(path)) return cached;
    // A file that failed is not tried again until removeAllTextures. A name that was not found is
    // never recorded, so it is looked up each time.
    if (_failed.count(path)) return nullptr;
    Image* image = inBackground ? Image::createWithFileInBackground(path) : Image::createWithFile(path);
    Texture2D* texture = image ? addImage(image, path) : nullptr;
    if (!texture) _failed.insert(path);
    return texture;
}

Texture2D* TextureCache::addImage(Image* image, const std::string& key) {
    // An occupied key wins: the cached texture is returned and the given image is not used.
    if (Texture2D* cached = getTextureForKey(key)) return cached;
    Texture2D* texture = Texture2D::createWithImage(image);
    if (!texture) return nullptr;
    _textures[key].reset(texture);
    return texture;
}

Texture2D* TextureCache::getTextureForKey(const std::string& key) const {
    auto it = _textures.find(key);
    return it == _textures.end() ? nullptr : it->second.get();
}

// Leaves the failure record alone; a removed texture is simply decoded again on the next request.
void TextureCache::removeTextureForKey(const std::string& key) { _textures.erase(key); }

void TextureCache::removeAllTextures() {
    _textures.clear();
    _failed.clear();
}

}  // namespace engine
