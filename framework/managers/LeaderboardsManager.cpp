/*
 * Passes a risen level to the leaderboard in two steps kept in the settings store:
 * updateLeaderboard() writes it as waiting, then updateLeaderboardOnServer() moves it to the sent
 * value and submits it. updateServers() runs the second step for a value still waiting.
 */
#include "framework/managers/LeaderboardsManager.h"

#include "engine/store/Settings.h"
#include "platform/services/GameServices.h"

namespace {
const char* const kOnServerKey = "LB_LEVEL_ONSERVER";
const char* const kWaitingKey = "LB_LEVEL_WAITING";
}  // namespace

std::string LeaderboardsManager::GOOGLE_IDS[kCount] = {"CgkIpmDesktopLvl00"};

void LeaderboardsManager::updateLeaderboard(LEADERBOARDS_NAME name, int32_t value) {
    int32_t onServer = 0;
    if (name == LEADERBOARD_LEVEL) onServer = engine::Settings::getInstance().getIntegerForKey(kOnServerKey, 0);
    // With 12 recorded, another 12 is dropped and 13 goes on.
    if (value <= onServer) return;
    setDataToWaitServerUpdate(name, value);
    updateLeaderboardOnServer(name);
}

void LeaderboardsManager::setDataToWaitServerUpdate(LEADERBOARDS_NAME name, int32_t value) {
    if (name == LEADERBOARD_LEVEL) engine::Settings::getInstance().setIntegerForKey(kWaitingKey, value);
}

void LeaderboardsManager::updateLeaderboardOnServer(LEADERBOARDS_NAME name) {
    int16_t score = 0;
    if (name == LEADERBOARD_LEVEL) {
        engine::Settings& settings = engine::Settings::getInstance();
        score = int16_t(settings.getIntegerForKey(kWaitingKey, 0));
        settings.setIntegerForKey(kOnServerKey, score);
        // Zero means nothing is waiting; updateServers() relies on it to avoid submitting the same
        // value again.
        settings.setIntegerForKey(kWaitingKey, 0);
    }
    // Recorded as sent before the sign-in test: a level reached while
    // signed out is not resent; the next higher one is.
    if (name < 0 || name >= kCount || !platform::GameServices::isSignedIn()) return;
    platform::GameServices::submitScore(GOOGLE_IDS[name], score);
}

void LeaderboardsManager::updateServers() {
    if (engine::Settings::getInstance().getIntegerForKey(kWaitingKey, 0) != 0)
        updateLeaderboardOnServer(LEADERBOARD_LEVEL);
}
