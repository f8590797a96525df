/*
 * Makes sprites from frame names, replacing a failed lookup with an empty sprite when the caller
 * asks for one.
 */
#include "engine/scene/SheetSprite.h"

namespace engine {

Sprite* createSheetSprite(const std::string& frameName, MissingFrame whenMissing) {
    Sprite* sprite = Sprite::createWithSpriteFrameName(frameName);
    if (!sprite && whenMissing == MissingFrame::Blank) sprite = Sprite::create();
    return sprite;
}

Sprite* addSheetSprite(Node* parent, const std::string& frameName, int z, MissingFrame whenMissing) {
    Sprite* sprite = createSheetSprite(frameName, whenMissing);
    // With a null parent the sprite is still returned, unattached.
    if (sprite && parent) parent->addChild(sprite, z);
    return sprite;
}

}  // namespace engine
