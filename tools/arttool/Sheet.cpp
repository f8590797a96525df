#include "Sheet.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/base/Ref.h"
#include "engine/scene/Image.h"
#include "engine/scene/PackedImage.h"

namespace art {

namespace {

constexpr int kPadding = 2;  // pixels around every frame, against filter bleed

struct Placed {
    const FrameSpec* entry;
    cairo_surface_t* surface;
    int trimX = 0, trimY = 0, trimW = 0, trimH = 0;  // inside the picture, y down
    int x = 0, y = 0;                                // in the texture
};

// A rectangle holding every pixel that is not fully transparent.
void trim(Placed& p) {
    cairo_surface_flush(p.surface);
    int w = cairo_image_surface_get_width(p.surface), h = cairo_image_surface_get_height(p.surface);
    int stride = cairo_image_surface_get_stride(p.surface);
    const unsigned char* data = cairo_image_surface_get_data(p.surface);
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int y = 0; y < h; ++y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x) {
            if ((row[x] >> 24) == 0) continue;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
        }
    }
    if (x1 < 0) {  // an empty picture keeps one transparent pixel
        p.trimX = w / 2;
        p.trimY = h / 2;
        p.trimW = p.trimH = 1;
        return;
    }
    // Along a mirrored axis the trim is even on both sides, so that the
    // rectangle stays centred there and a flip of the texture coordinates
    // lands where the untrimmed picture would.
    int axes = mirrorAxes(p.entry->name);
    if (axes & kMirrorX) {
        x0 = std::min(x0, w - 1 - x1);
        x1 = w - 1 - x0;
    }
    if (axes & kMirrorY) {
        y0 = std::min(y0, h - 1 - y1);
        y1 = h - 1 - y0;
    }
    p.trimX = x0;
    p.trimY = y0;
    p.trimW = x1 - x0 + 1;
    p.trimH = y1 - y0 + 1;
}

constexpr int kMaxSide = 4096;  // the largest texture every phone takes

struct Box {
    int x, y, w, h;
    bool overlaps(const Box& o) const { return o.x < x + w && x < o.x + o.w && o.y < y + h && y < o.y + o.h; }
    bool contains(const Box& o) const { return o.x >= x && o.y >= y && o.x + o.w <= x + w && o.y + o.h <= y + h; }
};

// The empty room of a texture as the list of every maximal empty box
// (max-rects), so that a frame can use the room beside and below shorter
// ones that a shelf would waste.
class FreeRoom {
public:
    explicit FreeRoom(const Box& all) : _free{all} {}

    // The highest, then leftmost, spot for a w x h box; false when none holds it.
    bool find(int w, int h, Box& spot) const {
        const Box* best = nullptr;
        for (const Box& f : _free) {
            if (f.w < w || f.h < h) continue;
            if (!best || f.y < best->y || (f.y == best->y && f.x < best->x)) best = &f;
        }
        if (best) spot = {best->x, best->y, w, h};
        return best;
    }

    void take(const Box& used) {
        // Every empty box the used one overlaps leaves up to four pieces around it.
        const int right = used.x + used.w, bottom = used.y + used.h;
        _pieces.clear();
        _kept.clear();
        for (const Box& f : _free) {
            if (!f.overlaps(used)) {
                _kept.push_back(f);
                continue;
            }
            if (used.x > f.x) _pieces.push_back({f.x, f.y, used.x - f.x, f.h});
            if (right < f.x + f.w) _pieces.push_back({right, f.y, f.x + f.w - right, f.h});
            if (used.y > f.y) _pieces.push_back({f.x, f.y, f.w, used.y - f.y});
            if (bottom < f.y + f.h) _pieces.push_back({f.x, bottom, f.w, f.y + f.h - bottom});
        }
        // A piece inside another box is not maximal (of equal pieces the
        // first stays). No kept box lies inside a piece, since none lay
        // inside another before.
        _free.swap(_kept);
        const size_t kept = _free.size();
        for (size_t a = 0; a < _pieces.size(); ++a) {
            bool inside = false;
            for (size_t k = 0; k < kept && !inside; ++k) inside = _free[k].contains(_pieces[a]);
            for (size_t b = 0; b < _pieces.size() && !inside; ++b)
                inside = b != a && _pieces[b].contains(_pieces[a]) && (b < a || !_pieces[a].contains(_pieces[b]));
            if (!inside) _free.push_back(_pieces[a]);
        }
    }

private:
    std::vector<Box> _free, _pieces, _kept;
};

