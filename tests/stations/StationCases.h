#pragma once
// The eight kinds of stocked pieces, each on its station from the game's one
// station list, behind one face so one table of cases drives them all:
// their keys, prices and pictures, and their station's unlock, fill, grab,
// give-back and use of them.

#include <functional>
#include <string>
#include <vector>

#include "products/Product.h"
#include "stations/Activity.h"
#include "stations/Equipment.h"

struct StationCase {
    std::string name;       // the piece kind
    ACTIVITY_TYPE station = ACTIVITY_NONE;
    std::string keyPrefix;  // the saving class's name, its keys' prefix
    std::string countKey;
    int pieces = 0;
    int firstType = 0;      // the first kind of the pieces' block
    int kinds = 0;          // the kinds in the block
    std::vector<int32_t> prices;
    // The piece's tag in its keys ("Cage2u", "TrayL", "Tray3").
    std::function<std::string(int k)> tag;
    // The piece's unlock key tag when it is not its own.
    std::function<std::string(int k)> unlockTag;
    // The station's lock key, for a station that must be bought.
    std::string lockKey;

    std::function<Equipment*(int k)> piece;
    std::function<int()> count;
    std::function<void(int k)> unlock;
    std::function<void(int k, int type, int n)> fill;
    // The grab's product, or null (a yoghurt tray pours through its handle).
    std::function<Product*(int k)> grab;
    std::function<void(int k)> giveBack;
    std::function<void(int k)> use;
    bool grabs = true;
    // The popcorn machine gives its portion up at the grab.
    bool takenAtGrab = false;
    // Portion pictures shown in a piece; null where they are not one per
    // portion (a yoghurt tray's display, a machine's popping kernels).
    std::function<int(Equipment*)> shown;
    // A piece of the kind on its own, off any station (index 1 or more).
    std::function<Equipment*()> make;
    // Its body picture, dimmed while it is locked.
    std::function<engine::Sprite*(Equipment*)> body;
    // The category of a grabbed portion.
    int portionCategory = 0;
    // What the station offers from this kind of piece, and the order in
    // which it visits the pieces.
    std::function<ProductList()> offered;
    std::vector<int> offerOrder;
    // The station's own instance from the game's list.
    Activity* instance() const;
};

const std::vector<StationCase>& stationCases();
