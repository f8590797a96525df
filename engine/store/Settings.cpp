/*
 * Keeps integer settings in an in-memory map and mirrors changes to one SQLite file, either
 * directly on the calling thread or through a background writer. Setters funnel through store,
 * which updates the map, and then save, which writes at once or queues in _pending. settle sorts
 * the result of a write into done, retry, replace or give up. _mutex guards the shared maps and
 * flags, while _writerBusy marks the stretches where the writer uses _file without it. Closing
 * joins the writer before the final save, and the next getInstance opens the store again.
 */
#include "engine/store/Settings.h"

#include <sqlite3.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "engine/base/EngineState.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

// These choices live outside the Settings object's own state, so closeStore does not reset them
// and a reopened store uses the same path and mode.
std::string& configuredPath() {
    static std::string path;
    return path;
}

bool& configuredReadOnly() {
    static bool readOnly = false;
    return readOnly;
}

std::string& storeFolder() {
    static std::string folder;
    return folder;
}

// How long each side may wait for another program's lock on the file. The
// main thread never waits for one while playing: a locked set is kept and
// left to the writer thread.
constexpr int kOpenWaitMs = 50;
constexpr int kSetWaitMs = 0;
constexpr int kWriterWaitMs = 200;
constexpr int kExitWaitMs = 1000;
constexpr std::chrono::milliseconds kRetryPause(50);
// SQLite's own threshold for a checkpoint.
constexpr int kCheckpointPages = 1000;
// A damaged file that could not be replaced: nothing more is written.
constexpr int kGaveUp = -1;

}  // namespace

// Returns the object without opening a file. close and ~Transaction rely on that: through
// getInstance they would open a store just to finish with it.
Settings& Settings::instance() {
    static Settings settings;
    [[maybe_unused]] static const bool enrolled = EngineState::enroll(EngineService::Settings, [] { close(); });
    return settings;
}

// The writer has to be joined before its std::thread member is destroyed, or the process would
// terminate. After an earlier close, _saving is false and nothing is written again.
Settings::~Settings() { closeStore(); }

Settings& Settings::getInstance() {
    Settings& settings = instance();
    if (!settings._open)
        settings.openStore(configuredPath().empty() ? defaultStorePath() : configuredPath(), configuredReadOnly());
    return settings;
}

void Settings::setStoreFolder(const std::string& name) { storeFolder() = name; }

// Pending changes go to the old file, and the new one is opened by the next getInstance. An empty
// path selects the default location.
void Settings::setStorePath(const std::string& path, bool readOnly) {
    close();
    configuredPath() = path;
    configuredReadOnly() = readOnly;
}

std::string Settings::defaultStorePath() {
    std::filesystem::path base;
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // A relative XDG_DATA_HOME is ignored: with "data" there and HOME=/home/u, the base becomes
    // /home/u/.local/share.
    if (xdg && *xdg == '/') base = xdg;
    else if (home && *home) base = std::filesystem::path(home) / ".local" / "share";
    else base = std::filesystem::temp_directory_path();
    return (base / storeFolder() / "settings.sqlite").string();
}

void Settings::close() { instance().closeStore(); }

void Settings::openStore(const std::string& path, bool readOnly) {
    SettingsValues values;
    // Runs without the mutex, because closeStore has joined any earlier writer and a new one
    // starts only further down.
    const SettingsFile::State state = readOnly ? _file.read(path, values) : _file.open(path, values, kOpenWaitMs);
    std::lock_guard<std::mutex> lock(_mutex);
    _path = path;
    _open = true;
    _values = std::move(values);
    if (readOnly) {
        // Whoever chose a read-only file has said that nothing will be saved
        // (_saving stays false, as the close left it).
        if (state != SettingsFile::State::Healthy)
            log("Settings: %s could not be read (%s)", path.c_str(), _file.problem().c_str());
        return;
    }
    _pending.clear();
    _damaged = _failing = false;
    _saving = state != SettingsFile::State::Unreadable;
    _unread = state == SettingsFile::State::Locked;
    if (_unread) {
        // Set here so that settle does not log the same outage a second time.
        _failing = true;
        logWarning("Settings: progress is not being saved to %s for now (%s); trying again", path.c_str(),
                   _file.problem().c_str());
        startWriter();
    } else if (state == SettingsFile::State::Unreadable) {
        leaveUnreadable();
    } else if (state == SettingsFile::State::Damaged) {
        // The values that could still be read seed the new file. If writing them fails with, say,
        // a full disk, settle queues them all for the writer.
        settle(replaceDamaged(_values), _values, true);
    }
}

