/*
 * Implements the base product node and the economy shared by the product kinds. A kind is a number
 * whose hundreds give the block (1 to 8) and whose remainder gives the place in it; prices,
 * container counters and unlock keys are found from that number. isProductType guards the table
 * lookups, since numbers between the blocks have no data. Prices are fixed at compile time, while
 * unlock flags live in the settings store and are seeded by the first init.
 */
#include "products/Product.h"

#include <array>
#include <cmath>
#include <string>

#include "engine/store/Settings.h"

int32_t Product::_A_ICECREAM_CONTAINERS = 0;
int32_t Product::_A_SCOOPS_CONTAINERS = 0;
int32_t Product::_A_CANDY_CONTAINERS = 0;
int32_t Product::_A_FROYO_MACHINE_CONTAINERS = 0;
int32_t Product::_A_FROYO_TOPPING_CONTAINERS = 0;
int32_t Product::_A_POPCORN_TOPPING_CONTAINERS = 0;
int32_t Product::_A_POPCORN_MACHINE_CONTAINERS = 0;
int32_t Product::_A_COTTONCANDY_CONTAINERS = 0;
bool Product::savedDataInited = false;

namespace {

constexpr int kBlocks = 8;
// Entry b covers the kinds from (b + 1) * 100 on: 20 in the first entry means 100 to 119. The
// sizes must agree with kPriceGroups, since a kind inside a size but outside the groups would cost
// 0.
constexpr int kBlockSizes[kBlocks] = {20, 24, 24, 12, 18, 12, 12, 12};
constexpr int kStartersPerBlock = 2;

// Kinds sharing a fill price and a container requirement.
struct PriceGroup {
    int16_t first, last, fill, needed;
};

constexpr PriceGroup kPriceGroups[] = {
    {100, 101, 10, 1}, {102, 103, 15, 2}, {104, 105, 20, 3}, {106, 107, 25, 4}, {108, 109, 30, 5},
    {110, 111, 35, 6}, {112, 113, 40, 7}, {114, 115, 45, 8}, {116, 117, 50, 9}, {118, 119, 55, 10},

    {200, 201, 20, 1}, {202, 203, 30, 2}, {204, 205, 40, 3}, {206, 207, 50, 4}, {208, 209, 60, 5},
    {210, 211, 70, 6}, {212, 213, 80, 7}, {214, 215, 90, 8}, {216, 217, 100, 9}, {218, 219, 110, 10},
    {220, 221, 120, 11}, {222, 223, 130, 12},

    {300, 301, 40, 1}, {302, 303, 60, 2}, {304, 305, 80, 3}, {306, 307, 100, 4}, {308, 309, 120, 5},
    {310, 311, 140, 6}, {312, 313, 160, 7}, {314, 315, 180, 8}, {316, 317, 200, 9},
    {318, 318, 220, 10}, {319, 319, 240, 11}, {320, 320, 260, 12}, {321, 321, 280, 13},
    {322, 322, 300, 14}, {323, 323, 320, 15},

    {400, 401, 80, 1}, {402, 403, 120, 1}, {404, 405, 160, 2}, {406, 407, 200, 2},
    {408, 409, 240, 2}, {410, 411, 280, 2},

    {500, 501, 10, 1}, {502, 503, 20, 2}, {504, 505, 30, 3}, {506, 507, 40, 4}, {508, 509, 50, 5},
    {510, 511, 60, 6}, {512, 513, 70, 7}, {514, 515, 80, 8}, {516, 517, 90, 9},

    {600, 601, 20, 1}, {602, 604, 40, 2}, {605, 607, 60, 3}, {608, 611, 80, 4},

    {700, 701, 100, 1}, {702, 703, 150, 1}, {704, 705, 200, 2}, {706, 707, 250, 2},
    {708, 709, 300, 2}, {710, 711, 350, 2},

    {800, 801, 140, 1}, {802, 803, 200, 2}, {804, 805, 260, 3}, {806, 807, 320, 4},
    {808, 809, 380, 5}, {810, 811, 440, 6},
};

struct KindEconomy {
    ProductPrices prices;
    int16_t needed = 0;
};

// Indexed by type - 100, so every lookup is direct.
constexpr std::array<KindEconomy, 800> buildEconomy() {
    std::array<KindEconomy, 800> table{};
    for (const PriceGroup& group : kPriceGroups) {
        bool starters = group.first % 100 == 0;
        for (int type = group.first; type <= group.last; ++type) {
            KindEconomy& entry = table[type - 100];
            entry.prices.fill = group.fill;
            // The group that opens a block holds its starters, which cost nothing to unlock; the
            // others cost twice the fill. Kind 102 gets fill 15, unlock 30 and needs 2 containers.
            entry.prices.unlock = starters ? 0 : int16_t(2 * group.fill);
            entry.needed = group.needed;
        }
    }
    return table;
}

constexpr std::array<KindEconomy, 800> kEconomy = buildEconomy();

// In block order, as canUnlock picks the counter by type / 100 - 1; kind 305 reads the third, the
// candy containers.
int32_t* const kContainerCounters[kBlocks] = {
    &Product::_A_ICECREAM_CONTAINERS,        &Product::_A_SCOOPS_CONTAINERS,
    &Product::_A_CANDY_CONTAINERS,           &Product::_A_FROYO_MACHINE_CONTAINERS,
    &Product::_A_FROYO_TOPPING_CONTAINERS,   &Product::_A_POPCORN_TOPPING_CONTAINERS,
    &Product::_A_POPCORN_MACHINE_CONTAINERS, &Product::_A_COTTONCANDY_CONTAINERS,
};

std::string unlockKey(int type) { return "Product_Unlock_" + std::to_string(type); }

}  // namespace

