#pragma once
// A sprite-sheet frame stretched to any size by nine pieces.

#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/SpriteFrame.h"

namespace engine {

class NineSliceSprite : public Node {
public:
    NineSliceSprite();
    // Cap insets default to a third of the frame on each side.
    static NineSliceSprite* createWithSpriteFrameName(const std::string& frameName);
    // capInsets in points, within the frame (origin = lower-left corner of
    // the centre piece measured from the frame's top-left, as for textures).
    static NineSliceSprite* createWithSpriteFrameName(const std::string& frameName, const Rect& capInsets);
    bool initWithSpriteFrameName(const std::string& frameName, const Rect& capInsets, bool defaultInsets);

    // Any fractional size; the corners keep their size.
    void setContentSize(const Size& size) override;
    // Alias of setContentSize, for readability at call sites that stretch.
    void setPreferredSize(const Size& size) { setContentSize(size); }
    const Rect& getCapInsets() const { return _capInsets; }
    SpriteFrame* getSpriteFrame() const { return _frame.get(); }

    // The nine quads in node space (for tests): rectangles of the pieces.
    Rect getPieceRect(int column, int row) const;

    void draw(Renderer& renderer, const AffineTransform& toWorld) override;

private:
    RefPtr<SpriteFrame> _frame;
    Rect _capInsets;
};

}  // namespace engine
