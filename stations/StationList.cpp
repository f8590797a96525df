/*
 * Builds the fixed table through which callers reach a station without naming its class. Filling
 * it stores only function pointers, so no station is made until getInstance is called.
 */
#include "stations/StationList.h"

#include "stations/candy/ActivityCandy.h"
#include "stations/cottoncandy/ActivityCottonCandy.h"
#include "stations/froyo/ActivityFroyo.h"
#include "stations/icecream/ActivityIceCream.h"
#include "stations/popcorn/ActivityPopcorn.h"
#include "stations/scoops/ActivityScoops.h"

namespace {

template <class T>
StationEntry entry(ACTIVITY_TYPE type) {
    // The lambdas capture nothing, which lets them convert to StationEntry's plain function
    // pointers.
    return {type, []() -> Activity* { return T::getInstance(); }, []() -> Activity* { return T::existingInstance(); }};
}

}  // namespace

const std::array<StationEntry, 6>& stationList() {
    // Keep the size equal to the rows: a missing row would leave an entry with null pointers.
    static const std::array<StationEntry, 6> list = {
        entry<ActivityIceCream>(ACTIVITY_ICECREAM),
        entry<ActivityScoops>(ACTIVITY_SCOOPS),
        entry<ActivityCandy>(ACTIVITY_CANDY),
        entry<ActivityFroyo>(ACTIVITY_FROYO),
        entry<ActivityPopcorn>(ACTIVITY_POPCORN),
        entry<ActivityCottonCandy>(ACTIVITY_COTTONCANDY),
    };
    return list;
}
