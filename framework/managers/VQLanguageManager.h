#pragma once
// On-screen sentences looked up by key in the device language's file;
// the language found when the instance is made holds for the whole run.

#include <cstddef>
#include <cstdio>
#include <string>
#include <type_traits>
#include <vector>

#include <rapidjson/document.h>

#include "framework/Singleton.h"

class VQLanguageManager : public Singleton<VQLanguageManager> {
public:
    // The key's text; "" with a log line when the file, the key or a string
    // value is missing.
    static std::string getStringForKey(const std::string& key);
    std::string getSfK(const std::string& key) const;

    // The key's text used as a printf format. The text comes from a data
    // file, so its conversions are checked against the arguments first: a
    // mismatch, "%n", "*" or a positional argument gives "" and a log line.
    template <class... Args>
    static std::string getStringForKeyWithParams(const std::string& key, Args... args);

    // A format argument as printf receives it.
    enum class ArgKind { Int, Long, LongLong, Double, CString, Other };
    static bool formatMatches(const std::string& format, const std::vector<ArgKind>& kinds);
    static constexpr size_t kMaxFormattedBytes = 64 * 1024;

private:
    friend class Singleton<VQLanguageManager>;
    VQLanguageManager();

    template <class T>
    static constexpr ArgKind kindOf();
    template <class T>
    static auto forPrintf(const T& value);
    static void logFormatFailure(const std::string& key);

    rapidjson::Document document;
};

template <class T>
constexpr VQLanguageManager::ArgKind VQLanguageManager::kindOf() {
    using U = std::decay_t<T>;
    if constexpr (std::is_same_v<U, char*> || std::is_same_v<U, const char*> || std::is_same_v<U, std::string>)
        return ArgKind::CString;
    else if constexpr (std::is_same_v<U, float> || std::is_same_v<U, double>)
        return ArgKind::Double;
    else if constexpr (std::is_integral_v<U> && sizeof(U) <= sizeof(int))
        return ArgKind::Int;
    else if constexpr (std::is_integral_v<U> && std::is_same_v<std::make_signed_t<U>, long>)
        return ArgKind::Long;
    else if constexpr (std::is_integral_v<U> && std::is_same_v<std::make_signed_t<U>, long long>)
        return ArgKind::LongLong;
    else
        return ArgKind::Other;
}

template <class T>
auto VQLanguageManager::forPrintf(const T& value) {
    if constexpr (std::is_same_v<T, std::string>)
        return value.c_str();
    else if constexpr (std::is_same_v<T, char*> || std::is_same_v<T, const char*>)
        return static_cast<const char*>(value ? value : "");
    else if constexpr (std::is_same_v<T, float>)
        return double(value);
    else
        return value;
}

template <class... Args>
std::string VQLanguageManager::getStringForKeyWithParams(const std::string& key, Args... args) {
    std::string format = getStringForKey(key);
    if (format.empty()) return "";
    if (!formatMatches(format, {kindOf<Args>()...})) {
        logFormatFailure(key);
        return "";
    }
    // Each attempt formats from the arguments afresh; the buffer doubles
    // until the text fits, up to the cap.
    for (size_t size = 100; size <= kMaxFormattedBytes; size *= 2) {
        std::vector<char> buffer(size);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
        int written = std::snprintf(buffer.data(), size, format.c_str(), forPrintf(args)...);
#pragma GCC diagnostic pop
        if (written < 0) break;
        if (size_t(written) < size) return std::string(buffer.data(), size_t(written));
    }
    logFormatFailure(key);
    return "";
}
