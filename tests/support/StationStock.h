#pragma once
// Stocking the stations for a test through their own calls: every listed
// piece is unlocked and filled with n portions of its type (n = 0 empties
// it, so {0, 0} leaves a piece bought and empty).
// A station that can be locked is opened first unless `open` is false.

#include <vector>

// n portions of a type in one piece of a station.
struct Portions {
    int type;
    int n;
};

void stockIceCream(const std::vector<Portions>& pieces);
void stockScoops(const std::vector<Portions>& pieces);
void stockCandy(const std::vector<Portions>& pieces, bool open = true);
// The machine's trays, then the topping boxes.
void stockFroyo(const std::vector<Portions>& trays, const std::vector<Portions>& boxes = {}, bool open = true);
// The machines, then the sauce bowls.
void stockPopcorn(const std::vector<Portions>& machines, const std::vector<Portions>& bowls = {},
                  bool open = true);
void stockCottonCandy(const std::vector<Portions>& pieces, bool open = true);
