#pragma once
// The eight container families, once: one row each, read by the play
// screen's touches and prompts, the catalogue, the pop-up, the orders, the
// hints, the frame's counter copy and the statics a test resets. A ninth
// family is one more row here.

#include <cstdint>
#include <span>

#include "products/Product.h"
#include "products/ProductCategory.h"
#include "products/ProductType.h"
#include "stations/Activity.h"
#include "stations/Equipment.h"
#include "stations/EquipmentRow.h"

enum CONTAINER_FAMILY : int {
    FAMILY_NONE = -1,
    FAMILY_CAGE = 0,
    FAMILY_SCOOPTRAY,
    FAMILY_CANDYTRAY,
    FAMILY_FROYOMACHINETRAY,
    FAMILY_FROYOTOPTRAY,
    FAMILY_POPCORNMACHINE,
    FAMILY_POPCORNBOWL,
    FAMILY_COTTONCANDYTRAY,
    FAMILY_COUNT,
};

struct ContainerFamily {
    ACTIVITY_TYPE station;
    int count;
    // The row that holds and saves the pieces, on the station singleton: made
    // on first call (make), or only if it is live; null when there is none.
    EquipmentRow* (*row)(bool make);
    // The family's own _unlockPrices, entry k for piece k.
    std::span<const int32_t> prices;
    // The catalogue's page key, and the category of what a grab hands out.
    PRODUCT_CATEGORY category;
    PRODUCT_CATEGORY portionCategory;
    // The catalogue's kinds: `kinds` types from firstKind, each made by make.
    PRODUCT_TYPE firstKind;
    int kinds;
    Product* (*make)(PRODUCT_TYPE type);
    // The picture the pop-up shows for a missing container.
    const char* picture;
    // Product's counter of bought pieces, copied from the row every frame.
    int32_t* counter;
    // Portions its pieces must hold between them for an order to be made
    // from the family; 0: no order is made from it alone.
    int orderNeeds;
    // The line a piece's purchase logs.
    const char* unlockLog;

    // Piece k of the station singleton; null outside the row.
    Equipment* piece(int k) const;
    // Where a finger takes a piece of the family (Equipment::getTouchArea()).
    engine::Sprite* touchArea(Equipment* piece) const { return piece ? piece->getTouchArea() : nullptr; }
    // 0 outside the price table.
    int32_t price(int k) const { return k >= 0 && size_t(k) < prices.size() ? prices[size_t(k)] : 0; }
    // The station's unlock, fill and use of one of its pieces, all saved.
    void unlock(Equipment* piece) const;
    void fill(Equipment* piece, PRODUCT_TYPE type, int16_t n) const;
    void use(Equipment* piece) const;
    // Unlocked, filled portions held, counted up to `enough`; a station not
    // made is made.
    int portionsHeld(int enough) const;
    // The first piece, in index order, that holds the wanted kind; null for
    // PRODUCT_NONE (an empty piece holds kind 0 and never matches).
    Equipment* pieceHolding(PRODUCT_TYPE wanted) const;
};

const ContainerFamily& containerFamily(CONTAINER_FAMILY family);
// FAMILY_NONE for a category that is no family's catalogue page.
CONTAINER_FAMILY familyOfCategory(PRODUCT_CATEGORY category);
// The family whose catalogue page or portions are of the category; FAMILY_NONE if none.
CONTAINER_FAMILY familyHolding(PRODUCT_CATEGORY category);
// Each live station's bought pieces into Product's counters; a station not
// made counts as owning nothing.
void copyContainerCounts();
