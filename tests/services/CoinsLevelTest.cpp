/*
 * Checks the coin balance and the points behind the player's level, two integers kept in the
 * settings store. A test plants its values in the store before it first asks for a manager,
 * because the managers read them when created; dropServices() discards them so that the next
 * request reads again. Adding coins also adds the same number of points, while spending lowers
 * only the coins. Results are read both through the managers and straight from the store, which
 * shows that each change was saved at once.
 */
#include <cstdint>

#include "ServicesFixture.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/store/Settings.h"
#include "framework/managers/VQCoinManager.h"
#include "framework/managers/VQLevelManager.h"

namespace {

using engine::Settings;

class CoinsLevelTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        writeSoundFiles();
        useDataRoot();
    }
    static void storeCoins(int32_t coins) { Settings::getInstance().setIntegerForKey("VQCoinManager_Coins", coins); }
    static void storePoints(int32_t points) {
        Settings::getInstance().setIntegerForKey("VQLevelManager_Points", points);
    }
    // The default of -1 tells a missing key from a stored zero.
    static int32_t storedCoins() { return Settings::getInstance().getIntegerForKey("VQCoinManager_Coins", -1); }
    static int32_t storedPoints() { return Settings::getInstance().getIntegerForKey("VQLevelManager_Points", -1); }
    int effectsPlayed(const std::string& file) {
        int n = 0;
        for (const auto& call : engine::AudioEngine::getInstance().getRecorder()->calls())
            if (call.what == "playEffect" && call.path.find(file) != std::string::npos) ++n;
        return n;
    }
};

// One points total and the progress it should give: earned counts from the start of the current
// level, width is all the points that level takes, and percent is 100 * earned / width.
struct LevelCase {
    int32_t points;
    int32_t level;
    int32_t earned;
    int32_t width;
    float percent;
};

TEST_F(CoinsLevelTest, LevelThresholdsAndProgress) {
    const LevelCase cases[] = {
        {0, 1, 0, 1000, 0.f},           {999, 1, 999, 1000, 99.9f},        {1000, 2, 0, 2000, 0.f},
        {2999, 2, 1999, 2000, 99.95f},  {3000, 3, 0, 3000, 0.f},           {6000, 4, 0, 4000, 0.f},
        {10000, 5, 0, 5000, 0.f},       {15000, 6, 0, 6000, 0.f},          {45000, 10, 0, 10000, 0.f},
        {104999, 14, 13999, 14000, 99.99286f}, {105000, 15, 0, 15000, 0.f}, {190000, 20, 0, 20000, 0.f},
        {1225000, 50, 0, 50000, 0.f},
        // The largest value the store holds: level 2072 begins at 2,145,556,000.
        {2147483647, 2072, 1927647, 2072000, 93.03316f},
    };
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(c.points);
        // Must come before the store is written and read, or the manager of the previous row would
        // answer with its own points.
        dropServices();
        storePoints(c.points);
        VQLevelManager* level = VQLevelManager::getInstance();
        EXPECT_EQ(level->getLevelNumber(), c.level);
        EXPECT_EQ(level->getPointsEarnedToNextLevel(), c.earned);
        EXPECT_EQ(level->getPointsForNextLevel(), c.width);
        EXPECT_NEAR(level->getPercentEarnedToNextLevel(), c.percent, 0.001f);
    }
}

TEST_F(CoinsLevelTest, QueriesFollowPointsWithoutAStaleLevel) {
    VQLevelManager* level = VQLevelManager::getInstance();
    // Asks for the level first so that level 1 is known; an answer kept from here would make the
    // width below 1000.
    EXPECT_EQ(level->getLevelNumber(), 1);
    // Level 2 starts at 1000, so 2500 points is 1500 into a width of 2000: 75 percent.
    level->addPoints(2500);
    // No level query in between: the width and percent still use level 2.
    EXPECT_EQ(level->getPointsForNextLevel(), 2000);
    EXPECT_NEAR(level->getPercentEarnedToNextLevel(), 75.f, 0.001f);
    EXPECT_EQ(level->getPointsEarnedToNextLevel(), 1500);
}

TEST_F(CoinsLevelTest, FirstStartWritesBothKeysAsZero) {
    // Shows that the store starts without the key, so the zeros found later were written by the
    // managers.
    EXPECT_FALSE(Settings::getInstance().hasKey("VQCoinManager_Coins"));
    EXPECT_EQ(VQCoinManager::getInstance()->getCoinsAvailable(), 0u);
    EXPECT_EQ(VQLevelManager::getInstance()->getLevelNumber(), 1);
    EXPECT_TRUE(Settings::getInstance().hasKey("VQCoinManager_Coins"));
    EXPECT_TRUE(Settings::getInstance().hasKey("VQLevelManager_Points"));
    EXPECT_EQ(storedCoins(), 0);
    EXPECT_EQ(storedPoints(), 0);
}

