#pragma once
// Named rectangles of a sprite-sheet texture, and the cache that holds them.

#include <map>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Texture.h"

namespace engine {

class SpriteFrame : public Ref {
public:
    SpriteFrame() = default;
    // rectInPixels: within the texture, y from the top; offset and
    // originalSize in pixels as the sheet gives them.
    static SpriteFrame* create(Texture2D* texture, const Rect& rectInPixels,
                               const Vec2& offsetInPixels, const Size& originalSizeInPixels);
    static SpriteFrame* create(Texture2D* texture, const Rect& rectInPixels);

    Texture2D* getTexture() const { return _texture.get(); }
    const Rect& getRectInPixels() const { return _rectInPixels; }
    const Vec2& getOffsetInPixels() const { return _offsetInPixels; }
    const Size& getOriginalSizeInPixels() const { return _originalSizeInPixels; }
    // The same, in points.
    Rect getRect() const;
    Vec2 getOffset() const;
    Size getOriginalSize() const;

private:
    RefPtr<Texture2D> _texture;
    Rect _rectInPixels;
    Vec2 _offsetInPixels;
    Size _originalSizeInPixels;
};

class SpriteFrameCache {
public:
    static SpriteFrameCache& getInstance();
    // Loads a property-list sheet ("texture1.plist"); its texture is found
    // next to it. Missing or malformed: logs and loads nothing. A rotated
    // frame is refused with a log line. A sheet file is read once: later
    // calls answer as the first did, until removeAll.
    bool addSpriteFramesWithFile(const std::string& plistName);
    // Parses sheet text already read (for tests); the texture is given.
    bool addSpriteFramesWithString(const std::string& plistText, Texture2D* texture);
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    // Null when unknown.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    void removeAll();
    size_t size() const { return _frames.size(); }

private:
    std::map<std::string, RefPtr<SpriteFrame>> _frames;
    // Sheet files read, and whether they loaded: none is read again.
    std::map<std::string, bool> _readSheets;
};

}  // namespace engine
