#pragma once
// The three stocked stations behind one face, so one table of cases can
// drive them all: their names, keys and pieces, and their unlock, fill,
// grab, give-back and use.

#include <functional>
#include <string>
#include <vector>

#include "products/Product.h"
#include "stations/Activity.h"
#include "stations/Equipment.h"

struct StationCase {
    std::string name;       // the station's class name, its keys' prefix
    std::string countKey;
    std::string tagPrefix;  // "Cage" or "Tray"
    int pieces = 0;
    int firstType = 0;      // a kind its pieces hold
    std::vector<int32_t> prices;
    std::function<Activity*()> station;
    std::function<Equipment*(int k)> piece;
    std::function<int()> count;
    std::function<void(int k)> unlock;
    std::function<void(int k, int type, int n)> fill;
    // The grab's product, or null.
    std::function<Product*(int k)> grab;
    std::function<void(int k)> giveBack;
    std::function<void(int k)> use;
    // Portion pictures shown in the piece (a scoop tray: its filling's count, -1 hidden).
    std::function<int(int k)> shownPortions;
    // The piece's unlock key tag when it is not its own.
    std::function<std::string(int k)> unlockTag;
    // The station's lock key, for a station that must be bought.
    std::string lockKey;
};

const std::vector<StationCase>& stationCases();
// "Tray2d" for piece 5.
std::string pieceTag(const StationCase& c, int k);
