#pragma once
// A fresh process state for the in-house services: a headless harness with
// its own settings store and audio recorder, data files in a temporary
// folder, and every service singleton and platform stand-in back at start.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/testing/Harness.h"

class ServicesTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a data file under the temporary root (folders made as needed).
    void writeFile(const std::string& relativePath, const std::string& content);
    void writeFile(const std::string& relativePath, const std::vector<unsigned char>& content);
    // An empty file for each sound the game names, in "audio".
    void writeSoundFiles();
    // A one-glyph-set bitmap font "default_comic.fnt" and its page.
    void writeFont();
    // Puts the root first in the search paths with the game's subfolders.
    void useDataRoot();
    // Drops the service singletons so the next getInstance starts afresh.
    static void dropServices();

    engine::testing::Harness& harness() { return *_harness; }
    const std::filesystem::path& root() const { return _root; }

private:
    std::optional<engine::testing::Harness> _harness;
    std::filesystem::path _root;
};

// An RGBA picture encoded as PNG bytes.
std::vector<unsigned char> pngBytes(int width, int height, uint32_t rgba = 0xff8800ffu);
