// A transaction of the settings store: the sets of one step of play are seen
// at once and reach the file together when the outermost one ends.

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <optional>
#include <string>

#include "engine/store/Settings.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

// The value the file holds for key, read on a connection of its own.
std::optional<int64_t> inFile(const std::string& path, const std::string& key) {
    sqlite3* db = nullptr;
    std::optional<int64_t> value;
    sqlite3_stmt* select = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "SELECT value FROM settings WHERE key = ?1", -1, &select, nullptr) == SQLITE_OK) {
        sqlite3_bind_text(select, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(select) == SQLITE_ROW) value = sqlite3_column_int64(select, 0);
    }
    sqlite3_finalize(select);
    sqlite3_close(db);
    return value;
}

struct StoreTransaction : ::testing::Test {
    engine::testing::Harness harness;
    std::optional<int64_t> file(const std::string& key) const { return inFile(harness.settingsPath(), key); }
};

TEST_F(StoreTransaction, ItsSetsAreSeenAtOnceAndReachTheFileTogetherAtTheOutermostEnd) {
    Settings& s = Settings::getInstance();
    s.setIntegerForKey("VQCoinManager_Coins", 49);
    {
        Settings::Transaction purchase;
        s.setIntegerForKey("VQCoinManager_Coins", 39);
        {
            // A piece's stock, itself a batch, joins the step it is part of.
            Settings::Transaction stock;
            Settings::Batch batch;
            batch.setInteger("ActivityIceCream_Cage0u_Type", 100);
            batch.setInteger("ActivityIceCream_Cage0u_Num", 10);
            s.apply(batch);
        }
        EXPECT_EQ(s.getIntegerForKey("VQCoinManager_Coins"), 39);
        EXPECT_EQ(s.getIntegerForKey("ActivityIceCream_Cage0u_Num"), 10);
        EXPECT_EQ(file("VQCoinManager_Coins"), 49);
        EXPECT_EQ(file("ActivityIceCream_Cage0u_Num"), std::nullopt);
    }
    EXPECT_EQ(file("VQCoinManager_Coins"), 39);
    EXPECT_EQ(file("ActivityIceCream_Cage0u_Type"), 100);
    EXPECT_EQ(file("ActivityIceCream_Cage0u_Num"), 10);
    // After it, a set goes straight to the file again.
    s.setIntegerForKey("VQCoinManager_Coins", 38);
    EXPECT_EQ(file("VQCoinManager_Coins"), 38);
}

TEST_F(StoreTransaction, OneStillOpenWhenTheStoreClosesIsSaved) {
    Settings::Transaction step;
    Settings::getInstance().setIntegerForKey("VQLevelManager_Points", 51);
    Settings::close();
    EXPECT_EQ(file("VQLevelManager_Points"), 51);
    Settings::getInstance().setIntegerForKey("VQLevelManager_Points", 52);
    EXPECT_EQ(file("VQLevelManager_Points"), 52);
}

}  // namespace