void Settings::closeStore() {
    {
        // Setting _stop under the mutex keeps the writer from missing it between its check and its
        // wait. The lock must be released before the join, since the writer needs it to leave its
        // loop.
        std::lock_guard<std::mutex> lock(_mutex);
        _stop = true;
    }
    _wake.notify_all();
    if (_writer.joinable()) _writer.join();
    std::lock_guard<std::mutex> lock(_mutex);
    _stop = false;
    // A transaction still open is saved with the rest.
    for (const auto& [key, value] : _gathered._items) _pending[key] = value;
    _gathered._items.clear();
    // A Transaction that outlives the close finds zero in its destructor and returns without
    // saving or counting below zero.
    _transactions = 0;
    if (_saving && _unread) {
        SettingsValues held;
        // If the file is still locked, _unread stays true and the write below returns
        // SQLITE_MISUSE for want of an open statement, which leads to the warning with the count.
        takeUp(_file.open(_path, held, kExitWaitMs), held);
    }
    if (_saving && (_damaged || !_pending.empty())) {
        const size_t count = _damaged ? _values.size() : _pending.size();
        const int rc = _damaged ? replaceDamaged(_values) : _file.write(_pending, kExitWaitMs);
        // kGaveUp has already been logged by replaceDamaged.
        if (rc != SQLITE_OK && rc != kGaveUp)
            logWarning("Settings: %zu changes could not be saved to %s before exit (%s)", count,
                       _path.c_str(), _file.problem().c_str());
    }
    _file.close();
    _values.clear();
    _pending.clear();
    _defaultsRead.clear();
    _fills.clear();
    _open = _saving = _damaged = _failing = _unread = _checkpointDue = false;
}

// Called with the mutex held, after an open found the file unreadable:
// writing defaults over it would lose whatever it holds.
void Settings::leaveUnreadable() {
    logWarning("Settings: progress is not being saved: %s could not be read (%s); the file is left as it is",
               _path.c_str(), _file.problem().c_str());
    _saving = false;
    _pending.clear();
}

// Called with the mutex held, after an open of a file locked at launch;
// false while it is locked still.
bool Settings::takeUp(SettingsFile::State state, SettingsValues& held) {
    if (state == SettingsFile::State::Locked) return false;
    _unread = false;
    if (state == SettingsFile::State::Unreadable) {
        leaveUnreadable();
        return true;
    }
    // Everything held so far was set in this session, and is pending.
    for (const auto& [key, value] : _values) {
        // A key whose set only repeated its default yields to the file: read with default 0 and
        // set to 0, it takes the file's 250. Had it been set to 5, the 5 would win. If the file
        // lacks the key, the 0 stays pending.
        if (_fills.count(key) && held.count(key)) {
            _pending.erase(key);
            continue;
        }
        held[key] = value;
    }
    _values = std::move(held);
    _defaultsRead.clear();
    _fills.clear();
    _damaged = state == SettingsFile::State::Damaged;
    return true;
}

// Called with the mutex held, after an attempt to write attempted.
void Settings::settle(int code, const SettingsValues& attempted, bool replaced) {
    // Cleared even when the write failed: the fresh file is in place by then, so the values are
    // retried as an ordinary batch and no second file is set aside.
    if (replaced) _damaged = false;
    if (code == SQLITE_OK) {
        _failing = false;
        noteLog();
        return;
    }
    // A fresh file that reports damage at once ends the saving, which prevents an endless round of
    // replacements.
    if (code == kGaveUp || (replaced && SettingsFile::isDamage(code))) {
        _saving = false;
        _pending.clear();
        return;
    }
    // Newer changes made meanwhile win over the ones that failed.
    for (const auto& [key, value] : attempted) _pending.try_emplace(key, value);
    if (SettingsFile::isDamage(code)) {
        _damaged = true;
    } else if (!_failing) {
        _failing = true;
        logWarning("Settings: progress is not being saved to %s for now (%s); trying again", _path.c_str(),
                   _file.problem().c_str());
    }
    startWriter();
}

