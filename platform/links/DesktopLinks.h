#pragma once
// The desktop's answers to the engine's outbound links and device language:
// pages open in the desktop's browser through xdg-open, and the language
// comes from the locale.

#include <string>

#include "engine/net/Links.h"

namespace platform {

class DesktopLinks {
public:
    // Hands the opener (the browser, or only a log line when headless) and
    // the locale's language to the engine.
    static void install(bool headless);

    // xdg-open (or the launcher set) started with the URL as its one
    // argument (never a shell), never blocking the frame. When the
    // environment variable PUDDLEMOOR_OPEN_URL_LOG names a file, the URL is
    // appended to it as a line instead.
    static bool openInBrowser(const std::string& url);
    // A headless run opens nothing: the link is a log line.
    static bool logInstead(const std::string& url);
    // The program started with the URL ("" = "xdg-open").
    static void setLauncher(const std::string& program);

    // From LC_ALL, LC_MESSAGES, LANG (the first set and non-empty); "C",
    // "POSIX" or unset means English.
    static engine::LanguageType language();
};

}  // namespace platform
