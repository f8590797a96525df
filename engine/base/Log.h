#pragma once
// Debug log: printf-style lines to stderr, silenceable, capturable by tests.

#include <string>
#include <vector>

namespace engine {

void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

class Log {
public:
    static void setSilent(bool silent);
    static bool isSilent();

    // While capturing, every line is also kept (without its newline).
    static void startCapture();
    static void stopCapture();
    static const std::vector<std::string>& capturedLines();
    static bool captured(const std::string& line);
    static void clearCaptured();
};

}  // namespace engine