// Max-rects packing, tallest first, into a texture `width` pixels wide and
// at most kMaxSide high; returns the height used, or 0 when the frames do
// not fit.
int pack(std::vector<Placed*>& items, int width) {
    std::sort(items.begin(), items.end(), [](const Placed* a, const Placed* b) {
        if (a->trimH != b->trimH) return a->trimH > b->trimH;
        if (a->trimW != b->trimW) return a->trimW > b->trimW;
        return a->entry->name < b->entry->name;
    });
    // Each frame takes its pixels and the padding right of and below them.
    FreeRoom room({kPadding, kPadding, width - kPadding, kMaxSide - kPadding});
    int height = 0;
    for (Placed* p : items) {
        Box spot;
        if (!room.find(p->trimW + kPadding, p->trimH + kPadding, spot)) return 0;
        room.take(spot);
        p->x = spot.x;
        p->y = spot.y;
        height = std::max(height, spot.y + spot.h);
    }
    return height;
}

// Packs at every width that is a multiple of 4 and keeps the one needing the
// fewest pixels, since the GL holds 4 bytes for each; the height is a
// multiple of 4 too. False when no width up to kMaxSide holds the frames.
bool packSmallest(std::vector<Placed*>& items, int& width, int& height) {
    double area = 0;
    int widest = 0;
    for (const Placed* p : items) {
        area += double(p->trimW + kPadding) * (p->trimH + kPadding);
        widest = std::max(widest, p->trimW + 2 * kPadding);
    }
    width = height = 0;
    for (int w = (widest + 3) / 4 * 4; w <= kMaxSide; w += 4) {
        if (double(w) * kMaxSide < area) continue;
        const int h = (pack(items, w) + 3) / 4 * 4;
        if (h > 0 && h <= kMaxSide && (width == 0 || double(w) * h < double(width) * height)) {
            width = w;
            height = h;
        }
    }
    return width > 0 && pack(items, width) > 0;
}

std::string num(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", std::round(v * 100) / 100);
    return buf;
}

void addKey(tinyxml2::XMLDocument& doc, tinyxml2::XMLElement* dict, const char* key) {
    dict->InsertNewChildElement("key")->SetText(key);
    (void)doc;
}

void addString(tinyxml2::XMLElement* dict, const char* key, const std::string& value) {
    dict->InsertNewChildElement("key")->SetText(key);
    dict->InsertNewChildElement("string")->SetText(value.c_str());
}

