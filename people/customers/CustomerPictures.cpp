#include "people/customers/CustomerPictures.h"

engine::Sprite* CustomerPictures::sprite(const std::string& frameName) {
    engine::Sprite* made = engine::Sprite::createWithSpriteFrameName(frameName);
    return made ? made : engine::Sprite::create();
}

engine::Sprite* CustomerPictures::addSprite(engine::Node* parent, const std::string& frameName, int z) {
    engine::Sprite* made = sprite(frameName);
    if (made) parent->addChild(made, z);
    return made;
}

std::string CustomerPictures::name(const std::string& stem, int number) {
    return "cst_" + stem + std::to_string(number) + ".png";
}

engine::Color3B CustomerPictures::paletteColor(const VQColor* table, int count, int index) {
    return VQColorManager::getColor3B(table[index >= 0 && index < count ? index : 0]);
}
