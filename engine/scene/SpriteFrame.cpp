/*
 * Turns property-list sprite sheets into named frames and serves them by name. A sheet passes
 * through three stages: its XML is parsed, the frame entries are checked into plain ParsedFrame
 * records, and only when the whole sheet has passed are SpriteFrame objects made and put in the
 * cache. A refused sheet therefore adds no frames. Frames store pixels and convert to points on
 * request, using the scale factor held by Stage. The cache also remembers the outcome for each
 * sheet file, so its frame map and that record have to be cleared together.
 */
#include "engine/scene/SpriteFrame.h"

#include <tinyxml2.h>

#include <cstdio>
#include <vector>

#include "engine/base/EngineState.h"
#include "engine/base/Log.h"
#include "engine/scene/Stage.h"
#include "engine/scene/TextureCache.h"
#include "engine/store/FileSystem.h"

namespace engine {

namespace {

// Read anew on each call, so a frame's sizes in points follow a later change of the scale factor.
float contentScale() { return Stage::measures().contentScaleFactor; }

// Bounds of a sheet's numbers in pixels, so that none is NaN, infinite or
// beyond what a cast can hold.
constexpr float kPixelLimit = 100000.f;

// Both comparisons are false for NaN, so NaN is refused without a test of its own.
bool within(float value, float low) { return value >= low && value <= kPixelLimit; }

// "{x,y}" and "{{x,y},{w,h}}" as sheet packers write them.
bool parsePair(const char* text, float& a, float& b) {
    if (!text) return false;
    char tail = 0;
    // The trailing %c catches leftovers: "{3,4}" converts two values and passes, while "{3,4}x"
    // converts three and fails. The space before it lets trailing white space through.
    return std::sscanf(text, " { %f , %f } %c", &a, &b, &tail) == 2;
}

bool parseRect(const char* text, Rect& rect) {
    if (!text) return false;
    float x, y, w, h;
    char tail = 0;
    // The numbers go into locals first, so rect is left untouched unless all four were read and
    // nothing follows the closing brace.
    if (std::sscanf(text, " { { %f , %f } , { %f , %f } } %c", &x, &y, &w, &h, &tail) != 4) return false;
    rect = Rect(x, y, w, h);
    return true;
}

// A plist <dict> as key -> value element.
const tinyxml2::XMLElement* dictValue(const tinyxml2::XMLElement* dict, const char* key) {
    if (!dict) return nullptr;
    for (auto* k = dict->FirstChildElement("key"); k; k = k->NextSiblingElement("key")) {
        // In a plist dict the value is the element right after its key. The first matching key
        // wins, and a key with nothing after it gives null, the same as an absent key.
        if (k->GetText() && std::string(k->GetText()) == key) return k->NextSiblingElement();
    }
    return nullptr;
}

// Null means the key is absent; an element without text still gives a non-null string. parseFrame
// relies on this to use its defaults only for absent keys.
const char* dictString(const tinyxml2::XMLElement* dict, const char* key) {
    const auto* v = dictValue(dict, key);
    if (!v) return nullptr;
    return v->GetText() ? v->GetText() : "";
}

// A plist boolean is an element named true or false, so the name is compared, not the text. An
// absent key counts as false.
bool dictBool(const tinyxml2::XMLElement* dict, const char* key) {
    const auto* v = dictValue(dict, key);
    return v && std::string(v->Name()) == "true";
}

struct ParsedFrame {
    std::string name;
    Rect rect;
    Vec2 offset;
    Size originalSize;
};

// Rotated costs the sheet only that one frame; Malformed makes readFrames refuse the whole sheet.
enum class FrameResult { Ok, Rotated, Malformed };

// Formats 1 and 2 ("frame", "offset", "sourceSize", "rotated") and format 3
// ("textureRect", "spriteOffset", "spriteSourceSize", "textureRotated").
FrameResult parseFrame(const tinyxml2::XMLElement* dict, ParsedFrame& out) {
    if (!dict || std::string(dict->Name()) != "dict") return FrameResult::Malformed;
    // The presence of "textureRect" decides the format for this frame alone, and all four key
    // names follow from it.
    bool format3 = dictValue(dict, "textureRect") != nullptr;
    const char* rect = dictString(dict, format3 ? "textureRect" : "frame");
    const char* offset = dictString(dict, format3 ? "spriteOffset" : "offset");
    const char* source = dictString(dict, format3 ? "spriteSourceSize" : "sourceSize");
    // Tested before any number is parsed, so a rotated frame is skipped even if its rectangle is
    // unreadable, and does not fail the sheet.
    if (dictBool(dict, format3 ? "textureRotated" : "rotated")) return FrameResult::Rotated;
    if (!parseRect(rect, out.rect)) return FrameResult::Malformed;
    // The origin may be 0 but the size may not: an empty rectangle is malformed.
    if (!within(out.rect.origin.x, 0) || !within(out.rect.origin.y, 0) || !within(out.rect.size.width, 0) ||
        !within(out.rect.size.height, 0) || out.rect.size.width == 0 || out.rect.size.height == 0)
        return FrameResult::Malformed;
    out.offset = Vec2::ZERO;
    if (offset && !parsePair(offset, out.offset.x, out.offset.y)) return FrameResult::Malformed;
    // Without a source size the frame counts as untrimmed: a 10 by 20 rectangle gets an original
    // size of 10 by 20.
    out.originalSize = out.rect.size;
    if (source && !parsePair(source, out.originalSize.width, out.originalSize.height)) return FrameResult::Malformed;
    // Offsets may be negative, down to -kPixelLimit, while the original size must be at least 0.
    if (!within(out.offset.x, -kPixelLimit) || !within(out.offset.y, -kPixelLimit) ||
        !within(out.originalSize.width, 0) || !within(out.originalSize.height, 0))
        return FrameResult::Malformed;
    return FrameResult::Ok;
}

const tinyxml2::XMLElement* rootDict(const tinyxml2::XMLDocument& doc) {
    const auto* plist = doc.FirstChildElement("plist");
    return plist ? plist->FirstChildElement("dict") : nullptr;
}

// The document keeps a copy of the text.
bool parse(tinyxml2::XMLDocument& doc, const std::string& text) {
    return doc.Parse(text.c_str(), text.size()) == tinyxml2::XML_SUCCESS;
}

// The frames of a parsed sheet; false (with a log line) when it is malformed.
bool readFrames(const tinyxml2::XMLDocument& doc, const Texture2D& texture, std::vector<ParsedFrame>& parsed) {
    const tinyxml2::XMLElement* frames = dictValue(rootDict(doc), "frames");
    if (!frames || std::string(frames->Name()) != "dict") {
        logWarning("SpriteFrameCache: malformed sheet");
        return false;
    }
    for (auto* key = frames->FirstChildElement("key"); key; key = key->NextSiblingElement("key")) {
        ParsedFrame frame;
        frame.name = key->GetText() ? key->GetText() : "";
        // If the element after the key is not a dict, for instance another key, parseFrame reports
        // Malformed.
        FrameResult result = parseFrame(key->NextSiblingElement(), frame);
        if (result == FrameResult::Rotated) {
            log("SpriteFrameCache: rotated frame %s refused", frame.name.c_str());
            continue;
        }
        // The far edges must lie on the texture. On one 64 pixels wide, "{{54,0},{10,10}}" ends at
        // 64 and fits; starting at 55 it ends at 65 and the sheet is refused.
        bool inside = frame.rect.getMaxX() <= float(texture.getPixelsWide()) &&
                      frame.rect.getMaxY() <= float(texture.getPixelsHigh());
        if (result == FrameResult::Malformed || frame.name.empty() || !inside) {
            logWarning("SpriteFrameCache: malformed frame %s, sheet not loaded", frame.name.c_str());
            return false;
        }
        parsed.push_back(frame);
    }
    return true;
}

// When a name occurs twice, the later frame replaces the earlier one in the cache.
void addFrames(SpriteFrameCache& cache, const std::vector<ParsedFrame>& parsed, Texture2D* texture) {
    for (const ParsedFrame& f : parsed) {
        SpriteFrame* frame = SpriteFrame::create(texture, f.rect, f.offset, f.originalSize);
        if (frame) cache.addSpriteFrame(frame, f.name);
    }
}

// A sheet file's texture and frames; null (with a log line) when it cannot
// be loaded. The document (megabytes for the game's sheet) is gone before
// the frames are made, so they take its memory instead of pinning it under
// them.
Texture2D* readSheet(const std::string& path, const std::string& plistName, std::vector<ParsedFrame>& parsed) {
    FileSystem& files = FileSystem::getInstance();
    tinyxml2::XMLDocument doc;
    if (!parse(doc, files.getStringFromFile(path)) || !rootDict(doc)) {
        logWarning("SpriteFrameCache: malformed sheet %s", plistName.c_str());
        return nullptr;
    }
    // A sheet without a "metadata" dict needs no test here: the null passes through dictString,
    // and the fallback name below is used.
    const char* textureName = dictString(dictValue(rootDict(doc), "metadata"), "textureFileName");
    std::string pictureName =
        textureName && *textureName ? textureName : plistName.substr(0, plistName.rfind('.')) + ".png";
    // The picture is sought in the folder of the resolved sheet, not through the search paths:
    // "/data/a.plist" with "a.png" gives "/data/a.png".
    std::string picturePath = files.fullPathFromRelativeFile(pictureName, path);
    Texture2D* texture = picturePath.empty() ? nullptr : TextureCache::getInstance().addImageInBackground(picturePath);
    if (!texture) {
        logWarning("SpriteFrameCache: no texture for sheet %s", plistName.c_str());
        return nullptr;
    }
    // The texture is needed first because readFrames checks rectangles against its size. It stays
    // in TextureCache even when the frames are then refused.
    return readFrames(doc, *texture, parsed) ? texture : nullptr;
}

}  // namespace

// --- SpriteFrame -----------------------------------------------------------

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rectInPixels, const Vec2& offsetInPixels,
                                 const Size& originalSizeInPixels) {
    if (!texture) return nullptr;
    auto* frame = new (std::nothrow) SpriteFrame();
    if (!frame) return nullptr;
    // Every frame of a sheet refers to the same texture; only the rectangle, offset and original
    // size differ.
    frame->_texture.reset(texture);
    frame->_rectInPixels = rectInPixels;
    frame->_offsetInPixels = offsetInPixels;
    frame->_originalSizeInPixels = originalSizeInPixels;
    frame->autorelease();
    return frame;
}

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rectInPixels) {
    return create(texture, rectInPixels, Vec2::ZERO, rectInPixels.size);
}

