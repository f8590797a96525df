/*
 * Keeps the coin balance in memory and writes it to the settings store after each change. Spending
 * checks the balance first, so the unsigned subtraction cannot wrap below zero. Earning also
 * passes the same amount on as level points and plays a sound.
 */
#include "framework/managers/VQCoinManager.h"

#include <new>

#include "engine/base/Log.h"
#include "engine/store/Settings.h"
#include "framework/managers/VQLevelManager.h"
#include "framework/managers/VQSoundManager.h"
#include "framework/managers/StoredCount.h"
#include "framework/Singleton.h"

namespace {
const char* const kCoinsKey = "VQCoinManager_Coins";
}

VQCoinManager::VQCoinManager() { coins = StoredCount::load(kCoinsKey); }

void VQCoinManager::spendCoins(uint32_t price) {
    if (!coinsEnoughtToBuy(price)) return;
    engine::log("Coins available: %d, Price: %d", int(coins), int(price));
    coins -= price;
    saveCoins();
    engine::log("Transaction successful. Coins left: %d", int(coins));
}

// The coins and their level points are saved as one.
void VQCoinManager::addCoins(uint32_t amount) {
    if (amount == 0) return;
    engine::Settings::Transaction step;
    coins = StoredCount::add(coins, amount);
    saveCoins();
    // Either manager may come back null; the coins are still added and saved, and just that side
    // effect is skipped.
    if (VQLevelManager* level = VQLevelManager::getInstance()) level->addPoints(amount);
    if (VQSoundManager* sound = VQSoundManager::getInstance()) sound->playSoundFX(SOUNDFX_COINS);
}

void VQCoinManager::saveCoins() { engine::Settings::getInstance().setIntegerForKey(kCoinsKey, int32_t(coins)); }
