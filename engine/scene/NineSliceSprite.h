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
    // capInsets: the centre piece's rectangle in points, measured from the
    // frame's top-left corner with y down, as for texture rectangles.
    static NineSliceSprite* createWithSpriteFrameName(const std::string& frameName, const Rect& capInsets);
    bool initWithSpriteFrameName(const std::string& frameName, const Rect& capInsets, bool defaultInsets);

    // Any fractional size; the corners keep their size.
    void setContentSize(const Size& size) override;
    // Alias of setContentSize, for readability at call sites that stretch.
    void setPreferredSize(const Size& size) { setContentSize(size); }
    const Rect& getCapInsets() const { return _capInsets; }
    SpriteFrame* getSpriteFrame() const { return _frame.get(); }

    // The nine quads in node space (for tests): column 0..2 from the left,
    // row 0..2 from the bottom.
    Rect getPieceRect(int column, int row) const;

    void draw(Renderer& renderer, const AffineTransform& toWorld) override;

private:
    // Widths (columns, left to right) or heights (rows, bottom to top) of
    // the pieces at the current size.
    void pieceSpans(float spans[3], bool columns) const;

    RefPtr<SpriteFrame> _frame;
    Rect _capInsets;
};

}  // namespace engine
