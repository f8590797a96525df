#pragma once
// Sprite making and palette lookups shared by the customer's face parts.

#include <string>

#include "engine/base/Color.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "framework/managers/VQColorManager.h"

class CustomerPictures {
public:
    // A sprite of a sheet frame; a missing frame gives an empty sprite, so a
    // figure stays whole without its art (the engine logs the name).
    static engine::Sprite* sprite(const std::string& frameName);
    // The same, added to `parent` at z-order `z`; null only when no sprite
    // could be made at all.
    static engine::Sprite* addSprite(engine::Node* parent, const std::string& frameName, int z);
    // "cst_" + stem + number + ".png", e.g. ("face_", 2) -> "cst_face_2.png".
    static std::string name(const std::string& stem, int number);
    // The colour of table[index]; an index outside the table takes row 0.
    static engine::Color3B paletteColor(const VQColor* table, int count, int index);
};
