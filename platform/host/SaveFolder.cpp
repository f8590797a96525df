#include "platform/host/SaveFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace platform {

bool SaveFolder::create(const std::string& folder) {
    // A component another launch made between the look and the mkdir counts
    // as made (EEXIST on a folder).
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    return !error && std::filesystem::is_directory(folder, error);
}

bool SaveFolder::claim(const std::string& folder) {
    // Never closed: the lock lasts as long as the process. Not inherited by
    // programs the game starts (a browser), which would keep it after exit.
    static int held = -1;
    static std::string heldFolder;
    if (held >= 0 && heldFolder == folder) return true;
    const std::string path = folder + "/running.lock";
    int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // A read-only folder: its lock file, if it has one, locks all the same;
    // without one there is nothing either copy could overwrite.
    if (fd < 0) fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return true;
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool taken = errno == EWOULDBLOCK;
        close(fd);
        return !taken;
    }
    if (held >= 0) close(held);
    held = fd;
    heldFolder = folder;
    return true;
}

SaveFolder::State SaveFolder::prepare(const std::string& folder) {
    if (!create(folder)) return State::ReadOnly;
    if (!claim(folder)) return State::InUse;
    std::string probe = folder + "/.write-check-XXXXXX";
    const int fd = mkstemp(probe.data());
    if (fd < 0) return State::ReadOnly;
    close(fd);
    unlink(probe.c_str());
    return State::Writable;
}

}  // namespace platform
