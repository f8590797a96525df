#include "platform/host/XServerGuard.h"

#include <X11/Xlib.h>

#include <atomic>
#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/store/Settings.h"

namespace platform {

namespace {

std::atomic<bool> gone{false};

int onError(Display*, XErrorEvent*) {
    gone = true;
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

bool XServerGuard::windowGone() { return gone; }

}  // namespace platform
