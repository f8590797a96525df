/*
 * Keeps a texture, the rectangle shown from it and its place in the node in step, and draws them
 * as one quad. Frames and plain textures both reach setRectAndSize, which sets rectangle, offset
 * and content size together. draw then combines getQuadRect with getTexCoords. The latter caches
 * its result, and code that changes the texture, rectangle or flips must clear the cache key's
 * texture.
 */
#include "engine/scene/Sprite.h"

#include "engine/base/Log.h"
#include "engine/scene/Stage.h"
#include "engine/scene/TextureCache.h"

#include <utility>

namespace engine {

Sprite::Sprite() { _anchorPoint = Vec2(0.5f, 0.5f); }

Sprite* Sprite::create() { return createWith<Sprite>(&Sprite::init); }

Sprite* Sprite::create(const std::string& fileName) {
    return createWith<Sprite>(&Sprite::initWithFile, fileName);
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    // The cast picks one of the two initWithTexture overloads, whose address would otherwise be
    // ambiguous.
    return createWith<Sprite>(static_cast<bool (Sprite::*)(Texture2D*)>(&Sprite::initWithTexture), texture);
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect) {
    return createWith<Sprite>(static_cast<bool (Sprite::*)(Texture2D*, const Rect&)>(&Sprite::initWithTexture),
                              texture, rect);
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return createWith<Sprite>(&Sprite::initWithSpriteFrame, frame);
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName) {
    return createWith<Sprite>(&Sprite::initWithSpriteFrameName, frameName);
}

bool Sprite::init() { return Node::init(); }

bool Sprite::initWithFile(const std::string& fileName) {
    Texture2D* texture = TextureCache::getInstance().addImage(fileName);
    return texture && initWithTexture(texture);
}

bool Sprite::initWithTexture(Texture2D* texture) {
    if (!texture) return false;
    return initWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize()));
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect) {
    if (!texture || !Node::init()) return false;
    _texture.reset(texture);
    setTextureRect(rect);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame || !Node::init()) return false;
    setSpriteFrame(frame);
    return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& frameName) {
    SpriteFrame* frame = SpriteFrameCache::getInstance().getSpriteFrameByName(frameName);
    if (!frame) {
        log("Sprite: no frame %s", frameName.c_str());
        return false;
    }
    return initWithSpriteFrame(frame);
}

void Sprite::setRectAndSize(const Rect& rect, const Vec2& quadOrigin, const Size& contentSize) {
    // The key does not include the rectangle, so a new one must drop the cached coordinates.
    _coordsKey.texture = nullptr;
    _textureRect = rect;
    _frameOffset = quadOrigin;
    setContentSize(contentSize);
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    // Null leaves the current picture in place.
    if (!frame) return;
    _frame.reset(frame);
    _texture.reset(frame->getTexture());
    Rect rect = frame->getRect();
    Size original = frame->getOriginalSize();
    Vec2 offset = frame->getOffset();
    // Packers give the trimmed rectangle's centre offset from the untrimmed
    // centre, y up.
    Vec2 origin((original.width - rect.size.width) / 2 + offset.x, (original.height - rect.size.height) / 2 + offset.y);
    // For an original of 100 x 80, a rectangle of 60 x 40 and an offset of (5, -10), the origin is
    // (20 + 5, 20 - 10) = (25, 10). The content size stays 100 x 80, so trimming does not shift
    // the layout.
    setRectAndSize(rect, origin, original);
}

void Sprite::setSpriteFrame(const std::string& frameName) {
    SpriteFrame* frame = SpriteFrameCache::getInstance().getSpriteFrameByName(frameName);
    if (!frame) {
        log("Sprite: no frame %s", frameName.c_str());
        // An unknown name keeps the frame shown so far.
        return;
    }
    setSpriteFrame(frame);
}

void Sprite::setTexture(Texture2D* texture) {
    _coordsKey.texture = nullptr;
    _texture.reset(texture);
    // The picture no longer comes from a frame, so getSpriteFrame gives null from here on.
    _frame.reset();
    // A rectangle already set is kept for the new texture; only an empty one becomes the whole
    // picture.
    if (texture && _textureRect.size == Size::ZERO) setTextureRect(Rect(Vec2::ZERO, texture->getContentSize()));
}

void Sprite::setTextureRect(const Rect& rect) { setRectAndSize(rect, Vec2::ZERO, rect.size); }

TexCoords Sprite::getTexCoords() const {
    TexCoords area;
    // Without a texture the default 0..1 area is returned and nothing is cached.
    if (!_texture) return area;
    const float factor = Stage::measures().contentScaleFactor;
    const int pixelsWide = _texture->getPixelsWide(), pixelsHigh = _texture->getPixelsHigh();
    // The scale factor and pixel size are compared as well, because they are read from outside the
    // sprite and no setter here would report a change.
    if (_coordsKey.texture == _texture.get() && _coordsKey.factor == factor && _coordsKey.pixelsWide == pixelsWide &&
        _coordsKey.pixelsHigh == pixelsHigh)
        return _coords;
    float w = float(pixelsWide), h = float(pixelsHigh);
    // Points become pixels, then fractions of the texture. With factor 2 and a 1000-pixel width, x
    // from 100 to 150 becomes 200 to 300, so u runs from 0.2 to 0.3.
    Rect r(_textureRect.origin * factor, _textureRect.size * factor);
    area.left = r.getMinX() / w;
    area.right = r.getMaxX() / w;
    area.top = r.getMinY() / h;
    area.bottom = r.getMaxY() / h;
    // Swapped before caching, so the stored area has the flips in it; that is why the flip setters
    // clear the key.
    if (_flippedX) std::swap(area.left, area.right);
    if (_flippedY) std::swap(area.top, area.bottom);
    _coordsKey = {_texture.get(), factor, pixelsWide, pixelsHigh};
    _coords = area;
    return area;
}

void Sprite::draw(Renderer& renderer, const AffineTransform& toWorld) {
    // An empty rectangle draws nothing, while a null texture with a real rectangle still goes to
    // the renderer, as a solid quad.
    if (_textureRect.size.width <= 0 || _textureRect.size.height <= 0) return;
    drawTexturedRect(renderer, _texture.get(), toWorld, getQuadRect(), getTexCoords(), Color4B(_color, _opacity));
}

}  // namespace engine
