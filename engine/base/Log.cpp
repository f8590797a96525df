#include "engine/base/Log.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {
bool gSilent = false;
bool gCapturing = false;
std::vector<std::string> gLines;
// Worker threads (HTTP) may log too.
std::mutex gMutex;
}  // namespace

void log(const char* format, ...) {
    if (gSilent && !gCapturing) return;
    char stackBuffer[512];
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    int needed = std::vsnprintf(stackBuffer, sizeof stackBuffer, format, args);
    va_end(args);
    std::string line;
    if (needed < 0) {
        line = format;
    } else if (size_t(needed) < sizeof stackBuffer) {
        line.assign(stackBuffer, size_t(needed));
    } else {
        line.resize(size_t(needed) + 1);
        std::vsnprintf(line.data(), line.size(), format, copy);
        line.resize(size_t(needed));
    }
    va_end(copy);
    while (!line.empty() && line.back() == '\n') line.pop_back();
    std::lock_guard<std::mutex> lock(gMutex);
    if (gCapturing) gLines.push_back(line);
    if (!gSilent) std::fprintf(stderr, "%s\n", line.c_str());
}

void Log::setSilent(bool silent) { gSilent = silent; }
bool Log::isSilent() { return gSilent; }
void Log::startCapture() { gCapturing = true; }
void Log::stopCapture() { gCapturing = false; }
const std::vector<std::string>& Log::capturedLines() { return gLines; }
bool Log::captured(const std::string& line) {
    std::lock_guard<std::mutex> lock(gMutex);
    return std::find(gLines.begin(), gLines.end(), line) != gLines.end(); }
void Log::clearCaptured() {
    std::lock_guard<std::mutex> lock(gMutex);
    gLines.clear();
}

}  // namespace engine
