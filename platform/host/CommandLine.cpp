/*
 * Turns the program's arguments into HostOptions, refusing the first thing it cannot read with a
 * message in error. parseCommandLine walks the arguments once, and rules that span several options
 * wait until the walk is over. The two touch options, given inline or as a file, end in
 * parseTouchScript, which adds to the touches already there, so they can be repeated and combined.
 * After a failure the options may be partly filled in and should not be used.
 */
#include "platform/host/CommandLine.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

#include "engine/scene/Texture.h"

namespace platform {

namespace {

bool parseUnsigned(const std::string& text, unsigned long max, unsigned long& out) {
    // strtoul accepts a minus sign and wraps the value round, so text that starts with a sign is
    // refused before it gets there.
    if (text.empty() || text[0] == '-' || text[0] == '+') return false;
    char* end = nullptr;
    errno = 0;
    unsigned long value = std::strtoul(text.c_str(), &end, 10);
    // errno catches a number too large for unsigned long, and *end catches leftovers, as in "12a".
    // out is written only when the whole text is a number within max.
    if (errno || !end || *end || value > max) return false;
    out = value;
    return true;
}

bool parseFloat(const std::string& text, float& out) {
    char* end = nullptr;
    out = std::strtof(text.c_str(), &end);
    // The finite check refuses "nan" and "inf", and also "1e99", which overflows a float to
    // infinity. Unlike parseUnsigned, this writes out even when it fails.
    return !text.empty() && end && !*end && std::isfinite(out);
}

bool parsePoint(const std::string& text, engine::Vec2& out) {
    size_t comma = text.find(',');
    // Splits at the first comma: "10,20" gives x 10 and y 20, while "1,2,3" fails because "2,3" is
    // not one number. A space after the comma is skipped by strtof; one before it is a leftover
    // and fails.
    return comma != std::string::npos && parseFloat(text.substr(0, comma), out.x) &&
           parseFloat(text.substr(comma + 1), out.y);
}

std::string trim(const std::string& s) {
    // Dropping \r as well lets scripts with Windows line ends parse.
    size_t b = s.find_first_not_of(" \t\r"), e = s.find_last_not_of(" \t\r");
    return b == std::string::npos ? "" : s.substr(b, e - b + 1);
}

bool parseEntry(const std::string& entry, std::vector<ScriptedTouch>& out) {
    std::vector<std::string> parts;
    std::stringstream stream(entry);
    for (std::string part; std::getline(stream, part, ':');) parts.push_back(trim(part));
    unsigned long frame = 0;
    // The upper limit leaves room for the frame + 1 of a tap's release, and 0 is refused because
    // frames count from 1.
    if (parts.size() < 2 || parts.size() > 3 || !parseUnsigned(parts[0], 1000000000ul, frame) || frame == 0)
        return false;
    ScriptedTouch touch;
    touch.frame = unsigned(frame);
    // The point is the last part in both the two-part and the three-part form.
    if (!parsePoint(parts.back(), touch.point)) return false;
    // Two parts make a tap: "30:100,50" adds a press on frame 30 and a release on frame 31 at the
    // same point.
    if (parts.size() == 2) {
        out.push_back(touch);
        touch.frame += 1;
        touch.kind = ScriptedTouch::Kind::Release;
        out.push_back(touch);
        return true;
    }
    static const std::pair<const char*, ScriptedTouch::Kind> kinds[] = {
        {"press", ScriptedTouch::Kind::Press}, {"move", ScriptedTouch::Kind::Move},
        {"release", ScriptedTouch::Kind::Release}, {"cancel", ScriptedTouch::Kind::Cancel}};
    for (const auto& [name, kind] : kinds) {
        if (parts[1] == name) {
            touch.kind = kind;
            out.push_back(touch);
            return true;
        }
    }
    return false;
}

// Up to what a screenshot can hold.
bool parseSize(const std::string& text, int& width, int& height) {
    const unsigned long largest = engine::Image::kMaxSide;
    size_t x = text.find('x');
    unsigned long w = 0, h = 0;
    if (x == std::string::npos || !parseUnsigned(text.substr(0, x), largest, w) ||
        !parseUnsigned(text.substr(x + 1), largest, h) || w < 16 || h < 16)
        return false;
    // Written only once both sides have passed, so a bad size leaves the earlier width and height
    // alone.
    width = int(w);
    height = int(h);
    return true;
}

// A touch script file, read up to kMaxTouchScript bytes.
bool readTouchScript(const std::string& path, std::string& text, std::string& error) {
    std::error_code ec;
    // On Linux a folder can be opened as a stream and fails only when read, so it is caught here
    // with a clearer message. The error_code form does not throw; a missing path falls through to
    // the open below.
    if (std::filesystem::is_directory(path, ec)) {
        error = "the touch script " + path + " is a folder";
        return false;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot read the touch script " + path;
        return false;
    }
    // One byte more than the limit: a file of exactly kMaxTouchScript bytes passes, while a longer
    // one fills the extra byte and is refused without reading the rest of it.
    text.assign(kMaxTouchScript + 1, '\0');
    file.read(text.data(), std::streamsize(text.size()));
    // Only bad() counts as an error here: a file shorter than the buffer ends the read with the
    // eof and fail bits set, which is the normal case.
    if (file.bad()) {
        error = "cannot read the touch script " + path;
        return false;
    }
    text.resize(size_t(file.gcount()));
    if (text.size() > kMaxTouchScript) {
        error = "the touch script " + path + " is larger than 1 MiB";
        return false;
    }
    return true;
}

}  // namespace

bool parseTouchScript(const std::string& text, std::vector<ScriptedTouch>& touches, std::string& error) {
    // Collected apart, so one bad entry leaves the caller's touches as they were.
    std::vector<ScriptedTouch> parsed;
    std::stringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // The comment is cut before the split at ';', so a ';' inside it starts no new entry.
        // Without a '#', find gives npos and the whole line stays.
        line = line.substr(0, line.find('#'));
        std::stringstream entries(line);
        for (std::string entry; std::getline(entries, entry, ';');) {
            entry = trim(entry);
            // Blank lines and a trailing ';' are allowed.
            if (entry.empty()) continue;
            if (!parseEntry(entry, parsed)) {
                error = "bad touch \"" + entry + "\" (expected FRAME:X,Y or FRAME:press|move|release|cancel:X,Y)";
                return false;
            }
        }
    }
    touches.insert(touches.end(), parsed.begin(), parsed.end());
    // Sorts the earlier touches in too, since the host's feeder stops at the first touch of a
    // later frame. Stability keeps the written order within a frame: in "5:1,1;6:2,2" the first
    // tap's release on frame 6 stays ahead of the second tap's press on frame 6.
    std::stable_sort(touches.begin(), touches.end(),
                     [](const ScriptedTouch& a, const ScriptedTouch& b) { return a.frame < b.frame; });
    return true;
}

