#pragma once
// Stand-in for the bridge to the phone's game services. On the desktop the
// player is signed out until signIn, which succeeds locally; every call is
// logged and recorded for tests.

#include <string>
#include <vector>

namespace platform {

class GameServices {
public:
    static bool isSignedIn();
    static void signIn();
    static void showAchievements();
    static void incrementAchievement(const std::string& id, int steps);
    static void submitScore(const std::string& leaderboardId, long score);

    // --- test surface ---------------------------------------------------
    struct Call {
        std::string what;  // "signIn", "showAchievements", "incrementAchievement", "submitScore"
        std::string id;
        long amount = 0;
        bool operator==(const Call& o) const { return what == o.what && id == o.id && amount == o.amount; }
    };
    static const std::vector<Call>& calls();
    static void clearCalls();
    static void setSignedIn(bool signedIn);
    // Signed out, no calls.
    static void reset();

private:
    static std::vector<Call> _calls;
    static bool _signedIn;
};

}  // namespace platform
