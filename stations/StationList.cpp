#include "stations/StationList.h"

#include "products/Product.h"
#include "stations/candy/ActivityCandy.h"
#include "stations/cottoncandy/ActivityCottonCandy.h"
#include "stations/froyo/ActivityFroyo.h"
#include "stations/icecream/ActivityIceCream.h"
#include "stations/popcorn/ActivityPopcorn.h"
#include "stations/scoops/ActivityScoops.h"

namespace {

template <class T>
StationEntry entry(ACTIVITY_TYPE type, void (*copy)()) {
    return {type, [] () -> Activity* { return T::getInstance(); }, [] () -> Activity* { return T::existingInstance(); }, copy};
}

void copyIceCream() {
    const ActivityIceCream* s = ActivityIceCream::existingInstance();
    Product::_A_ICECREAM_CONTAINERS = s ? s->getCurrentContainers() : 0;
}

void copyScoops() {
    const ActivityScoops* s = ActivityScoops::existingInstance();
    Product::_A_SCOOPS_CONTAINERS = s ? s->getCurrentTrays() : 0;
}

void copyCandy() {
    const ActivityCandy* s = ActivityCandy::existingInstance();
    Product::_A_CANDY_CONTAINERS = s ? s->getCurrentTrays() : 0;
}

void copyFroyo() {
    const ActivityFroyo* s = ActivityFroyo::existingInstance();
    Product::_A_FROYO_MACHINE_CONTAINERS = s && s->getMachine() ? s->getMachine()->getCurrentTrays() : 0;
    Product::_A_FROYO_TOPPING_CONTAINERS = s ? s->getCurrentTrays() : 0;
}

void copyPopcorn() {
    const ActivityPopcorn* s = ActivityPopcorn::existingInstance();
    Product::_A_POPCORN_MACHINE_CONTAINERS = s ? s->getCurrentMachines() : 0;
    Product::_A_POPCORN_TOPPING_CONTAINERS = s ? s->getCurrentTrays() : 0;
}

void copyCottonCandy() {
    const ActivityCottonCandy* s = ActivityCottonCandy::existingInstance();
    Product::_A_COTTONCANDY_CONTAINERS = s ? s->getCurrentTrays() : 0;
}

}  // namespace

const std::array<StationEntry, 6>& stationList() {
    static const std::array<StationEntry, 6> list = {
        entry<ActivityIceCream>(ACTIVITY_ICECREAM, copyIceCream),
        entry<ActivityScoops>(ACTIVITY_SCOOPS, copyScoops),
        entry<ActivityCandy>(ACTIVITY_CANDY, copyCandy),
        entry<ActivityFroyo>(ACTIVITY_FROYO, copyFroyo),
        entry<ActivityPopcorn>(ACTIVITY_POPCORN, copyPopcorn),
        entry<ActivityCottonCandy>(ACTIVITY_COTTONCANDY, copyCottonCandy),
    };
    return list;
}
