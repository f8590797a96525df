/*
 * Keeps a saved points total and works out the player's level from it by taking off ever wider
 * levels until the points run out. The level member is a result that each level query refreshes,
 * so the points are all that gets stored.
 */
#include "framework/managers/VQLevelManager.h"

#include <new>

#include "engine/store/Settings.h"
#include "framework/managers/StoredCount.h"
#include "framework/Singleton.h"

namespace {
const char* const kPointsKey = "VQLevelManager_Points";
}

VQLevelManager::VQLevelManager() { points = int32_t(StoredCount::load(kPointsKey)); }

// Level L begins at step x L x (L - 1) / 2 and is L x step wide.
void VQLevelManager::compute(int32_t& levelOut, int32_t& earnedOut) const {
    // The first pass subtracts 0 and moves a to 1; each later pass takes off the width of level a.
    // With 2500 points b goes 2500, 1500, -500, giving level 2 with 1500 earned.
    int64_t a = 0;
    int64_t b = points < 0 ? 0 : points;
    int64_t lastNonNegative = b;
    while (b >= 0) {
        lastNonNegative = b;
        b -= a * step;
        if (b >= 0) ++a;
    }
    levelOut = int32_t(a);
    earnedOut = int32_t(lastNonNegative);
}

void VQLevelManager::setLevelNumber() {
    int32_t earned = 0;
    compute(level, earned);
}

int32_t VQLevelManager::getLevelNumber() {
    setLevelNumber();
    return level;
}

int32_t VQLevelManager::getPointsForNextLevel() { return getLevelNumber() * step; }

int32_t VQLevelManager::getPointsEarnedToNextLevel() {
    int32_t earned = 0;
    compute(level, earned);
    return earned;
}

float VQLevelManager::getPercentEarnedToNextLevel() {
    // This has to run before the division, as it refreshes level, which is then at least 1.
    int32_t earned = getPointsEarnedToNextLevel();
    return float(earned) / (float(level * step) / 100.f);
}

void VQLevelManager::addPoints(uint32_t amount) {
    if (amount == 0) return;
    points = int32_t(StoredCount::add(uint32_t(points), amount));
    savePoints();
}

void VQLevelManager::savePoints() { engine::Settings::getInstance().setIntegerForKey(kPointsKey, points); }
