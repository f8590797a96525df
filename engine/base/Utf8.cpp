/*
 * Decodes UTF-8 one sequence at a time, dropping malformed ones.
 */
#include "engine/base/Utf8.h"

namespace engine {

uint32_t nextCodepoint(const std::string& s, size_t& i) {
    unsigned char c = static_cast<unsigned char>(s[i++]);
    if (c < 0x80) return c;
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : -1;
    if (extra < 0 || c > 0xF4) return 0;
    // Keeps the lead byte's payload: for 0xE2, extra is 2 and the mask 0x0F leaves 2.
    uint32_t cp = c & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        // The offending byte is not consumed, so decoding resumes on it.
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    return cp;
}

std::u32string decodeUtf8(const std::string& text) {
    std::u32string out;
    for (size_t i = 0; i < text.size();)
        if (uint32_t cp = nextCodepoint(text, i)) out.push_back(char32_t(cp));
    return out;
}

}  // namespace engine
