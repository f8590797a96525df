#pragma once
// Keeps X errors from ending the game: only the loss of the connection or
// of our own window does (a window destroyed from outside ends the game
// cleanly); any other error, such as another client's stale drag-and-drop
// message naming a window that is gone, is logged and ignored.

struct SDL_Window;

namespace platform {

struct XServerGuard {
    // Once SDL runs on the x11 driver.
    static void install();
    // Our window, once it exists (nothing off the x11 driver).
    static void watch(SDL_Window* window);
    // Our window is gone (another client destroyed it). After an X error
    // about something else, asks the server whether the window still stands.
    static bool windowGone();
};

}  // namespace platform
