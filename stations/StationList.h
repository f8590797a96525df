#pragma once
// The six stations, once: how each is made, their carousel order (the order
// in which orders draw from them too), and how each one's bought pieces are
// copied into Product's container counters.

#include <array>

#include "stations/Activity.h"

struct StationEntry {
    ACTIVITY_TYPE type;
    // The singleton, made on first call; null when it cannot be built.
    Activity* (*getInstance)();
    // The singleton if it has been made, else null; never builds it.
    Activity* (*liveInstance)();
    // Copies this station's bought pieces into Product's counters; a station
    // not made counts as owning nothing.
    void (*copyContainerCounts)();
};

// In carousel order.
const std::array<StationEntry, 6>& stationList();
