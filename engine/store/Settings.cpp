#include "engine/store/Settings.h"

#include <sqlite3.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "engine/base/Log.h"

namespace engine {
namespace {

std::string& configuredPath() {
    static std::string path;
    return path;
}

bool exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

bool isBroken(int code) {
    code &= 0xFF;
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

}  // namespace

Settings& Settings::instance() {
    static Settings settings;
    return settings;
}

Settings& Settings::getInstance() {
    Settings& settings = instance();
    if (!settings._db) {
        const std::string path = configuredPath().empty() ? defaultStorePath() : configuredPath();
        settings.openOrReset(path);
    }
    return settings;
}

void Settings::setStorePath(const std::string& path) {
    close();
    configuredPath() = path;
}

std::string Settings::defaultStorePath() {
    std::filesystem::path base;
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    if (xdg && *xdg == '/') base = xdg;
    else if (home && *home) base = std::filesystem::path(home) / ".local" / "share";
    else base = std::filesystem::temp_directory_path();
    return (base / "puddlemoor" / "settings.sqlite").string();
}

void Settings::close() { instance().closeDb(); }

void Settings::closeDb() {
    if (_select) sqlite3_finalize(_select);
    if (_upsert) sqlite3_finalize(_upsert);
    if (_db) sqlite3_close(_db);
    _select = _upsert = nullptr;
    _db = nullptr;
}

bool Settings::open(const std::string& path) {
    closeDb();
    if (path != ":memory:") {
        std::error_code ec;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    }
    if (sqlite3_open_v2(path.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        closeDb();
        return false;
    }
    sqlite3_busy_timeout(_db, 2000);
    // WAL keeps every committed set through a kill of the process without a
    // disk flush per set.
    bool ok = exec(_db, "PRAGMA journal_mode=WAL") && exec(_db, "PRAGMA synchronous=NORMAL") &&
              exec(_db, "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value INTEGER NOT NULL)");
    if (ok) {
        sqlite3_stmt* check = nullptr;
        ok = sqlite3_prepare_v2(_db, "PRAGMA quick_check", -1, &check, nullptr) == SQLITE_OK &&
             sqlite3_step(check) == SQLITE_ROW &&
             std::string(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
        sqlite3_finalize(check);
    }
    ok = ok && sqlite3_prepare_v2(_db, "SELECT value FROM settings WHERE key = ?1", -1, &_select, nullptr) == SQLITE_OK &&
         sqlite3_prepare_v2(_db, "INSERT OR REPLACE INTO settings (key, value) VALUES (?1, ?2)", -1, &_upsert,
                            nullptr) == SQLITE_OK;
    if (!ok) {
        closeDb();
        return false;
    }
    _path = path;
    return true;
}

void Settings::openOrReset(const std::string& path) {
    if (open(path)) return;
    // Set the broken store aside (it may still be rescued by hand) and start
    // a fresh one rather than fail.
    const std::string aside = path + ".broken-" + std::to_string(std::time(nullptr));
    std::error_code ec;
    std::filesystem::rename(path, aside, ec);
    std::filesystem::remove(path + "-wal", ec);
    std::filesystem::remove(path + "-shm", ec);
    logWarning("Settings: the store %s could not be read; set aside as %s and started afresh", path.c_str(), aside.c_str());
    if (open(path)) return;
    logWarning("Settings: cannot create %s; settings last only until exit", path.c_str());
    open(":memory:");
}

bool Settings::read(const std::string& key, int32_t& value) {
    if (!_select) return false;
    sqlite3_reset(_select);
    sqlite3_bind_text(_select, 1, key.data(), int(key.size()), SQLITE_TRANSIENT);
    int rc = sqlite3_step(_select);
    bool found = rc == SQLITE_ROW;
    if (found) value = int32_t(sqlite3_column_int64(_select, 0));
    sqlite3_reset(_select);
    if (isBroken(rc)) {
        openOrReset(_path);
        return false;
    }
    return found;
}

bool Settings::write(const std::string& key, int32_t value) {
    if (!_upsert) return false;
    sqlite3_reset(_upsert);
    sqlite3_bind_text(_upsert, 1, key.data(), int(key.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int64(_upsert, 2, value);
    int rc = sqlite3_step(_upsert);
    sqlite3_reset(_upsert);
    if (rc == SQLITE_DONE) return true;
    if (isBroken(rc)) {
        openOrReset(_path);
        return false;
    }
    logWarning("Settings: cannot save %s", key.c_str());
    return false;
}

bool Settings::getBoolForKey(const std::string& key, bool defaultValue) {
    int32_t value = 0;
    return read(key, value) ? value != 0 : defaultValue;
}

int32_t Settings::getIntegerForKey(const std::string& key, int32_t defaultValue) {
    int32_t value = 0;
    return read(key, value) ? value : defaultValue;
}

void Settings::setBoolForKey(const std::string& key, bool value) { setIntegerForKey(key, value ? 1 : 0); }

void Settings::setIntegerForKey(const std::string& key, int32_t value) {
    // A store that broke under us gets one retry on the fresh file.
    if (!write(key, value)) write(key, value);
}

bool Settings::hasKey(const std::string& key) {
    int32_t value = 0;
    return read(key, value);
}

void Settings::apply(const Batch& batch) {
    if (batch.empty() || !_db) return;
    if (!exec(_db, "BEGIN IMMEDIATE")) {
        for (const auto& [key, value] : batch._items) setIntegerForKey(key, value);
        return;
    }
    bool ok = true;
    for (const auto& [key, value] : batch._items) ok = write(key, value) && ok && _db;
    if (_db && ok && exec(_db, "COMMIT")) return;
    if (_db) exec(_db, "ROLLBACK");
    // The transaction failed as a whole; fall back to single sets.
    for (const auto& [key, value] : batch._items) setIntegerForKey(key, value);
}

}  // namespace engine
