/*
 * Runs another program with a reduced environment and waits for its result within a time limit.
 * start() gives a process id or -1, and wait() answers -1 to such an id, so a failed start can be
 * passed straight on.
 */
#include "tests/support/ChildProcess.h"

#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace child {

namespace {

// Variables not listed here do not reach the child unless the caller passes them as extras.
const char* const kKept[] = {"PATH", "HOME", "USER", "LANG", "LC_ALL", "TMPDIR", "ASAN_OPTIONS", "UBSAN_OPTIONS",
                             "LSAN_OPTIONS", "PUDDLEMOOR_SOURCE_DIR"};

std::string nameOf(const std::string& entry) { return entry.substr(0, entry.find('=')); }

}  // namespace

std::vector<std::string> environment(const std::vector<std::string>& extra) {
    std::vector<std::string> env;
    for (const char* name : kKept)
        if (const char* value = std::getenv(name)) env.push_back(std::string(name) + "=" + value);
    // No sound card is needed, whatever the machine has.
    env.push_back("SDL_AUDIODRIVER=dummy");
    // An extra replaces an entry of the same name, even the audio driver above; of two extras with
    // one name, the last wins.
    for (const std::string& entry : extra) {
        std::erase_if(env, [&](const std::string& e) { return nameOf(e) == nameOf(entry); });
        env.push_back(entry);
    }
    return env;
}

pid_t start(const std::vector<std::string>& args, const std::vector<std::string>& extra,
            const posix_spawn_file_actions_t* files) {
    std::vector<std::string> env = environment(extra);
    // These arrays only point into args and env, so both must stay unchanged until the spawn
    // returns.
    std::vector<char*> argv, envp;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], files, nullptr, argv.data(), envp.data()) != 0) return -1;
    return pid;
}

int wait(pid_t pid, int seconds) {
    if (pid <= 0) return -1;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (true) {
        int status = 0;
        const pid_t done = waitpid(pid, &status, WNOHANG);
        // An exit with 3 gives 3; a child ended by signal 9 gives 137.
        if (done == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        if (done < 0) return -1;
        if (std::chrono::steady_clock::now() >= deadline) {
            kill(pid, SIGKILL);
            // Collects the killed child so it does not linger as a zombie.
            waitpid(pid, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

}  // namespace child
