/*
 * Two constant tables let the play screen treat every container family and every portion source
 * alike, picking a row by enum value instead of branching on the station. A family row wraps its
 * station's own typed calls in small functions that take a plain Equipment pointer, and a source
 * row says where a held portion came from and what goes with it. The tables refer to each other: a
 * family names the source its pieces feed, and a source held by a piece names its family. Stations
 * are looked up when a row's function is called, so the tables keep no pointer to a live station.
 */
#include "scene/SceneGamePlay.h"

#include "stations/candy/ActivityCandy.h"
#include "stations/cottoncandy/ActivityCottonCandy.h"
#include "stations/froyo/ActivityFroyo.h"
#include "stations/froyo/FroyoMachine.h"
#include "stations/icecream/ActivityIceCream.h"
#include "stations/popcorn/ActivityPopcorn.h"
#include "stations/scoops/ActivityScoops.h"

namespace {

// Shared by the four froyo machine tray functions below. Null when there is no froyo station or
// the station has no machine, so each of them tests the result before using it.
FroyoMachine* froyoMachine() {
    ActivityFroyo* froyo = ActivityFroyo::getInstance();
    return froyo ? froyo->getMachine() : nullptr;
}

// One family's row, from its station S, piece class P and their calls.
template <class S, class P>
struct Calls {
    static S* station() { return S::getInstance(); }
    // The cast is unchecked: the piece must come from the same family row that receives it. Froyo
    // and FroyoTray share one station but cast to different classes, so a top tray handed to the
    // machine tray row would be undefined behaviour.
    static P* as(Equipment* e) { return static_cast<P*>(e); }
};

using IceCream = Calls<ActivityIceCream, Cage>;
using Scoops = Calls<ActivityScoops, ScoopTray>;
using Candy = Calls<ActivityCandy, CandyTray>;
using Froyo = Calls<ActivityFroyo, FroyoTopTray>;
using FroyoTray = Calls<ActivityFroyo, FroyoMachineTray>;
using Machine = Calls<ActivityPopcorn, PopcornMachine>;
using Bowl = Calls<ActivityPopcorn, PopcornBowl>;
using Cotton = Calls<ActivityCottonCandy, CottonCandyTray>;

// Taking the table by reference keeps its length in the type, so price tables of different sizes
// share this helper and no count has to be passed by hand.
template <size_t N>
int32_t priceOf(const int32_t (&table)[N], int k) {
    return Equipment::priceAt(table, k);
}

// Rows must stand in CONTAINER_FAMILY order, because containerFamily() indexes them directly and
// familyOfCategory() turns a row number back into the enum. A row left out would still compile,
// with the last entry zero-filled. The froyo and popcorn stations own two rows each, so an
// activity alone does not identify a family.
const ContainerFamily kFamilies[FAMILY_COUNT] = {
    {ACTIVITY_ICECREAM, Cage::kCount,
     [](int k) -> Equipment* { return IceCream::station()->getCage(CAGE_NAME(k)); },
     [](Equipment* e) { return e->getBadgeFlipped(); },
     [](int k) { return priceOf(Cage::_unlockPrices, k); },
     POPUP_CAGE_UNLOCK, "UNLOCK MY CAGE", CATEGORY_ICECREAM,
     [](Equipment* e) { IceCream::station()->unlockCage(IceCream::as(e)); },
     [](Equipment* e, PRODUCT_TYPE t, int16_t n) { IceCream::station()->fillCage(IceCream::as(e), t, n); },
     [](Equipment* e) { IceCream::station()->useIceCream(IceCream::as(e)); }, SOURCE_CAGE},
    {ACTIVITY_SCOOPS, ScoopTray::kCount,
     [](int k) -> Equipment* { return Scoops::station()->getScoopTray(SCOOPTRAY_NAME(k)); },
     [](Equipment* e) { return Scoops::as(e)->getTraySprite(); },
     [](int k) { return priceOf(ScoopTray::_unlockPrices, k); },
     POPUP_SCOOPTRAY_UNLOCK, "UNLOCK MY SCOOP TRAY", CATEGORY_SCOOP_SCOOP,
     [](Equipment* e) { Scoops::station()->unlockScoopTray(Scoops::as(e)); },
     [](Equipment* e, PRODUCT_TYPE t, int16_t n) { Scoops::station()->fillScoopTray(Scoops::as(e), t, n); },
     [](Equipment* e) { Scoops::station()->useScoop(Scoops::as(e)); }, SOURCE_SCOOPTRAY},
    {ACTIVITY_CANDY, CandyTray::kCount,
     [](int k) -> Equipment* { return Candy::station()->getCandyTray(CANDYTRAY_NAME(k)); },
     [](Equipment* e) { return Candy::as(e)->getTraySprite(); },
     [](int k) { return priceOf(CandyTray::_unlockPrices, k); },
     POPUP_CANDYTRAY_UNLOCK, "UNLOCK MY CANDY TRAY", CATEGORY_CANDY_CANDY,
     [](Equipment* e) { Candy::station()->unlockCandyTray(Candy::as(e)); },
     [](Equipment* e, PRODUCT_TYPE t, int16_t n) { Candy::station()->fillCandyTray(Candy::as(e), t, n); },
     [](Equipment* e) { Candy::station()->useCandy(Candy::as(e)); }, SOURCE_CANDYTRAY},
    {ACTIVITY_FROYO, 2,
     [](int k) -> Equipment* {
         FroyoMachine* machine = froyoMachine();
         // A missing machine gives a null piece, the same type of answer as a real lookup, so
         // whoever asks for a tray here has to allow for null.
         return machine ? machine->getTray(FROYOMACHINETRAY_NAME(k)) : nullptr;
     },
     [](Equipment* e) { return FroyoTray::as(e)->getLidSprite(); },
     [](int k) { return priceOf(FroyoMachineTray::_unlockPrices, k); },
     POPUP_FROYOMACHINETRAY_UNLOCK, "UNLOCK MY FROYO MACHINE TRAY", CATEGORY_FROYO_YOGURT,
     [](Equipment* e) {
         // Without a machine the unlock does nothing and reports nothing; the fill and use below
         // behave the same way.
         if (FroyoMachine* machine = froyoMachine()) machine->unlockFroyoMachineTray(FroyoTray::as(e));
     },
     [](Equipment* e, PRODUCT_TYPE t, int16_t n) {
         if (FroyoMachine* machine = froyoMachine()) machine->fillFroyoMachineTray(FroyoTray::as(e), t, n);
     },
     [](Equipment* e) {
         // Yoghurt is taken through the machine, not the station. The row ends in SOURCE_NONE and
         // no row of kSources names this family, since yoghurt goes straight into the stand cup
         // and is never carried as a held portion.
         if (FroyoMachine* machine = froyoMachine()) machine->useFroyo(FroyoTray::as(e));
     },
     SOURCE_NONE},
    {ACTIVITY_FROYO, ActivityFroyo::kTopTrays,
     [](int k) -> Equipment* { return Froyo::station()->getFroyoTopTray(FROYOTOPTRAY_NAME(k)); },
     [](Equipment* e) { return Froyo::as(e)->getBoxSprite(); },
     [](int k) { return priceOf(FroyoTopTray::_unlockPrices, k); },
     POPUP_FROYOTOPTRAY_UNLOCK, "UNLOCK MY FROYO TOP TRAY", CATEGORY_FROYO_TOPPING,
     [](Equipment* e) { Froyo::station()->unlockFroyoTopTray(Froyo::as(e)); },
     [](Equipment* e, PRODUCT_TYPE t, int16_t n) { Froyo::station()->fillFroyoTopTray(Froyo::as(e), t, n); },
     [](Equipment* e) { Froyo::station()->useFroyoTop(Froyo::as(e)); }, SOURCE_FROYOTOPTRAY},
    {ACTIVITY_POPCORN, ActivityPopcorn::kMachines,
     [](int k) -> Equipment* { return Machine::station()->getPopcornMachine(POPCORNMACHINE_NAME(k)); },
     [](Equipment* e) { return Machine::as(e)->getUpSprite(); },
     [](int k) { return priceOf(PopcornMachine::_unlockPrices, k); },
     POPUP_POPCORNMACHINE_UNLOCK, "UNLOCK MY POPCORN MACHINE", CATEGORY_POPCORN_POPCORN,
     [](Equipment* e) { Machine::station()->unlockPopcornMachine(Machine::as(e)); },
     [](Equipment* e, PRODUCT_TYPE t, int16_t n) { Machine::station()->fillPopcornMachine(Machine::as(e), t, n); },
     // The machine gave its portion up at the grab; the use ends the grab
     // and has the station save the stock.
     [](Equipment* e) {
         // Runs before the station call so that the grab is over by the time the stock is saved.
         e->use();
         Machine::station()->usePopcornFromMachine(Machine::as(e));
     },
     SOURCE_POPCORNMACHINE},
    {ACTIVITY_POPCORN, ActivityPopcorn::kBowls,
     [](int k) -> Equipment* { return Bowl::station()->getPopcornBowl(POPCORNBOWL_NAME(k)); },
     [](Equipment* e) { return Bowl::as(e)->getBowlSprite(); },
     [](int k) { return priceOf(PopcornBowl::_unlockPrices, k); },
     POPUP_POPCORNTOPBOWL_UNLOCK, "UNLOCK MY POPCORN TOP BOWL", CATEGORY_POPCORN_TOPPING,
     [](Equipment* e) { Bowl::station()->unlockPopcornBowl(Bowl::as(e)); },
     [](Equipment* e, PRODUCT_TYPE t, int16_t n) { Bowl::station()->fillPopcornBowl(Bowl::as(e), t, n); },
     [](Equipment* e) { Bowl::station()->usePopcornTopFromBowl(Bowl::as(e)); }, SOURCE_POPCORNBOWL},
    {ACTIVITY_COTTONCANDY, ActivityCottonCandy::kTrays,
     [](int k) -> Equipment* { return Cotton::station()->getCottonCandyTray(COTTONCANDYTRAY_NAME(k)); },
     [](Equipment* e) { return Cotton::as(e)->getTraySprite(); },
     [](int k) { return priceOf(CottonCandyTray::_unlockPrices, k); },
     POPUP_COTTONCANDYTRAY_UNLOCK, "UNLOCK MY COTTON TRAY", CATEGORY_COTTONCANDY_CANDY,
     [](Equipment* e) { Cotton::station()->unlockCottonCandyTray(Cotton::as(e)); },
     [](Equipment* e, PRODUCT_TYPE t, int16_t n) { Cotton::station()->fillCottonCandyTray(Cotton::as(e), t, n); },
     [](Equipment* e) { Cotton::station()->useCottonCandy(Cotton::as(e)); }, SOURCE_COTTONCANDYTRAY},
};

// Marks an empty sound or achievement column. It has to be negative: SceneGame::drop reports any
// achievement of 0 or more.
constexpr int kNone = -1;

// Rows must stand in PORTION_SOURCE order, as portionSource() indexes them directly. Only
// HOLDER_PIECE rows name a family; stand and floss rows carry FAMILY_NONE. Achievements sit on the
// whole products, the cage's ice cream and the five stands, while parts have none. A paid serve
// from the scoops stand, for example, reads SCOOPS_100 here and reports one step towards it.
const PortionSource kSources[SOURCE_COUNT] = {
    {HOLDER_PIECE, FAMILY_CAGE, ACTIVITY_ICECREAM, CATEGORY_ICECREAM, SOUNDFX_ICECREAM_GRAB, SOUNDFX_STAND_PUT,
     kNone, ICECREAM_100},
    {HOLDER_PIECE, FAMILY_SCOOPTRAY, ACTIVITY_SCOOPS, CATEGORY_SCOOP_SCOOP, SOUNDFX_SCOOP_GRAB, SOUNDFX_SCOOP_PUT,
     kNone, kNone},
    {HOLDER_STAND, FAMILY_NONE, ACTIVITY_SCOOPS, CATEGORY_SCOOP, SOUNDFX_STAND_GRAB, SOUNDFX_STAND_PUT, kNone,
     SCOOPS_100},
    {HOLDER_PIECE, FAMILY_CANDYTRAY, ACTIVITY_CANDY, CATEGORY_CANDY_CANDY, SOUNDFX_TRAY_DRAY_GRAB,
     SOUNDFX_TRAY_DRAY_PUT, kNone, kNone},
    {HOLDER_STAND, FAMILY_NONE, ACTIVITY_CANDY, CATEGORY_CANDY, SOUNDFX_STAND_GRAB, SOUNDFX_STAND_PUT, kNone,
     CANDY_100},
    {HOLDER_PIECE, FAMILY_FROYOTOPTRAY, ACTIVITY_FROYO, CATEGORY_FROYO_TOPPING, SOUNDFX_TRAY_DRAY_GRAB,
     SOUNDFX_TRAY_DRAY_PUT, kNone, kNone},
    {HOLDER_STAND, FAMILY_NONE, ACTIVITY_FROYO, CATEGORY_FROYO, SOUNDFX_STAND_GRAB, SOUNDFX_STAND_PUT, kNone,
     FROYO_100},
    {HOLDER_PIECE, FAMILY_POPCORNMACHINE, ACTIVITY_POPCORN, CATEGORY_POPCORN_POPCORN, SOUNDFX_TRAY_DRAY_GRAB, kNone,
     kNone, kNone},
    {HOLDER_PIECE, FAMILY_POPCORNBOWL, ACTIVITY_POPCORN, CATEGORY_POPCORN_TOPPING, SOUNDFX_SYRUP_GRAB, kNone, kNone,
     kNone},
    {HOLDER_STAND, FAMILY_NONE, ACTIVITY_POPCORN, CATEGORY_POPCORN, SOUNDFX_STAND_GRAB, SOUNDFX_STAND_PUT, kNone,
     POPCORN_100},
    // The sugar thrown away or spun plays the machine as well.
    {HOLDER_PIECE, FAMILY_COTTONCANDYTRAY, ACTIVITY_COTTONCANDY, CATEGORY_COTTONCANDY_SUGAR, SOUNDFX_TRAY_DRAY_GRAB,
     SOUNDFX_TRAY_DRAY_PUT, SOUNDFX_FROYO_MACHINE, kNone},
    {HOLDER_FLOSS, FAMILY_NONE, ACTIVITY_COTTONCANDY, CATEGORY_COTTONCANDY_CANDY, SOUNDFX_STAND_GRAB,
     SOUNDFX_STAND_PUT, kNone, kNone},
    // The stick renewed plays the grab sound, not the put of the other stands.
    {HOLDER_STAND, FAMILY_NONE, ACTIVITY_COTTONCANDY, CATEGORY_COTTONCANDY, SOUNDFX_STAND_GRAB, SOUNDFX_STAND_GRAB,
     kNone, COTTON_100},
};

}  // namespace

// There is no range check, and FAMILY_NONE has no row, so test for it first. The reference stays
// valid for the whole run.
const ContainerFamily& containerFamily(CONTAINER_FAMILY family) { return kFamilies[family]; }

// Also unchecked: SceneGame::drop compares the source with SOURCE_NONE before asking for its row.
const PortionSource& portionSource(PORTION_SOURCE source) { return kSources[source]; }

// Finds the family whose pieces hold a category. CATEGORY_FROYO_TOPPING, for example, passes rows
// 0 to 3 and matches at 4, the froyo top trays. The cotton candy tray is listed under
// CATEGORY_COTTONCANDY_CANDY, although the portion grabbed from it is CATEGORY_COTTONCANDY_SUGAR,
// so looking up the sugar finds no family.
CONTAINER_FAMILY familyOfCategory(PRODUCT_CATEGORY category) {
    for (int f = 0; f < FAMILY_COUNT; ++f)
        if (kFamilies[f].category == category) return CONTAINER_FAMILY(f);
    // Also the answer for products finished on a stand, such as CATEGORY_SCOOP; it must not be
    // passed on to containerFamily().
    return FAMILY_NONE;
}
