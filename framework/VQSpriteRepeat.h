#pragma once
// A sprite that tiles one picture file over a rectangle of any size.

#include <string>

#include "engine/scene/Sprite.h"

class VQSpriteRepeat : public engine::Sprite {
public:
    ~VQSpriteRepeat() override;
    // Shows the picture file over the texture rectangle (x, y, width, height)
    // in design points, repeating at its natural size. The wrapping is set
    // on the cached texture, so it holds for every sprite of that file (the
    // files used this way have power-of-two sizes). Null when the file
    // cannot be loaded.
    static VQSpriteRepeat* createWithFileNameWidthHeight(const std::string& fileName, int width, int height,
                                                         int x, int y);
};
