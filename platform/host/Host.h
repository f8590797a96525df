#pragma once
// The desktop host: the window (or none), the GL context, the frame loop and
// the touches, around one application.

namespace engine {
class Application;
}

namespace platform {

// Parses the command line (see --help), launches `app` and runs frames until
// the window closes or the headless frames are done. Returns the exit code.
int runHost(int argc, char** argv, engine::Application& app);

}  // namespace platform
