#pragma once
// Sprite making shared by the truck interior's views: a missing frame or
// picture file gives an empty sprite, so a view keeps all its parts (nothing
// drawn, nothing to touch) and callers never hold null.

#include <string>

#include "engine/base/Color.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

class ScenePictures {
public:
    // The current hero's file tag after `prefix`: "decor_" gives "decor_g".
    static std::string heroName(const std::string& prefix, const std::string& suffix);
    // A sprite of a sheet frame.
    static engine::Sprite* sprite(const std::string& frameName);
    // A picture file tiled over width x height points (sizes cut to whole points).
    static engine::Sprite* repeat(const std::string& fileName, float width, float height);
    // The same, added to `parent` at z-order `z`.
    static engine::Sprite* addSprite(engine::Node* parent, const std::string& frameName, int z);
    static engine::Sprite* addRepeat(engine::Node* parent, const std::string& fileName, float width, float height,
                                     int z);
    // A sheet picture drawn as its left half on its whole canvas (a mirrored
    // copy draws the right): the quad covers that half, its seam and a clear
    // texel column past the centre line, so filtering reads the same texels, the
    // same pixels come out and the clear half is not blended. A frame the
    // packer trimmed across is left as it is.
    static void showLeftHalfOnly(engine::Sprite* sprite);
    // A tint by colour id.
    static engine::Color3B color(int colorId);
};
