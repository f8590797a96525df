/*
 * Fills a rectangle with one picture in one of two ways, chosen by the factory. When the sheet has
 * a usable frame of the file's name, the sprite keeps it in _solid, and draw() stretches
 * _solidArea over the content size. Otherwise the file's own texture is set to repeat and
 * Sprite::draw() does the work.
 */
#include "framework/VQSpriteRepeat.h"

#include <new>

#include "engine/scene/SpriteFrame.h"
#include "engine/scene/Texture.h"
#include "engine/scene/TextureCache.h"

using namespace engine;

VQSpriteRepeat::~VQSpriteRepeat() = default;

VQSpriteRepeat* VQSpriteRepeat::createWithFileNameWidthHeight(const std::string& fileName, int width,
                                                              int height, int x, int y) {
    auto* sprite = new (std::nothrow) VQSpriteRepeat();
    if (!sprite) return nullptr;
    const Rect area{float(x), float(y), float(width), float(height)};
    SpriteFrame* solid = SpriteFrameCache::getInstance().getSpriteFrameByName(fileName);
    if (solid && solid->getTexture() && sprite->initWithTexture(solid->getTexture(), area)) {
        // A pixel in from each edge, so that filtering never reads the
        // clear padding around the frame.
        const Rect pixels = solid->getRectInPixels();
        const float w = float(solid->getTexture()->getPixelsWide()), h = float(solid->getTexture()->getPixelsHigh());
        // A frame of 2 pixels or less a side has nothing left after the inset, so it falls through
        // to the file's own texture.
        if (pixels.size.width > 2 && pixels.size.height > 2 && w > 0 && h > 0) {
            sprite->_solid.reset(solid);
            // Texture coordinates are fractions of the sheet: a frame 10 pixels wide at x 20 in a
            // 200-pixel sheet spans 21/200 = 0.105 to 29/200 = 0.145.
            sprite->_solidArea = {(pixels.getMinX() + 1) / w, (pixels.getMinY() + 1) / h, (pixels.getMaxX() - 1) / w,
                                  (pixels.getMaxY() - 1) / h};
            sprite->autorelease();
            return sprite;
        }
    }
    Texture2D* texture = TextureCache::getInstance().addImage(fileName);
    if (!texture || !sprite->initWithTexture(texture, area)) {
        delete sprite;
        return nullptr;
    }
    texture->setTexParameters(Texture2D::Filter::Linear, Texture2D::Wrap::Repeat);
    sprite->autorelease();
    return sprite;
}

void VQSpriteRepeat::draw(Renderer& renderer, const AffineTransform& toWorld) {
    if (!_solid) {
        Sprite::draw(renderer, toWorld);
        return;
    }
    if (_contentSize.width <= 0 || _contentSize.height <= 0) return;
    drawTexturedRect(renderer, _texture.get(), toWorld, Rect(Vec2::ZERO, _contentSize), _solidArea,
                     Color4B(_color, _opacity), true);
}
