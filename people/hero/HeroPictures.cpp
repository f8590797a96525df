#include "people/hero/HeroPictures.h"

std::string HeroPictures::name(HERO hero, const std::string& suffix) {
    return std::string("hero_") + ManagerHeroes::getFileTag(hero) + suffix;
}

engine::Sprite* HeroPictures::sprite(const std::string& frameName) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frameName);
    return sprite ? sprite : engine::Sprite::create();
}

engine::Sprite* HeroPictures::addSprite(engine::Node* parent, const std::string& frameName, int z) {
    engine::Sprite* made = sprite(frameName);
    if (made) parent->addChild(made, z);
    return made;
}

engine::Animate* HeroPictures::animate(const std::vector<std::string>& frameNames, float delay) {
    engine::Animation* animation = engine::Animation::createWithFrameNames(frameNames, delay);
    if (!animation || animation->getFrames().empty()) return nullptr;
    return engine::Animate::create(animation);
}
