#pragma once
// The station carousel: the stations side by side on a strip, one visible
// width apart, a row of page dots, and a 0.2 s slide to the next or previous
// station.
//
// The counter builds it once per game scene from the station singletons in
// carousel order (createWithActivities) and keeps it; the game scene enables
// its arrows by CanMoveLeft() / CanMoveRight(), slides it with MoveLeft() /
// MoveRight(), and reaches the station on screen through getCurrentActivity().

#include <cstdint>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "stations/Activity.h"

class ActivityContainer : public engine::Layer {
public:
    ActivityContainer() = default;
    ~ActivityContainer() override = default;
    // Shows the first station; null for an empty list.
    static ActivityContainer* createWithActivities(const engine::RefVector<Activity>& list);
    bool initWithActivities(const engine::RefVector<Activity>& list);

    // Slides to the station at index; an index outside the list does nothing.
    void Move(int index);
    // Refused at the ends and while a slide runs.
    void MoveRight();
    void MoveLeft();
    bool CanMoveRight() const { return currentIndex + 1 <= lastIndex; }
    bool CanMoveLeft() const { return currentIndex - 1 >= firstIndex; }
    void DotsUpdate();
    ACTIVITY_TYPE GetCurrentActivityType() const { return currentActivityType; }
    Activity* getCurrentActivity() const;

    bool isMoving() const { return moving; }
    int getCurrentIndex() const { return currentIndex; }
    engine::Layer* getStrip() const { return strip; }
    const engine::RefVector<engine::Sprite>& getDots() const { return dots; }
    engine::Layer* getDotsLayer() const { return dotsLayer; }

private:
    engine::Size size;
    engine::RefVector<Activity> activities;
    ACTIVITY_TYPE currentActivityType = ACTIVITY_NONE;
    int32_t currentIndex = 0;
    int32_t lastIndex = 0;
    int32_t firstIndex = 0;
    engine::Layer* strip = nullptr;
    engine::Layer* dotsLayer = nullptr;
    engine::RefVector<engine::Sprite> dots;
    bool moving = false;
};
