/*
 * Turns printf-style calls into finished lines and sends each to stderr, to an in-memory list, or
 * to both. The public log functions differ only in the level they pass to write, which reads the
 * flags first and formats only when some destination wants the line. Capturing ignores level,
 * verbosity and silence, so a silenced warning can still be found by the capture queries.
 */
#include "engine/base/Log.h"

#include <algorithm>
#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {
// Worker threads (HTTP, the store's writer, the image worker) log too: the
// flags are atomic and the captured lines are read and written under gMutex.
std::atomic<bool> gVerbose = false;
std::atomic<bool> gSilent = false;
std::atomic<bool> gCapturing = false;
std::vector<std::string> gLines;
std::mutex gMutex;

const char* levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Warning: return "warning";
        default: return "error";
    }
}

void write(LogLevel level, const char* format, va_list args) {
    bool printed = !gSilent && (level != LogLevel::Debug || gVerbose);
    // With verbose off and no capture, a debug call ends here, before any formatting is paid for.
    if (!printed && !gCapturing) return;
    char stackBuffer[512];
    va_list copy;
    // The first vsnprintf uses up args, so the second pass for a long line needs its own copy.
    va_copy(copy, args);
    // The result excludes the terminator: 511 characters still fit the 512-byte buffer, 512 take
    // the heap path.
    int needed = std::vsnprintf(stackBuffer, sizeof stackBuffer, format, args);
    std::string line;
    if (needed < 0) {
        line = format;
    } else if (size_t(needed) < sizeof stackBuffer) {
        line.assign(stackBuffer, size_t(needed));
    } else {
        // The extra byte is room for the terminator, trimmed off again below.
        line.resize(size_t(needed) + 1);
        std::vsnprintf(line.data(), line.size(), format, copy);
        line.resize(size_t(needed));
    }
    va_end(copy);
    while (!line.empty() && line.back() == '\n') line.pop_back();
    std::lock_guard<std::mutex> lock(gMutex);
    if (gCapturing) gLines.push_back(line);
    if (printed) std::fprintf(stderr, "puddlemoor: %s: %s\n", levelName(level), line.c_str());
}
}  // namespace

#define ENGINE_LOG_AT(level)           \
    va_list args;                      \
    va_start(args, format);            \
    write(level, format, args);        \
    va_end(args)

void log(const char* format, ...) { ENGINE_LOG_AT(LogLevel::Debug); }
void logWarning(const char* format, ...) { ENGINE_LOG_AT(LogLevel::Warning); }
void logError(const char* format, ...) { ENGINE_LOG_AT(LogLevel::Error); }

#undef ENGINE_LOG_AT

void Log::setVerbose(bool verbose) { gVerbose = verbose; }
bool Log::isVerbose() { return gVerbose; }
void Log::setSilent(bool silent) { gSilent = silent; }
bool Log::isSilent() { return gSilent; }
void Log::startCapture() { gCapturing = true; }
// Lines already captured stay until clearCaptured.
void Log::stopCapture() { gCapturing = false; }
std::vector<std::string> Log::capturedLines() {
    std::lock_guard<std::mutex> lock(gMutex);
    return gLines;
}
bool Log::captured(const std::string& line) {
    std::lock_guard<std::mutex> lock(gMutex);
    return std::find(gLines.begin(), gLines.end(), line) != gLines.end();
}
void Log::clearCaptured() {
    std::lock_guard<std::mutex> lock(gMutex);
    gLines.clear();
}

}  // namespace engine