Product* Product::create() { return engine::createWith<Product>(&Product::init); }

bool Product::init() {
    if (!engine::Layer::init()) return false;
    initSavedData();
    return true;
}

float Product::compareWith(Product*) { return 0.f; }

int32_t Product::getTotalPrice(int) { return 0; }

// Carries over no kind or class, so a derived product with content needs its own override.
Product* Product::createCopy() { return Product::create(); }

void Product::initSavedData() {
    if (savedDataInited) return;
    engine::Settings& settings = engine::Settings::getInstance();
    engine::Settings::Batch batch;
    for (int block = 0; block < kBlocks; ++block) {
        int base = (block + 1) * 100;
        for (int n = 0; n < kBlockSizes[block]; ++n) {
            std::string key = unlockKey(base + n);
            // Starters are unlocked whatever the store holds; for the others a missing key counts
            // as locked and is then written as false.
            bool unlocked = n < kStartersPerBlock || settings.getBoolForKey(key, false);
            batch.setBool(key, unlocked);
        }
    }
    settings.apply(batch);
    savedDataInited = true;
}

bool Product::isProductType(PRODUCT_TYPE type) {
    int block = type / 100;
    // The block is checked before it indexes kBlockSizes. 119 passes (19 < 20), 120 does not, and
    // 99 fails with block 0.
    return type > 0 && block >= 1 && block <= kBlocks && type % 100 < kBlockSizes[block - 1];
}

ProductPrices Product::getProductPrices(PRODUCT_TYPE type) {
    return isProductType(type) ? kEconomy[type - 100].prices : ProductPrices{};
}

uint32_t Product::getSingleProductPiecePrice(PRODUCT_TYPE type, int orderStatus) {
    if (orderStatus > 5 || orderStatus < 0) orderStatus = 3;
    float value = float(getProductPrices(type).fill) / 10.0f;
    // Status 1 pays a tenth of the fill price, 5 pays twice that and 0 nothing; a status out of
    // range counts as 3. For fill 15 at status 3, 1.5 * 1.5 = 2.25 is rounded up to 3.
    float factor = orderStatus == 0 ? 0.f : 0.75f + 0.25f * float(orderStatus);
    value = value * factor;
    return uint32_t(std::ceil(value));
}

int16_t Product::getTraysNeededToUnlock() const {
    return isProductType(productType) ? kEconomy[productType - 100].needed : int16_t(0);
}

bool Product::canUnlock() const {
    if (!isProductType(productType)) return false;
    // Compares containers only; the unlock price and the current flag are not looked at.
    return *kContainerCounters[productType / 100 - 1] >= getTraysNeededToUnlock();
}

bool Product::isProductUnlocked(PRODUCT_TYPE type) {
    if (!isProductType(type)) return false;
    // The default is false, so on a new store even starters read as locked until initSavedData has
    // run.
    return engine::Settings::getInstance().getBoolForKey(unlockKey(type), false);
}

// Sets the flag without charging coins or asking canUnlock; both are left to the caller.
void Product::unlockProduct(PRODUCT_TYPE type) {
    if (!isProductType(type)) return;
    engine::Settings::getInstance().setBoolForKey(unlockKey(type), true);
}

int Product::getPriceFill() const {
    return productType == PRODUCT_NONE ? -1 : getProductPrices(productType).fill;
}

int Product::getPriceUnlock() const {
    return productType == PRODUCT_NONE ? -1 : getProductPrices(productType).unlock;
}
