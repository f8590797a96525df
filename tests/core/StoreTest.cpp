/*
 * Checks the settings store and the lookup of data files in ordinary use, plus one corrupt store
 * and one killed process. The store tests write through Settings::getInstance() and then drop that
 * instance with close() or setStorePath(), so that the next getInstance() must read from disk. The
 * file tests build a small data tree next to the harness's settings file and point the shared
 * FileSystem at it. There the search order has to be set before any name is looked up, since the
 * same name may exist in several folders.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/store/FileSystem.h"
#include "engine/store/Settings.h"
#include "engine/testing/Harness.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// GoogleTest makes a new fixture object for each test, so each has a harness of its own.
struct Store : ::testing::Test {
    engine::testing::Harness harness;
};

TEST_F(Store, ValuesAndDefaults) {
    Settings& s = Settings::getInstance();
    EXPECT_FALSE(s.getBoolForKey("PuddlemoorEuCookie"));
    EXPECT_TRUE(s.getBoolForKey("PuddlemoorEuCookie", true));
    EXPECT_EQ(s.getIntegerForKey("VQCoinManager_Coins", 7), 7);
    // Asking with a default must not create the key.
    EXPECT_FALSE(s.hasKey("VQCoinManager_Coins"));
    // The lowest 32-bit value, written as a subtraction because 2147483648 does not fit an int
    // before the minus sign is applied.
    s.setIntegerForKey("VQCoinManager_Coins", -2147483647 - 1);
    s.setBoolForKey("PuddlemoorEuCookie", true);
    EXPECT_EQ(s.getIntegerForKey("VQCoinManager_Coins", 7), -2147483647 - 1);
    EXPECT_TRUE(s.getBoolForKey("PuddlemoorEuCookie"));
    s.setIntegerForKey("VQCoinManager_Coins", 2147483647);
    EXPECT_EQ(s.getIntegerForKey("VQCoinManager_Coins"), 2147483647);
    // Closing and reopening reads the same file back.
    Settings::setStorePath(harness.settingsPath());
    EXPECT_EQ(Settings::getInstance().getIntegerForKey("VQCoinManager_Coins"), 2147483647);
}

TEST_F(Store, ASetSurvivesAKillTheMomentAfterItReturns) {
    // An SQLite connection must not be carried across fork(), and the child would not have the
    // parent's threads. Closing first makes both processes open the store for themselves.
    Settings::close();
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Settings::getInstance().setIntegerForKey("VQLevelManager_Points", 4321);
        Settings::getInstance().setBoolForKey("VQSoundManager_MusicOff", true);
        char byte = 1;
        // The byte tells the parent that both sets have returned. _exit leaves without running the
        // exit handlers, which could otherwise save the values and hide a loss.
        if (write(ready[1], &byte, 1) != 1) _exit(2);
        pause();  // killed here, before any exit handler
        _exit(1);
    }
    char byte = 0;
    // Waits for the child's byte; a kill sent earlier could land before the sets were done.
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    kill(child, SIGKILL);
    int status = 0;
    // Once the child has been reaped its file locks are gone, so the parent can open the store.
    waitpid(child, &status, 0);
    // Shows that the child died from the signal and did not leave through one of its _exit calls.
    EXPECT_TRUE(WIFSIGNALED(status));
    close(ready[0]);
    close(ready[1]);
    EXPECT_EQ(Settings::getInstance().getIntegerForKey("VQLevelManager_Points"), 4321);
    EXPECT_TRUE(Settings::getInstance().getBoolForKey("VQSoundManager_MusicOff"));
}

TEST_F(Store, ABatchWritesEveryKey) {
    Settings::Batch batch;
    for (int i = 0; i < 134; ++i) batch.setBool("Product_Unlock_" + std::to_string(100 + i), i % 3 == 0);
    batch.setInteger("ActivityCandy_Tray0u_Type", 300);
    Settings::getInstance().apply(batch);
    // Drops the instance that applied the batch, so the checks below read what reached the file.
    Settings::setStorePath(harness.settingsPath());
    Settings& s = Settings::getInstance();
    for (int i = 0; i < 134; ++i)
        EXPECT_EQ(s.getBoolForKey("Product_Unlock_" + std::to_string(100 + i), true), i % 3 == 0) << i;
    EXPECT_EQ(s.getIntegerForKey("ActivityCandy_Tray0u_Type"), 300);
}

TEST_F(Store, ACorruptStoreIsSetAsideAndAFreshOneUsed) {
    Settings::close();
    const std::string path = harness.settingsPath();
    {
        std::ofstream junk(path, std::ios::binary);
        junk << std::string(4096, '\x5a') << "not a database";
    }
    Log::clearCaptured();
    Settings& s = Settings::getInstance();
    // Nothing can be taken from the junk, so the default comes back.
    EXPECT_EQ(s.getIntegerForKey("VQCoinManager_Coins", 9), 9);
    s.setIntegerForKey("VQCoinManager_Coins", 12);
    EXPECT_EQ(s.getIntegerForKey("VQCoinManager_Coins"), 12);
    int setAside = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(path).parent_path()))
        if (entry.path().filename().string().rfind("settings.sqlite.broken-", 0) == 0) ++setAside;
    EXPECT_EQ(setAside, 1);
    // The whole episode, reads and the write included, gives a single log line.
    ASSERT_EQ(Log::capturedLines().size(), 1u);
    EXPECT_NE(Log::capturedLines()[0].find("could not be read; set aside as"), std::string::npos);
}

TEST_F(Store, DefaultPathIsUnderTheUsersDataDirectory) {
    const char* saved = std::getenv("XDG_DATA_HOME");
    // Copied because the pointer from getenv may no longer be valid once setenv changes the
    // variable.
    std::string keep = saved ? saved : "";
    setenv("XDG_DATA_HOME", "/tmp/xdg-probe", 1);
    EXPECT_EQ(Settings::defaultStorePath(), "/tmp/xdg-probe/puddlemoor/settings.sqlite");
    setenv("XDG_DATA_HOME", "relative/ignored", 1);  // not absolute: ignored
    if (const char* home = std::getenv("HOME")) {
        EXPECT_EQ(Settings::defaultStorePath(), std::string(home) + "/.local/share/puddlemoor/settings.sqlite");
    }
    // Removed first and set again only if it was there before, so an unset variable does not come
    // back as an empty one.
    unsetenv("XDG_DATA_HOME");
    if (saved) setenv("XDG_DATA_HOME", keep.c_str(), 1);
}

// A throwaway data tree: root/Resources/{Scale1,audio,language}, root/extra.
struct Files : ::testing::Test {
    engine::testing::Harness harness;
    fs::path root;
    void SetUp() override {
        root = fs::path(harness.settingsPath()).parent_path() / "data";
        for (const char* dir : {"Resources/Scale1", "Resources/Scale2", "Resources/audio", "Resources/language", "extra"})
            fs::create_directories(root / dir);
        FileSystem::getInstance().setDataRoot(root.string());
        // FileSystem is shared by all tests in the process, and launchOrder() adds to whatever
        // search paths it finds, so those of an earlier test have to go.
        FileSystem::getInstance().reset();
    }
    // Replaces a file of the same name. The temporary stream is closed at the end of the
    // statement, so the text can be read as soon as this returns; the folder must exist already.
    void put(const std::string& relative, const std::string& text) { std::ofstream(root / relative) << text; }
    // What the game does at launch.
    void launchOrder(const std::string& scale) {
        FileSystem& files = FileSystem::getInstance();
        std::vector<std::string> paths = files.getSearchPaths();
        // "Resources" goes in front of the paths already there. The subfolder list then starts as
        // a copy of that whole list, with audio, language and the scale added at its end in this
        // order.
        paths.insert(paths.begin(), "Resources");
        files.setSearchPaths(paths);
        paths.push_back("audio");
        paths.push_back("language");
        paths.push_back(scale);
        files.setSearchResolutionsOrder(paths);
    }
};

// Each put adds a copy that must win over those before it, from the plain folder through Scale1
// and language to audio. Every lookup follows a new file, so an answer remembered from an earlier
// lookup would fail here.
TEST_F(Files, EveryNameIsLookedUpUnderEachSearchPathInEachSubfolder) {
    launchOrder("Scale1");
    FileSystem& files = FileSystem::getInstance();
    EXPECT_EQ(files.getSearchPaths().front(), "Resources");
    EXPECT_EQ(files.getSearchResolutionsOrder().back(), "Scale1");

    put("Resources/Scale2/pic.png", "2");
    EXPECT_EQ(files.fullPathForFilename("pic.png"), "");  // another scale is not searched
    put("Resources/pic.png", "plain");
    EXPECT_EQ(files.getStringFromFile("pic.png"), "plain");
    put("Resources/Scale1/pic.png", "1");
    EXPECT_EQ(files.getStringFromFile("pic.png"), "1");
    put("Resources/language/pic.png", "lang");
    EXPECT_EQ(files.getStringFromFile("pic.png"), "lang");  // "language" comes before the scale
    put("Resources/audio/pic.png", "audio");
    EXPECT_EQ(files.getStringFromFile("pic.png"), "audio");

    // The data root itself is searched after "Resources" and its subfolders.
    put("extra.txt", "root");
    EXPECT_EQ(files.getStringFromFile("extra.txt"), "root");
    put("Resources/extra.txt", "res");
    EXPECT_EQ(files.getStringFromFile("extra.txt"), "res");
    EXPECT_EQ(files.fullPathForFilename("extra.txt"), (root / "Resources/extra.txt").string());

    EXPECT_FALSE(files.isFileExist("missing.png"));
    EXPECT_EQ(files.getStringFromFile("missing.png"), "");
    EXPECT_TRUE(files.getDataFromFile("missing.png").empty());
    EXPECT_FALSE(files.isFileExist("Scale1"));  // folders are not files
}

TEST_F(Files, ASheetsTextureIsFoundNextToIt) {
    launchOrder("Scale1");
    put("Resources/Scale1/texture1.plist", "sheet");
    put("Resources/Scale1/texture1.png", "png");
    FileSystem& files = FileSystem::getInstance();
    std::string sheet = files.fullPathForFilename("texture1.plist");
    // The texture is looked for in the folder of the sheet's full path, here Resources/Scale1.
    EXPECT_EQ(files.fullPathFromRelativeFile("texture1.png", sheet), (root / "Resources/Scale1/texture1.png").string());
    EXPECT_EQ(files.getStringFromFile(files.fullPathFromRelativeFile("texture1.png", sheet)), "png");
}

TEST_F(Files, AFileIsReadWholeByteForByte) {
    launchOrder("Scale1");
    FileSystem& files = FileSystem::getInstance();
    // Zero bytes and every other value, past one read's chunk.
    std::string bytes;
    // 7 and 256 have no common factor, so any 256 bytes in a row contain each value once. A read
    // that stops at a zero byte would already end at the first one.
    for (int i = 0; i < 10000; ++i) bytes += char(i * 7 % 256);
    put("Resources/blob.bin", bytes);
    put("Resources/empty.bin", "");
    EXPECT_EQ(files.getStringFromFile("blob.bin"), bytes);
    const std::vector<unsigned char> data = files.getDataFromFile("blob.bin");
    EXPECT_EQ(std::string(data.begin(), data.end()), bytes);
    // An empty file and a missing one both read as empty; isFileExist is what tells them apart.
    EXPECT_EQ(files.getStringFromFile("empty.bin"), "");
    EXPECT_TRUE(files.getDataFromFile("empty.bin").empty());
}

// A data file far bigger than any of its kind is not ours: it is not read
// (a sparse file of gigabytes would fill the memory), and one line says so.
TEST_F(Files, AFileBiggerThanAnyOfItsKindIsNotRead) {
    launchOrder("Scale1");
    FileSystem& files = FileSystem::getInstance();
    struct Case {
        const char* name;
        // 3u << 30 is 3221225472, which still fits an unsigned 32-bit number; 4u << 30 would not.
        uintmax_t size;
        bool read;
    };
    const Case cases[] = {
        {"font.fnt", 64u << 20, false},   {"font.fnt", 512u << 10, true},   {"texture1.plist", 1u << 30, false},
        {"texture1.plist", 4u << 20, true}, {"en.json", 64u << 20, false}, {"texture1.png", 3u << 30, false},
        {"texture1.rgba.lz4", 3u << 30, false}, {"blob.bin", 3u << 30, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " of " + std::to_string(c.size));
        const fs::path file = root / "Resources" / c.name;
        fs::remove(file);
        put("Resources/" + std::string(c.name), "x");
        // Growing the file this way leaves a hole instead of written data, so even 3 GB take next
        // to no disk space.
        fs::resize_file(file, c.size);
        Log::clearCaptured();
        EXPECT_EQ(files.getStringFromFile(c.name).size(), c.read ? c.size : 0u);
        EXPECT_EQ(files.getDataFromFile(c.name).size(), c.read ? c.size : 0u);
        int lines = 0;
        for (const std::string& line : Log::capturedLines()) lines += line.find("not read") != std::string::npos;
        // A refused file gives one line per attempt, and it is asked for twice, as a string and as
        // data.
        EXPECT_EQ(lines, c.read ? 0 : 2);
        // The same name returns with another size in the next case, and the big files should not
        // stay behind.
        fs::remove(file);
    }
}

TEST_F(Files, DataRootIsFoundFromTheExecutableNotTheWorkingDirectory) {
    // The program sits two folders below the root, so the search has to get from build/release up
    // to the folder that holds Resources.
    fs::create_directories(root / "build/release");
    const fs::path exe = root / "build/release/puddlemoor";
    std::ofstream(exe) << "";
    const fs::path cwd = fs::current_path();
    // Nothing of the tree is found from "/", so a search based on the working directory would
    // fail.
    fs::current_path("/");
    FileSystem& files = FileSystem::getInstance();
    // A wrong root to begin with, so the right one below cannot be left over from SetUp.
    files.setDataRoot("/nowhere");
    EXPECT_TRUE(files.findDataRoot(exe.string()));
    // The working directory belongs to the whole process, so it is put back before the checks.
    fs::current_path(cwd);
    // The root is stored with symbolic links resolved and a slash at the end, so the expected path
    // is built the same way.
    EXPECT_EQ(files.getDataRoot(), fs::canonical(root).string() + "/");
    EXPECT_FALSE(files.findDataRoot("/definitely/not/here"));
}

}  // namespace
