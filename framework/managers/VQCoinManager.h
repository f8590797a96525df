#pragma once
// The player's coin balance, saved at once on every change.

#include <cstdint>

#include "framework/Singleton.h"

class VQCoinManager : public Singleton<VQCoinManager> {
public:
    uint32_t getCoinsAvailable() const { return coins; }
    bool coinsEnoughtToBuy(uint32_t price) const { return coins >= price; }
    // Does nothing when the balance does not cover the price.
    void spendCoins(uint32_t price);
    // Also adds as many level points and plays the coin sound; 0 does nothing.
    void addCoins(uint32_t amount);
    void saveCoins();

private:
    friend class Singleton<VQCoinManager>;
    VQCoinManager();

    uint32_t coins = 0;
};
