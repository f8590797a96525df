// The desktop game: the host around the game's application.
#include <memory>

#include "app/AppEntry.h"
#include "engine/app/Application.h"
#include "platform/host/Host.h"

int main(int argc, char** argv) {
    std::unique_ptr<engine::Application> app(createGameApplication());
    if (!app) return 1;
    return platform::runHost(argc, argv, *app);
}
