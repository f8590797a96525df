/*
 * Keeps the kit's whole state in three static containers, shared by the process: the call log,
 * each unit's availability and each unit's fill setting. Caching reads the fill setting and may
 * make a unit available; showing one uses that up.
 */
#include "platform/ads/AdKit.h"

#include "engine/base/Log.h"

namespace platform {

std::vector<AdKit::Call> AdKit::_calls;
std::map<std::string, bool> AdKit::_available;
std::map<std::string, bool> AdKit::_fills;

void AdKit::record(const std::string& what, const std::string& name) { _calls.push_back({what, name}); }

void AdKit::admobInit() { record("admobInit", ""); }

void AdKit::admobCache(const std::string& unit) {
    record("admobCache", unit);
    // A unit with no entry fills. One set not to fill keeps the availability it had, so an earlier
    // load survives.
    auto fills = _fills.find(unit);
    if (fills == _fills.end() || fills->second) _available[unit] = true;
}

bool AdKit::admobIsAvailable(const std::string& unit) {
    record("admobIsAvailable", unit);
    // find, unlike [], adds no entry for a unit that is merely asked about.
    auto it = _available.find(unit);
    return it != _available.end() && it->second;
}

void AdKit::admobShow(const std::string& unit) {
    record("admobShow", unit);
    engine::log("Ad shown: AdMob %s", unit.c_str());
    if (unit != "banner") _available[unit] = false;
}

void AdKit::admobHide(const std::string& unit) { record("admobHide", unit); }

void AdKit::chartboostInit() { record("chartboostInit", ""); }

void AdKit::chartboostShow(const std::string& location) {
    record("chartboostShow", location);
    engine::log("Ad shown: Chartboost %s", location.c_str());
}

const std::vector<AdKit::Call>& AdKit::calls() { return _calls; }

void AdKit::clearCalls() { _calls.clear(); }

// Takes effect at the next admobCache; present availability stays.
void AdKit::setFills(const std::string& unit, bool fills) { _fills[unit] = fills; }

void AdKit::setAvailable(const std::string& unit, bool available) { _available[unit] = available; }

void AdKit::reset() {
    _calls.clear();
    _available.clear();
    _fills.clear();
}

}  // namespace platform
