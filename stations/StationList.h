#pragma once
// The six stations, once: how each is made and their carousel order (the
// order in which orders draw from them too). Their pieces' families are
// stations/ContainerFamily.h.

#include <array>

#include "stations/Activity.h"

struct StationEntry {
    ACTIVITY_TYPE type;
    // The singleton, made on first call; null when it cannot be built.
    Activity* (*getInstance)();
    // The singleton if it has been made, else null; never builds it.
    Activity* (*liveInstance)();
};

// In carousel order.
const std::array<StationEntry, 6>& stationList();