bool writePlist(const std::vector<Placed>& placed, int texW, int texH, const std::string& path) {
    tinyxml2::XMLDocument doc;
    doc.InsertEndChild(doc.NewDeclaration("xml version=\"1.0\" encoding=\"UTF-8\""));
    doc.InsertEndChild(doc.NewUnknown(
        "DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\""));
    auto* plist = doc.NewElement("plist");
    plist->SetAttribute("version", "1.0");
    doc.InsertEndChild(plist);
    auto* root = plist->InsertNewChildElement("dict");
    addKey(doc, root, "frames");
    auto* frames = root->InsertNewChildElement("dict");
    std::vector<const Placed*> byName;
    for (const Placed& p : placed) byName.push_back(&p);
    std::sort(byName.begin(), byName.end(),
              [](const Placed* a, const Placed* b) { return a->entry->name < b->entry->name; });
    for (const Placed* p : byName) {
        int w = cairo_image_surface_get_width(p->surface), h = cairo_image_surface_get_height(p->surface);
        // Offset of the trimmed centre from the picture's centre, y up.
        double ox = p->trimX + p->trimW / 2.0 - w / 2.0;
        double oy = h / 2.0 - (p->trimY + p->trimH / 2.0);
        addKey(doc, frames, p->entry->name.c_str());
        auto* f = frames->InsertNewChildElement("dict");
        addString(f, "frame", "{{" + num(p->x) + "," + num(p->y) + "},{" + num(p->trimW) + "," +
                                  num(p->trimH) + "}}");
        addString(f, "offset", "{" + num(ox) + "," + num(oy) + "}");
        f->InsertNewChildElement("key")->SetText("rotated");
        f->InsertNewChildElement("false");
        addString(f, "sourceColorRect", "{{" + num(p->trimX) + "," + num(p->trimY) + "},{" +
                                            num(p->trimW) + "," + num(p->trimH) + "}}");
        addString(f, "sourceSize", "{" + num(w) + "," + num(h) + "}");
    }
    addKey(doc, root, "metadata");
    auto* meta = root->InsertNewChildElement("dict");
    meta->InsertNewChildElement("key")->SetText("format");
    meta->InsertNewChildElement("integer")->SetText(2);
    addString(meta, "realTextureFileName", "texture1.png");
    addString(meta, "size", "{" + num(texW) + "," + num(texH) + "}");
    addString(meta, "textureFileName", "texture1.png");
    return doc.SaveFile(path.c_str()) == tinyxml2::XML_SUCCESS;
}

// The sheet's pixels exactly as the game would premultiply the PNG's, packed
// beside it so that the game need not decode it.
bool writePacked(const std::string& pngPath) {
    std::ifstream in(pngPath, std::ios::binary);
    const std::vector<unsigned char> png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    engine::RefPtr<engine::Image> image(new engine::Image());
    image->release();
    const std::string packedPath = engine::PackedImage::pathFor(pngPath);
    if (png.empty() || !image->initWithImageData(png.data(), png.size())) {
        std::fprintf(stderr, "arttool: cannot read %s back\n", pngPath.c_str());
        return false;
    }
    image->premultiplyAlpha();
    if (engine::PackedImage::write(packedPath, image->getData().data(), image->getWidth(), image->getHeight(), png))
        return true;
    std::fprintf(stderr, "arttool: cannot write %s\n", packedPath.c_str());
    return false;
}

}  // namespace

void paintPicture(cairo_surface_t* surface, double width, double height, double scale,
                  const std::function<void(Painter&)>& draw) {
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, scale, scale);
    {
        Painter painter(cr, width, height);
        if (draw) draw(painter);
    }
    cairo_destroy(cr);
}

cairo_surface_t* renderPicture(double width, double height, double scale,
                               const std::function<void(Painter&)>& draw) {
    int pw = int(std::lround(width * scale)), ph = int(std::lround(height * scale));
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(pw, 1), std::max(ph, 1));
    paintPicture(surface, width, height, scale, draw);
    return surface;
}

bool savePng(cairo_surface_t* surface, const std::string& path) {
    if (cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS) return true;
    std::fprintf(stderr, "arttool: cannot write %s\n", path.c_str());
    return false;
}

bool makeDir(const std::string& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) std::fprintf(stderr, "arttool: cannot create %s\n", dir.c_str());
    return !ec;
}

bool writeSheet(const std::vector<FrameSpec>& frames, int scale, const std::string& dir) {
    std::vector<Placed> placed;
    placed.reserve(frames.size());
    for (const FrameSpec& entry : frames) {
        Placed p{&entry, renderPicture(entry.width, entry.height, scale, entry.draw)};
        trim(p);
        placed.push_back(p);
    }
    std::vector<Placed*> order;
    for (Placed& p : placed) order.push_back(&p);
    int width = 0, height = 0;
    if (!packSmallest(order, width, height)) {
        std::fprintf(stderr, "arttool: the frames at scale %d do not fit a %d x %d sheet\n", scale, kMaxSide,
                     kMaxSide);
        for (Placed& p : placed) cairo_surface_destroy(p.surface);
        return false;
    }

    cairo_surface_t* atlas = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(atlas);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    for (const Placed& p : placed) {
        cairo_set_source_surface(cr, p.surface, p.x - p.trimX, p.y - p.trimY);
        cairo_rectangle(cr, p.x, p.y, p.trimW, p.trimH);
        cairo_fill(cr);
    }
    cairo_destroy(cr);
    bool ok = savePng(atlas, dir + "/texture1.png") && writePacked(dir + "/texture1.png");
    ok = writePlist(placed, width, height, dir + "/texture1.plist") && ok;
    cairo_surface_destroy(atlas);
    for (Placed& p : placed) cairo_surface_destroy(p.surface);
    std::printf("arttool: scale %d: %zu frames in %d x %d\n", scale, frames.size(), width, height);
    return ok;
}

