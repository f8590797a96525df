#include "scene/TrashCan.h"

TrashCan* TrashCan::_instance = nullptr;
int TrashCan::STATUS = TRASHCAN_HIDDEN;

TrashCan* TrashCan::getInstance() { return makeMachineInstance(_instance); }

TrashCan::~TrashCan() {
    if (_instance == this) _instance = nullptr;
}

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
