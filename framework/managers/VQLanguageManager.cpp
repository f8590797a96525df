/*
 * Loads one JSON file of strings, picked by the device language, and answers key lookups from the
 * parsed document. Load and lookup failures are logged and end in an empty string, so callers get
 * no error to handle. The rest checks a printf format against the kinds of its arguments, which
 * the header's formatting template does before it hands both to snprintf.
 */
#include "framework/managers/VQLanguageManager.h"

#include <cctype>
#include <new>

#include "engine/base/Log.h"
#include "engine/net/Links.h"
#include "engine/store/FileSystem.h"
#include "framework/Singleton.h"

VQLanguageManager::VQLanguageManager() {
    const char* file = "en.json";
    switch (engine::getCurrentLanguage()) {
        case engine::LanguageType::ENGLISH:
            engine::log("ENGLISH");
            break;
        case engine::LanguageType::RUSSIAN:
            engine::log("RUSSIAN");
            file = "ru.json";
            break;
        default:
            engine::log("Unknown language. Use english");
            break;
    }
    engine::FileSystem& files = engine::FileSystem::getInstance();
    if (!files.isFileExist(file)) {
        engine::log("Language file missing: %s", file);
        // The document is still a JSON null here, so IsObject() is false and later lookups take
        // the unavailable branch.
        return;
    }
    std::string text = files.getStringFromFile(file);
    // With the encoding flag, malformed UTF-8 counts as a parse error instead of reaching the
    // caller as text.
    document.Parse<rapidjson::kParseValidateEncodingFlag>(text.c_str(), text.size());
    if (document.HasParseError() || !document.IsObject()) engine::log("Language file parsing errors");
}

std::string VQLanguageManager::getStringForKey(const std::string& key) {
    VQLanguageManager* manager = getInstance();
    return manager ? manager->getSfK(key) : std::string();
}

std::string VQLanguageManager::getSfK(const std::string& key) const {
    if (document.HasParseError() || !document.IsObject()) {
        engine::log("Language strings unavailable: %s", key.c_str());
        return "";
    }
    // StringRef points at the key's characters without copying them, which is enough because the
    // key outlives the search.
    auto member = document.FindMember(rapidjson::StringRef(key.c_str(), key.size()));
    if (member == document.MemberEnd() || !member->value.IsString()) {
        engine::log("Language string missing: %s", key.c_str());
        return "";
    }
    // The stored length is passed along so that a text holding a zero character is not cut short
    // at it.
    return std::string(member->value.GetString(), member->value.GetStringLength());
}

void VQLanguageManager::logFormatFailure(const std::string& key) {
    engine::log("Language string format refused: %s", key.c_str());
}

namespace {

// The argument kind a conversion wants, from its length modifier and
// letter; Other for anything we do not format from data files.
VQLanguageManager::ArgKind wantedKind(const std::string& length, char conversion) {
    using Kind = VQLanguageManager::ArgKind;
    const std::string integers = "diouxXc";
    const std::string floats = "fFeEgGaA";
    if (integers.find(conversion) != std::string::npos) {
        if (conversion == 'c') return length.empty() ? Kind::Int : Kind::Other;
        // The h and hh forms still read an int, because shorter integers are promoted when passed
        // as variadic arguments.
        if (length.empty() || length == "h" || length == "hh") return Kind::Int;
        if (length == "l" || length == "z" || length == "t" || length == "j") return Kind::Long;
        if (length == "ll") return Kind::LongLong;
        return Kind::Other;
    }
    // An l changes nothing on a floating conversion, but L would read a long double, which has no
    // argument kind here.
    if (floats.find(conversion) != std::string::npos) return length.empty() || length == "l" ? Kind::Double : Kind::Other;
    if (conversion == 's') return length.empty() ? Kind::CString : Kind::Other;
    return Kind::Other;  // 'n', 'p' and anything unknown
}

}  // namespace

// Walks the format once and pairs each conversion with the next argument kind. For "%d of %s" with
// Int and CString, used goes from 0 to 2 and the result is true; with Int alone, %s finds no kind
// left and the result is false.
bool VQLanguageManager::formatMatches(const std::string& format, const std::vector<ArgKind>& kinds) {
    size_t used = 0;
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') continue;
        if (++i >= format.size()) return false;
        // A doubled percent sign prints one and takes no argument.
        if (format[i] == '%') continue;
        while (i < format.size() && std::string("-+ #0'").find(format[i]) != std::string::npos) ++i;
        while (i < format.size() && std::isdigit(static_cast<unsigned char>(format[i]))) ++i;
        if (i < format.size() && format[i] == '.') {
            ++i;
            while (i < format.size() && std::isdigit(static_cast<unsigned char>(format[i]))) ++i;
        }
        std::string length;
        while (i < format.size() && std::string("hlLqjzt").find(format[i]) != std::string::npos) length += format[i++];
        if (i >= format.size()) return false;
        // '*' and '$' land here as unknown conversions and are refused.
        ArgKind wanted = wantedKind(length, format[i]);
        if (wanted == ArgKind::Other || used >= kinds.size() || kinds[used] != wanted) return false;
        ++used;
    }
    // Arguments left over also count as a mismatch, although printf itself would ignore them.
    return used == kinds.size();
}
