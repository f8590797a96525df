/*
 * Checks the prices, unlock rules and stored unlock flags that the products share. Type numbers
 * come in blocks that start at a multiple of 100; kBlocks lists them with their size and container
 * counter, and several tests walk that table. Prices follow from the type number, whether a kind
 * can be unlocked depends on a static container counter, and whether it is unlocked is kept in the
 * settings store. The first product created in a run fills that store, so the order of seeding,
 * creating and reading matters.
 */
#include <string>

#include "engine/store/Settings.h"
#include "products/candy/ProductCandyCandy.h"
#include "products/cottoncandy/ProductCottonCandyCandy.h"
#include "products/froyo/ProductFroyoTopping.h"
#include "products/froyo/ProductFroyoYogurt.h"
#include "products/icecream/ProductIceCream.h"
#include "products/popcorn/ProductPopcornPopcorn.h"
#include "products/popcorn/ProductPopcornTopping.h"
#include "products/scoops/ProductScoopScoop.h"
#include "products/scoops/ProductScoopWaffle.h"
#include "tests/products/ProductsFixture.h"

namespace {

using EconomyTest = ProductsTest;

struct Block {
    int first;
    int count;
    int containers;
    int32_t* counter;
};

// The counts add up to 134 kinds. The blocks leave gaps, so 120 to 199, for example, belong to no
// kind. The third number is the largest container need found in the block.
const Block kBlocks[] = {
    {100, 20, 10, &Product::_A_ICECREAM_CONTAINERS},       {200, 24, 12, &Product::_A_SCOOPS_CONTAINERS},
    {300, 24, 15, &Product::_A_CANDY_CONTAINERS},          {400, 12, 2, &Product::_A_FROYO_MACHINE_CONTAINERS},
    {500, 18, 9, &Product::_A_FROYO_TOPPING_CONTAINERS},   {600, 12, 4, &Product::_A_POPCORN_TOPPING_CONTAINERS},
    {700, 12, 2, &Product::_A_POPCORN_MACHINE_CONTAINERS}, {800, 12, 6, &Product::_A_COTTONCANDY_CONTAINERS},
};

std::string key(int type) { return "Product_Unlock_" + std::to_string(type); }

// The portion class of each block, so a product of any kind can be asked.
Product* portionOf(int type) {
    PRODUCT_TYPE t = PRODUCT_TYPE(type);
    // Whole-number division drops the last two digits, so 317 goes to case 3. This picks the class
    // and no more: 120 also reaches case 1, where the ice cream factory returns null.
    switch (type / 100) {
        case 1: return ProductIceCream::createWithProductIceCreamType(t);
        case 2: return ProductScoopScoop::createWithProductType(t, false);
        case 3: return ProductCandyCandy::createWithProductType(t, false);
        case 4: return ProductFroyoYogurt::createWithProductType(t, PRODUCT_NONE, false);
        case 5: return ProductFroyoTopping::createWithProductType(t, false);
        case 6: return ProductPopcornTopping::createWithProductType(t, false, -1);
        case 7: return ProductPopcornPopcorn::createWithProductType(t, true);
        case 8: return ProductCottonCandyCandy::createWithProductType(t, true);
    }
    return nullptr;
}

TEST_F(EconomyTest, PricesAndContainersNeededFollowTheGroups) {
    struct Case {
        int type, fill, unlock, needed;
    };
    // Rows sit at the block edges and where the need steps up. Often two kinds share a container:
    // 317 is offset 17, and 17 / 2 + 1 = 9. Candy ends differently, with 318 needing 10 and 319
    // already 11, while popcorn toppings step up at 602, 605 and 608. Numbers outside a block cost
    // 0.
    const Case cases[] = {
        {0, 0, 0, 0},       {99, 0, 0, 0},      {-5, 0, 0, 0},      {100, 10, 0, 1},    {101, 10, 0, 1},
        {102, 15, 30, 2},   {119, 55, 110, 10}, {120, 0, 0, 0},     {199, 0, 0, 0},     {200, 20, 0, 1},
        {223, 130, 260, 12}, {224, 0, 0, 0},    {317, 200, 400, 9}, {318, 220, 440, 10}, {319, 240, 480, 11},
        {323, 320, 640, 15}, {324, 0, 0, 0},    {401, 80, 0, 1},    {403, 120, 240, 1}, {404, 160, 320, 2},
        {411, 280, 560, 2}, {412, 0, 0, 0},     {500, 10, 0, 1},    {517, 90, 180, 9},  {518, 0, 0, 0},
        {601, 20, 0, 1},    {602, 40, 80, 2},   {604, 40, 80, 2},   {605, 60, 120, 3},  {607, 60, 120, 3},
        {608, 80, 160, 4},  {611, 80, 160, 4},  {612, 0, 0, 0},     {700, 100, 0, 1},   {703, 150, 300, 1},
        {704, 200, 400, 2}, {711, 350, 700, 2}, {712, 0, 0, 0},     {800, 140, 0, 1},   {802, 200, 400, 2},
        {811, 440, 880, 6}, {812, 0, 0, 0},     {900, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        ProductPrices prices = Product::getProductPrices(PRODUCT_TYPE(c.type));
        EXPECT_EQ(prices.fill, c.fill);
        EXPECT_EQ(prices.unlock, c.unlock);
        if (Product::isProductType(PRODUCT_TYPE(c.type))) {
            Product* product = portionOf(c.type);
            ASSERT_NE(product, nullptr);
            EXPECT_EQ(product->getTraysNeededToUnlock(), c.needed);
        }
    }
}

TEST_F(EconomyTest, EveryKindHasAPriceAndOnlyStartersUnlockForFree) {
    for (const Block& block : kBlocks) {
        int largestNeed = 0;
        for (int n = 0; n < block.count; ++n) {
            int type = block.first + n;
            SCOPED_TRACE(type);
            ProductPrices prices = Product::getProductPrices(PRODUCT_TYPE(type));
            EXPECT_GT(prices.fill, 0);
            EXPECT_EQ(prices.fill % 5, 0);
            // The first two kinds of a block are the free starters; after them the unlock price is
            // twice the fill price, so 102 with fill 15 costs 30.
            EXPECT_EQ(prices.unlock, n < 2 ? 0 : 2 * prices.fill);
            Product* product = portionOf(type);
            ASSERT_NE(product, nullptr);
            largestNeed = std::max<int>(largestNeed, product->getTraysNeededToUnlock());
        }
        // No kind asks for more containers than the station can own.
        EXPECT_EQ(largestNeed, block.containers) << block.first;
    }
}

TEST_F(EconomyTest, PiecePriceScalesWithTheBarsStillLit) {
    struct Case {
        int type;
        int expected[6];  // status 0..5
    };
    // Status 1 to 5 pays (3 + status) / 40 of the fill price, rounded up: type 119 has fill 55, so
    // status 1 gives 5.5, paid as 6, and status 3 gives 8.25, paid as 9. Status 0 pays nothing.
    const Case cases[] = {
        {100, {0, 1, 2, 2, 2, 2}},
        {119, {0, 6, 7, 9, 10, 11}},
        {102, {0, 2, 2, 3, 3, 3}},
        {811, {0, 44, 55, 66, 77, 88}},
        {0, {0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        for (int status = 0; status <= 5; ++status)
            EXPECT_EQ(Product::getSingleProductPiecePrice(PRODUCT_TYPE(c.type), status), uint32_t(c.expected[status]))
                << c.type << " at " << status;
        // A status outside 0 to 5 is priced like status 3, so 811 pays 66 at -1.
        for (int outside : {-1, 6, 9, -100})
            EXPECT_EQ(Product::getSingleProductPiecePrice(PRODUCT_TYPE(c.type), outside), uint32_t(c.expected[3]))
                << c.type << " at " << outside;
    }
}

TEST_F(EconomyTest, PiecePriceIsTheExactCeilingForEveryKind) {
    // fill x (3 + status) / 40, rounded up in whole numbers: no float error may
    // push an exact value up a coin (status 1 pays exactly fill / 10).
    for (const Block& block : kBlocks) {
        for (int type = block.first; type < block.first + block.count; ++type) {
            int fill = Product::getProductPrices(PRODUCT_TYPE(type)).fill;
            for (int status = 1; status <= 5; ++status) {
                // Adding 39 before the division rounds up without floats: fill 15 at status 1
                // gives (60 + 39) / 40 = 2, while fill 10 gives (40 + 39) / 40 = 1, its exact
                // value.
                int exact = (fill * (3 + status) + 39) / 40;
                EXPECT_EQ(Product::getSingleProductPiecePrice(PRODUCT_TYPE(type), status), uint32_t(exact))
                    << type << " at " << status;
            }
        }
    }
}

TEST_F(EconomyTest, CanUnlockOnceEnoughContainersAreOwned) {
    for (const Block& block : kBlocks) {
        for (int type = block.first; type < block.first + block.count; ++type) {
            SCOPED_TRACE(type);
            Product* product = portionOf(type);
            ASSERT_NE(product, nullptr);
            // One container fewer than needed must refuse and the exact number must allow. For
            // type 100 that means 0 and 1, so even a free kind needs a container.
            int needed = product->getTraysNeededToUnlock();
            *block.counter = needed - 1;
            EXPECT_FALSE(product->canUnlock());
            *block.counter = needed;
            EXPECT_TRUE(product->canUnlock());
            // Another block's counter does not count.
            *block.counter = 0;
            // With the own counter at 0 and the rest at 100, a check that read the wrong counter
            // or a sum would allow the unlock and fail here.
            for (const Block& other : kBlocks)
                if (other.counter != block.counter) *other.counter = 100;
            EXPECT_FALSE(product->canUnlock());
            for (const Block& other : kBlocks) *other.counter = 0;
        }
    }
}

TEST_F(EconomyTest, ProductsWithoutAKindHaveNoPriceAndNeverUnlock) {
    // Full counters rule out missing containers as the reason for the refusals below.
    for (const Block& block : kBlocks) *block.counter = 100;
    Product* bare = Product::create();
    ProductScoopWaffle* waffle = ProductScoopWaffle::create();
    ASSERT_NE(bare, nullptr);
    ASSERT_NE(waffle, nullptr);
    for (Product* product : {static_cast<Product*>(bare), static_cast<Product*>(waffle)}) {
        // -1 stands for no price at all, as opposed to the 0 of a free starter such as ICECREAM_0
        // further down.
        EXPECT_EQ(product->getPriceFill(), -1);
        EXPECT_EQ(product->getPriceUnlock(), -1);
        EXPECT_EQ(product->getTraysNeededToUnlock(), 0);
        EXPECT_FALSE(product->canUnlock());
    }
    ProductIceCream* first = ProductIceCream::createWithProductIceCreamType(ICECREAM_0);
    ProductIceCream* third = ProductIceCream::createWithProductIceCreamType(ICECREAM_2);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(first->getPriceFill(), 10);
    EXPECT_EQ(first->getPriceUnlock(), 0);
    EXPECT_EQ(third->getPriceFill(), 15);
    EXPECT_EQ(third->getPriceUnlock(), 30);
}

TEST_F(EconomyTest, IceCreamCageCountGatesTheSecondPair) {
    ProductIceCream* product = ProductIceCream::createWithProductIceCreamType(ICECREAM_2);
    ASSERT_NE(product, nullptr);
    Product::_A_ICECREAM_CONTAINERS = 1;
    EXPECT_FALSE(product->canUnlock());
    Product::_A_ICECREAM_CONTAINERS = 2;
    EXPECT_TRUE(product->canUnlock());
}

TEST_F(EconomyTest, FirstProductWritesEveryUnlockKeyOnce) {
    engine::Settings& store = engine::Settings::getInstance();
    // This has to be read before a product exists, because creating the first one writes the keys.
    EXPECT_FALSE(store.hasKey(key(100)));
    ASSERT_NE(Product::create(), nullptr);
    int written = 0;
    for (const Block& block : kBlocks) {
        for (int n = 0; n < block.count; ++n) {
            int type = block.first + n;
            ASSERT_TRUE(store.hasKey(key(type))) << type;
            EXPECT_EQ(store.getBoolForKey(key(type), true), n < 2) << type;
            ++written;
        }
        EXPECT_FALSE(store.hasKey(key(block.first + block.count)));
    }
    EXPECT_EQ(written, 134);
    EXPECT_FALSE(store.hasKey(key(0)));

    // Later products of the run leave the store alone.
    store.setBoolForKey(key(100), false);
    // Starter 100 has just been set to false by hand. If this creation ran the set-up again, the
    // flag would return to true.
    ASSERT_NE(ProductIceCream::createWithProductIceCreamType(ICECREAM_5), nullptr);
    EXPECT_FALSE(store.getBoolForKey(key(100), true));
}

TEST_F(EconomyTest, SetUpKeepsUnlockedKindsAndRestoresStarters) {
    engine::Settings& store = engine::Settings::getInstance();
    // Seeding comes before the first product, as with a store left by an earlier run. The set-up
    // keeps the true of type 305, puts starter 100 back to true and leaves 306 locked.
    store.setBoolForKey(key(305), true);
    store.setBoolForKey(key(100), false);
    ASSERT_NE(Product::create(), nullptr);
    EXPECT_TRUE(Product::isProductUnlocked(CANDY_5));
    EXPECT_TRUE(Product::isProductUnlocked(ICECREAM_0));
    EXPECT_FALSE(Product::isProductUnlocked(CANDY_6));
}

TEST_F(EconomyTest, UnlockingIsStoredAndSurvivesTheNextRun) {
    ASSERT_NE(Product::create(), nullptr);
    EXPECT_TRUE(Product::isProductUnlocked(ICECREAM_0));
    EXPECT_TRUE(Product::isProductUnlocked(COTTONCANDY_1));
    EXPECT_FALSE(Product::isProductUnlocked(ICECREAM_2));
    Product::unlockProduct(ICECREAM_2);
    EXPECT_TRUE(Product::isProductUnlocked(ICECREAM_2));

    // A new run: the store is reopened and the set-up runs again.
    engine::Settings::close();
    engine::Settings::setStorePath(harness->settingsPath());
    // The flag is static and still set from the first product; unless it is cleared, the next
    // create would skip the set-up.
    Product::savedDataInited = false;
    ASSERT_NE(Product::create(), nullptr);
    EXPECT_TRUE(Product::isProductUnlocked(ICECREAM_2));
    EXPECT_FALSE(Product::isProductUnlocked(ICECREAM_3));
}

TEST_F(EconomyTest, ValuesThatAreNotKindsAreNeverUnlocked) {
    engine::Settings& store = engine::Settings::getInstance();
    // 99, 120 and 412 are direct neighbours of blocks. Unlocking such a value must write no key,
    // or the store would collect entries that belong to no product.
    for (int value : {0, 120, 99, 412, 1000, -1}) {
        Product::unlockProduct(PRODUCT_TYPE(value));
        EXPECT_FALSE(store.hasKey(key(value))) << value;
        EXPECT_FALSE(Product::isProductUnlocked(PRODUCT_TYPE(value))) << value;
    }
}

TEST_F(EconomyTest, BareProductAndPartsAreNeitherMatchedNorSold) {
    Product* bare = Product::create();
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->getProductType(), PRODUCT_NONE);
    EXPECT_EQ(bare->getProductCategory(), CATEGORY_NONE);
    // The base comparison gives 0 even against itself, so a bare product cannot satisfy an order;
    // the candy portion below behaves alike.
    EXPECT_EQ(bare->compareWith(bare), 0.f);
    Product* copy = bare->createCopy();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, bare);
    EXPECT_EQ(copy->getProductCategory(), CATEGORY_NONE);

    ProductCandyCandy* candy = ProductCandyCandy::createWithProductType(CANDY_4, false);
    ASSERT_NE(candy, nullptr);
    EXPECT_EQ(candy->compareWith(candy), 0.f);
    // Runs one step past both ends of 0 to 5. The candy portion earns 0 on its own although its
    // kind has a fill price.
    for (int status = -1; status <= 6; ++status) {
        EXPECT_EQ(bare->getTotalPrice(status), 0);
        EXPECT_EQ(candy->getTotalPrice(status), 0);
    }
}

}  // namespace
