#pragma once
// A textured, tinted quad: from a file, a texture or a sheet frame.

#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/Texture.h"

namespace engine {

class Sprite : public Node {
public:
    Sprite();
    // Each returns null and logs the name once when the picture or frame
    // cannot be found.
    static Sprite* create();
    static Sprite* create(const std::string& fileName);
    static Sprite* createWithTexture(Texture2D* texture);
    // rect in design points, y from the picture's top; may be larger than
    // the texture (repeating).
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithSpriteFrameName(const std::string& frameName);

    bool init() override;
    virtual bool initWithFile(const std::string& fileName);
    virtual bool initWithTexture(Texture2D* texture);
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect);
    virtual bool initWithSpriteFrame(SpriteFrame* frame);
    virtual bool initWithSpriteFrameName(const std::string& frameName);

    // The content size follows the new frame; the anchor fraction stays.
    void setSpriteFrame(SpriteFrame* frame);
    void setSpriteFrame(const std::string& frameName);
    SpriteFrame* getSpriteFrame() const { return _frame.get(); }
    void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return _texture.get(); }
    void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return _textureRect; }

    // Flip the texture coordinates, never the scale.
    void setFlippedX(bool flipped) {
        _flippedX = flipped;
        _coordsKey.texture = nullptr;
    }
    void setFlippedY(bool flipped) {
        _flippedY = flipped;
        _coordsKey.texture = nullptr;
    }
    bool isFlippedX() const { return _flippedX; }
    bool isFlippedY() const { return _flippedY; }

    // Where the picture lies in node space (a trimmed frame sits inside its
    // untrimmed size) and the texture area it shows, flips applied: a flip
    // mirrors where an off-centre trimmed picture sits, too.
    Rect getQuadRect() const {
        Vec2 origin = _frameOffset;
        if (_flippedX) origin.x = _contentSize.width - _frameOffset.x - _textureRect.size.width;
        if (_flippedY) origin.y = _contentSize.height - _frameOffset.y - _textureRect.size.height;
        return Rect(origin, _textureRect.size);
    }
    TexCoords getTexCoords() const;

    void draw(Renderer& renderer, const AffineTransform& toWorld) override;

protected:
    void setRectAndSize(const Rect& rect, const Vec2& quadOrigin, const Size& contentSize);

    RefPtr<Texture2D> _texture;
    RefPtr<SpriteFrame> _frame;
    // In points, y from the top of the texture.
    Rect _textureRect;
    // Offset of the trimmed rect inside the untrimmed frame, in points.
    Vec2 _frameOffset;
    bool _flippedX = false;
    bool _flippedY = false;

private:
    // The texture coordinates of the last draw, kept while what they come
    // from holds (a null texture here: to be worked out again).
    struct CoordsKey {
        const Texture2D* texture = nullptr;
        float factor = 0.f;
        int pixelsWide = 0, pixelsHigh = 0;
    };
    mutable CoordsKey _coordsKey;
    mutable TexCoords _coords;
};

}  // namespace engine
