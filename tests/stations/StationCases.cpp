#include "tests/stations/StationCases.h"

#include "stations/candy/ActivityCandy.h"
#include "stations/icecream/ActivityIceCream.h"
#include "stations/scoops/ActivityScoops.h"

namespace {

int visibleChildren(const engine::Node* node) {
    int n = 0;
    for (engine::Node* child : node->getChildren()) n += child->isVisible();
    return n;
}

template <class T>
std::vector<int32_t> pricesOf() {
    return std::vector<int32_t>(std::begin(T::_unlockPrices), std::end(T::_unlockPrices));
}

StationCase describe(const char* name, const char* countKey, const char* tagPrefix, int pieces, int firstType,
                     std::vector<int32_t> prices) {
    StationCase c;
    c.name = name;
    c.countKey = countKey;
    c.tagPrefix = tagPrefix;
    c.pieces = pieces;
    c.firstType = firstType;
    c.prices = std::move(prices);
    return c;
}

StationCase iceCream() {
    using S = ActivityIceCream;
    auto cage = [](int k) { return S::getInstance()->getCage(CAGE_NAME(k)); };
    StationCase c = describe("ActivityIceCream", "ActivityIceCream_CurrentContainers", "Cage", Cage::kCount,
                              ICECREAM_0, pricesOf<Cage>());
    c.station = [] { return S::getInstance(); };
    c.piece = cage;
    c.count = [] { return S::getInstance()->getCurrentContainers(); };
    c.unlock = [cage](int k) { S::getInstance()->unlockCage(cage(k)); };
    c.fill = [cage](int k, int type, int n) { S::getInstance()->fillCage(cage(k), PRODUCT_TYPE(type), int16_t(n)); };
    c.grab = [cage](int k) { return cage(k)->getProduct(); };
    c.giveBack = [cage](int k) { cage(k)->giveProductBack(); };
    c.use = [cage](int k) { S::getInstance()->useIceCream(cage(k)); };
    c.shownPortions = [cage](int k) { return visibleChildren(cage(k)->getIceCreamLayer()); };
    return c;
}

StationCase scoops() {
    using S = ActivityScoops;
    auto tray = [](int k) { return S::getInstance()->getScoopTray(SCOOPTRAY_NAME(k)); };
    StationCase c = describe("ActivityScoops", "ActivityScoops_CurrentTrays", "Tray", ScoopTray::kCount, SCOOP_0,
                              pricesOf<ScoopTray>());
    c.station = [] { return S::getInstance(); };
    c.piece = tray;
    c.count = [] { return S::getInstance()->getCurrentTrays(); };
    c.unlock = [tray](int k) { S::getInstance()->unlockScoopTray(tray(k)); };
    c.fill = [tray](int k, int type, int n) {
        S::getInstance()->fillScoopTray(tray(k), PRODUCT_TYPE(type), int16_t(n));
    };
    c.grab = [tray](int k) { return tray(k)->getProduct(); };
    c.giveBack = [tray](int k) { tray(k)->giveProductBack(); };
    c.use = [tray](int k) { S::getInstance()->useScoop(tray(k)); };
    // The filling draws the count by its scale: 0.9 + 0.01 per portion.
    c.shownPortions = [tray](int k) {
        ScoopFilling* filling = tray(k)->getFilling();
        if (!filling || !filling->getClipper()->isVisible()) return 0;
        return int((filling->getFillingSprite()->getScale() - 0.9f) * 100.f + 0.5f);
    };
    return c;
}

StationCase candy() {
    using S = ActivityCandy;
    auto tray = [](int k) { return S::getInstance()->getCandyTray(CANDYTRAY_NAME(k)); };
    StationCase c = describe("ActivityCandy", "ActivityCandy_CurrentTrays", "Tray", CandyTray::kCount, CANDY_0,
                              pricesOf<CandyTray>());
    c.station = [] { return S::getInstance(); };
    c.piece = tray;
    c.count = [] { return S::getInstance()->getCurrentTrays(); };
    c.unlock = [tray](int k) { S::getInstance()->unlockCandyTray(tray(k)); };
    c.fill = [tray](int k, int type, int n) {
        S::getInstance()->fillCandyTray(tray(k), PRODUCT_TYPE(type), int16_t(n));
    };
    c.grab = [tray](int k) { return tray(k)->getProduct(); };
    c.giveBack = [tray](int k) { tray(k)->giveProductBack(); };
    c.use = [tray](int k) { S::getInstance()->useCandy(tray(k)); };
    c.shownPortions = [tray](int k) { return visibleChildren(tray(k)->getFilling()); };
    c.unlockTag = [](int k) {
        const int shared[] = {8, 9, 10};
        int owner = k >= 12 ? shared[k - 12] : k;
        return "Tray" + std::to_string(owner / 2) + (owner % 2 ? "d" : "u");
    };
    c.lockKey = "ActivityCandy_IsLocked";
    return c;
}

}  // namespace

const std::vector<StationCase>& stationCases() {
    static const std::vector<StationCase> cases = {iceCream(), scoops(), candy()};
    return cases;
}

std::string pieceTag(const StationCase& c, int k) {
    return c.tagPrefix + std::to_string(k / 2) + (k % 2 ? "d" : "u");
}
