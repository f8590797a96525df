/*
 * Turns a reported value into an increment for the game service and keeps the total sent so far
 * per achievement in the settings store.
 */
#include "framework/managers/AchievementsManager.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/store/Settings.h"
#include "platform/services/GameServices.h"

namespace {
// In the order of the achievement ids. The names are part of the settings keys, so renaming one
// loses its stored progress.
const char* const kNames[AchievementsManager::kCount] = {
    "ICECREAM_100", "SCOOPS_100", "CANDY_100", "FROYO_100", "POPCORN_100",
    "COTTON_100",   "JUSTSTARTED", "BUSINESSOWNER", "ENTREPRENEUR"};

int32_t clampToInt32(int64_t value) {
    return int32_t(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}
}  // namespace

const int16_t AchievementsManager::ONE_HUNDRED_PERCENT_IS[kCount] = {100, 100, 100, 100, 100, 100, 5, 20, 50};

std::string AchievementsManager::GOOGLE_IDS[kCount] = {
    "CgkIpmDesktopAch00", "CgkIpmDesktopAch01", "CgkIpmDesktopAch02",
    "CgkIpmDesktopAch03", "CgkIpmDesktopAch04", "CgkIpmDesktopAch05",
    "CgkIpmDesktopAch06", "CgkIpmDesktopAch07", "CgkIpmDesktopAch08"};

std::string AchievementsManager::keyFor(ACHIEVEMENTS_NAME name, const char* suffix) {
    return std::string("ACHI_") + kNames[name] + suffix;
}

void AchievementsManager::reportAchievement(ACHIEVEMENTS_NAME name, int32_t value) {
    if (name < 0 || name >= kCount) {
        engine::log("Unknown achievement");
        return;
    }
    engine::Settings& settings = engine::Settings::getInstance();
    std::string onServerKey = keyFor(name, "_ONSERVER");
    int32_t onServer = settings.getIntegerForKey(onServerKey, 0);
    bool done = settings.getIntegerForKey(keyFor(name, "_DONE"), 0) != 0;

    bool levelAchievement = name >= JUSTSTARTED;
    // With 5 stored, level 7 sends 2 and stores 7, while 3 served products send 3 and store 8. The
    // 64-bit arithmetic keeps the result from overflowing before the clamp.
    int32_t increment = levelAchievement ? clampToInt32(int64_t(value) - onServer) : value;
    int32_t newValue = levelAchievement ? value : clampToInt32(int64_t(onServer) + value);

    // Leaving here keeps the stored total unchanged, so the next level report made while signed in
    // covers the levels missed.
    if (done || !platform::GameServices::isSignedIn()) return;
    platform::GameServices::incrementAchievement(GOOGLE_IDS[name], increment);
    settings.setIntegerForKey(onServerKey, newValue);
}
