/*
 * Runs the desktop program as a child process and reads or writes a SQLite store from outside it.
 * launch and waitFor work as a pair, the pid from one going to the other, while inspect and
 * prepare open the store's file on a connection of their own and close it before they return.
 */
#include "tests/session/Program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sqlite3.h>

#include <fstream>
#include <sstream>

#include "tests/support/ChildProcess.h"

namespace fs = std::filesystem;

namespace session {

const std::string kProgram = std::string(PUDDLEMOOR_BINARY_DIR) + "/puddlemoor";

pid_t launch(const fs::path& dir, const std::vector<std::string>& extra, const fs::path& log,
             const std::vector<std::string>& environment) {
    std::vector<std::string> args = {kProgram, "--headless", "--data-dir", dir.string(), "--seed", "1"};
    args.insert(args.end(), extra.begin(), extra.end());
    std::vector<std::string> vars = {"HOME=" + dir.string()};
    vars.insert(vars.end(), environment.begin(), environment.end());
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // The order matters: descriptor 1 is opened on the log first and then copied to 2, so output
    // and errors share one file. The other way round, 2 would copy the output inherited from the
    // test.
    posix_spawn_file_actions_addopen(&files, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&files, 1, 2);
    const pid_t pid = child::start(args, vars, &files);
    posix_spawn_file_actions_destroy(&files);
    return pid;
}

int waitFor(pid_t pid, int seconds) { return child::wait(pid, seconds); }

std::string inspect(const fs::path& file, Store& store) {
    sqlite3* db = nullptr;
    // Write access lets SQLite recover what a killed program left half done. Without the create
    // flag a missing file is an error here, not a new empty store.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return "cannot open";
    }
    std::string verdict;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK)
        while (sqlite3_step(stmt) == SQLITE_ROW)
            verdict += std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    sqlite3_finalize(stmt);
    stmt = nullptr;
    // A store killed before its first table exists is empty, not broken.
    if (sqlite3_prepare_v2(db, "SELECT key, value FROM settings", -1, &stmt, nullptr) == SQLITE_OK)
        while (sqlite3_step(stmt) == SQLITE_ROW)
            store[reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))] = sqlite3_column_int64(stmt, 1);
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return verdict.empty() ? "no answer" : verdict;
}

// Fails on a file that already has the table, because the CREATE has no IF NOT EXISTS; an empty
// store leaves an empty table and succeeds.
bool prepare(const fs::path& file, const Store& store) {
    sqlite3* db = nullptr;
    bool ok = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK &&
              sqlite3_exec(db, "CREATE TABLE settings (key TEXT PRIMARY KEY, value INTEGER NOT NULL)", nullptr,
                           nullptr, nullptr) == SQLITE_OK;
    sqlite3_stmt* insert = nullptr;
    ok = ok && sqlite3_prepare_v2(db, "INSERT INTO settings (key, value) VALUES (?1, ?2)", -1, &insert, nullptr) ==
                   SQLITE_OK;
    for (auto it = store.begin(); ok && it != store.end(); ++it) {
        sqlite3_bind_text(insert, 1, it->first.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int64(insert, 2, it->second);
        // SQLite refuses new bindings on a stepped statement until it is reset, so the reset is
        // part of each row's success.
        ok = sqlite3_step(insert) == SQLITE_DONE && sqlite3_reset(insert) == SQLITE_OK;
    }
    sqlite3_finalize(insert);
    sqlite3_close(db);
    return ok;
}

}  // namespace session
