/*
 * Connects the engine's outbound links and language query to the desktop: install registers
 * function pointers that the engine calls later. An opened URL is either appended to a log file or
 * handed to a child process, and that child must be collected after it ends or it stays a zombie.
 * A detached thread does the collecting; when no thread can be started, the pid goes into a
 * mutex-guarded list that a later open sweeps.
 */
#include "platform/links/DesktopLinks.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/base/Log.h"

extern char** environ;

namespace platform {

namespace {

std::string& launcher() {
    static std::string program = "xdg-open";
    return program;
}

// Children whose waiter thread could not be started; reaped on later opens.
std::mutex pendingMutex;
std::vector<pid_t> pendingChildren;

void reapPending() {
    std::lock_guard<std::mutex> lock(pendingMutex);
    // waitpid gives 0 while the child still runs, so the entry stays; the pid after its exit, or
    // -1 on error, drops it.
    std::erase_if(pendingChildren, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

void reapLater(pid_t pid) {
    try {
        std::thread([pid] {
            // A signal can interrupt the wait before the child ends, so EINTR repeats it.
            while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
            }
        }).detach();
    } catch (const std::system_error&) {
        std::lock_guard<std::mutex> lock(pendingMutex);
        pendingChildren.push_back(pid);
    }
}

bool appendToFile(const char* path, const std::string& url) {
    FILE* file = std::fopen(path, "a");
    if (!file) return false;
    std::fprintf(file, "%s\n", url.c_str());
    std::fclose(file);
    return true;
}

}  // namespace

void DesktopLinks::install(bool headless) {
    engine::Links::setOpener(headless ? &DesktopLinks::logInstead : &DesktopLinks::openInBrowser);
    engine::setLanguageSource(&DesktopLinks::language);
}

bool DesktopLinks::openInBrowser(const std::string& url) {
    if (const char* file = std::getenv("PUDDLEMOOR_OPEN_URL_LOG"); file && *file) return appendToFile(file, url);
    reapPending();
    // An argument vector, never a shell: the URL stays one argument.
    std::string program = launcher();
    std::vector<char*> argv{program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    // posix_spawnp searches PATH and returns the error number itself. Success means the launcher
    // was started, not that a page opened.
    int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
    if (error != 0) {
        engine::logWarning("Links: cannot start %s", program.c_str());
        return false;
    }
    reapLater(pid);
    return true;
}

bool DesktopLinks::logInstead(const std::string& url) {
    engine::log("Links: headless, not opened: %s", url.c_str());
    return true;
}

void DesktopLinks::setLauncher(const std::string& program) { launcher() = program.empty() ? "xdg-open" : program; }

engine::LanguageType DesktopLinks::language() {
    using engine::LanguageType;
    const char* value = nullptr;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(name);
        if (v && *v) {
            value = v;
            break;
        }
    }
    if (!value) return LanguageType::ENGLISH;
    std::string locale(value);
    // "ru_RU.UTF-8" is cut at '_' to "ru" and "C.UTF-8" at '.' to "C"; without a separator the
    // whole value stays.
    std::string language = locale.substr(0, locale.find_first_of("_.@"));
    for (char& c : language) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (language == "c" || language == "posix" || language == "en") return LanguageType::ENGLISH;
    if (language == "ru") return LanguageType::RUSSIAN;
    return LanguageType::OTHER;
}

}  // namespace platform