// Called with the mutex held, after a commit.
void Settings::noteLog() {
    // The flag stays up until the copy is finished, so commits made meanwhile do not request
    // another.
    if (_checkpointDue || _file.logPages() < kCheckpointPages) return;
    _checkpointDue = true;
    startWriter();
}

// Returns SQLITE_OK, the code of the failed write, or kGaveUp, which cannot clash with SQLite's
// non-negative codes. The caller either holds the mutex or, as the writer, has _writerBusy set.
int Settings::replaceDamaged(const SettingsValues& values) {
    // The connection has to let go before the rename, or it would stay attached to the file that
    // was moved away.
    _file.close();
    std::string error;
    const std::string aside = SettingsFile::setAside(_path, error);
    if (aside.empty()) {
        logWarning("Settings: progress is not being saved: %s is damaged and could not be set aside (%s)",
                   _path.c_str(), error.c_str());
        return kGaveUp;
    }
    logWarning("Settings: the store %s could not be read; set aside as %s and started afresh", _path.c_str(),
               aside.c_str());
    SettingsValues none;
    if (_file.open(_path, none, kOpenWaitMs) != SettingsFile::State::Healthy) {
        logWarning("Settings: progress is not being saved: cannot create %s (%s)", _path.c_str(),
                   _file.problem().c_str());
        _file.close();
        return kGaveUp;
    }
    return _file.write(values, kWriterWaitMs);
}

// Called with the mutex held, so a new thread waits at its first lock until the caller is done.
// When the writer calls this through settle, it is joinable already and only the notify happens.
void Settings::startWriter() {
    if (!_writer.joinable()) _writer = std::thread(&Settings::writerLoop, this);
    _wake.notify_all();
}

// Holds the mutex except during file work, so gets and sets need not wait for the disk. Each round
// does one job, then looks at the state afresh. Whatever is pending at _stop is left to
// closeStore.
void Settings::writerLoop() {
    std::unique_lock<std::mutex> lock(_mutex);
    while (!_stop) {
        if (_checkpointDue) {
            // Beside the main thread's commits, on a connection of its own.
            const std::string path = _path;
            lock.unlock();
            SettingsFile::checkpoint(path);
            lock.lock();
            _checkpointDue = false;
            continue;
        }
        if (_saving && _unread) {
            _writerBusy = true;
            lock.unlock();
            SettingsValues held;
            const SettingsFile::State state = _file.open(_path, held, kWriterWaitMs);
            lock.lock();
            _writerBusy = false;
            // Only _stop cuts the pause short; a notify from save does not, so new sets cannot
            // speed up the retries.
            if (!takeUp(state, held)) _wake.wait_for(lock, kRetryPause, [this] { return _stop; });
            continue;
        }
        if (!_saving || (_pending.empty() && !_damaged)) {
            // No predicate is needed: after any wake-up, even a spurious one, the loop tests every
            // condition again.
            _wake.wait(lock);
            continue;
        }
        const bool replace = _damaged;
        SettingsValues batch;
        // _values already contains the pending changes, so a replacement writes the full set and
        // the queue can be emptied.
        if (replace) batch = _values;
        else batch.swap(_pending);
        _pending.clear();
        _writerBusy = true;
        lock.unlock();
        const int code = replace ? replaceDamaged(batch) : _file.write(batch, kWriterWaitMs);
        lock.lock();
        _writerBusy = false;
        // If a batch with coins=1 fails after a set of coins=2 arrived, the queue keeps the 2.
        settle(code, batch, replace);
        if (code != SQLITE_OK) _wake.wait_for(lock, kRetryPause, [this] { return _stop; });
    }
}

