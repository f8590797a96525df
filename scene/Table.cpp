#include "scene/Table.h"

#include "engine/base/Log.h"
#include "stations/StationList.h"

Table* Table::_instance = nullptr;

Table* Table::getInstance() { return makeSingleton(_instance); }

Table::~Table() {
    if (_instance == this) _instance = nullptr;
}

bool Table::init() {
    if (!engine::Layer::init()) return false;
    engine::RefVector<Activity> list;
    for (const StationEntry& entry : stationList()) {
        if (Activity* station = entry.getInstance()) list.pushBack(station);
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