bool parseCommandLine(const std::vector<std::string>& args, HostOptions& options, std::string& error) {
    // Needed because options.frames is 1 by default, so "--frames 1" would look the same as no
    // option.
    bool framesGiven = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = arg + " needs a value";
                return false;
            }
            // Moves i past the value so that the loop does not read it as an option. The next
            // argument is taken whatever it looks like, even when it starts with "--".
            out = args[++i];
            return true;
        };
        auto fail = [&](const std::string& message) {
            error = message;
            return false;
        };
        std::string v;
        unsigned long number = 0;
        if (arg == "--help" || arg == "-h") {
            // Parsing goes on, so a bad option later in the line still fails instead of showing
            // the help.
            options.help = true;
        } else if (arg == "--version") {
            options.version = true;
        } else if (arg == "--verbose") {
            options.verbose = true;
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--frames") {
            if (!value(v)) return false;
            if (!parseUnsigned(v, 100000000ul, number) || number == 0) return fail("bad frame count " + v);
            options.frames = unsigned(number);
            framesGiven = true;
        } else if (arg == "--screenshot") {
            if (!value(options.screenshot)) return false;
        } else if (arg == "--size") {
            if (!value(v)) return false;
            if (!parseSize(v, options.width, options.height))
                return fail("bad size " + v + " (WxH, each from 16 to " + std::to_string(engine::Image::kMaxSide) + ")");
        } else if (arg == "--data-dir") {
            if (!value(options.dataDir)) return false;
            if (options.dataDir.empty()) return fail("--data-dir needs a folder");
        } else if (arg == "--data-root") {
            if (!value(options.dataRoot)) return false;
            if (options.dataRoot.empty()) return fail("--data-root needs a folder");
        } else if (arg == "--seed") {
            if (!value(v)) return false;
            if (!parseUnsigned(v, 0xFFFFFFFFul, number)) return fail("bad seed " + v);
            // A flag of its own, so that a seed of 0 counts as given.
            options.seeded = true;
            options.seed = uint32_t(number);
        } else if (arg == "--touch") {
            // The || stops at the first step that fails, so error holds that step's message.
            if (!value(v) || !parseTouchScript(v, options.touches, error)) return false;
        } else if (arg == "--touch-script") {
            std::string text;
            if (!value(v) || !readTouchScript(v, text, error) || !parseTouchScript(text, options.touches, error))
                return false;
        } else {
            error = "unknown option " + arg;
            return false;
        }
    }
    // A window runs until it is closed: a frame count there would be ignored.
    for (const auto& [given, option] : {std::pair{!options.screenshot.empty(), "--screenshot"},
                                        std::pair{framesGiven, "--frames"}}) {
        // Checked after the loop, so --headless may come before or after the option that needs it.
        if (given && !options.headless) {
            error = std::string(option) + " needs --headless";
            return false;
        }
    }
    return true;
}

