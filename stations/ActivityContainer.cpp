/*
 * Lays the stations out on one wide strip and changes the view by moving the strip, not the
 * stations. Stations and dots are placed by index, and Move() uses the same index for the strip's
 * target, the current type and the highlighted dot. The `moving` flag, raised by Move() and
 * lowered by the slide's last step, holds MoveLeft() and MoveRight() back meanwhile.
 */
#include "stations/ActivityContainer.h"

#include "engine/actions/Composition.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Move.h"
#include "engine/app/Director.h"
#include "framework/managers/VQColorManager.h"
#include "stations/StationDrawing.h"

namespace {
constexpr float kSlideTime = 0.2f;
// Neighbouring dot centres are this many dot widths apart.
constexpr float kDotPitch = 1.5f;
}  // namespace

ActivityContainer* ActivityContainer::createWithActivities(const engine::RefVector<Activity>& list) {
    return engine::createWith<ActivityContainer>(&ActivityContainer::initWithActivities, list);
}

bool ActivityContainer::initWithActivities(const engine::RefVector<Activity>& list) {
    // An empty list is refused here because front() below needs a first station.
    if (!engine::Layer::init() || list.empty()) return false;
    size = engine::Director::getInstance().getVisibleSize();
    activities = list;
    currentActivityType = activities.front()->getActivityType();
    currentIndex = 0;
    lastIndex = int32_t(activities.size()) - 1;

    strip = engine::Layer::create();
    dotsLayer = engine::Layer::create();
    if (!strip || !dotsLayer) return false;
    strip->setContentSize(engine::Size(size.width * float(activities.size()), size.height));
    strip->setPosition(0.f, 0.f);
    addChild(strip, 10);

    engine::Size dotSize;
    for (size_t i = 0; i < activities.size(); ++i) {
        Activity* station = activities.at(i);
        // On a 426 point screen station 2 sits at x = 852, and Move(2) sends the strip to -852 to
        // show it.
        station->setPosition(float(i) * size.width, 0.f);
        strip->addChild(station, 10);
        engine::Sprite* dot = addStationPicture(dotsLayer, "dot.png", 1);
        if (!dot) continue;
        dotSize = dot->getContentSize();
        dot->setPosition(float(i) * dotSize.width * kDotPitch, 0.f);
        dots.pushBack(dot);
        // The width runs from the first dot's centre to the last one's, not to the outer edges:
        // six dots 10 wide give 5 x 15 = 75, and centring that on 426 points puts the first centre
        // at 175.5.
        dotsLayer->setContentSize(engine::Size(dotSize.width * kDotPitch * float(i), dotSize.height));
    }
    DotsUpdate();
    dotsLayer->setPosition(size.width * 0.5f - dotsLayer->getContentSize().width * 0.5f, 0.f);
    addChild(dotsLayer, 20);
    return true;
}

void ActivityContainer::Move(int index) {
    if (index < firstIndex || index > lastIndex) return;
    // Moves add up: a slide still running would carry the strip past its place.
    strip->stopMoveActions();
    // Raised here as well as in the sequence, so a second arrow tap is refused even before the
    // sequence takes its first step.
    moving = true;
    strip->runAction(engine::Sequence::create({
        engine::CallFunc::create([this] { moving = true; }),
        engine::MoveTo::create(kSlideTime, engine::Vec2(-size.width * float(index), 0.f)),
        engine::CallFunc::create([this] { moving = false; }),
    }));
    // The index changes as the slide starts, so getCurrentActivity() and the dots already name the
    // target while the strip is still moving.
    currentIndex = index;
    currentActivityType = activities.at(size_t(index))->getActivityType();
    DotsUpdate();
}

void ActivityContainer::MoveRight() {
    if (CanMoveRight() && !moving) Move(currentIndex + 1);
}

void ActivityContainer::MoveLeft() {
    if (CanMoveLeft() && !moving) Move(currentIndex - 1);
}

void ActivityContainer::DotsUpdate() {
    for (size_t i = 0; i < dots.size(); ++i)
        dots.at(i)->setColor(VQColorManager::getColor3B(int(i) == currentIndex ? VQCOLOR_HERO_3 : VQCOLOR_HERO_1));
}

// Null until a list has been taken: the vector is then empty and index 0 falls outside it.
Activity* ActivityContainer::getCurrentActivity() const {
    return currentIndex >= 0 && size_t(currentIndex) < activities.size() ? activities.at(size_t(currentIndex))
                                                                         : nullptr;
}
