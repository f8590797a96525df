#pragma once
// The vendor hero chosen on the start menu and its picture tag.

#include <string>

// An integer id, 0 to 3.
using HERO = int;
enum : int { HERO_B = 0, HERO_G = 1, HERO_F = 2, HERO_T = 3 };

class ManagerHeroes {
public:
    // Not persisted: every process starts with HERO_G.
    static HERO _CURRENT;

    static HERO getHero();
    static void setHero(HERO hero);
    // "b", "g", "f" or "t"; "" for an id outside 0..3.
    static std::string getFileTag(HERO hero);
};
