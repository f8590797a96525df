// The init entry: the host calls it once and keeps the application for the
// life of the process.
#include "app/AppEntry.h"

#include <new>

#include "app/GameApplication.h"
#include "engine/base/Log.h"

engine::Application* createGameApplication() {
    engine::log("main: %s", __func__);
    GameApplication::configureEngine();
    return new (std::nothrow) GameApplication;
}