void Settings::store(const SettingsValues& changes) {
    std::lock_guard<std::mutex> lock(_mutex);
    for (const auto& [key, value] : changes) {
        if (_unread) {
            auto read = _defaultsRead.find(key);
            // A fill repeats the default the key was read with, and no real change came before it.
            // With default 1, setting 1 is a fill; setting 5 and then 1 again is not, because the
            // key is then held without being in _fills.
            const bool fill = read != _defaultsRead.end() && read->second == value &&
                              (!_values.count(key) || _fills.count(key));
            if (fill) _fills.insert(key);
            else _fills.erase(key);
        }
        _values[key] = value;
    }
    // Sets from other threads are not gathered; they go to save at once, even while the
    // transaction is open.
    if (_transactions > 0 && std::this_thread::get_id() == _transactionThread) {
        for (const auto& [key, value] : changes) _gathered.setInteger(key, value);
        return;
    }
    save(changes);
}

// Called with the mutex held, the values already taken in.
void Settings::save(const SettingsValues& changes) {
    if (!_saving) return;
    // Straight to the file while nothing older waits, so a set survives a
    // kill the moment it returns; otherwise after what waits, in order.
    if (_pending.empty() && !_damaged && !_writerBusy && !_unread) {
        // With a wait of 0 a locked file fails immediately with SQLITE_BUSY, and settle queues the
        // changes and starts the writer.
        settle(_file.write(changes, kSetWaitMs), changes, false);
        return;
    }
    for (const auto& [key, value] : changes) _pending[key] = value;
    _wake.notify_all();
}

// Called with the mutex held.
int32_t Settings::read(const std::string& key, int32_t defaultValue) {
    auto found = _values.find(key);
    if (found != _values.end()) return found->second;
    // The first default read for a key is the one kept; later reads with another default do not
    // alter it.
    if (_unread) _defaultsRead.try_emplace(key, defaultValue);
    return defaultValue;
}

Settings::Transaction::Transaction() {
    // Must come before the lock: opening the store takes the same non-recursive mutex.
    Settings& settings = getInstance();
    std::lock_guard<std::mutex> lock(settings._mutex);
    if (settings._transactions++ == 0) settings._transactionThread = std::this_thread::get_id();
}

Settings::Transaction::~Transaction() {
    Settings& settings = instance();
    std::lock_guard<std::mutex> lock(settings._mutex);
    if (settings._transactions == 0 || --settings._transactions > 0) return;
    // The map reduces repeated sets to the last one: coins=10 followed by coins=7 writes only 7.
    SettingsValues changes;
    for (const auto& [key, value] : settings._gathered._items) changes[key] = value;
    settings._gathered._items.clear();
    if (!changes.empty()) settings.save(changes);
}

bool Settings::getBoolForKey(const std::string& key, bool defaultValue) {
    std::lock_guard<std::mutex> lock(_mutex);
    // Any stored number other than 0 reads as true, so 2 does too.
    return read(key, defaultValue ? 1 : 0) != 0;
}

int32_t Settings::getIntegerForKey(const std::string& key, int32_t defaultValue) {
    std::lock_guard<std::mutex> lock(_mutex);
    return read(key, defaultValue);
}

void Settings::setBoolForKey(const std::string& key, bool value) { setIntegerForKey(key, value ? 1 : 0); }

void Settings::setIntegerForKey(const std::string& key, int32_t value) { store({{key, value}}); }

// Reading a default does not create a key. While the file is still locked, keys that only it holds
// are reported as absent.
bool Settings::hasKey(const std::string& key) {
    std::lock_guard<std::mutex> lock(_mutex);
    return _values.count(key) != 0;
}

// For a key set twice in the batch the later value wins. Inside a transaction on this thread, the
// changes join those already gathered.
void Settings::apply(const Batch& batch) {
    if (batch.empty()) return;
    SettingsValues changes;
    for (const auto& [key, value] : batch._items) changes[key] = value;
    store(changes);
}

}  // namespace engine
