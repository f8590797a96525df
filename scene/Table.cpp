#include "scene/Table.h"

#include "engine/base/Log.h"
#include "stations/candy/ActivityCandy.h"
#include "stations/cottoncandy/ActivityCottonCandy.h"
#include "stations/froyo/ActivityFroyo.h"
#include "stations/icecream/ActivityIceCream.h"
#include "stations/popcorn/ActivityPopcorn.h"
#include "stations/scoops/ActivityScoops.h"

Table* Table::_instance = nullptr;

Table* Table::getInstance() { return makeMachineInstance(_instance); }

Table::~Table() {
    if (_instance == this) _instance = nullptr;
}

bool Table::init() {
    if (!engine::Layer::init()) return false;
    // Carousel order.
    Activity* stations[] = {
        ActivityIceCream::getInstance(),
        ActivityScoops::getInstance(),
        ActivityCandy::getInstance(),
        ActivityFroyo::getInstance(),
        ActivityPopcorn::getInstance(),
        ActivityCottonCandy::getInstance(),
    };
    engine::RefVector<Activity> list;
    for (Activity* station : stations) {
        if (station) list.pushBack(station);
        else engine::log("Table: a station could not be built");
    }
    activityContainer = ActivityContainer::createWithActivities(list);
    if (activityContainer) {
        activityContainer->setPosition(0.f, 0.f);
        addChild(activityContainer, 100);
    } else {
        engine::log("Table: no station carousel");
    }
    return true;
}
