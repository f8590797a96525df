#pragma once
// Stand-in for the phone's ad plug-in kit: AdMob units ("banner", "inter")
// and Chartboost locations ("Default"). On the desktop nothing is drawn; a
// shown ad is a log line, and every call is recorded for tests.

#include <map>
#include <string>
#include <vector>

namespace platform {

class AdKit {
public:
    static void admobInit();
    // Loads the unit; it is available afterwards when the unit fills.
    static void admobCache(const std::string& unit);
    static bool admobIsAvailable(const std::string& unit);
    // An interstitial is used up by showing it; a banner stays.
    static void admobShow(const std::string& unit);
    static void admobHide(const std::string& unit);
    static void chartboostInit();
    static void chartboostShow(const std::string& location);

    // --- test surface ---------------------------------------------------
    struct Call {
        std::string what;  // "admobInit", "admobCache", "admobIsAvailable", "admobShow", ...
        std::string name;  // unit or location, or ""
        bool operator==(const Call& o) const { return what == o.what && name == o.name; }
    };
    static const std::vector<Call>& calls();
    static void clearCalls();
    // Whether caching a unit makes it available (default: every unit fills).
    static void setFills(const std::string& unit, bool fills);
    static void setAvailable(const std::string& unit, bool available);
    // Back to the start of a run: nothing cached, every unit fills, no calls.
    static void reset();

private:
    static void record(const std::string& what, const std::string& name);
    static std::vector<Call> _calls;
    static std::map<std::string, bool> _available;
    static std::map<std::string, bool> _fills;
};

}  // namespace platform
