/*
 * Parses the environment variable once, on the first hook call, and kills the process when the
 * armed kind of hook has been called the given number of times.
 */
#include "engine/store/StoreFailPoint.h"

#include <csignal>
#include <cstdlib>
#include <cstring>

namespace engine::storefail {
namespace {

enum class At { Nowhere, Between, Commit };

struct Point {
    At at = At::Nowhere;
    long n = 0;
};

Point armed() {
    Point p;
    const char* value = std::getenv("PUDDLEMOOR_STORE_KILL");
    if (!value) return p;
    const char* colon = std::strchr(value, ':');
    if (!colon) return p;
    char* end = nullptr;
    const long n = std::strtol(colon + 1, &end, 10);
    if (n < 1 || *end != '\0') return p;
    if (std::strncmp(value, "between:", 8) == 0) p.at = At::Between;
    if (std::strncmp(value, "commit:", 7) == 0) p.at = At::Commit;
    p.n = n;
    return p;
}

void count(At at) {
    static const Point point = armed();
    static long seen = 0;
    // The short-circuit keeps the other kind out of the tally: with "commit:2", betweenWrites()
    // never advances seen.
    if (point.at != at || ++seen != point.n) return;
    std::raise(SIGKILL);
}

}  // namespace

void betweenWrites() { count(At::Between); }
void afterCommit() { count(At::Commit); }

}  // namespace engine::storefail
