#pragma once
// The player level submitted to the game service's leaderboard, only when
// it rises.

#include <cstdint>
#include <string>

using LEADERBOARDS_NAME = int;
enum : int { LEADERBOARD_LEVEL = 0 };

class LeaderboardsManager {
public:
    static constexpr int kCount = 1;
    // Issued by the game service for this app: a setting of the deployment.
    static std::string GOOGLE_IDS[kCount];

    static void updateLeaderboard(LEADERBOARDS_NAME name, int32_t value);
    static void setDataToWaitServerUpdate(LEADERBOARDS_NAME name, int32_t value);
    // Records the waiting value as sent, then submits it while signed in.
    static void updateLeaderboardOnServer(LEADERBOARDS_NAME name);
    static void updateServers();
};
