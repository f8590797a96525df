#include "scene/ScenePictures.h"

#include "engine/base/Log.h"
#include "engine/scene/SheetSprite.h"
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

engine::Color3B ScenePictures::color(int colorId) { return VQColorManager::getColor3B(colorId); }
