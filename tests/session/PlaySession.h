#pragma once
// The whole game run headless from its launch, one frame at a time, with the
// rules of GameWatch checked after every frame, and a seeded random player
// that taps, drags and cancels touches in and outside the frame on whatever
// screen is up.

#include <cstdint>
#include <deque>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/GameApplication.h"
#include "engine/base/Geometry.h"
#include "engine/testing/Harness.h"
#include "tests/session/GameWatch.h"

namespace session {

class PlaySession {
public:
    // A fresh store, the game's data, the game's random generator seeded
    // with `seed`; launches the application (the intro runs next frame).
    explicit PlaySession(uint32_t seed, engine::Size frame = engine::Size(480, 320));
    ~PlaySession();

    // One frame of 1/60 s, then every rule.
    void frame();
    void frames(int n);
    void press(const engine::Vec2& at, int id = 0);
    void move(const engine::Vec2& at, int id = 0);
    void release(const engine::Vec2& at, int id = 0);
    void cancel(const engine::Vec2& at, int id = 0);

    // Builds the game scene again from the store, as the next launch does,
    // and says how what it shows differs from what the last one held ("" when
    // nothing does). Also compares every key in the store's file with what
    // the store holds. Call with no finger down.
    std::string relaunchGameScene();

    Screen screen() const { return last.screen; }
    const GameLook& lastLook() const { return last; }
    const std::vector<Broken>& broken() const { return brokenRules; }
    // "frame N (screen): rule: why" for the first few broken rules.
    std::string report() const;
    unsigned frameCount() const { return frameNumber; }
    long spendsMatched() const { return ledger.spendsMatched; }
    engine::testing::Harness& harness() { return *harnessPtr; }

private:
    std::unique_ptr<engine::testing::Harness> harnessPtr;
    GameApplication app;
    GameLook last;
    Ledger ledger;
    std::vector<Broken> brokenRules;
    std::vector<std::string> brokenAt;
    int fingersDown = 0;
    unsigned frameNumber = 0;
};

// Random gestures for a PlaySession: taps, drags, cancelled drags, two
// fingers at once and pauses, aimed at visible pictures about half the time
// and outside the frame one time in ten.
class RandomPlayer {
public:
    explicit RandomPlayer(uint32_t seed) : random(seed) {}

    // Plays one gesture; returns the number of touch events it sent.
    int playOne(PlaySession& play);
    // The last gestures, oldest first, for a failure message.
    std::string trail() const;

private:
    engine::Vec2 pickPoint();
    engine::Vec2 near(const engine::Vec2& p, float spread);
    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }
    float uniform(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); }
    void note(std::string gesture);
    // Leaves a game scene that has had its share of gestures, so every
    // screen keeps coming round.
    void goHomeWhenDue(PlaySession& play);

    std::mt19937 random;
    std::deque<std::string> recent;
    int gesturesOnScreen = 0;
    Screen lastScreen = Screen::None;
};

}  // namespace session
