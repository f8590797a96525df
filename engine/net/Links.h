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
    // Routes opened URLs to a recorder (tests, headless runs). Without one,
    // the environment variable PUDDLEMOOR_OPEN_URL_LOG names a file that
    // receives each URL as a line instead of a browser.
    static void setOpener(std::function<void(const std::string&)> opener);
    static void clearOpener();
    // The program started with the URL as its one argument ("xdg-open").
    static void setLauncher(const std::string& program);
    static bool isAllowedUrl(const std::string& url);
};

enum class LanguageType { ENGLISH, RUSSIAN, OTHER };

// From LC_ALL, LC_MESSAGES, LANG (the first set and non-empty); "C",
// "POSIX" or unset means English.
LanguageType getCurrentLanguage();

}  // namespace engine
