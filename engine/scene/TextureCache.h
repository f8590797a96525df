#pragma once
// The textures of the game's pictures, each decoded once.

#include <map>
#include <set>
#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Texture.h"

namespace engine {

// Textures cached by the full path of their file.
class TextureCache {
public:
    static TextureCache& getInstance();
    // Looks the name up through the file search paths; null with a log line
    // when it cannot be found or decoded.
    Texture2D* addImage(const std::string& fileName);
    // The same, with the pixels decoded on a worker thread while the caller
    // goes on (the game's sheets): see Image::createWithFileInBackground.
    Texture2D* addImageInBackground(const std::string& fileName);
    // Caches a texture made from a decoded picture under a key of our own.
    Texture2D* addImage(Image* image, const std::string& key);
    Texture2D* getTextureForKey(const std::string& key) const;
    void removeTextureForKey(const std::string& key);
    void removeAllTextures();

private:
    Texture2D* add(const std::string& fileName, bool inBackground);
    std::map<std::string, RefPtr<Texture2D>> _textures;
    // Picture files that could not be read: not read again.
    std::set<std::string> _failed;
};

}  // namespace engine
