#include "platform/services/GameServices.h"

#include <algorithm>
#include <cstdint>

#include "engine/base/Log.h"
#include "engine/store/Settings.h"
#include "platform/services/AchievementsPanel.h"

namespace platform {

namespace {

// How the nine achievements are defined on the service for this app (its
// ids are the game's deployment settings).
struct Definition {
    const char* id;
    const char* title;
    int total;
};
const Definition kAchievements[] = {
    {"CgkIpmDesktopAch00", "100 ice creams", 100},   {"CgkIpmDesktopAch01", "100 scoop waffles", 100},
    {"CgkIpmDesktopAch02", "100 candy bags", 100},   {"CgkIpmDesktopAch03", "100 frozen yoghurts", 100},
    {"CgkIpmDesktopAch04", "100 popcorns", 100},     {"CgkIpmDesktopAch05", "100 cotton candies", 100},
    {"CgkIpmDesktopAch06", "Just started", 5},       {"CgkIpmDesktopAch07", "Business owner", 20},
    {"CgkIpmDesktopAch08", "Entrepreneur", 50},
};

// The service's side of the stand-in keeps the steps it was sent, as the
// real service does across runs.
std::string stepsKey(const std::string& id) { return "GameServices_Steps_" + id; }

// A real service remembers the player who signed in once; so does this one.
const char kSignedInKey[] = "GameServices_SignedIn";

}  // namespace

std::vector<GameServices::Call> GameServices::_calls;
GameServices::SignIn GameServices::_signedIn = SignIn::UNREAD;

// Read from the store on the first question, so a new store (a test's, or
// --data-dir) starts signed out.
bool GameServices::isSignedIn() {
    if (_signedIn == SignIn::UNREAD)
        _signedIn = engine::Settings::getInstance().getBoolForKey(kSignedInKey, false) ? SignIn::IN : SignIn::OUT;
    return _signedIn == SignIn::IN;
}

void GameServices::signIn() {
    _calls.push_back({"signIn", "", 0});
    engine::log("Game services: signed in");
    _signedIn = SignIn::IN;
    engine::Settings::getInstance().setBoolForKey(kSignedInKey, true);
}

void GameServices::showAchievements() {
    _calls.push_back({"showAchievements", "", 0});
    engine::log("Game services: achievements shown");
    AchievementsPanel::show(achievementRows());
}

std::vector<AchievementsPanel::Row> GameServices::achievementRows() {
    std::vector<AchievementsPanel::Row> rows;
    engine::Settings& settings = engine::Settings::getInstance();
    for (const Definition& a : kAchievements) {
        int steps = std::min(settings.getIntegerForKey(stepsKey(a.id), 0), a.total);
        rows.push_back({a.title, steps, a.total});
    }
    return rows;
}

void GameServices::incrementAchievement(const std::string& id, int steps) {
    _calls.push_back({"incrementAchievement", id, steps});
    engine::log("Game services: achievement %s +%d", id.c_str(), steps);
    engine::Settings& settings = engine::Settings::getInstance();
    const int64_t sum = int64_t(settings.getIntegerForKey(stepsKey(id), 0)) + steps;
    settings.setIntegerForKey(stepsKey(id), int32_t(std::clamp<int64_t>(sum, 0, INT32_MAX)));
}

void GameServices::submitScore(const std::string& leaderboardId, long score) {
    _calls.push_back({"submitScore", leaderboardId, score});
    engine::log("Game services: score %ld to %s", score, leaderboardId.c_str());
}

const std::vector<GameServices::Call>& GameServices::calls() { return _calls; }

void GameServices::clearCalls() { _calls.clear(); }

void GameServices::setSignedIn(bool signedIn) { _signedIn = signedIn ? SignIn::IN : SignIn::OUT; }

void GameServices::reset() {
    _calls.clear();
    _signedIn = SignIn::UNREAD;
}

}  // namespace platform
