#pragma once
// The game steps in fixed 1/60 s frames, whatever the display's refresh
// rate: real time accumulates and pays for whole steps.

namespace platform {

class FixedStep {
public:
    static constexpr double kStep = 1.0 / 60.0;
    // After a stall (a dragged window, a slow disk) at most this many steps
    // catch up; the rest of the lost time is dropped, so the game does not
    // spiral behind.
    static constexpr int kMaxCatchUp = 5;

    // The steps due once `elapsedSeconds` more real time has passed: 0 on a
    // fast display's in-between frames, more than 1 on a slow one.
    int advance(double elapsedSeconds) {
        if (elapsedSeconds > 0) _owed += elapsedSeconds;
        int steps = int(_owed / kStep);
        if (steps > kMaxCatchUp) {
            _owed = 0;
            return kMaxCatchUp;
        }
        _owed -= steps * kStep;
        return steps;
    }
    // Seconds until the next step is due.
    double untilNext() const { return kStep - _owed; }
    // After a pause nothing is owed.
    void restart() { _owed = 0; }

private:
    double _owed = 0;
};

}  // namespace platform
