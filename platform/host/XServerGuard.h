#pragma once
// Keeps the X server's word that our window is gone from killing the game
// with an X error: a window destroyed from outside ends the game cleanly.

namespace platform {

struct XServerGuard {
    // Once SDL runs on the x11 driver.
    static void install();
    // An X request failed on the window (another client destroyed it).
    static bool windowGone();
};

}  // namespace platform
