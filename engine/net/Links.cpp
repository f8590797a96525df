#include "engine/net/Links.h"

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

namespace engine {

namespace {

std::function<void(const std::string&)>& opener() {
    static std::function<void(const std::string&)> recorder;
    return recorder;
}

std::string& launcher() {
    static std::string program = "xdg-open";
    return program;
}

bool startsWithNoCase(const std::string& text, const char* prefix) {
    size_t i = 0;
    for (; prefix[i]; ++i)
        if (i >= text.size() || std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

// Children whose waiter thread could not be started; reaped on later opens.
std::mutex pendingMutex;
std::vector<pid_t> pendingChildren;

void reapPending() {
    std::lock_guard<std::mutex> lock(pendingMutex);
    std::erase_if(pendingChildren, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

void reapLater(pid_t pid) {
    try {
        std::thread([pid] {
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

bool Links::isAllowedUrl(const std::string& url) {
    size_t hostStart = startsWithNoCase(url, "http://") ? 7 : startsWithNoCase(url, "https://") ? 8 : 0;
    if (hostStart == 0 || hostStart >= url.size() || url[hostStart] == '/') return false;
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;
    return true;
}

bool Links::openURL(const std::string& url) {
    if (!isAllowedUrl(url)) {
        log("Links: refused a URL that is not http or https");
        return false;
    }
    if (opener()) {
        opener()(url);
        return true;
    }
    if (const char* file = std::getenv("PUDDLEMOOR_OPEN_URL_LOG"); file && *file) return appendToFile(file, url);
    reapPending();
    // An argument vector, never a shell: the URL stays one argument.
    std::string program = launcher();
    std::vector<char*> argv{program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
    if (error != 0) {
        log("Links: cannot start %s", program.c_str());
        return false;
    }
    reapLater(pid);
    return true;
}

void Links::setOpener(std::function<void(const std::string&)> recorder) { opener() = std::move(recorder); }
void Links::clearOpener() { opener() = nullptr; }
void Links::setLauncher(const std::string& program) { launcher() = program.empty() ? "xdg-open" : program; }

LanguageType getCurrentLanguage() {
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
    std::string language = locale.substr(0, locale.find_first_of("_.@"));
    for (char& c : language) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (language == "c" || language == "posix" || language == "en") return LanguageType::ENGLISH;
    if (language == "ru") return LanguageType::RUSSIAN;
    return LanguageType::OTHER;
}

}  // namespace engine
