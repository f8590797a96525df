/*
 * Wraps each kind of stocked equipment in a StationCase, plain data and callables that hide its
 * class, so that shared tests can run the same steps on all of them. A builder per kind takes its
 * data from describe, the calls that go through Equipment from contract, and then adds the
 * station's own calls for counting, unlocking, filling and using. The callables look their station
 * up each time they run and store no pointer to it, so they still work after a station has been
 * destroyed and rebuilt. Fields that a builder leaves alone keep the defaults of StationCase.
 */
#include "tests/stations/StationCases.h"

#include <cmath>

#include "stations/StationList.h"
#include "stations/candy/ActivityCandy.h"
#include "stations/cottoncandy/ActivityCottonCandy.h"
#include "stations/froyo/ActivityFroyo.h"
#include "stations/froyo/FroyoMachine.h"
#include "stations/icecream/ActivityIceCream.h"
#include "stations/popcorn/ActivityPopcorn.h"
#include "stations/scoops/ActivityScoops.h"

namespace {

// Only direct children count; a visible child counts once, whatever it holds itself.
int visibleChildren(const engine::Node* node) {
    int n = 0;
    for (engine::Node* child : node->getChildren()) n += child->isVisible();
    return n;
}

// Copies the class's static price table, so the vector's length is the table's own. std::begin and
// std::end need a real array here, not a pointer.
template <class T>
std::vector<int32_t> pricesOf() {
    return std::vector<int32_t>(std::begin(T::_unlockPrices), std::end(T::_unlockPrices));
}

// "Cage2u" for piece 5: a column and its upper or lower place.
std::function<std::string(int)> pairTag(const char* prefix) {
    // Even pieces get u and odd ones d, so with the prefix Cage piece 4 gives Cage2u and piece 5
    // gives Cage2d. The lambda keeps only the pointer, so the prefix must outlive it, as the
    // string literals passed here do.
    return [prefix](int k) { return prefix + std::to_string(k / 2) + (k % 2 ? "d" : "u"); };
}

std::function<std::string(int)> indexTag() {
    return [](int k) { return "Tray" + std::to_string(k); };
}

// The lower piece of each pair first.
std::vector<int> pairOrder(int pieces) {
    std::vector<int> order;
    // Each pair is swapped: four pieces give 1, 0, 3, 2. With an odd number the last piece has no
    // partner and keeps its place, so five give 1, 0, 3, 2, 4.
    for (int k = 0; k < pieces; ++k) order.push_back(k % 2 ? k - 1 : (k + 1 < pieces ? k + 1 : k));
    return order;
}

std::vector<int> straightOrder(int pieces) {
    std::vector<int> order;
    for (int k = 0; k < pieces; ++k) order.push_back(k);
    return order;
}

template <class S>
std::function<ProductList()> stationOffers() {
    // The station is fetched when the function is called, so making a case does not create the
    // station.
    return [] { return S::getInstance()->getAvailableProducts(); };
}

// What every kind fills in the same way: the piece's own grab, give-back
// and pictures through the equipment contract.
template <class Piece>
void contract(StationCase& c, Piece* (*get)(int k), Piece* (*make)(), engine::Sprite* (Piece::*body)() const,
              int portionCategory) {
    c.make = [make]() -> Equipment* { return make(); };
    // The cast down is unchecked. It holds only for equipment that came from this same case's make
    // or piece, so pieces of different cases must not be mixed.
    c.body = [body](Equipment* p) { return (static_cast<Piece*>(p)->*body)(); };
    c.portionCategory = portionCategory;
    c.piece = [get](int k) -> Equipment* { return get(k); };
    // Calling through the Equipment base exercises the common interface and not a method that the
    // piece's class may declare itself. get(k) has to return a piece, as it is used at once.
    c.grab = [get](int k) { return static_cast<Equipment*>(get(k))->grab(); };
    c.giveBack = [get](int k) { static_cast<Equipment*>(get(k))->giveBack(); };
}

StationCase describe(const char* name, ACTIVITY_TYPE station, const char* keyPrefix, const char* countKey, int pieces,
                     int firstType, int kinds, std::vector<int32_t> prices) {
    StationCase c;
    c.name = name;
    c.station = station;
    c.keyPrefix = keyPrefix;
    c.countKey = countKey;
    c.pieces = pieces;
    c.firstType = firstType;
    c.kinds = kinds;
    c.prices = std::move(prices);
    // Straight order is the starting value; the kinds laid out in pairs replace it after this
    // call.
    c.offerOrder = straightOrder(pieces);
    return c;
}

StationCase cages() {
    using S = ActivityIceCream;
    // Being static, the function pointer can be used in the lambdas below without a capture. It
    // also outlives this function, which has long returned when they run.
    static Cage* (*get)(int) = [](int k) { return S::getInstance()->getCage(CAGE_NAME(k)); };
    StationCase c = describe("Cage", ACTIVITY_ICECREAM, "ActivityIceCream", "ActivityIceCream_CurrentContainers",
                             Cage::kCount, ICECREAM_0, 20, pricesOf<Cage>());
    // Makes a loose piece through its own factory, without going through the station.
    static Cage* (*make)() = [] { return Cage::createWithCageName(CAGE_4); };
    contract<Cage>(c, get, make, &Cage::getCageSprite, CATEGORY_ICECREAM);
    c.tag = pairTag("Cage");
    c.count = [] { return S::getInstance()->getCurrentContainers(); };
    c.unlock = [](int k) { S::getInstance()->unlockCage(get(k)); };
    // The amount is narrowed to 16 bits, so n must fit in an int16_t; this goes for every fill in
    // this file.
    c.fill = [](int k, int type, int n) { S::getInstance()->fillCage(get(k), PRODUCT_TYPE(type), int16_t(n)); };
    c.use = [](int k) { S::getInstance()->useIceCream(get(k)); };
    c.shown = [](Equipment* p) { return visibleChildren(static_cast<Cage*>(p)->getIceCreamLayer()); };
    c.offered = stationOffers<S>();
    // Cages stand in pairs, so products are offered pair by pair and not in index order.
    c.offerOrder = pairOrder(c.pieces);
    return c;
}

StationCase scoopTrays() {
    using S = ActivityScoops;
    static ScoopTray* (*get)(int) = [](int k) { return S::getInstance()->getScoopTray(SCOOPTRAY_NAME(k)); };
    StationCase c = describe("ScoopTray", ACTIVITY_SCOOPS, "ActivityScoops", "ActivityScoops_CurrentTrays",
                             ScoopTray::kCount, SCOOP_0, 24, pricesOf<ScoopTray>());
    static ScoopTray* (*make)() = [] { return ScoopTray::createWithScoopTrayName(SCOOPTRAY_3); };
    contract<ScoopTray>(c, get, make, &ScoopTray::getTraySprite, CATEGORY_SCOOP_SCOOP);
    c.tag = pairTag("Tray");
    c.count = [] { return S::getInstance()->getCurrentTrays(); };
    c.unlock = [](int k) { S::getInstance()->unlockScoopTray(get(k)); };
    c.fill = [](int k, int type, int n) { S::getInstance()->fillScoopTray(get(k), PRODUCT_TYPE(type), int16_t(n)); };
    c.use = [](int k) { S::getInstance()->useScoop(get(k)); };
    // The filling draws the count by its scale: 0.9 + 0.01 per portion.
    c.shown = [](Equipment* p) {
        ScoopFilling* filling = static_cast<ScoopTray*>(p)->getFilling();
        // A tray with no filling, or with its clipper hidden, shows nothing and must not be read
        // by its scale.
        if (!filling || !filling->getClipper()->isVisible()) return 0;
        // Turns the scale back into a count: 0.95 gives about 5. Rounding is needed because float
        // arithmetic may land just below the whole number, and a plain cast would then cut 5 to 4.
        return int(std::lround((filling->getFillingSprite()->getScale() - 0.9f) * 100.f));
    };
    c.offered = stationOffers<S>();
    c.offerOrder = pairOrder(c.pieces);
    return c;
}

StationCase candyTrays() {
    using S = ActivityCandy;
    static CandyTray* (*get)(int) = [](int k) { return S::getInstance()->getCandyTray(CANDYTRAY_NAME(k)); };
    StationCase c = describe("CandyTray", ACTIVITY_CANDY, "ActivityCandy", "ActivityCandy_CurrentTrays",
                             CandyTray::kCount, CANDY_0, 24, pricesOf<CandyTray>());
    static CandyTray* (*make)() = [] { return CandyTray::createWithCandyTrayName(CANDYTRAY_7); };
    contract<CandyTray>(c, get, make, &CandyTray::getTraySprite, CATEGORY_CANDY_CANDY);
    c.tag = pairTag("Tray");
    c.count = [] { return S::getInstance()->getCurrentTrays(); };
    c.unlock = [](int k) { S::getInstance()->unlockCandyTray(get(k)); };
    c.fill = [](int k, int type, int n) { S::getInstance()->fillCandyTray(get(k), PRODUCT_TYPE(type), int16_t(n)); };
    c.use = [](int k) { S::getInstance()->useCandy(get(k)); };
    c.shown = [](Equipment* p) { return visibleChildren(static_cast<CandyTray*>(p)->getFilling()); };
    // The last three trays keep their bought flag under the keys of trays 8, 9 and 10.
    c.unlockTag = [](int k) {
        const int shared[] = {8, 9, 10};
        // Trays below 12 own their flag. 12, 13 and 14 map to 8, 9 and 10, giving Tray4u, Tray4d
        // and Tray5u, while tag still gives tray 12 its own Tray6u for the other keys. The table
        // has three entries, so k must not go above 14.
        int owner = k >= 12 ? shared[k - 12] : k;
        return "Tray" + std::to_string(owner / 2) + (owner % 2 ? "d" : "u");
    };
    c.lockKey = "ActivityCandy_IsLocked";
    c.offered = stationOffers<S>();
    c.offerOrder = pairOrder(c.pieces);
    return c;
}

StationCase yoghurtTrays() {
    static FroyoMachineTray* (*get)(int) = [](int k) {
        // These trays belong to the machine and not directly to the station, so each lookup goes
        // through getMachine.
        return ActivityFroyo::getInstance()->getMachine()->getTray(FROYOMACHINETRAY_NAME(k));
    };
    // Unlike get, this is an ordinary local variable, so the lambdas that use it have to capture a
    // copy.
    auto machine = [] { return ActivityFroyo::getInstance()->getMachine(); };
    // The stock keys start with the machine's name, while the lock key set further down carries
    // the station's.
    StationCase c = describe("FroyoMachineTray", ACTIVITY_FROYO, "FroyoMachine", "FroyoMachine_CurrentTrays", 2,
                             FROYO_YOGURT_0, 12, pricesOf<FroyoMachineTray>());
    static FroyoMachineTray* (*make)() = [] {
        return FroyoMachineTray::createWithFroyoMachineTrayName(FROYOMACHINETRAY_NAME(1));
    };
    contract<FroyoMachineTray>(c, get, make, &FroyoMachineTray::getLidSprite, 0);
    c.tag = [](int k) { return std::string(k == 0 ? "TrayL" : "TrayR"); };
    c.count = [machine] { return machine()->getCurrentTrays(); };
    c.unlock = [machine](int k) { machine()->unlockFroyoMachineTray(get(k)); };
    c.fill = [machine](int k, int type, int n) {
        machine()->fillFroyoMachineTray(get(k), PRODUCT_TYPE(type), int16_t(n));
    };
    c.use = [machine](int k) { machine()->useFroyo(get(k)); };
    // Grabbing is switched off for this kind, and the portion category passed above is 0. No shown
    // callable is set either, so tests cannot count portions by picture here.
    c.grabs = false;
    c.lockKey = "ActivityFroyo_IsLocked";
    c.offered = stationOffers<ActivityFroyo>();
    return c;
}

StationCase toppingBoxes() {
    using S = ActivityFroyo;
    static FroyoTopTray* (*get)(int) = [](int k) { return S::getInstance()->getFroyoTopTray(FROYOTOPTRAY_NAME(k)); };
    StationCase c = describe("FroyoTopTray", ACTIVITY_FROYO, "ActivityFroyo", "ActivityFroyo_CurrentTrays",
                             ActivityFroyo::kTopTrays, FROYO_TOPPING_0, 18, pricesOf<FroyoTopTray>());
    static FroyoTopTray* (*make)() = [] { return FroyoTopTray::createWithFroyoTopTrayName(FROYOTOPTRAY_NAME(4)); };
    contract<FroyoTopTray>(c, get, make, &FroyoTopTray::getBoxSprite, CATEGORY_FROYO_TOPPING);
    c.tag = indexTag();
    c.count = [] { return S::getInstance()->getCurrentTrays(); };
    c.unlock = [](int k) { S::getInstance()->unlockFroyoTopTray(get(k)); };
    c.fill = [](int k, int type, int n) { S::getInstance()->fillFroyoTopTray(get(k), PRODUCT_TYPE(type), int16_t(n)); };
    c.use = [](int k) { S::getInstance()->useFroyoTop(get(k)); };
    c.shown = [](Equipment* p) { return visibleChildren(static_cast<FroyoTopTray*>(p)->getContents()); };
    c.lockKey = "ActivityFroyo_IsLocked";
    // This station serves two kinds of goods. getAvailableProducts is used for the yoghurt case,
    // so the toppings need their own list.
    c.offered = [] { return S::getInstance()->getAvailableToppings(); };
    return c;
}

StationCase popcornMachines() {
    using S = ActivityPopcorn;
    static PopcornMachine* (*get)(int) = [](int k) {
        return S::getInstance()->getPopcornMachine(POPCORNMACHINE_NAME(k));
    };
    StationCase c = describe("PopcornMachine", ACTIVITY_POPCORN, "ActivityPopcorn", "ActivityPopcorn_CurrentMachines",
                             ActivityPopcorn::kMachines, POPCORN_0, 12, pricesOf<PopcornMachine>());
    static PopcornMachine* (*make)() = [] { return PopcornMachine::createWithPopcornMachineName(POPCORNMACHINE_LEFT); };
    contract<PopcornMachine>(c, get, make, &PopcornMachine::getUpSprite, CATEGORY_POPCORN_POPCORN);
    // Piece 0 is the right machine here, the reverse of the yoghurt trays, where 0 is the left
    // one. Swapping the two would pair each machine with the other's saved keys.
    c.tag = [](int k) { return std::string(k == 0 ? "MachineR" : "MachineL"); };
    c.count = [] { return S::getInstance()->getCurrentMachines(); };
    c.unlock = [](int k) { S::getInstance()->unlockPopcornMachine(get(k)); };
    c.fill = [](int k, int type, int n) {
        S::getInstance()->fillPopcornMachine(get(k), PRODUCT_TYPE(type), int16_t(n));
    };
    // The grab took the portion; the use ends the grab and saves the stock.
    c.use = [](int k) {
        // The machine's own use runs before the station's call. If there is no machine, only its
        // own use is skipped, and the station is still called with the null.
        if (Equipment* machine = get(k)) machine->use();
        S::getInstance()->usePopcornFromMachine(get(k));
    };
    // Stock drops at the grab and not at the use, so a test must expect the lower count as soon as
    // the portion is in hand.
    c.takenAtGrab = true;
    c.lockKey = "ActivityPopcorn_IsLocked";
    c.offered = stationOffers<S>();
    return c;
}

StationCase sauceBowls() {
    using S = ActivityPopcorn;
    static PopcornBowl* (*get)(int) = [](int k) { return S::getInstance()->getPopcornBowl(POPCORNBOWL_NAME(k)); };
    // Bowls share the station, key prefix and lock key with the popcorn machines. The separate
    // count key and the Tray tags, against Machine tags there, keep the two sets of saved values
    // apart.
    StationCase c = describe("PopcornBowl", ACTIVITY_POPCORN, "ActivityPopcorn", "ActivityPopcorn_CurrentTrays",
                             ActivityPopcorn::kBowls, POPCORN_TOPPING_0, 12, pricesOf<PopcornBowl>());
    static PopcornBowl* (*make)() = [] { return PopcornBowl::createWithPopcornBowlName(POPCORNBOWL_NAME(2)); };
    contract<PopcornBowl>(c, get, make, &PopcornBowl::getBowlSprite, CATEGORY_POPCORN_TOPPING);
    c.tag = indexTag();
    c.count = [] { return S::getInstance()->getCurrentTrays(); };
    c.unlock = [](int k) { S::getInstance()->unlockPopcornBowl(get(k)); };
    c.fill = [](int k, int type, int n) { S::getInstance()->fillPopcornBowl(get(k), PRODUCT_TYPE(type), int16_t(n)); };
    c.use = [](int k) { S::getInstance()->usePopcornTopFromBowl(get(k)); };
    // The sauce shows full after a fill and sinks with each grab: not one
    // picture per portion.
    c.lockKey = "ActivityPopcorn_IsLocked";
    // The popcorn itself comes from getAvailableProducts in the machines' case, so the sauces are
    // read from the toppings list.
    c.offered = [] { return S::getInstance()->getAvailableToppings(); };
    return c;
}

StationCase sugarTrays() {
    using S = ActivityCottonCandy;
    static CottonCandyTray* (*get)(int) = [](int k) {
        return S::getInstance()->getCottonCandyTray(COTTONCANDYTRAY_NAME(k));
    };
    StationCase c =
        describe("CottonCandyTray", ACTIVITY_COTTONCANDY, "ActivityCottonCandy", "ActivityCottonCandy_CurrentTrays",
                 ActivityCottonCandy::kTrays, COTTONCANDY_0, 12, pricesOf<CottonCandyTray>());
    static CottonCandyTray* (*make)() = [] {
        return CottonCandyTray::createWithCottonCandyTrayName(COTTONCANDYTRAY_NAME(3));
    };
    contract<CottonCandyTray>(c, get, make, &CottonCandyTray::getTraySprite, CATEGORY_COTTONCANDY_SUGAR);
    // Sugar trays are numbered singly, Tray0, Tray1 and so on, and so keep the straight offer
    // order from describe.
    c.tag = indexTag();
    c.count = [] { return S::getInstance()->getCurrentTrays(); };
    c.unlock = [](int k) { S::getInstance()->unlockCottonCandyTray(get(k)); };
    c.fill = [](int k, int type, int n) {
        S::getInstance()->fillCottonCandyTray(get(k), PRODUCT_TYPE(type), int16_t(n));
    };
    c.use = [](int k) { S::getInstance()->useCottonCandy(get(k)); };
    // One visible child of the filling stands for one portion, as in the candy trays.
    c.shown = [](Equipment* p) { return visibleChildren(static_cast<CottonCandyTray*>(p)->getFilling()); };
    c.lockKey = "ActivityCottonCandy_IsLocked";
    c.offered = stationOffers<S>();
    return c;
}

}  // namespace

const std::vector<StationCase>& stationCases() {
    // Built once, on the first call, and kept until the program ends, so references to the cases
    // stay valid. Building them creates no station, since every getInstance call sits inside a
    // lambda that runs later.
    static const std::vector<StationCase> cases = {cages(),        scoopTrays(),      candyTrays(), yoghurtTrays(),
                                                   toppingBoxes(), popcornMachines(), sauceBowls(), sugarTrays()};
    return cases;
}

Activity* StationCase::instance() const {
    for (const StationEntry& entry : stationList())
        if (entry.type == station) return entry.getInstance();
    return nullptr;
}
