#pragma once
// UTF-8 decoding, as labels read their text.

#include <cstdint>
#include <string>

namespace engine {

// Decodes the sequence at i and moves i past it; a malformed sequence comes
// back as 0 (callers skip it).
uint32_t nextCodepoint(const std::string& text, size_t& i);

// Every code point of text, malformed sequences left out.
std::u32string decodeUtf8(const std::string& text);

}  // namespace engine
