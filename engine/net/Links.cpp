/*
 * Screens web addresses before handing them to an installed opener, and reports the device
 * language from an installed source. Both hooks are function-local statics made on first use, so
 * installing one does not depend on static initialisation order.
 */
#include "engine/net/Links.h"

#include <cctype>

#include "engine/base/Log.h"

namespace engine {

namespace {

std::function<bool(const std::string&)>& opener() {
    static std::function<bool(const std::string&)> installed;
    return installed;
}

std::function<LanguageType()>& languageSource() {
    static std::function<LanguageType()> installed;
    return installed;
}

bool startsWithNoCase(const std::string& text, const char* prefix) {
    size_t i = 0;
    for (; prefix[i]; ++i)
        if (i >= text.size() || std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

}  // namespace

bool Links::isAllowedUrl(const std::string& url) {
    size_t hostStart = startsWithNoCase(url, "http://") ? 7 : startsWithNoCase(url, "https://") ? 8 : 0;
    if (hostStart == 0 || hostStart >= url.size() || url[hostStart] == '/') return false;
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;
    return true;
}

bool Links::openURL(const std::string& url) {
    if (!isAllowedUrl(url)) {
        log("Links: refused a URL that is not http or https");
        return false;
    }
    if (!opener()) {
        log("Links: nothing here opens %s", url.c_str());
        return false;
    }
    return opener()(url);
}

void Links::setOpener(std::function<bool(const std::string&)> installed) { opener() = std::move(installed); }
void Links::clearOpener() { opener() = nullptr; }

LanguageType getCurrentLanguage() { return languageSource() ? languageSource()() : LanguageType::ENGLISH; }
void setLanguageSource(std::function<LanguageType()> source) { languageSource() = std::move(source); }

}  // namespace engine
