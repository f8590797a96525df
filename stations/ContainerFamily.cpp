/*
 * Describes each kind of stock container as one row of a table, so that callers can unlock, fill,
 * use and count pieces without knowing the station class. A family finds its EquipmentRow through
 * the function stored in its table row, which asks the station singleton each time, so no row
 * pointer is kept here. The piece operations then pass straight on to that EquipmentRow. The free
 * functions go the other way, from a product category to its family, and copy the counts out to
 * the Product counters.
 */
#include "stations/ContainerFamily.h"

#include "products/candy/ProductCandyCandy.h"
#include "products/cottoncandy/ProductCottonCandyCandy.h"
#include "products/froyo/ProductFroyoTopping.h"
#include "products/froyo/ProductFroyoYogurt.h"
#include "products/icecream/ProductIceCream.h"
#include "products/popcorn/ProductPopcornPopcorn.h"
#include "products/popcorn/ProductPopcornTopping.h"
#include "products/scoops/ProductScoopScoop.h"
#include "stations/candy/ActivityCandy.h"
#include "stations/cottoncandy/ActivityCottonCandy.h"
#include "stations/froyo/ActivityFroyo.h"
#include "stations/froyo/FroyoMachine.h"
#include "stations/icecream/ActivityIceCream.h"
#include "stations/popcorn/ActivityPopcorn.h"
#include "stations/scoops/ActivityScoops.h"

namespace {

// With `make` the station is asked for through getInstance(), which may build it; without, only
// one that already exists is returned. Either way the answer can be null, and the row functions
// below pass that null on.
template <class S>
S* stationOf(bool make) {
    return make ? S::getInstance() : S::existingInstance();
}

// The row R of station S.
template <class S, EquipmentRow* (S::*R)()>
EquipmentRow* rowOf(bool make) {
    S* station = stationOf<S>(make);
    return station ? (station->*R)() : nullptr;
}

// The yoghurt trays belong to the machine inside the station, one step deeper than the other rows,
// so the machine is tested for null too. That is why rowOf doesn't serve here.
EquipmentRow* froyoMachineRow(bool make) {
    ActivityFroyo* froyo = stationOf<ActivityFroyo>(make);
    FroyoMachine* machine = froyo ? froyo->getMachine() : nullptr;
    return machine ? machine->getRow() : nullptr;
}

// The two yoghurt flavours of a cup come from the machine's trays.
constexpr int kFroyoPortions = 2;

// Indexed by CONTAINER_FAMILY, so the rows must stand in the order of that enum: a swapped pair
// still compiles but hands out the wrong family. The fields are filled by position, so a new one
// has to go into the same place in each row. The lambdas give the products' differing factories
// one shape, a call that takes only the type, and fix the remaining arguments per family.
const ContainerFamily kFamilies[FAMILY_COUNT] = {
    {ACTIVITY_ICECREAM, Cage::kCount, rowOf<ActivityIceCream, &ActivityIceCream::getRow>, Cage::_unlockPrices,
     CATEGORY_ICECREAM, CATEGORY_ICECREAM, ICECREAM_0, 20,
     [](PRODUCT_TYPE t) -> Product* { return ProductIceCream::createWithProductIceCreamType(t); },
     "fridge_cage.png", &Product::_A_ICECREAM_CONTAINERS, 1, "UNLOCK MY CAGE"},
    {ACTIVITY_SCOOPS, ScoopTray::kCount, rowOf<ActivityScoops, &ActivityScoops::getRow>, ScoopTray::_unlockPrices,
     CATEGORY_SCOOP_SCOOP, CATEGORY_SCOOP_SCOOP, SCOOP_0, 24,
     [](PRODUCT_TYPE t) -> Product* { return ProductScoopScoop::createWithProductType(t, true); }, "sc_tray.png",
     &Product::_A_SCOOPS_CONTAINERS, 1, "UNLOCK MY SCOOP TRAY"},
    {ACTIVITY_CANDY, CandyTray::kCount, rowOf<ActivityCandy, &ActivityCandy::getRow>, CandyTray::_unlockPrices,
     CATEGORY_CANDY_CANDY, CATEGORY_CANDY_CANDY, CANDY_0, 24,
     [](PRODUCT_TYPE t) -> Product* { return ProductCandyCandy::createWithProductType(t, false); }, "cn_tray.png",
     &Product::_A_CANDY_CONTAINERS, 1, "UNLOCK MY CANDY TRAY"},
    {ACTIVITY_FROYO, 2, froyoMachineRow, FroyoMachineTray::_unlockPrices, CATEGORY_FROYO_YOGURT, CATEGORY_FROYO_YOGURT,
     FROYO_YOGURT_0, 12,
     [](PRODUCT_TYPE t) -> Product* { return ProductFroyoYogurt::createWithProductType(t, PRODUCT_NONE, false); },
     "fm_lid.png", &Product::_A_FROYO_MACHINE_CONTAINERS, kFroyoPortions, "UNLOCK MY FROYO MACHINE TRAY"},
    {ACTIVITY_FROYO, ActivityFroyo::kTopTrays, rowOf<ActivityFroyo, &ActivityFroyo::getRow>, FroyoTopTray::_unlockPrices,
     CATEGORY_FROYO_TOPPING, CATEGORY_FROYO_TOPPING, FROYO_TOPPING_0, 18,
     [](PRODUCT_TYPE t) -> Product* { return ProductFroyoTopping::createWithProductType(t, false); },
     "fr_top_box.png", &Product::_A_FROYO_TOPPING_CONTAINERS, 0, "UNLOCK MY FROYO TOP TRAY"},
    {ACTIVITY_POPCORN, ActivityPopcorn::kMachines, rowOf<ActivityPopcorn, &ActivityPopcorn::getMachineRow>,
     PopcornMachine::_unlockPrices, CATEGORY_POPCORN_POPCORN, CATEGORY_POPCORN_POPCORN, POPCORN_0, 12,
     [](PRODUCT_TYPE t) -> Product* { return ProductPopcornPopcorn::createWithProductType(t, true); },
     "pcm_icon.png", &Product::_A_POPCORN_MACHINE_CONTAINERS, 1, "UNLOCK MY POPCORN MACHINE"},
    {ACTIVITY_POPCORN, ActivityPopcorn::kBowls, rowOf<ActivityPopcorn, &ActivityPopcorn::getBowlRow>,
     PopcornBowl::_unlockPrices, CATEGORY_POPCORN_TOPPING, CATEGORY_POPCORN_TOPPING, POPCORN_TOPPING_0, 12,
     [](PRODUCT_TYPE t) -> Product* { return ProductPopcornTopping::createWithProductType(t, true, -1); },
     "pc_bowl.png", &Product::_A_POPCORN_TOPPING_CONTAINERS, 0, "UNLOCK MY POPCORN TOP BOWL"},
    // The trays hold sugar; the catalogue sells it under the floss's page.
    {ACTIVITY_COTTONCANDY, ActivityCottonCandy::kTrays, rowOf<ActivityCottonCandy, &ActivityCottonCandy::getRow>,
     CottonCandyTray::_unlockPrices, CATEGORY_COTTONCANDY_CANDY, CATEGORY_COTTONCANDY_SUGAR, COTTONCANDY_0, 12,
     [](PRODUCT_TYPE t) -> Product* { return ProductCottonCandyCandy::createWithProductType(t, true); },
     "cc_plate.png", &Product::_A_COTTONCANDY_CONTAINERS, 1, "UNLOCK MY COTTON TRAY"},
};

}  // namespace

