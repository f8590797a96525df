#pragma once
// A sprite that tiles one picture file over a rectangle of any size.

#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/Sprite.h"

namespace engine {
class SpriteFrame;
}

class VQSpriteRepeat : public engine::Sprite {
public:
    ~VQSpriteRepeat() override;
    // Shows the picture file over the texture rectangle (x, y, width, height)
    // in design points, repeating at its natural size. The wrapping is set
    // on the cached texture, so it holds for every sprite of that file (the
    // files used this way have power-of-two sizes). Null when the file
    // cannot be loaded.
    //
    // A one-colour file that the sheet also holds as a frame of that name
    // (the art tool packs them so) is drawn from the sheet instead,
    // stretched from the frame's inside: the same picture, in the sheet's
    // batch.
    static VQSpriteRepeat* createWithFileNameWidthHeight(const std::string& fileName, int width, int height,
                                                         int x, int y);

    // True when drawn from the sheet's one-colour frame.
    bool isFromSheet() const { return _solid.get() != nullptr; }

    void draw(engine::Renderer& renderer, const engine::AffineTransform& toWorld) override;

private:
    engine::RefPtr<engine::SpriteFrame> _solid;
    engine::TexCoords _solidArea;
};
