/*
 * Makes the latest Application constructed reachable from anywhere; null if there is none.
 */
#include "engine/app/Application.h"

#include "engine/app/Director.h"

namespace engine {
namespace {
Application* gApplication = nullptr;
}

Application::Application() { gApplication = this; }

Application::~Application() {
    // An older instance going away leaves a newer one registered.
    if (gApplication == this) gApplication = nullptr;
}

Application* Application::getInstance() { return gApplication; }

void Application::setAnimationInterval(float seconds) { Director::getInstance().setAnimationInterval(seconds); }

}  // namespace engine
