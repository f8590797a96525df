// The save folder at launch: made by launches racing each other, held by one
// copy of the game at a time, read from when it cannot be written.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/host/SaveFolder.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

fs::path tempDir() {
    std::string pattern = (fs::temp_directory_path() / "save-folder-XXXXXX").string();
    return mkdtemp(pattern.data()) ? fs::path(pattern) : fs::path();
}

// Launches at once on a fresh data folder: the one whose mkdir loses the
// race finds the folder there, which is all it needs.
TEST(SaveFolder, LaunchesAtOnceAllFindTheFolderTheyRacedToMake) {
    const fs::path dir = tempDir();
    ASSERT_FALSE(dir.empty());
    constexpr int kLaunches = 8;
    int failures = 0;
    for (int round = 0; round < 100; ++round) {
        const std::string folder = (dir / std::to_string(round) / "share" / "puddlemoor").string();
        std::atomic<int> waiting{kLaunches};
        std::atomic<int> failed{0};
        std::vector<std::thread> launches;
        for (int i = 0; i < kLaunches; ++i)
            launches.emplace_back([&] {
                for (--waiting; waiting > 0;) {
                }
                if (!SaveFolder::create(folder)) ++failed;
            });
        for (std::thread& t : launches) t.join();
        EXPECT_TRUE(fs::is_directory(folder));
        failures += failed;
    }
    EXPECT_EQ(failures, 0);
    fs::remove_all(dir);
}

}  // namespace
