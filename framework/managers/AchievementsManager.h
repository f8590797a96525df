#pragma once
// Game events turned into achievement increments on the game service.

#include <cstdint>
#include <string>

using ACHIEVEMENTS_NAME = int;
enum : int {
    ICECREAM_100 = 0,
    SCOOPS_100 = 1,
    CANDY_100 = 2,
    FROYO_100 = 3,
    POPCORN_100 = 4,
    COTTON_100 = 5,
    JUSTSTARTED = 6,
    BUSINESSOWNER = 7,
    ENTREPRENEUR = 8,
};

class AchievementsManager {
public:
    static constexpr int kCount = 9;
    // How the achievements are defined on the service; nothing reads it.
    static const int16_t ONE_HUNDRED_PERCENT_IS[kCount];
    // Issued by the game service for this app: settings of the deployment.
    static std::string GOOGLE_IDS[kCount];

    // Served-product achievements (0-5) take an increment, level
    // achievements (6-8) the level; sent only while signed in and not done.
    static void reportAchievement(ACHIEVEMENTS_NAME name, int32_t value);

    // "ACHI_" + name + suffix, e.g. "ACHI_CANDY_100_ONSERVER".
    static std::string keyFor(ACHIEVEMENTS_NAME name, const char* suffix);
};