TEST_F(CoinsLevelTest, NegativeStoredValuesReadAsZero) {
    storeCoins(-5);
    storePoints(-1000);
    EXPECT_EQ(VQCoinManager::getInstance()->getCoinsAvailable(), 0u);
    VQLevelManager* level = VQLevelManager::getInstance();
    EXPECT_EQ(level->getLevelNumber(), 1);
    EXPECT_EQ(level->getPercentEarnedToNextLevel(), 0.f);
    // The store itself is corrected as well, so the negative value does not come back at the next
    // start.
    EXPECT_EQ(storedCoins(), 0);
    EXPECT_EQ(storedPoints(), 0);
}

TEST_F(CoinsLevelTest, AddCoinsGrowsCoinsAndPointsInTheStoreAndPlaysTheCoinSound) {
    storeCoins(40);
    storePoints(1000);
    // 250 goes to both: coins from 40 to 290 and points from 1000 to 1250, with a single sound.
    VQCoinManager::getInstance()->addCoins(250);
    EXPECT_EQ(VQCoinManager::getInstance()->getCoinsAvailable(), 290u);
    EXPECT_EQ(storedCoins(), 290);
    EXPECT_EQ(storedPoints(), 1250);
    EXPECT_EQ(effectsPlayed("coins.mp3"), 1);
}

TEST_F(CoinsLevelTest, AddingZeroDoesNothingAtAll) {
    storeCoins(40);
    // The amount is zero, so the balance stays at 40 and no coin sound is played.
    VQCoinManager::getInstance()->addCoins(0);
    VQLevelManager::getInstance()->addPoints(0);
    EXPECT_EQ(storedCoins(), 40);
    EXPECT_EQ(storedPoints(), 0);
    EXPECT_EQ(effectsPlayed("coins.mp3"), 0);
}

TEST_F(CoinsLevelTest, AdditionsSaturateAtTheLargestStoredValue) {
    storeCoins(2147483600);
    storePoints(2147483000);
    // Only 47 coins and 647 points fit below the largest int32_t. A plain 32-bit sum would wrap
    // round to 1852516304 coins, so the addition has to stop at the limit.
    VQCoinManager::getInstance()->addCoins(4000000000u);
    EXPECT_EQ(VQCoinManager::getInstance()->getCoinsAvailable(), 2147483647u);
    EXPECT_EQ(storedCoins(), 2147483647);
    EXPECT_EQ(storedPoints(), 2147483647);
    EXPECT_GE(VQLevelManager::getInstance()->getLevelNumber(), 1);
}

// The last field stands for the whole outcome: whether the price is covered, and so whether both
// log lines appear. A price of 0 counts as a purchase and is logged.
struct SpendCase {
    int32_t balance;
    uint32_t price;
    int32_t left;
    bool logged;
};

TEST_F(CoinsLevelTest, SpendingTakesThePriceOnlyWhenTheBalanceCoversIt) {
    // A price equal to the balance is allowed. The last price would be -1 as a signed number and
    // would look affordable, so the comparison must be unsigned.
    const SpendCase cases[] = {
        {100, 100, 0, true}, {100, 101, 100, false}, {100, 0, 100, true},
        {0, 1, 0, false},    {500, 120, 380, true},  {5, 4294967295u, 5, false},
    };
    for (const SpendCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.balance << " - " << c.price);
        dropServices();
        storeCoins(c.balance);
        // Two rows end with 0 coins left and two with 100, so lines from an earlier row could be
        // taken for this one's.
        engine::Log::clearCaptured();
        VQCoinManager* coins = VQCoinManager::getInstance();
        EXPECT_EQ(coins->coinsEnoughtToBuy(c.price), c.logged);
        coins->spendCoins(c.price);
        EXPECT_EQ(coins->getCoinsAvailable(), uint32_t(c.left));
        EXPECT_EQ(storedCoins(), c.left);
        std::string before = "Coins available: " + std::to_string(c.balance) + ", Price: " + std::to_string(c.price);
        EXPECT_EQ(engine::Log::captured(before), c.logged);
        EXPECT_EQ(engine::Log::captured("Transaction successful. Coins left: " + std::to_string(c.left)), c.logged);
    }
}

// The new managers can know these numbers only from the store: 75 - 25 leaves 50 coins, while the
// points stay at 75 because spending does not take them back.
TEST_F(CoinsLevelTest, BalanceSurvivesARestart) {
    VQCoinManager::getInstance()->addCoins(75);
    VQCoinManager::getInstance()->spendCoins(25);
    dropServices();
    EXPECT_EQ(VQCoinManager::getInstance()->getCoinsAvailable(), 50u);
    EXPECT_EQ(VQLevelManager::getInstance()->getPoints(), 75);
}

}  // namespace
