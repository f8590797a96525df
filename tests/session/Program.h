#pragma once
// The desktop program run as a player's machine runs it, for the tests that
// go through its command line: start it, wait for it, read what it saved.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tests/support/ReadFile.h"

namespace session {

extern const std::string kProgram;
using Store = std::map<std::string, int64_t>;

// Starts the program headless with --seed 1 (the seed the touch scripts
// were written for) on the store in dir, its output in log; -1 when it
// cannot be started. Its environment is built for it (no display): a home
// in dir, then `environment` ("NAME=value" each).
pid_t launch(const std::filesystem::path& dir, const std::vector<std::string>& extra,
             const std::filesystem::path& log, const std::vector<std::string>& environment = {});
// Its exit code, or 128 + the signal that ended it; one still running after
// `seconds` is killed (-1).
int waitFor(pid_t pid, int seconds = 240);
using testfiles::readFile;
// "ok" when SQLite's integrity check finds the file sound; its rows go to store.
std::string inspect(const std::filesystem::path& file, Store& store);
// A new store file holding these keys, in the game's own table; false when
// it cannot be written.
bool prepare(const std::filesystem::path& file, const Store& store);

// A test of the program on stores of its own, under a fresh temporary folder
// (root) removed afterwards; skipped when the program was not built.
template <class Param>
class ProgramTest : public ::testing::TestWithParam<Param> {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(kProgram)) GTEST_SKIP() << "no program at " << kProgram;
        std::string pattern = (std::filesystem::temp_directory_path() / "puddlemoor-program-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
    }
    void TearDown() override {
        std::error_code ec;
        if (!root.empty()) std::filesystem::remove_all(root, ec);
    }
    std::filesystem::path root;
};

}  // namespace session
