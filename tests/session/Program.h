#pragma once
// The desktop program run as a player's machine runs it, for the tests that
// go through its command line: start it, wait for it, read what it saved.

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace session {

extern const std::string kProgram;
using Store = std::map<std::string, int64_t>;

// Starts the program headless with --seed 1 (the seed the touch scripts
// were written for) on the store in dir, its output in log; -1 when it
// cannot be started.
pid_t launch(const std::filesystem::path& dir, const std::vector<std::string>& extra,
             const std::filesystem::path& log);
// Its exit code, or 128 + the signal that ended it; -1 (and killed) when
// it runs past five minutes.
int waitFor(pid_t pid);
std::string readFile(const std::filesystem::path& path);
// "ok" when SQLite's integrity check finds the file sound; its rows go to store.
std::string inspect(const std::filesystem::path& file, Store& store);
// A new store file holding these keys, in the game's own table; false when
// it cannot be written.
bool prepare(const std::filesystem::path& file, const Store& store);

}  // namespace session
