#pragma once
// Level points (the coins ever earned) and the player level made from them.

#include <cstdint>

#include "framework/Singleton.h"

class VQLevelManager : public Singleton<VQLevelManager> {
public:
    // Every level query recomputes the level from the points first.
    int32_t getLevelNumber();
    void setLevelNumber();
    // Width of the current level: level x step.
    int32_t getPointsForNextLevel();
    int32_t getPointsEarnedToNextLevel();
    // 0.0 at the start of a level, just under 100.0 before the next.
    float getPercentEarnedToNextLevel();
    // 0 does nothing; saturates at 2,147,483,647.
    void addPoints(uint32_t amount);
    void savePoints();

    int32_t getPoints() const { return points; }

private:
    friend class Singleton<VQLevelManager>;
    VQLevelManager();
    // Level and points earned inside it, for the current points.
    void compute(int32_t& levelOut, int32_t& earnedOut) const;

    int32_t points = 0;
    int32_t level = 1;
    int32_t step = 1000;
};
