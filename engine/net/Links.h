#pragma once
// Opening a URL outside the app, and the device language: what the game
// asks; the platform answers (see platform/links).

#include <functional>
#include <string>

namespace engine {

class Links {
public:
    // Only http and https, handed to the platform's opener; false with a log
    // line when refused or when no opener is installed.
    static bool openURL(const std::string& url);
    // The platform's way to open a page (a browser, a log line), or a
    // recorder in tests. Its result is openURL's.
    static void setOpener(std::function<bool(const std::string&)> opener);
    static void clearOpener();
    static bool isAllowedUrl(const std::string& url);
};

enum class LanguageType { ENGLISH, RUSSIAN, OTHER };

// The platform's answer; English while none is installed.
LanguageType getCurrentLanguage();
void setLanguageSource(std::function<LanguageType()> source);

}  // namespace engine
