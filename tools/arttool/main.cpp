// arttool: makes every picture, the sprite sheet, the bitmap fonts and the
// sounds of the game from code.
//
//   arttool pictures <scale> <dir>   sheet, picture files and fonts of a scale folder
//   arttool sounds <dir>             effects and themes
//   arttool contact <file.png>       every frame with its name, for a person to look at
//   arttool icon <file.png>          the desktop program's 256 x 256 icon
//   arttool icons <dir>              the hicolor theme's icons, a PNG per size and an SVG
//   arttool list                     the frame table: name, size in points, use
// Options before the command: --latin <font file> --cyrillic <font file>.

#include <cairo.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "Fonts.h"
#include "Frames.h"
#include "Icon.h"
#include "Painter.h"
#include "Sheet.h"
#include "Sounds.h"

namespace {

int usage() {
    std::fprintf(stderr,
                 "usage: arttool [--latin FONT] [--cyrillic FONT] pictures SCALE DIR | sounds DIR | "
                 "contact FILE | icon FILE | icons DIR | list\n");
    return 2;
}

int run(int argc, char** argv) {
    int i = 1;
    std::string latin, cyrillic;
    while (i + 1 < argc && std::strncmp(argv[i], "--", 2) == 0) {
        if (!std::strcmp(argv[i], "--latin")) latin = argv[i + 1];
        else if (!std::strcmp(argv[i], "--cyrillic")) cyrillic = argv[i + 1];
        else return usage();
        i += 2;
    }
    art::setFontFiles(latin, cyrillic);
    if (i >= argc) return usage();
    std::string command = argv[i++];
    if (command == "list") {
        for (const art::FrameSpec& f : art::allFrames())
            std::printf("%-34s %6.1f x %-6.1f %s\n", f.name.c_str(), f.width, f.height, f.use.c_str());
        for (const art::FileSpec& f : art::allFiles())
            std::printf("%-34s %4d x %-4d   file: %s\n", f.name.c_str(), f.width, f.height, f.use.c_str());
        for (const std::string& s : art::soundFileNames()) std::printf("%s\n", s.c_str());
        return 0;
    }
    if (command == "pictures" && i + 1 < argc) {
        int scale = std::atoi(argv[i]);
        std::string dir = argv[i + 1];
        if (scale != 1 && scale != 2 && scale != 4) return usage();
        if (!art::makeDir(dir)) return 1;
        bool ok = art::writeSheet(art::allFrames(), scale, dir);
        ok = art::writeFiles(art::allFiles(), scale, dir) && ok;
        ok = art::writeFonts(scale, dir) && ok;
        return ok ? 0 : 1;
    }
    if (command == "sounds" && i < argc) {
        std::string dir = argv[i];
        if (!art::makeDir(dir)) return 1;
        return art::writeSounds(dir) ? 0 : 1;
    }
    if (command == "contact" && i < argc) {
        std::filesystem::path file(argv[i]);
        if (file.has_parent_path() && !art::makeDir(file.parent_path().string())) return 1;
        return art::writeContactSheet(art::allFrames(), file.string()) ? 0 : 1;
    }
    if (command == "icon" && i < argc) {
        std::filesystem::path file(argv[i]);
        if (file.has_parent_path() && !art::makeDir(file.parent_path().string())) return 1;
        cairo_surface_t* icon = art::renderPicture(256, 256, 1, art::drawIcon);
        const bool ok = art::savePng(icon, file.string());
        cairo_surface_destroy(icon);
        return ok ? 0 : 1;
    }
    if (command == "icons" && i < argc) return art::writeIcons(argv[i]) ? 0 : 1;
    return usage();
}

}  // namespace

int main(int argc, char** argv) {
    int rc = run(argc, argv);
    art::releaseFonts();
    cairo_debug_reset_static_data();
    return rc;
}
