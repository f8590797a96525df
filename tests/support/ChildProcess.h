#pragma once
// Programs the tests start: each gets an environment built for it, not the
// shell's (no DISPLAY, WAYLAND_DISPLAY or session bus of the desktop the
// tests run on unless a test names one), and a time limit.

#include <spawn.h>
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace child {

// What a child keeps of ours (the search path, the locale, the sanitizers'
// options), no sound card, then `extra` ("NAME=value"), each entry
// replacing an earlier one of the same name.
std::vector<std::string> environment(const std::vector<std::string>& extra = {});

// Starts args[0] (a bare name is looked up in our PATH) with
// environment(extra) and the given file actions; -1 when it cannot start.
pid_t start(const std::vector<std::string>& args, const std::vector<std::string>& extra = {},
            const posix_spawn_file_actions_t* files = nullptr);

// Its exit code (128 + the signal that ended it); -1 when it has not ended
// within `seconds`, after which it is killed.
int wait(pid_t pid, int seconds);

}  // namespace child
