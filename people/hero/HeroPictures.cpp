/*
 * Builds the hero's picture names and turns frame names into sprites and animations, so the parts
 * share one way of treating missing art. Sprites fall back to a blank one, while an animation
 * without frames comes back as null.
 */
#include "people/hero/HeroPictures.h"

#include "engine/scene/SheetSprite.h"

std::string HeroPictures::name(HERO hero, const std::string& suffix) {
    return std::string("hero_") + ManagerHeroes::getFileTag(hero) + suffix;
}

engine::Sprite* HeroPictures::sprite(const std::string& frameName) {
    return engine::createSheetSprite(frameName, engine::MissingFrame::Blank);
}

engine::Sprite* HeroPictures::addSprite(engine::Node* parent, const std::string& frameName, int z) {
    return engine::addSheetSprite(parent, frameName, z, engine::MissingFrame::Blank);
}

engine::Animate* HeroPictures::animate(const std::vector<std::string>& frameNames, float delay) {
    engine::Animation* animation = engine::Animation::createWithFrameNames(frameNames, delay);
    // Callers that chain a restart after the animation, as HeroMouth::animWhistle does, depend on
    // this null to stop.
    if (!animation || animation->getFrames().empty()) return nullptr;
    return engine::Animate::create(animation);
}
