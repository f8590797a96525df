#include "engine/store/SettingsFile.h"

#include <sqlite3.h>

#include <charconv>
#include <ctime>
#include <filesystem>
#include <limits>
#include <optional>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/store/StoreFailPoint.h"

namespace engine {
namespace {

// SQLITE_ROW or SQLITE_DONE count as success for a statement run to its end.
int run(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (rc == SQLITE_OK) {
        while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        }
    }
    sqlite3_finalize(statement);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

bool fitsIn32Bits(sqlite3_int64 value) {
    return value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max();
}

// A column's value as a 32-bit integer: an integer, or a text that is one
// whole (another program's table may keep numbers as text).
std::optional<int32_t> wholeNumber(sqlite3_stmt* select, int column) {
    const int type = sqlite3_column_type(select, column);
    if (type == SQLITE_INTEGER) {
        const sqlite3_int64 value = sqlite3_column_int64(select, column);
        return fitsIn32Bits(value) ? std::optional<int32_t>(int32_t(value)) : std::nullopt;
    }
    if (type != SQLITE_TEXT) return std::nullopt;
    const char* text = reinterpret_cast<const char*>(sqlite3_column_text(select, column));
    const char* end = text + sqlite3_column_bytes(select, column);
    int32_t value = 0;
    const auto [stop, error] = std::from_chars(text, end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

}  // namespace

bool SettingsFile::isDamage(int code) {
    code &= 0xFF;
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

SettingsFile::State SettingsFile::fail(int code) {
    _code = code & 0xFF;
    _problem = _db ? sqlite3_errmsg(_db) : sqlite3_errstr(code);
    if (isDamage(code)) return State::Damaged;
    close();
    return _code == SQLITE_BUSY || _code == SQLITE_LOCKED ? State::Locked : State::Unreadable;
}

SettingsFile::State SettingsFile::open(const std::string& path, SettingsValues& values, int waitMs) {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    State state = attempt(path, values, waitMs, false);
    // A full disk has no room for the shared lock file of the WAL; holding
    // the file alone keeps that index in memory, so the values can still be read.
    if (state == State::Unreadable && (_code == SQLITE_IOERR || _code == SQLITE_FULL)) {
        values.clear();
        state = attempt(path, values, waitMs, true);
    }
    return state;
}

SettingsFile::State SettingsFile::attempt(const std::string& path, SettingsValues& values, int waitMs, bool alone) {
    close();
    int rc = sqlite3_open_v2(path.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) return fail(rc);
    sqlite3_busy_timeout(_db, waitMs);
    if (alone) run(_db, "PRAGMA locking_mode=EXCLUSIVE");
    // WAL keeps every committed set through a kill of the process without a
    // disk flush per set. A file that cannot switch now (read-only, another
    // reader in the old mode) is still read and written in its own mode.
    rc = run(_db, "PRAGMA journal_mode=WAL");
    if (isDamage(rc)) return fail(rc);
    // Replaces SQLite's own checkpoint after a commit.
    _logPages = 0;
    sqlite3_wal_hook(
        _db,
        [](void* file, sqlite3*, const char*, int pages) {
            static_cast<SettingsFile*>(file)->_logPages = pages;
            return SQLITE_OK;
        },
        this);
    run(_db, "PRAGMA synchronous=NORMAL");
    rc = run(_db, "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value INTEGER NOT NULL)");
    if (isDamage(rc)) return fail(rc);
    bool damaged = !passesIntegrityCheck(rc);
    if (rc != SQLITE_OK && !isDamage(rc)) return fail(rc);
    rc = readValues(values);
    if (rc != SQLITE_OK) {
        if (!isDamage(rc) && !damaged) return fail(rc);
        damaged = true;
    }
    if (damaged) {
        if (_problem.empty()) _problem = "the integrity check failed";
        return State::Damaged;
    }
    rc = sqlite3_prepare_v2(_db, "INSERT OR REPLACE INTO settings (key, value) VALUES (?1, ?2)", -1, &_upsert,
                            nullptr);
    if (rc != SQLITE_OK) return fail(rc);
    _problem.clear();
    return State::Healthy;
}

SettingsFile::State SettingsFile::read(const std::string& path, SettingsValues& values) {
    std::string uri = "file:";
    for (const char c : path) {
        if (c == '%' || c == '?' || c == '#') {
            static const char hex[] = "0123456789ABCDEF";
            uri += {'%', hex[(c >> 4) & 0xF], hex[c & 0xF]};
        } else {
            uri += c;
        }
    }
    // Where the WAL's index cannot be made, the file is read as it lies.
    int rc = SQLITE_CANTOPEN;
    for (const char* query : {"?mode=ro", "?immutable=1"}) {
        close();
        values.clear();
        rc = sqlite3_open_v2((uri + query).c_str(), &_db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        if (rc == SQLITE_OK) rc = readValues(values);
        if (rc == SQLITE_OK) break;
    }
    const State state = rc == SQLITE_OK ? State::Healthy : fail(rc);
    close();
    return state == State::Healthy ? state : State::Unreadable;
}

// quick_check does not compare indexes with rows; integrity_check does, and
// the store is small enough for it at every open.
bool SettingsFile::passesIntegrityCheck(int& code) {
    sqlite3_stmt* check = nullptr;
    code = sqlite3_prepare_v2(_db, "PRAGMA integrity_check", -1, &check, nullptr);
    bool ok = false;
    if (code == SQLITE_OK) {
        code = sqlite3_step(check);
        if (code == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(check, 0);
            ok = text && std::string(reinterpret_cast<const char*>(text)) == "ok";
            if (!ok && text) _problem = reinterpret_cast<const char*>(text);
            while ((code = sqlite3_step(check)) == SQLITE_ROW) {
            }
        }
        if (code == SQLITE_DONE) code = SQLITE_OK;
    }
    if (code != SQLITE_OK) _problem = sqlite3_errmsg(_db);
    sqlite3_finalize(check);
    return ok && code == SQLITE_OK;
}

// Straight from the table, not through its index, so that a damaged index
// loses nothing; of two rows for one key the later one holds.
int SettingsFile::readValues(SettingsValues& values) {
    sqlite3_stmt* select = nullptr;
    int rc = sqlite3_prepare_v2(_db, "SELECT key, value FROM settings NOT INDEXED ORDER BY rowid", -1, &select,
                                nullptr);
    if (rc == SQLITE_OK) {
        while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
            const unsigned char* key = sqlite3_column_text(select, 0);
            if (!key) continue;
            const std::string name(reinterpret_cast<const char*>(key));
            if (const std::optional<int32_t> value = wholeNumber(select, 1)) {
                values[name] = *value;
                continue;
            }
            const sqlite3_int64 value = sqlite3_column_int64(select, 1);
            // Bad input of that key: its default, never its low bits.
            values.erase(name);
            logWarning("Settings: %s holds %s, not a 32-bit integer; its default is used", name.c_str(),
                       sqlite3_column_type(select, 1) == SQLITE_INTEGER ? std::to_string(value).c_str()
                                                                        : "a non-integer");
        }
        if (rc == SQLITE_DONE) rc = SQLITE_OK;
    }
    if (rc != SQLITE_OK) _problem = sqlite3_errmsg(_db);
    sqlite3_finalize(select);
    return rc;
}

int SettingsFile::write(const SettingsValues& changes, int waitMs) {
    if (!_upsert) return SQLITE_MISUSE;
    if (changes.empty()) return SQLITE_OK;
    sqlite3_busy_timeout(_db, waitMs);
    int rc = sqlite3_exec(_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    for (auto it = changes.begin(); rc == SQLITE_OK && it != changes.end(); ++it) {
        sqlite3_reset(_upsert);
        sqlite3_bind_text(_upsert, 1, it->first.data(), int(it->first.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int64(_upsert, 2, it->second);
        rc = sqlite3_step(_upsert);
        if (rc == SQLITE_DONE) rc = SQLITE_OK;
        if (rc == SQLITE_OK && it == changes.begin() && changes.size() > 1) storefail::betweenWrites();
    }
    sqlite3_reset(_upsert);
    if (rc == SQLITE_OK) rc = sqlite3_exec(_db, "COMMIT", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) storefail::afterCommit();
    if (rc != SQLITE_OK) {
        _problem = sqlite3_errmsg(_db);
        if (!sqlite3_get_autocommit(_db)) sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    return rc;
}

int SettingsFile::checkpoint(const std::string& path) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    // Until it reads the file, a connection does not know it is in WAL mode.
    if (rc == SQLITE_OK) rc = run(db, "PRAGMA schema_version");
    if (rc == SQLITE_OK) rc = sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    sqlite3_close(db);
    return rc;
}

void SettingsFile::close() {
    if (_upsert) sqlite3_finalize(_upsert);
    if (_db) sqlite3_close(_db);
    _upsert = nullptr;
    _db = nullptr;
}

std::string SettingsFile::setAside(const std::string& path, std::string& error) {
    const std::string stem = path + ".broken-" + std::to_string(std::time(nullptr));
    std::string aside = stem;
    std::error_code ec;
    // Never over an earlier one set aside in the same second.
    for (int n = 2; std::filesystem::exists(aside, ec); ++n) aside = stem + "-" + std::to_string(n);
    std::filesystem::rename(path, aside, ec);
    if (ec) {
        error = ec.message();
        return "";
    }
    // The log goes with its file: left here it would be replayed into the fresh one.
    std::filesystem::rename(path + "-wal", aside + "-wal", ec);
    if (ec) std::filesystem::remove(path + "-wal", ec);
    std::filesystem::remove(path + "-shm", ec);
    return aside;
}

}  // namespace engine
