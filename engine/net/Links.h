#pragma once
// Opening a URL outside the app, and the device language.

#include <functional>
#include <string>

namespace engine {

class Links {
public:
    // Only http and https; on the desktop through xdg-open, started with an
    // argument vector (never a shell), never blocking the frame.
    static bool openURL(const std::string& url);
    // Routes opened URLs to a recorder (tests, headless runs).
    static void setOpener(std::function<void(const std::string&)> opener);
    static void clearOpener();
    static bool isAllowedUrl(const std::string& url);
};

enum class LanguageType { ENGLISH, RUSSIAN, OTHER };

// From LC_ALL, LC_MESSAGES, LANG (the first set and non-empty); "C",
// "POSIX" or unset means English.
LanguageType getCurrentLanguage();

}  // namespace engine
