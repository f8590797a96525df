#include "scene/TrashCan.h"

int TrashCan::STATUS = TRASHCAN_HIDDEN;

bool TrashCan::init() {
    if (!engine::Layer::init()) return false;
    // A new can starts off screen: a status left by an earlier scene would
    // keep the first slide in from running.
    STATUS = TRASHCAN_HIDDEN;
    canPicture = engine::Sprite::createWithSpriteFrameName("trash_can.png");
    tagPicture = engine::Sprite::createWithSpriteFrameName("trash_can_tag.png");
    if (!canPicture || !tagPicture) return false;
    canPicture->setPosition(0.f, 0.f);
    addChild(canPicture, 10);
    tagPicture->setPosition(0.f, 0.f);
    addChild(tagPicture, 5);
    setAnchorPoint(engine::Vec2(0.f, 0.f));
    setContentSize(canPicture->getContentSize());
    return true;
}
