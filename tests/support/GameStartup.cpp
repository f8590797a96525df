// Every test program starts as the game does: before any test runs, the
// engine takes the game's design size and store folder from it.
#include "app/GameApplication.h"

namespace {
const bool configured = (GameApplication::configureEngine(), true);
}  // namespace