// With a scale factor of 2, a rectangle at (20,40) of 100 by 60 pixels becomes (10,20) of 50 by 30
// points.
Rect SpriteFrame::getRect() const {
    float f = contentScale();
    return Rect(_rectInPixels.origin / f, _rectInPixels.size / f);
}

Vec2 SpriteFrame::getOffset() const { return _offsetInPixels / contentScale(); }

Size SpriteFrame::getOriginalSize() const { return _originalSizeInPixels / contentScale(); }

// --- SpriteFrameCache ------------------------------------------------------

SpriteFrameCache& SpriteFrameCache::getInstance() {
    static SpriteFrameCache cache;
    // A static, so the enrolment runs once, on the first call. The lambda can name cache without a
    // capture because cache is static too.
    [[maybe_unused]] static const bool enrolled =
        EngineState::enroll(EngineService::SpriteFrames, [] { cache.removeAll(); });
    return cache;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plistName) {
    FileSystem& files = FileSystem::getInstance();
    std::string path = files.fullPathForFilename(plistName);
    if (path.empty()) {
        logWarning("SpriteFrameCache: cannot find %s", plistName.c_str());
        return false;
    }
    // The key is the resolved path, so two names that lead to the same file share one entry. A
    // name that was not found returned above without an entry and is looked up again next time.
    if (auto read = _readSheets.find(path); read != _readSheets.end()) return read->second;
    std::vector<ParsedFrame> parsed;
    Texture2D* texture = readSheet(path, plistName, parsed);
    // Stored before the failure return, so that a failed sheet is remembered as well.
    _readSheets[path] = texture != nullptr;
    if (!texture) return false;
    addFrames(*this, parsed, texture);
    return true;
}

bool SpriteFrameCache::addSpriteFramesWithString(const std::string& plistText, Texture2D* texture) {
    std::vector<ParsedFrame> parsed;
    {
        tinyxml2::XMLDocument doc;
        if (!texture || !parse(doc, plistText)) {
            logWarning("SpriteFrameCache: malformed sheet");
            return false;
        }
        if (!readFrames(doc, *texture, parsed)) return false;
    }
    addFrames(*this, parsed, texture);
    return true;
}

// An existing frame of that name is replaced; a null frame is ignored and leaves the old one in
// place.
void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (frame) _frames[name].reset(frame);
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto it = _frames.find(name);
    return it == _frames.end() ? nullptr : it->second.get();
}

// If the sheet record outlived the frames, a later load would answer true from it while no frame
// could be found.
void SpriteFrameCache::removeAll() {
    _frames.clear();
    _readSheets.clear();
}

}  // namespace engine
