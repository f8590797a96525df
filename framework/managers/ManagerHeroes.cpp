/*
 * Holds the current hero id and maps ids to tags.
 */
#include "framework/managers/ManagerHeroes.h"

namespace {
// Indexed by hero id, so the order must match.
const char* const kFileTags[] = {"b", "g", "f", "t"};
}

HERO ManagerHeroes::_CURRENT = HERO_G;

HERO ManagerHeroes::getHero() { return _CURRENT; }

void ManagerHeroes::setHero(HERO hero) { _CURRENT = hero; }

std::string ManagerHeroes::getFileTag(HERO hero) {
    if (hero < HERO_B || hero > HERO_T) return "";
    return kFileTags[hero];
}
