#include "framework/VQSpriteRepeat.h"

#include <new>

#include "engine/scene/Texture.h"
#include "engine/scene/TextureCache.h"

using namespace engine;

VQSpriteRepeat::~VQSpriteRepeat() = default;

VQSpriteRepeat* VQSpriteRepeat::createWithFileNameWidthHeight(const std::string& fileName, int width,
                                                              int height, int x, int y) {
    auto* sprite = new (std::nothrow) VQSpriteRepeat();
    if (!sprite) return nullptr;
    Texture2D* texture = TextureCache::getInstance().addImage(fileName);
    if (!texture || !sprite->initWithTexture(texture, Rect(float(x), float(y), float(width), float(height)))) {
        delete sprite;
        return nullptr;
    }
    texture->setTexParameters(Texture2D::Filter::Linear, Texture2D::Wrap::Repeat);
    sprite->autorelease();
    return sprite;
}
