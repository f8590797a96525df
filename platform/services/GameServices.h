#pragma once
// Stand-in for the bridge to the phone's game services. On the desktop the
// player is signed out until signIn, which succeeds locally and, as on the
// phone, is remembered in the settings store for the next runs; every call
// is logged and recorded for tests. The steps sent are kept in the store
// too, and showAchievements draws them on a plain panel.

#include <string>
#include <vector>

#include "platform/services/AchievementsPanel.h"

namespace platform {

class GameServices {
public:
    static bool isSignedIn();
    static void signIn();
    static void showAchievements();
    static void incrementAchievement(const std::string& id, int steps);
    static void submitScore(const std::string& leaderboardId, long score);
    // Each achievement's title with the steps sent so far and its total.
    static std::vector<AchievementsPanel::Row> achievementRows();

    // --- test surface ---------------------------------------------------
    struct Call {
        std::string what;  // "signIn", "showAchievements", "incrementAchievement", "submitScore"
        std::string id;
        long amount = 0;
        bool operator==(const Call& o) const { return what == o.what && id == o.id && amount == o.amount; }
    };
    static const std::vector<Call>& calls();
    static void clearCalls();
    // For this run only; the store is not written.
    static void setSignedIn(bool signedIn);
    // No calls; the sign-in is read from the store again.
    static void reset();

private:
    enum class SignIn { UNREAD, OUT, IN };
    static std::vector<Call> _calls;
    static SignIn _signedIn;
};

}  // namespace platform
