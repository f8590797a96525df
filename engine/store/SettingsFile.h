#pragma once
// One SQLite file of settings for the store: opening and checking it, reading
// every value, writing changes in one transaction, setting a damaged file
// aside. Used by one thread at a time.

#include <atomic>
#include <cstdint>
#include <map>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

using SettingsValues = std::map<std::string, int32_t>;

class SettingsFile {
public:
    // Locked: another program holds the file (exclusive locking mode);
    // nothing was read, and it may open later.
    enum class State { Healthy, Damaged, Locked, Unreadable };

    SettingsFile() = default;
    SettingsFile(const SettingsFile&) = delete;
    SettingsFile& operator=(const SettingsFile&) = delete;
    ~SettingsFile() { close(); }

    // Opens and fully checks the file (rows against indexes), reading every
    // readable value into values; a bad value is left out with a log line.
    // Healthy and Damaged leave the file open; Locked and Unreadable close it.
    State open(const std::string& path, SettingsValues& values, int waitMs);
    // Reads every readable value of a file that is not to be written (its
    // disk is read-only) and closes it again.
    State read(const std::string& path, SettingsValues& values);
    // All changes in one transaction, waiting at most waitMs for a lock.
    // SQLITE_OK or the failing SQLite code.
    int write(const SettingsValues& changes, int waitMs);
    void close();
    bool isOpen() const { return _db != nullptr; }
    // Pages in the log after the last commit. This connection never copies
    // them into the file itself (a commit that did would take that long).
    int logPages() const { return _logPages; }
    // Copies the log into the file on a connection of its own, beside
    // readers and writers; SQLITE_OK or the failing code.
    static int checkpoint(const std::string& path);
    // Why the last open or write failed, in SQLite's words.
    const std::string& problem() const { return _problem; }

    // SQLite's verdict that the file is broken, as opposed to out of reach.
    static bool isDamage(int code);
    // Renames the file and its log aside; the new name, or "" with error set.
    static std::string setAside(const std::string& path, std::string& error);

private:
    State attempt(const std::string& path, SettingsValues& values, int waitMs, bool alone);
    State fail(int code);
    bool passesIntegrityCheck(int& code);
    int readValues(SettingsValues& values);
    sqlite3* _db = nullptr;
    sqlite3_stmt* _upsert = nullptr;
    std::string _problem;
    int _code = 0;
    std::atomic<int> _logPages{0};
};

}  // namespace engine
