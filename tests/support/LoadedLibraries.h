#pragma once
// Which shared libraries this test process has mapped, for tests of what
// loads late.

#include <fstream>
#include <string>

namespace testlibraries {

// Whether a library whose file name starts with `prefix` ("libcurl") is
// mapped into this process.
inline bool isMapped(const std::string& prefix) {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        const size_t slash = line.rfind('/');
        if (slash != std::string::npos && line.compare(slash + 1, prefix.size(), prefix) == 0) return true;
    }
    return false;
}

}  // namespace testlibraries
