#pragma once
// The key-value settings store. Values live in memory, so a get sees every set
// at once and never waits for the disk. A set is written to the file (SQLite,
// WAL) before it returns, and so survives a kill, unless the file is out of
// reach: locked by another program, on a full disk, read-only. Then the
// changes are kept and a writer thread retries them until they are saved, or
// until exit, where they are saved one last time. A file locked at launch is
// retried the same way; once it opens, the session's changes go on top of
// what it holds. Only a file SQLite finds
// corrupt is set aside and replaced, with every value held carried into the
// new one; a file that could not be read is never written at all.

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/store/SettingsFile.h"

namespace engine {

class Settings {
public:
    // Opens the default store on first use: $XDG_DATA_HOME/<store folder>
    // (or ~/.local/share/<store folder>)/settings.sqlite, unless setStorePath ran.
    static Settings& getInstance();
    // The game's folder in the user's data directory, passed in at start-up.
    static void setStoreFolder(const std::string& name);
    // Chooses another file (the host's --data-dir, tests); closes the open one.
    // A read-only one (its disk is) is read and never written: its values
    // and the changes made to them live until exit.
    static void setStorePath(const std::string& path, bool readOnly = false);
    static std::string defaultStorePath();
    // Saves what is still pending and closes the file.
    static void close();

    bool getBoolForKey(const std::string& key, bool defaultValue = false);
    int32_t getIntegerForKey(const std::string& key, int32_t defaultValue = 0);
    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int32_t value);
    bool hasKey(const std::string& key);

    // Many sets in one transaction (the first product writes 134 keys).
    class Batch {
    public:
        void setBool(const std::string& key, bool value) { _items.emplace_back(key, value ? 1 : 0); }
        void setInteger(const std::string& key, int32_t value) { _items.emplace_back(key, value); }
        bool empty() const { return _items.empty(); }

    private:
        friend class Settings;
        std::vector<std::pair<std::string, int32_t>> _items;
    };
    void apply(const Batch& batch);

    // A whole step of play (a purchase, a serve) as one transaction: every
    // set and apply made on this thread while one lives is gathered into a
    // batch, seen by gets at once, and written when the outermost one ends,
    // so the file holds all of the step or none of it.
    class Transaction {
    public:
        Transaction();
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
    };

private:
    Settings() = default;
    ~Settings();
    static Settings& instance();
    void openStore(const std::string& path, bool readOnly);
    void closeStore();
    void store(const SettingsValues& changes);
    void save(const SettingsValues& changes);
    void settle(int code, const SettingsValues& attempted, bool replaced);
    bool takeUp(SettingsFile::State state, SettingsValues& held);
    void leaveUnreadable();
    void noteLog();
    int32_t read(const std::string& key, int32_t defaultValue);
    int replaceDamaged(const SettingsValues& values);
    void startWriter();
    void writerLoop();

    std::mutex _mutex;
    std::condition_variable _wake;
    std::thread _writer;
    SettingsFile _file;
    std::string _path;
    bool _open = false;
    // Everything the game holds, and what of it the file still lacks.
    SettingsValues _values;
    SettingsValues _pending;
    // False when the file could not be read or replaced: values live until exit.
    bool _saving = false;
    bool _damaged = false;
    // The file was locked at launch: nothing of it read yet, every change
    // made since pending.
    bool _unread = false;
    // Meanwhile: the default each missing key was read with, and the keys
    // whose sets only wrote that default down (the product set-up does for
    // every product): those are no change to carry over what the file holds.
    SettingsValues _defaultsRead;
    std::set<std::string> _fills;
    // The log is long enough for the writer thread to copy it into the file.
    bool _checkpointDue = false;
    // The writer thread has the file; the main thread leaves it alone.
    bool _writerBusy = false;
    // The "not being saved" line was written for the failure going on.
    bool _failing = false;
    bool _stop = false;
    // The open transactions, the thread that opened them, what they gathered.
    int _transactions = 0;
    std::thread::id _transactionThread;
    Batch _gathered;
};

}  // namespace engine
