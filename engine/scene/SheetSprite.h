#pragma once
// Sprites of sprite-sheet frames, with what a missing frame gives chosen by
// the caller: a blank sprite keeps a figure whole without its art, null lets
// the caller skip the picture.

#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace engine {

enum class MissingFrame {
    // An empty sprite: nothing drawn, nothing to touch, never null.
    Blank,
    // No sprite.
    Null,
};

// A new sprite of the named frame; the engine logs a missing name.
Sprite* createSheetSprite(const std::string& frameName, MissingFrame whenMissing);
// The same, added to parent at z; nothing is added when it is null.
Sprite* addSheetSprite(Node* parent, const std::string& frameName, int z, MissingFrame whenMissing);

}  // namespace engine