bool writeFiles(const std::vector<FileSpec>& files, int scale, const std::string& dir) {
    bool ok = true;
    for (const FileSpec& f : files) {
        cairo_surface_t* s = renderPicture(f.width, f.height, scale, f.draw);
        ok = savePng(s, dir + "/" + f.name) && ok;
        cairo_surface_destroy(s);
    }
    return ok;
}

static bool writeContactPage(const std::vector<FrameSpec>& frames, const std::string& pngPath) {
    const int scale = 2, columns = 10, cell = 84, label = 10;  // points
    int rows = int((frames.size() + columns - 1) / columns);
    double W = columns * cell, H = rows * (cell + label);
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(W * scale), int(H * scale));
    cairo_t* cr = cairo_create(sheet);
    cairo_scale(cr, scale, scale);
    cairo_set_source_rgb(cr, 0.86, 0.88, 0.9);
    cairo_paint(cr);
    for (size_t i = 0; i < frames.size(); ++i) {
        const FrameSpec& f = frames[i];
        double cx = (i % columns) * cell, cy = (i / columns) * (cell + label);
        // A light checker shows what is transparent.
        for (int k = 0; k < 8; ++k)
            for (int j = 0; j < 8; ++j) {
                double g = ((k + j) % 2) ? 0.97 : 0.91;
                cairo_set_source_rgb(cr, g, g, g);
                cairo_rectangle(cr, cx + 2 + k * (cell - 4) / 8.0, cy + 2 + j * (cell - 4) / 8.0, (cell - 4) / 8.0,
                                (cell - 4) / 8.0);
                cairo_fill(cr);
            }
        double fit = std::min(1.0, (cell - 6) / std::max(f.width, f.height));
        cairo_surface_t* pic = renderPicture(f.width, f.height, scale, f.draw);
        cairo_save(cr);
        cairo_translate(cr, cx + cell / 2 - f.width * fit / 2, cy + cell / 2 - f.height * fit / 2);
        cairo_scale(cr, fit / scale, fit / scale);
        cairo_set_source_surface(cr, pic, 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_surface_destroy(pic);
        cairo_save(cr);
        cairo_translate(cr, cx + cell / 2, cy + cell + label / 2);
        Painter text(cr, 0, 0);
        std::string name = f.name.substr(0, f.name.size() - 4);
        double size = std::min(6.5, 1.9 * cell / double(std::max<size_t>(name.size(), 1)));
        text.text(name, 0, -2, size, 0.5);
        text.fill(hex(0x202020));
        cairo_restore(cr);
    }
    cairo_destroy(cr);
    bool ok = savePng(sheet, pngPath);
    cairo_surface_destroy(sheet);
    return ok;
}

bool writeContactSheet(const std::vector<FrameSpec>& frames, const std::string& pngPath) {
    // Pages of 80 frames, so that each page can be looked at whole.
    const size_t perPage = 80;
    std::string stem = pngPath.substr(0, pngPath.size() - 4);
    bool ok = true;
    for (size_t first = 0, page = 0; first < frames.size(); first += perPage, ++page) {
        std::vector<FrameSpec> part(frames.begin() + long(first),
                                    frames.begin() + long(std::min(frames.size(), first + perPage)));
        std::string path = page == 0 ? pngPath : stem + "_" + std::to_string(page) + ".png";
        ok = writeContactPage(part, path) && ok;
    }
    return ok;
}

}  // namespace art
