#include "platform/services/GameServices.h"

#include "engine/base/Log.h"

namespace platform {

std::vector<GameServices::Call> GameServices::_calls;
bool GameServices::_signedIn = false;

bool GameServices::isSignedIn() { return _signedIn; }

void GameServices::signIn() {
    _calls.push_back({"signIn", "", 0});
    engine::log("Game services: signed in");
    _signedIn = true;
}

void GameServices::showAchievements() {
    _calls.push_back({"showAchievements", "", 0});
    engine::log("Game services: achievements shown");
}

void GameServices::incrementAchievement(const std::string& id, int steps) {
    _calls.push_back({"incrementAchievement", id, steps});
    engine::log("Game services: achievement %s +%d", id.c_str(), steps);
}

void GameServices::submitScore(const std::string& leaderboardId, long score) {
    _calls.push_back({"submitScore", leaderboardId, score});
    engine::log("Game services: score %ld to %s", score, leaderboardId.c_str());
}

const std::vector<GameServices::Call>& GameServices::calls() { return _calls; }

void GameServices::clearCalls() { _calls.clear(); }

void GameServices::setSignedIn(bool signedIn) { _signedIn = signedIn; }

void GameServices::reset() {
    _calls.clear();
    _signedIn = false;
}

}  // namespace platform
