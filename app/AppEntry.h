#pragma once
// The game's application object, made once by the desktop host at start.

namespace engine {
class Application;
}

engine::Application* createGameApplication();
