// The engine's own test programs link no game, so they pass the engine the
// design size and store folder themselves: the game's, which these tests
// were written for.
#include "engine/app/Director.h"
#include "engine/store/Settings.h"

namespace {
const bool configured = [] {
    engine::GLView::setDefaultDesignSize(engine::Size(426, 320));
    engine::Settings::setStoreFolder("puddlemoor");
    return true;
}();
}  // namespace
