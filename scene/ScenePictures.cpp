/*
 * Makes the sprites and tints that the interior's views share. Sheet frames and tiled picture
 * files take separate paths, yet both end in an empty sprite when the art is missing, and the add
 * functions build on them and attach the result to a parent. The half-picture function instead
 * changes an existing sprite, swapping its frame for a narrower one over the same texture.
 */
#include "scene/ScenePictures.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/scene/SheetSprite.h"
#include "engine/scene/SpriteFrame.h"
#include "framework/VQSpriteRepeat.h"
#include "framework/managers/ManagerHeroes.h"
#include "framework/managers/VQColorManager.h"

std::string ScenePictures::heroName(const std::string& prefix, const std::string& suffix) {
    return prefix + ManagerHeroes::getFileTag(ManagerHeroes::_CURRENT) + suffix;
}

engine::Sprite* ScenePictures::sprite(const std::string& frameName) {
    return engine::createSheetSprite(frameName, engine::MissingFrame::Blank);
}

engine::Sprite* ScenePictures::repeat(const std::string& fileName, float width, float height) {
    // Sizes lose their fraction: a width of 480.9 is tiled as 480.
    engine::Sprite* made = VQSpriteRepeat::createWithFileNameWidthHeight(fileName, int(width), int(height), 0, 0);
    if (made) return made;
    engine::log("ScenePictures: no picture file %s", fileName.c_str());
    return engine::Sprite::create();
}

engine::Sprite* ScenePictures::addSprite(engine::Node* parent, const std::string& frameName, int z) {
    return engine::addSheetSprite(parent, frameName, z, engine::MissingFrame::Blank);
}

engine::Sprite* ScenePictures::addRepeat(engine::Node* parent, const std::string& fileName, float width,
                                         float height, int z) {
    engine::Sprite* made = repeat(fileName, width, height);
    if (made) parent->addChild(made, z);
    return made;
}

void ScenePictures::showLeftHalfOnly(engine::Sprite* sprite) {
    engine::SpriteFrame* frame = sprite ? sprite->getSpriteFrame() : nullptr;
    if (!frame) return;
    const engine::Rect rect = frame->getRectInPixels();
    const engine::Size whole = frame->getOriginalSizeInPixels();
    // The art tool's halves may reach a column past the centre line (their
    // seam); the column after it is clear.
    const float kept = std::floor(whole.width / 2) + 3;
    // Trimmed or very narrow frames keep their full quad. A canvas 100 wide keeps floor(50) + 3 =
    // 53 columns.
    if (rect.size.width != whole.width || kept >= rect.size.width) return;
    // The packer's offset: the kept rectangle's centre from the canvas's.
    const engine::Vec2 offset = frame->getOffsetInPixels() + engine::Vec2((kept - rect.size.width) / 2, 0);
    // Keeping the whole canvas size leaves the sprite's layout unchanged: for 53 of 100 columns
    // the offset shifts by (53 - 100) / 2 = -23.5, which holds the left edge in place.
    sprite->setSpriteFrame(engine::SpriteFrame::create(
        frame->getTexture(), engine::Rect(rect.origin.x, rect.origin.y, kept, rect.size.height), offset, whole));
}

engine::Color3B ScenePictures::color(int colorId) { return VQColorManager::getColor3B(colorId); }
