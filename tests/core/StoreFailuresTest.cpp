// The settings store when its file is out of reach or damaged: real SQLite
// files, a second connection standing in for another program, and a small
// tmpfs for a full or read-only disk.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/store/Settings.h"
#include "engine/store/SettingsFile.h"
#include "engine/testing/Harness.h"

using namespace engine;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

// Another program's connection to the store's file.
class Peer {
public:
    // No busy timeout is set on this connection, so a statement that meets another connection's
    // lock returns SQLITE_BUSY at once. A missing file is created, which lets create() start from
    // nothing.
    explicit Peer(const std::string& path) {
        sqlite3_open_v2(path.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    }
    // Closing rolls back an open transaction and drops its locks; tests end a hindrance by
    // destroying the Peer. This needs every statement finalized first, or sqlite3_close would
    // refuse, hence the finalize at the end of value() and scalar().
    ~Peer() { sqlite3_close(_db); }
    int exec(const std::string& sql) { return sqlite3_exec(_db, sql.c_str(), nullptr, nullptr, nullptr); }
    // A store file in the old journal mode, as other tools leave it.
    void create(const std::vector<std::pair<std::string, int64_t>>& rows) {
        // In this mode committed rows are in the main file itself, not in a log beside it, and a
        // reader's shared lock stops a writer from committing. Tests below depend on both.
        exec("PRAGMA journal_mode=DELETE");
        exec("BEGIN");
        // The INTEGER column turns text that looks like a number into one but keeps other text,
        // such as 'many', as text.
        exec("CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value INTEGER NOT NULL)");
        for (const auto& [key, value] : rows) put(key, value);
        exec("COMMIT");
    }
    void put(const std::string& key, int64_t value) {
        // The key is pasted into the SQL unescaped, so it must not contain a single quote. OR
        // REPLACE lets a second put of the same key overwrite the first.
        exec("INSERT OR REPLACE INTO settings VALUES ('" + key + "', " + std::to_string(value) + ")");
    }
    // Gives nullopt both when the key has no row and when the table does not exist, since the
    // prepare then fails. The lookup by key goes through the primary key's index, so a row missing
    // from that index is not found here even if the table still has it.
    std::optional<int64_t> value(const std::string& key) {
        sqlite3_stmt* select = nullptr;
        std::optional<int64_t> found;
        if (sqlite3_prepare_v2(_db, "SELECT value FROM settings WHERE key = ?1", -1, &select, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(select, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(select) == SQLITE_ROW) found = sqlite3_column_int64(select, 0);
        }
        sqlite3_finalize(select);
        return found;
    }
    // First column of the first row, or -1 when the SQL fails or yields no row.
    int64_t scalar(const std::string& sql) {
        sqlite3_stmt* select = nullptr;
        int64_t result = -1;
        if (sqlite3_prepare_v2(_db, sql.c_str(), -1, &select, nullptr) == SQLITE_OK &&
            sqlite3_step(select) == SQLITE_ROW)
            result = sqlite3_column_int64(select, 0);
        sqlite3_finalize(select);
        return result;
    }

private:
    sqlite3* _db = nullptr;
};

// What is in the file now, read by a connection of its own.
std::optional<int64_t> inFile(const std::string& path, const std::string& key) { return Peer(path).value(key); }

// Tests the condition before looking at the clock, so one that already holds returns at once;
// otherwise it polls every 10 ms. The limit is only checked between polls, so a slow condition can
// overrun it.
bool eventually(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    const auto end = Clock::now() + limit;
    while (!done()) {
        if (Clock::now() > end) return false;
        usleep(10000);
    }
    return true;
}

// Index 0 is Product_Unlock_100 and index 133 is Product_Unlock_233, the range the 134-key loops
// cover.
std::string unlockKey(int i) { return "Product_Unlock_" + std::to_string(100 + i); }

struct StoreFailures : ::testing::Test {
    // Must stay the first member: dir and path below are initialized from it, in order of
    // declaration.
    engine::testing::Harness harness;
    fs::path dir = fs::path(harness.settingsPath()).parent_path();
    std::string path = harness.settingsPath();
    // Empty while no tmpfs is mounted; TearDown unmounts only when it is set.
    fs::path disk;

    void TearDown() override {
        // The store goes first so that its file is closed before the disk under it disappears.
        // MNT_DETACH unmounts even if something still has a file open there.
        Settings::close();
        if (!disk.empty()) umount2(disk.c_str(), MNT_DETACH);
    }
    // The store on a tmpfs of its own, 512 kB; false where mounting is not allowed.
    bool useSmallDisk() {
        disk = dir / "disk";
        fs::create_directories(disk);
        if (mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=512k") != 0) {
            // A path left here would make TearDown unmount a folder that was never mounted.
            disk.clear();
            return false;
        }
        // inFile() and setAsideFiles() are given or read this member, so from here on they look at
        // the tmpfs too.
        path = (disk / "settings.sqlite").string();
        Settings::setStorePath(path);
        return true;
    }
    // The kernel refuses a read-only remount while a file on the mount is open for writing, so
    // connections and streams there must be closed before this call.
    bool remountReadOnly() { return mount("tmpfs", disk.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=512k") == 0; }
    // Writes a filler file until the disk is full.
    void fillDisk() {
        // A failed ASSERT leaves only this helper; the calling test carries on.
        int fd = ::open((disk / "filler").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        ASSERT_GE(fd, 0);
        const std::string block(512, 'f');
        // Small blocks use up the last free bytes; the loop ends when write() fails for lack of
        // space.
        while (::write(fd, block.data(), block.size()) > 0) {
        }
        ::close(fd);
    }
    void freeDisk() { fs::remove(disk / "filler"); }

    // Counts entries in the folder of the current path whose name contains ".broken-". Those with
    // the extension .sqlite-wal are left out, so a log moved along with its store does not count
    // as a second one.
    int setAsideFiles() const {
        int count = 0;
        for (const auto& entry : fs::directory_iterator(fs::path(path).parent_path()))
            if (entry.path().filename().string().find(".broken-") != std::string::npos &&
                entry.path().extension() != ".sqlite-wal")
                ++count;
        return count;
    }
    static int linesWith(const std::string& text) {
        int count = 0;
        // Adds one per line that contains the text, however often it occurs in that line.
        for (const std::string& line : Log::capturedLines()) count += line.find(text) != std::string::npos;
        return count;
    }
};

// The longest a call to the store may keep the frame waiting.
constexpr auto kFrameBudget = std::chrono::milliseconds(50);

TEST_F(StoreFailures, ALockHeldByAnotherProgramNeverKeepsTheFrameWaiting) {
    // Opens the store before the lock is taken, so the lock meets a running game and not a launch.
    Settings::getInstance().setIntegerForKey("VQCoinManager_Coins", 5);
    Peer other(path);
    // IMMEDIATE takes the write lock straight away, where a plain BEGIN would take none until the
    // first statement.
    ASSERT_EQ(other.exec("BEGIN IMMEDIATE"), SQLITE_OK);
    Log::clearCaptured();

    Settings& s = Settings::getInstance();
    // Keeps the longest of the 22 timed calls: one set, one batch and twenty more sets.
    auto slowest = Clock::duration::zero();
    auto timed = [&](const std::function<void()>& call) {
        const auto start = Clock::now();
        call();
        slowest = std::max(slowest, Clock::now() - start);
    };
    timed([&] { s.setIntegerForKey("VQCoinManager_Coins", 6); });
    // Stops here if a single write already waits for the lock, rather than sitting through 21 more
    // waits.
    ASSERT_LT(slowest, kFrameBudget);
    Settings::Batch batch;
    // Even indexes are true and odd ones false, so the read of index 132 below must give true.
    for (int i = 0; i < 134; ++i) batch.setBool(unlockKey(i), i % 2 == 0);
    timed([&] { s.apply(batch); });
    for (int i = 0; i < 20; ++i) timed([&] { s.setIntegerForKey("VQLevelManager_Points", 100 + i); });
    EXPECT_LT(slowest, kFrameBudget);
    // Reads see every write at once.
    EXPECT_EQ(s.getIntegerForKey("VQCoinManager_Coins"), 6);
    // The last of the twenty writes was 100 + 19.
    EXPECT_EQ(s.getIntegerForKey("VQLevelManager_Points"), 119);
    EXPECT_TRUE(s.getBoolForKey(unlockKey(132)));
    // All 22 writes were held back, yet the log has a single line about it.
    EXPECT_EQ(linesWith("progress is not being saved"), 1);

    // Once the lock goes, everything reaches the file without waiting for exit.
    ASSERT_EQ(other.exec("ROLLBACK"), SQLITE_OK);
    // The points were written last, so once their final value is in the file the earlier writes
    // are checked without further waiting.
    EXPECT_TRUE(eventually([&] { return inFile(path, "VQLevelManager_Points") == 119; }));
    EXPECT_EQ(inFile(path, "VQCoinManager_Coins"), 6);
    for (int i = 0; i < 134; ++i) EXPECT_EQ(inFile(path, unlockKey(i)), i % 2 == 0 ? 1 : 0) << i;
    EXPECT_EQ(setAsideFiles(), 0);
}

TEST_F(StoreFailures, WhatALockHeldBackIsSavedAtExit) {
    Settings::getInstance().setIntegerForKey("VQCoinManager_Coins", 5);
    {
        // The lock lasts for this block: the destructor rolls the transaction back just before
        // close(), which then has to save whatever is still unwritten.
        Peer other(path);
        ASSERT_EQ(other.exec("BEGIN IMMEDIATE"), SQLITE_OK);
        Settings::getInstance().setIntegerForKey("VQCoinManager_Coins", 6);
        Settings::getInstance().setBoolForKey("VQSoundManager_MusicOff", true);
    }
    Settings::close();
    EXPECT_EQ(inFile(path, "VQCoinManager_Coins"), 6);
    EXPECT_EQ(inFile(path, "VQSoundManager_MusicOff"), 1);
}

TEST_F(StoreFailures, AFullDiskLosesNothingAndSetsNothingAside) {
    if (!useSmallDisk()) GTEST_SKIP() << "mounting a tmpfs is not allowed here";
    Settings::Batch belongings;
    // 61 products are saved while there is room; the other 73, indexes 61 to 133, are bought on
    // the full disk.
    for (int i = 0; i < 61; ++i) belongings.setBool(unlockKey(i), true);
    Settings::getInstance().apply(belongings);

    // The disk fills up while playing.
    fillDisk();
    Log::clearCaptured();
    Settings& s = Settings::getInstance();
    Settings::Batch more;
    for (int i = 61; i < 134; ++i) more.setBool(unlockKey(i), true);
    s.apply(more);
    s.setIntegerForKey("VQCoinManager_Coins", 250);
    EXPECT_EQ(s.getIntegerForKey("VQCoinManager_Coins"), 250);
    // Index 100 belongs to the second batch, so this value is readable although the disk had no
    // room for it.
    EXPECT_TRUE(s.getBoolForKey(unlockKey(100)));
    EXPECT_EQ(linesWith("progress is not being saved"), 1);
    // Once there is room again the writes kept meanwhile reach the file.
    freeDisk();
    EXPECT_TRUE(eventually([&] { return inFile(path, "VQCoinManager_Coins") == 250; }));
    EXPECT_EQ(inFile(path, unlockKey(133)), 1);

    // The next launch on a full disk still has every belonging.
    Settings::close();
    fillDisk();
    Log::clearCaptured();
    Settings& next = Settings::getInstance();
    for (int i = 0; i < 134; ++i) ASSERT_TRUE(next.getBoolForKey(unlockKey(i))) << i;
    next.setIntegerForKey("VQCoinManager_Coins", 260);
    EXPECT_EQ(linesWith("progress is not being saved"), 1);
    freeDisk();
    // Setting the path again drops the open store, so the values checked below come from the file
    // and not from memory.
    Settings::setStorePath(path);
    Settings& again = Settings::getInstance();
    for (int i = 0; i < 134; ++i) EXPECT_TRUE(again.getBoolForKey(unlockKey(i))) << i;
    EXPECT_EQ(again.getIntegerForKey("VQCoinManager_Coins"), 260);
    EXPECT_EQ(setAsideFiles(), 0);
}

// Files that cannot be opened or written, each healthy underneath: none is
// set aside; one line says why progress is not being saved; what could be
// read is used and saved once the hindrance goes; what could not be read is
// never written over.
TEST_F(StoreFailures, AHealthyStoreOutOfReachIsLeftAsItIs) {
    struct Case {
        const char* name;
        bool smallDisk;
        // Run before the store opens; what it returns holds the hindrance.
        std::function<std::shared_ptr<Peer>(StoreFailures&)> hinder;
        // Whether the store can still read the saved values while it is hindered.
        bool readable;
    };
    // The test changes the coins but never the product, so the product must come through every
    // case as 1.
    const std::vector<std::pair<std::string, int64_t>> saved = {{"VQCoinManager_Coins", 77}, {unlockKey(5), 1}};
    const Case cases[] = {
        {"a read lock in the old journal mode", false,
         [&](StoreFailures& t) {
             // This temporary connection is closed at the end of the statement, before the one
             // that holds the lock is opened.
             Peer(t.path).create(saved);
             auto other = std::make_shared<Peer>(t.path);
             other->exec("BEGIN");
             // BEGIN alone takes no lock. This read takes the shared one, which then stays until
             // the transaction ends: others can read, but none can commit.
             other->scalar("SELECT count(*) FROM settings");
             return other;
         },
         true},
        {"a read-only file in the old journal mode", true,
         [&](StoreFailures& t) {
             // The file has to exist and its connection be closed before the disk turns read-only.
             Peer(t.path).create(saved);
             EXPECT_TRUE(t.remountReadOnly());
             return std::shared_ptr<Peer>();
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.smallDisk && !useSmallDisk()) continue;
        std::shared_ptr<Peer> hindrance = c.hinder(*this);
        Log::clearCaptured();
        Settings& s = Settings::getInstance();
        EXPECT_EQ(s.getIntegerForKey("VQCoinManager_Coins", -1), c.readable ? 77 : -1);
        s.setIntegerForKey("VQCoinManager_Coins", 78);
        EXPECT_EQ(s.getIntegerForKey("VQCoinManager_Coins"), 78);
        EXPECT_EQ(linesWith("progress is not being saved"), 1);
        EXPECT_EQ(setAsideFiles(), 0);
        // Lets the lock go before close(), so the value kept in memory can be saved at exit. On
        // the read-only disk this does nothing, and the coins are not checked in the file there.
        hindrance.reset();
        Settings::close();
        EXPECT_EQ(setAsideFiles(), 0);
        if (c.readable && !c.smallDisk) {
            EXPECT_EQ(inFile(path, "VQCoinManager_Coins"), 78);
        } else if (!c.readable) {
            EXPECT_EQ(inFile(path, "VQCoinManager_Coins"), 77);
        }
        EXPECT_EQ(inFile(path, unlockKey(5)), 1);
        if (c.smallDisk) {
            // Unmounts before the path goes back to the harness's own file; clearing disk tells
            // TearDown that nothing is left to unmount.
            umount2(disk.c_str(), MNT_DETACH);
            disk.clear();
        }
        path = harness.settingsPath();
        // The next case starts without a file and builds its own.
        fs::remove(path);
        Settings::setStorePath(path);
    }
}

// Another program holds the file in exclusive locking mode at launch: the
// game plays from defaults and keeps trying; once the file opens, what it
// holds is read, the session's changes go on top, and all is written.
TEST_F(StoreFailures, AStoreLockedAtLaunchIsReadAndMergedOnceTheLockGoes) {
    // Runs once with the store open when the lock goes, and once with close() as the first call
    // after it.
    for (const bool whilePlaying : {true, false}) {
        SCOPED_TRACE(whilePlaying ? "the lock goes while playing" : "the lock goes before exit");
        Settings::close();
        fs::remove(path);
        // Products 5 and 6 are bought, 8 is stored as not bought and 7 has no row, so the batch
        // below meets each situation.
        Peer(path).create({{"VQCoinManager_Coins", 77}, {"PuddlemoorEuCookie", 1}, {unlockKey(5), 1},
                           {unlockKey(6), 1}, {unlockKey(8), 0}});
        auto other = std::make_unique<Peer>(path);
        other->exec("PRAGMA locking_mode=EXCLUSIVE");
        // In exclusive locking mode the lock is kept after the transaction that took it. This
        // write takes it, so the points are committed while the file stays closed to others.
        other->put("VQLevelManager_Points", 3);
        Log::clearCaptured();

        Settings& s = Settings::getInstance();
        // The file holds 1 for this key; the default comes back because the file could not be read
        // yet.
        EXPECT_FALSE(s.getBoolForKey("PuddlemoorEuCookie"));
        s.setIntegerForKey("VQCoinManager_Coins", 5);
        s.setBoolForKey("VQSoundManager_MusicOff", true);
        // The product set-up writes down what it read, the defaults of a
        // new player: that changes nothing, and never relocks a product the
        // file holds as bought. A real change goes on top.
        Settings::Batch setUp;
        // The reads give the default, so 5, 6 and 7 are set to false and only 8 to true. After the
        // merge 5 and 6 must still be 1 from the file, 7 is written as 0, and 8 goes from 0 to 1.
        for (int i = 5; i <= 8; ++i) setUp.setBool(unlockKey(i), s.getBoolForKey(unlockKey(i), false) || i == 8);
        s.apply(setUp);
        EXPECT_EQ(s.getIntegerForKey("VQCoinManager_Coins"), 5);
        EXPECT_EQ(linesWith("progress is not being saved"), 1);

        other.reset();
        if (whilePlaying) {
            // The file had no row for this key, so its arrival shows that the session's changes
            // were written.
            EXPECT_TRUE(eventually([&] { return inFile(path, "VQSoundManager_MusicOff") == 1; }));
            // What the file held is there to play with now.
            EXPECT_TRUE(s.getBoolForKey("PuddlemoorEuCookie"));
            EXPECT_TRUE(s.getBoolForKey(unlockKey(5)));
            EXPECT_EQ(s.getIntegerForKey("VQLevelManager_Points"), 3);
            // Both sides have coins, 77 in the file and 5 from the session; the session's value
            // wins.
            EXPECT_EQ(s.getIntegerForKey("VQCoinManager_Coins"), 5);
            // A change made after the merge must be saved as well, hence 6 below in this round and
            // 5 in the other.
            s.setIntegerForKey("VQCoinManager_Coins", 6);
        }
        Settings::close();
        EXPECT_EQ(inFile(path, "VQCoinManager_Coins"), whilePlaying ? 6 : 5);
        EXPECT_EQ(inFile(path, "VQSoundManager_MusicOff"), 1);
        EXPECT_EQ(inFile(path, "PuddlemoorEuCookie"), 1);
        EXPECT_EQ(inFile(path, unlockKey(5)), 1);
        EXPECT_EQ(inFile(path, unlockKey(6)), 1);
        EXPECT_EQ(inFile(path, unlockKey(7)), 0);
        EXPECT_EQ(inFile(path, unlockKey(8)), 1);
        EXPECT_EQ(inFile(path, "VQLevelManager_Points"), 3);
        EXPECT_EQ(setAsideFiles(), 0);
        // Counted again after the store has recovered and closed: the whole round gives one line.
        EXPECT_EQ(linesWith("progress is not being saved"), 1);
    }
}

// What the store's file itself holds, without its log: a copy opened alone.
std::optional<int64_t> checkpointed(const std::string& path, const std::string& key) {
    const std::string copy = path + ".copy";
    std::error_code ec;
    // Only the main file is copied. Rows still in the log are therefore missing from the copy, and
    // a failed copy gives nullopt too. The test opens the copy and not the store's own file, so
    // looking cannot itself cause a checkpoint there.
    fs::copy_file(path, copy, fs::copy_options::overwrite_existing, ec);
    std::optional<int64_t> value = ec ? std::nullopt : inFile(copy, key);
    // Opening the copy can leave a log and shared memory file of its own; left behind, they would
    // be taken as belonging to the next copy. The value has been worked out by now, so ec can be
    // reused.
    fs::remove(copy + "-wal", ec);
    fs::remove(copy + "-shm", ec);
    fs::remove(copy, ec);
    return value;
}

// A checkpoint copies a thousand pages of the log into the file: the
// game's own commits never run one (that frame would wait for it); the
// writer thread does.
TEST_F(StoreFailures, CheckpointsRunOnTheWriterThreadNotInACommit) {
    // The first half uses SettingsFile directly, with no Settings open on the same file, so what
    // it finds comes from the commits alone.
    Settings::close();
    {
        SettingsFile file;
        SettingsValues none;
        ASSERT_EQ(file.open(path, none, 0), SettingsFile::State::Healthy);
        for (int i = 0; i < 1500; ++i) ASSERT_EQ(file.write({{"VQCoinManager_Coins", i}}, 0), SQLITE_OK);
        // This connection closes while file is still open. SQLite checkpoints when the last
        // connection closes, so this one leaves the log as it is.
        const int64_t pageSize = Peer(path).scalar("PRAGMA page_size");
        // By default SQLite checkpoints in the commit that brings the log to 1000 pages, after
        // which the log is reused from its start. A log beyond 2000 pages shows that no commit did
        // so.
        EXPECT_GT(int64_t(fs::file_size(path + "-wal")), 2000 * pageSize);
        // The main file has no such row at all: the 1500 writes are still in the log.
        EXPECT_EQ(checkpointed(path, "VQCoinManager_Coins"), std::nullopt);
    }
    Settings& s = Settings::getInstance();
    for (int i = 0; i < 1500; ++i) s.setIntegerForKey("VQLevelManager_Points", i);
    // While the main file has no row yet the value counts as 0, so the polling goes on. The store
    // stays open meanwhile, which rules out a checkpoint made by closing it.
    EXPECT_TRUE(eventually([&] { return checkpointed(path, "VQLevelManager_Points").value_or(0) >= 400; }));
    EXPECT_EQ(s.getIntegerForKey("VQLevelManager_Points"), 1499);
}

TEST_F(StoreFailures, AFolderInTheStoresPlaceIsNeitherMovedNorWrittenInto) {
    Settings::close();
    // The subfolder keeps the path from being an empty folder and shows afterwards whether it was
    // moved or cleared.
    fs::create_directories(fs::path(path) / "keep");
    Log::clearCaptured();
    Settings& s = Settings::getInstance();
    s.setIntegerForKey("VQCoinManager_Coins", 3);
    EXPECT_EQ(s.getIntegerForKey("VQCoinManager_Coins"), 3);
    // Closing with a value that cannot be written must not touch the folder either, nor add a
    // second line to the log.
    Settings::close();
    EXPECT_TRUE(fs::is_directory(fs::path(path) / "keep"));
    EXPECT_EQ(setAsideFiles(), 0);
    EXPECT_EQ(linesWith("progress is not being saved"), 1);
}

TEST_F(StoreFailures, CorruptionFoundWhilePlayingKeepsEveryValueInUse) {
    Settings& s = Settings::getInstance();
    Settings::Batch batch;
    for (int i = 0; i < 134; ++i) batch.setBool(unlockKey(i), true);
    s.apply(batch);
    s.setIntegerForKey("VQCoinManager_Coins", 40);
    {
        // The file goes bad under the running game.
        Peer other(path);
        // Moves everything into the main file and empties the log. Otherwise the pages could still
        // be read from the log after the main file is overwritten.
        ASSERT_EQ(other.exec("PRAGMA wal_checkpoint(TRUNCATE)"), SQLITE_OK);
        std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
        // Overwrites every byte in place at the same length, so the connection the store already
        // has open sees the damage. The stream is flushed when the block ends, before the next
        // write to the store.
        file << std::string(size_t(fs::file_size(path)), '\x5a');
    }
    Log::clearCaptured();
    s.setIntegerForKey("VQLevelManager_Points", 9);
    EXPECT_EQ(s.getIntegerForKey("VQLevelManager_Points"), 9);
    EXPECT_TRUE(s.getBoolForKey(unlockKey(100)));
    // Reopens from disk. The old file has nothing readable left, so the values checked below must
    // have been carried over from memory.
    Settings::setStorePath(path);
    EXPECT_EQ(linesWith("set aside as"), 1);
    EXPECT_EQ(setAsideFiles(), 1);
    Settings& again = Settings::getInstance();
    for (int i = 0; i < 134; ++i) EXPECT_TRUE(again.getBoolForKey(unlockKey(i))) << i;
    EXPECT_EQ(again.getIntegerForKey("VQCoinManager_Coins"), 40);
    EXPECT_EQ(again.getIntegerForKey("VQLevelManager_Points"), 9);
}

// Makes a file whose table has 41 rows while its index lists 40: the index page is saved, a row is
// added, and the old page is put back. Looking up the new key then finds nothing, though a scan of
// the table would.
TEST_F(StoreFailures, ADamagedIndexIsFoundAtOpenAndItsRowsCarriedOver) {
    Settings::close();
    std::string oldIndexPage;
    {
        Peer other(path);
        std::vector<std::pair<std::string, int64_t>> rows;
        for (int i = 0; i < 40; ++i) rows.emplace_back(unlockKey(i), i % 2);
        other.create(rows);
        const int64_t root =
            other.scalar("SELECT rootpage FROM sqlite_master WHERE name = 'sqlite_autoindex_settings_1'");
        const int64_t pageSize = other.scalar("PRAGMA page_size");
        ASSERT_GT(root, 0);
        std::ifstream in(path, std::ios::binary);
        // SQLite numbers pages from 1, so page 3 at 4096 bytes a page starts at byte 8192. So few
        // keys fit in the root page, which makes that page the whole index.
        in.seekg((root - 1) * pageSize);
        oldIndexPage.resize(size_t(pageSize));
        in.read(oldIndexPage.data(), pageSize);
        // An owned product whose row the index is about to lose.
        other.put("Product_Unlock_205", 1);
        std::fstream out(path, std::ios::in | std::ios::out | std::ios::binary);
        out.seekp((root - 1) * pageSize);
        out.write(oldIndexPage.data(), pageSize);
    }
    // Checks the set-up itself: if the lookup still found the row, the rest of the test would
    // prove nothing.
    ASSERT_EQ(Peer(path).value("Product_Unlock_205"), std::nullopt) << "the index should have lost the row";
    Log::clearCaptured();
    Settings& s = Settings::getInstance();
    EXPECT_TRUE(s.getBoolForKey("Product_Unlock_205"));
    EXPECT_TRUE(s.getBoolForKey(unlockKey(1)));
    // The stored value is 0 and the default given is true, so false can only come from the
    // carried-over row.
    EXPECT_FALSE(s.getBoolForKey(unlockKey(2), true));
    s.setBoolForKey("Product_Unlock_205", true);
    EXPECT_EQ(linesWith("set aside as"), 1);
    EXPECT_EQ(setAsideFiles(), 1);
    Settings::close();
    Peer fresh(path);
    EXPECT_EQ(fresh.value("Product_Unlock_205"), 1);
    for (int i = 0; i < 40; ++i) EXPECT_EQ(fresh.value(unlockKey(i)), i % 2) << i;
    // 40 rows plus the added one; setting that key again must not have made a duplicate.
    EXPECT_EQ(fresh.scalar("SELECT count(*) FROM settings"), 41);
}

TEST_F(StoreFailures, ValuesOutside32BitsAreBadInputNotTheirLowBits) {
    Settings::close();
    // 4294967296 is 2 to the power 32, whose low 32 bits are 0, and 4294967298 would come out as
    // 2. The two one past the limits would wrap to the opposite end of the range; the last two are
    // the limits themselves and are valid.
    Peer(path).create({{unlockKey(1), 4294967296}, {"ACHI_ICECREAM_100_ONSERVER", 4294967298},
                       {"VQLevelManager_Points", -2147483649}, {"VQCoinManager_Coins", 2147483648},
                       {"LB_LEVEL_WAITING", 2147483647}, {"ACHI_ENTREPRENEUR_DONE", -2147483648}});
    Peer(path).exec("INSERT INTO settings VALUES ('ACHI_JUSTSTARTED_ONSERVER', 'many')");
    Settings& s = Settings::getInstance();
    // Cut down to 32 bits the value would read as false, so true shows that the default was used.
    EXPECT_TRUE(s.getBoolForKey(unlockKey(1), true));
    EXPECT_FALSE(s.hasKey(unlockKey(1)));
    EXPECT_EQ(s.getIntegerForKey("ACHI_ICECREAM_100_ONSERVER", 9), 9);
    EXPECT_EQ(s.getIntegerForKey("VQLevelManager_Points", 9), 9);
    EXPECT_EQ(s.getIntegerForKey("VQCoinManager_Coins", 9), 9);
    EXPECT_EQ(s.getIntegerForKey("ACHI_JUSTSTARTED_ONSERVER", 9), 9);
    EXPECT_EQ(s.getIntegerForKey("LB_LEVEL_WAITING"), 2147483647);
    EXPECT_EQ(s.getIntegerForKey("ACHI_ENTREPRENEUR_DONE"), -2147483647 - 1);
    // Four numbers out of range and one text. The product key was asked for twice but is logged
    // once.
    EXPECT_EQ(linesWith("not a 32-bit integer"), 5);
    // Reading one does not write it back.
    Settings::close();
    EXPECT_EQ(inFile(path, unlockKey(1)), 4294967296);
}

// Another program may write numbers as text: a whole number within 32 bits
// is that number; any other text is bad input of its key.
TEST_F(StoreFailures, ANumberStoredAsTextIsThatNumber) {
    struct Case {
        const char* text;
        // Empty when the text must be refused.
        std::optional<int32_t> value;
    };
    const Case cases[] = {
        {"4321", 4321},       {"0", 0},          {"-7", -7},          {"007", 7},
        {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1}, {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt}, {"99999999999999999999", std::nullopt}, {"", std::nullopt},
        {"12abc", std::nullopt}, {" 5", std::nullopt}, {"5 ", std::nullopt}, {"4.0", std::nullopt},
        {"1e3", std::nullopt}, {"0x10", std::nullopt}, {"-", std::nullopt}, {"many", std::nullopt},
    };
    // The test makes the table itself, before the store opens the file.
    Settings::close();
    // Made by a program whose value column keeps text as text.
    Peer(path).exec("CREATE TABLE settings (key TEXT PRIMARY KEY, value TEXT NOT NULL)");
    for (size_t i = 0; i < std::size(cases); ++i)
        Peer(path).exec("INSERT INTO settings VALUES ('key" + std::to_string(i) + "', '" + cases[i].text + "')");
    Log::clearCaptured();
    Settings& s = Settings::getInstance();
    int bad = 0;
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].text);
        const std::string key = "key" + std::to_string(i);
        EXPECT_EQ(s.hasKey(key), cases[i].value.has_value());
        // None of the accepted values is 9, so a 9 can only be the default.
        EXPECT_EQ(s.getIntegerForKey(key, 9), cases[i].value.value_or(9));
        bad += !cases[i].value;
    }
    // Each key is asked for twice, by hasKey and by getIntegerForKey, yet the 12 refused texts
    // give one line each.
    EXPECT_EQ(linesWith("not a 32-bit integer"), bad);
}

TEST_F(StoreFailures, ADamagedStoreThatCannotBeMovedIsNotReportedAsSetAside) {
    if (!useSmallDisk()) GTEST_SKIP() << "mounting a tmpfs is not allowed here";
    Settings::close();
    {
        std::ofstream junk(path, std::ios::binary);
        junk << std::string(4096, '\x5a') << "not a database";
    }
    // Renaming needs a writable folder, so the damaged file is found but cannot be moved. The
    // block above has closed the stream, which the remount needs.
    ASSERT_TRUE(remountReadOnly());
    Log::clearCaptured();
    Settings& s = Settings::getInstance();
    s.setIntegerForKey("VQCoinManager_Coins", 12);
    EXPECT_EQ(s.getIntegerForKey("VQCoinManager_Coins"), 12);
    EXPECT_EQ(linesWith("set aside as"), 0);
    EXPECT_EQ(linesWith("progress is not being saved"), 1);
    EXPECT_TRUE(fs::exists(path));
}

}  // namespace
