#pragma once
// The engine log: printf-style lines at three levels. Debug lines are
// printed to stderr only when verbose; warnings and errors always (unless
// silenced). Tests capture every line, without its level.

#include <string>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Warning, Error };

void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logWarning(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logError(const char* format, ...) __attribute__((format(printf, 1, 2)));

class Log {
public:
    // Debug lines reach stderr too ("--verbose").
    static void setVerbose(bool verbose);
    static bool isVerbose();
    // Nothing reaches stderr.
    static void setSilent(bool silent);
    static bool isSilent();

    // While capturing, every line is also kept (without its newline). Safe
    // from any thread; the lines come back as a copy.
    static void startCapture();
    static void stopCapture();
    static std::vector<std::string> capturedLines();
    static bool captured(const std::string& line);
    static void clearCaptured();
};

}  // namespace engine
