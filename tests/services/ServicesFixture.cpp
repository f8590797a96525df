/*
 * Builds and tears down the surroundings of a service test: a temporary data folder, a harness,
 * reset game statics and a captured log. The write helpers put files under that folder, and
 * useDataRoot then points the engine's file search at it. Managers are dropped while the harness
 * still lives, so whatever they save on destruction goes to the test's own store.
 */
#include "ServicesFixture.h"

#include <png.h>
#include <stdlib.h>

#include <fstream>

#include "app/GameApplication.h"
#include "app/GameStatics.h"
#include "engine/base/Log.h"
#include "engine/net/Links.h"
#include "engine/store/FileSystem.h"
#include "framework/ads/AdsManager.h"
#include "framework/managers/ManagerHeroes.h"
#include "framework/ads/VQAdsHome.h"
#include "framework/managers/VQCoinManager.h"
#include "framework/managers/VQLanguageManager.h"
#include "framework/managers/VQLevelManager.h"
#include "framework/managers/VQSoundManager.h"
#include "platform/ads/AdKit.h"
#include "platform/links/DesktopLinks.h"
#include "platform/services/Deployment.h"
#include "platform/services/GameServices.h"

namespace {

const char* const kSoundFiles[] = {
    "fx_catalogue_page_turn.mp3", "coins.mp3", "levelup.mp3", "window_open.mp3", "buttonclick.mp3",
    "icecream_grab.mp3", "scoop_grab.mp3", "scoop_put.mp3", "tray_dray_grab.mp3", "tray_dray_put.mp3",
    "froyo_machine_handle.mp3", "froyo_machine.mp3", "stand_grab.mp3", "stand_put.mp3", "syrup_grab.mp3",
    "popcorn_pop_0.mp3", "popcorn_pop_1.mp3", "popcorn_pop_2.mp3", "popcorn_pop_3.mp3", "popcorn_pop_4.mp3",
    "garbage_open.mp3", "garbage_close.mp3", "customer_goes_away_0.mp3", "customer_goes_away_1.mp3",
    "theme_start.mp3", "theme_gameplay.mp3"};

// Runs at both ends of a test, so neither an earlier test nor a later one shares changed statics.
void resetStatics() {
    resetGameStatics();
    // The game's language comes from the locale, as on the desktop.
    engine::setLanguageSource(&platform::DesktopLinks::language);
}

}  // namespace

void ServicesTest::dropServices() { dropGameManagers(); }

void ServicesTest::SetUp() {
    // mkdtemp overwrites the six X characters in place, so this has to be a writable array and not
    // a pointer to a literal.
    char pattern[] = "/tmp/puddlemoor-services-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    _root = pattern;
    _harness.emplace();
    resetStatics();
    engine::Log::clearCaptured();
    engine::Log::startCapture();
}

void ServicesTest::TearDown() {
    // Has to come before _harness.reset(): the sound manager, for one, writes its switches to
    // Settings when it is destroyed.
    dropServices();
    resetStatics();
    engine::Log::stopCapture();
    engine::Log::clearCaptured();
    _harness.reset();
    // The error_code overload keeps a failed removal from throwing out of TearDown.
    std::error_code ignored;
    std::filesystem::remove_all(_root, ignored);
}

void ServicesTest::writeFile(const std::string& relativePath, const std::string& content) {
    writeFile(relativePath, std::vector<unsigned char>(content.begin(), content.end()));
}

void ServicesTest::writeFile(const std::string& relativePath, const std::vector<unsigned char>& content) {
    // The path must be relative, since operator/ drops the root when its right side is absolute.
    // Writing the same path again replaces the content, and empty content still creates the file.
    std::filesystem::path path = _root / relativePath;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(content.data()), std::streamsize(content.size()));
}

void ServicesTest::writeSoundFiles() {
    for (const char* name : kSoundFiles) writeFile(std::string("audio/") + name, "");
}

void ServicesTest::writeFont() {
    writeFile("Scale1/default_comic.png", pngBytes(64, 16, 0xffffffffu));
    std::string fnt =
        "info face=\"Test\" size=16 bold=0 italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1 "
        "padding=0,0,0,0 spacing=1,1\n"
        "common lineHeight=16 base=13 scaleW=64 scaleH=16 pages=1 packed=0\n"
        "page id=0 file=\"default_comic.png\"\n"
        "chars count=0\n";
    const std::string glyphs = "Please wait.";
    // Glyphs sit five pixels apart: 'P' is id 80 at x=0, and the final '.' is at 11 * 5 = 55,
    // ending at 59 within the 64-pixel page.
    for (size_t i = 0; i < glyphs.size(); ++i)
        fnt += "char id=" + std::to_string(int(glyphs[i])) + " x=" + std::to_string(i * 5) +
               " y=0 width=4 height=10 xoffset=0 yoffset=2 xadvance=5 page=0 chnl=15\n";
    writeFile("Scale1/default_comic.fnt", fnt);
}

void ServicesTest::useDataRoot() {
    engine::FileSystem& files = engine::FileSystem::getInstance();
    files.setSearchPaths({_root.string()});
    // These are the folder prefixes the tests pass to writeFile, so a file written as
    // "audio/coins.mp3" lies in a searched folder.
    files.setSearchResolutionsOrder({"audio", "language", "Scale1"});
}

std::vector<unsigned char> pngBytes(int width, int height, uint32_t rgba) {
    // Width and height must be positive. Casting before multiplying keeps the product out of int
    // range limits. The colour is split from the top byte down: 0xff8800ff gives red 255, green
    // 136, blue 0, alpha 255.
    std::vector<unsigned char> pixels(size_t(width) * size_t(height) * 4);
    for (size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = uint8_t(rgba >> 24);
        pixels[i + 1] = uint8_t(rgba >> 16);
        pixels[i + 2] = uint8_t(rgba >> 8);
        pixels[i + 3] = uint8_t(rgba);
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(width);
    image.height = png_uint_32(height);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With a null buffer libpng only reports the size needed; the second call writes and sets the
    // size really used, hence the resize. A failure of either gives an empty vector.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr)) return {};
    std::vector<unsigned char> out(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, pixels.data(), 0, nullptr)) return {};
    out.resize(size);
    return out;
}
