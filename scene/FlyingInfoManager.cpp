/*
 * Turns requests for flying numbers into delayed labels and sweeps out those that have risen too
 * far. flyMoney and flyTip differ only in delay and factory; spawnLater adds the finished label
 * both as a child and to infos, and update takes it out of both.
 */
#include "scene/FlyingInfoManager.h"

#include <vector>

#include "engine/actions/Composition.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Instant.h"
#include "framework/Singleton.h"

using namespace engine;

bool FlyingInfoManager::init() {
    if (!Layer::init()) return false;
    scheduleUpdate();
    return true;
}

void FlyingInfoManager::flyMoney(const Vec2& point, int amount) {
    spawnLater(0.1f, point, &FlyingInfo::createFIMoney, amount);
}

void FlyingInfoManager::flyTip(const Vec2& point, int multiplier) {
    spawnLater(0.5f, point, &FlyingInfo::createFITip, multiplier);
}

// The pending call is the manager's own action, so a scene that ends first
// takes it along.
void FlyingInfoManager::spawnLater(float delay, const Vec2& point, FlyingInfo* (*make)(int), int number) {
    // The point is captured by value, since the caller's reference may be gone when the delay
    // ends.
    runAction(Sequence::create({DelayTime::create(delay), CallFunc::create([this, point, make, number] {
                                    FlyingInfo* info = make(number);
                                    if (!info) return;
                                    info->setPosition(point);
                                    addChild(info, 0);
                                    infos.pushBack(info);
                                })}));
}

void FlyingInfoManager::update(float) {
    // Collected first, because erasing from infos while looping over it would upset the loop.
    std::vector<FlyingInfo*> leaving;
    for (FlyingInfo* info : infos)
        if (info->shoudBeRemoved()) leaving.push_back(info);
    for (FlyingInfo* info : leaving) {
        removeChild(info, true);
        infos.eraseObject(info);
    }
}