std::string usageText() {
    // The defaults and limits are written out by hand: the size and the single frame repeat
    // HostOptions, and 1 MiB repeats kMaxTouchScript, so a change there needs one here.
    return "Usage: puddlemoor [options]\n"
           "With no options the game opens in a window (F11 full screen, Ctrl+Q quits).\n"
           "\n"
           "  --size WxH            frame size in pixels (default 1136x640, at most\n"
           "                        4096x4096)\n"
           "  --headless            run without a window, at a fixed 1/60 s per frame\n"
           "  --frames N            with --headless: frames to run (default 1)\n"
           "  --screenshot FILE     with --headless: write the last frame as a PNG\n"
           "  --data-dir DIR        keep the settings store in DIR/settings.sqlite\n"
           "                        (default $XDG_DATA_HOME/puddlemoor, or\n"
           "                        ~/.local/share/puddlemoor)\n"
           "  --data-root DIR       the game's data folder, which holds Resources/ (found\n"
           "                        by default next to the program or in the installed\n"
           "                        share/puddlemoor)\n"
           "  --seed N              seed the random generator\n"
           "  --touch SCRIPT        scripted touches, frames from 1; points X,Y are in the\n"
           "                        design space (568 x 320 at the default size: 320\n"
           "                        high, as wide as the frame's shape), y up:\n"
           "                          F:X,Y          tap (press on F, release on F+1)\n"
           "                          F:press:X,Y    F:move:X,Y    F:release:X,Y\n"
           "                          F:cancel:X,Y   the touch is cancelled (focus lost)\n"
           "                        entries separated by ';'\n"
           "  --touch-script FILE   the same from a file of up to 1 MiB (';' or lines,\n"
           "                        '#' starts a comment)\n"
           "  --verbose             print the game's debug log to stderr (or set\n"
           "                        PUDDLEMOOR_VERBOSE=1)\n"
           "  --version             print the version and exit\n"
           "  -h, --help            print this text and exit\n";
}

std::string versionText() { return std::string("puddlemoor ") + PUDDLEMOOR_VERSION + "\n"; }

}  // namespace platform
