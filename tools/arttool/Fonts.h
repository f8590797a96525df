#pragma once
// Bitmap fonts in the text BMFont format, rasterised with FreeType: white
// glyphs with a dark outline, so that the labels' tints colour them.

#include <string>

namespace art {

// Writes the three fonts and their page pictures for one scale.
bool writeFonts(int scale, const std::string& dir);

// The texts that the game shows in "default_comic.fnt", for the font size
// choice and for the coverage test.
extern const char* const kEuNoticeText;

}  // namespace art
