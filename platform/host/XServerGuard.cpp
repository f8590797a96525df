#include "platform/host/XServerGuard.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <atomic>
#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/store/Settings.h"

namespace platform {

namespace {

std::atomic<bool> gone{false};
// An error about another resource: our window may have gone with it.
std::atomic<bool> askAgain{false};
Display* ourDisplay = nullptr;
std::atomic<unsigned long> ourWindow{0};

// Xlib calls this from the request that failed, on the thread that made it.
int onError(Display*, XErrorEvent* error) {
    const bool ours = ourWindow != 0 && error->resourceid == ourWindow;
    if (ours && (error->error_code == BadWindow || error->error_code == BadDrawable)) {
        gone = true;
        return 0;
    }
    engine::log("Host: X error %d (request %d.%d, resource 0x%lx) ignored", int(error->error_code),
                int(error->request_code), int(error->minor_code), error->resourceid);
    askAgain = true;
    return 0;
}

// Xlib ends the process after this returns; end it as a player's close
// would: every set is already saved, so only the store is closed.
int onConnectionLost(Display*) {
    engine::log("Host: the X server closed the connection");
    engine::Settings::close();
    std::_Exit(0);
}

}  // namespace

void XServerGuard::install() {
    XSetErrorHandler(onError);
    XSetIOErrorHandler(onConnectionLost);
}

void XServerGuard::watch(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    ourDisplay = info.info.x11.display;
    ourWindow = info.info.x11.window;
}

bool XServerGuard::windowGone() {
    if (!gone && askAgain.exchange(false) && ourDisplay && ourWindow) {
        // A round trip: a window that is gone answers BadWindow, seen above.
        XWindowAttributes attributes;
        XGetWindowAttributes(ourDisplay, ourWindow, &attributes);
    }
    return gone;
}

}  // namespace platform
