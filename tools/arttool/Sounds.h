#pragma once
// The sound effects and the two looping themes, synthesised and encoded
// to MP3.

#include <string>
#include <vector>

namespace art {

// Every file name written (for the listing and the tests).
std::vector<std::string> soundFileNames();
bool writeSounds(const std::string& dir);

}  // namespace art