Equipment* ContainerFamily::piece(int k) const {
    // The range is tested before row(true), so a bad index returns null without building a
    // station.
    EquipmentRow* r = k >= 0 && k < count ? row(true) : nullptr;
    return r ? r->at(k) : nullptr;
}

// Like fill() and use(), this may build the station to reach its row, and does nothing when there
// is no row.
void ContainerFamily::unlock(Equipment* piece) const {
    if (EquipmentRow* r = row(true)) r->unlockPiece(piece);
}

void ContainerFamily::fill(Equipment* piece, PRODUCT_TYPE type, int16_t n) const {
    if (EquipmentRow* r = row(true)) r->fillPiece(piece, type, n);
}

void ContainerFamily::use(Equipment* piece) const {
    if (EquipmentRow* r = row(true)) r->usePiece(piece);
}

// Counts only until `enough` is reached, so the result answers "at least that many?" and is not a
// full total. With pieces of 3, 4 and 6 portions and enough = 5 it returns 7 and never reads the
// third; with enough = 0 it returns 0.
int ContainerFamily::portionsHeld(int enough) const {
    int held = 0;
    for (int k = 0; k < count && held < enough; ++k) {
        const Equipment* p = piece(k);
        if (p && !p->isLocked() && p->isFilled()) held += p->getFilledAmount();
    }
    return held;
}

Equipment* ContainerFamily::pieceHolding(PRODUCT_TYPE wanted) const {
    // Without this test a search for PRODUCT_NONE would match a piece whose filled type is
    // PRODUCT_NONE.
    if (wanted == PRODUCT_NONE) return nullptr;
    for (int k = 0; k < count; ++k) {
        Equipment* p = piece(k);
        // The lowest index wins when several pieces hold the type. Only the type is compared; lock
        // and amount are not looked at.
        if (p && p->getFilledType() == wanted) return p;
    }
    return nullptr;
}

// The index is not checked, so test a result of the two searches below against FAMILY_NONE before
// passing it in.
const ContainerFamily& containerFamily(CONTAINER_FAMILY family) { return kFamilies[family]; }

// Matches the `category` field alone. familyHolding() also accepts the portion category, which
// differs from it only in the cotton candy row, where floss and sugar both lead to the same trays.
CONTAINER_FAMILY familyOfCategory(PRODUCT_CATEGORY category) {
    for (int f = 0; f < FAMILY_COUNT; ++f)
        if (kFamilies[f].category == category) return CONTAINER_FAMILY(f);
    return FAMILY_NONE;
}

CONTAINER_FAMILY familyHolding(PRODUCT_CATEGORY category) {
    for (int f = 0; f < FAMILY_COUNT; ++f)
        if (kFamilies[f].category == category || kFamilies[f].portionCategory == category) return CONTAINER_FAMILY(f);
    return FAMILY_NONE;
}

// Asks with row(false), so counting builds no station: a family whose station doesn't exist yet
// gets 0. The counters are overwritten, not added to, so repeated calls do no harm.
void copyContainerCounts() {
    for (const ContainerFamily& family : kFamilies) {
        const EquipmentRow* r = family.row(false);
        *family.counter = r ? r->getCount() : 0;
    }
}
