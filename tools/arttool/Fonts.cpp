/*
 * Turns outline fonts into bitmap fonts: for each entry of a short table it writes a PNG page of
 * glyphs and a text file that says where each glyph lies. One FontMaker holds the FreeType
 * library, a main face, an optional fallback face and a stroker, and serves the whole table, so
 * open() must succeed before write() is called. A write sets the face sizes, rasterises the
 * characters to premultiplied pixels, packs them onto a page, saves the picture and then describes
 * it in the .fnt file. The glyph list carries the data between these steps.
 */
#include "Fonts.h"

#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <vector>

#include "Painter.h"

namespace art {

// Including Fonts.h, which declares this extern, gives the const pointer external linkage. Apart
// from the line breaks, its characters lie in the ASCII range that textChars() covers.
const char* const kEuNoticeText =
    "We use device identifiers to personalise content and ads,\n to provide social media features and to "
    "analyse our traffic.\n We also share such identifiers and other information\nfrom your device with our "
    "social media,\n advertising and analytics partners.";

namespace {

// The ink values are red, green and blue from 0 to 1, because rasterise() multiplies them by a
// coverage in that range.
struct FontSpec {
    const char* name;     // file name without ".fnt"
    double size;          // pixel size at scale 1
    double outline;       // outline width at scale 1
    std::u32string chars;
    double ink[3];        // outline colour
};

// Both ends are included: range(32, 126) gives 95 characters.
std::u32string range(char32_t from, char32_t to) {
    std::u32string s;
    for (char32_t c = from; c <= to; ++c) s.push_back(c);
    return s;
}

std::u32string textChars() {
    std::u32string s = range(32, 126) + range(0x410, 0x44f);
    // Ё and ё lie outside the block 0x410 to 0x44f, so they have to be listed here.
    s += U"ЁёÉéÄäÖöÜü«»—–…©№°€";
    return s;
}

// The pixels are stored row by row from the top, w * h of them. x and y are the place on the page
// and stay 0 until layout() runs.
struct Glyph {
    char32_t ch;
    int w = 0, h = 0;
    int xoff = 0, yoff = 0, advance = 0;
    std::vector<uint32_t> argb;  // premultiplied, for cairo
    int x = 0, y = 0;
};

// Coverage from 0 to 255. top counts upwards from the baseline while the rows run downwards, so
// row 0 lies just below the height top.
struct Raster {
    int left = 0, top = 0, w = 0, h = 0;
    std::vector<unsigned char> alpha;
};

// The last argument of FT_Glyph_To_Bitmap destroys the outline and puts a bitmap glyph in its
// place, so the caller must not use its own pointer afterwards. A rendering error gives an empty
// raster.
Raster toRaster(FT_Glyph glyph) {
    Raster r;
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, 1)) return r;
    auto* bg = reinterpret_cast<FT_BitmapGlyph>(glyph);
    r.left = bg->left;
    r.top = bg->top;
    r.w = int(bg->bitmap.width);
    r.h = int(bg->bitmap.rows);
    r.alpha.resize(size_t(r.w) * r.h);
    // FreeType's rows are pitch bytes apart, which need not equal the width, so the copy indexes
    // the two buffers separately.
    for (int y = 0; y < r.h; ++y)
        for (int x = 0; x < r.w; ++x) r.alpha[size_t(y) * r.w + x] = bg->bitmap.buffer[y * bg->bitmap.pitch + x];
    FT_Done_Glyph(glyph);
    return r;
}

class FontMaker {
public:
    FontMaker() { FT_Init_FreeType(&_lib); }
    ~FontMaker() {
        // The faces and the stroker belong to the library and must go before it. The checks cover
        // an open() that stopped early.
        if (_latin) FT_Done_Face(_latin);
        if (_cyrillic) FT_Done_Face(_cyrillic);
        if (_stroker) FT_Stroker_Done(_stroker);
        FT_Done_FreeType(_lib);
    }

    bool open() {
        if (FT_New_Face(_lib, latinFontFile().c_str(), 0, &_latin)) {
            std::fprintf(stderr, "arttool: cannot open %s\n", latinFontFile().c_str());
            return false;
        }
        // The fallback is optional: without it, characters that the main face lacks are left out
        // of the font.
        if (FT_New_Face(_lib, cyrillicFontFile().c_str(), 0, &_cyrillic)) _cyrillic = nullptr;
        FT_Stroker_New(_lib, &_stroker);
        return true;
    }

    bool write(const FontSpec& font, int scale, const std::string& dir) {
        int px = int(std::lround(font.size * scale));
        double outline = font.outline * scale;
        FT_Set_Pixel_Sizes(_latin, 0, px);
        // The fallback's capitals are matched to the house font's.
        if (_cyrillic) {
            double ratio = capHeight(_latin, 'H', px) / std::max(1.0, capHeight(_cyrillic, 'H', px));
            FT_Set_Pixel_Sizes(_cyrillic, 0, std::max(1, int(std::lround(px * ratio))));
        }
        // Metrics from the font's own units, so that every scale folder lays
        // a text out at the same size in points.
        // They are rounded at scale 1 and multiplied, never rounded per scale.
        double unit = font.size / _latin->units_per_EM;
        // Room for the rim plus one pixel, at scale 1: an outline of 0.9 gives lround(1.9) = 2, so
        // the line height grows by 4 before it is multiplied by the scale.
        int pad = int(std::lround(font.outline + 1));
        int ascender = (int(std::lround(_latin->ascender * unit)) + pad) * scale;
        int lineHeight = (int(std::lround(_latin->height * unit)) + 2 * pad) * scale;
        std::vector<Glyph> glyphs;
        // A character that cannot be rasterised is skipped, so the count written below comes from
        // the glyph list and not from font.chars.
        for (char32_t ch : font.chars) {
            Glyph g;
            if (rasterise(ch, outline, ascender, font.ink, g)) glyphs.push_back(std::move(g));
        }
        int pageW = 128;
        while (!layout(glyphs, pageW, pageW) && pageW < 4096) pageW *= 2;
        // The page starts square and then loses height while the glyphs still fit: a 512 by 512
        // page that needs 200 rows ends as 512 by 256.
        int pageH = pageW;
        while (pageH > 32 && layout(glyphs, pageW, pageH / 2)) pageH /= 2;
        layout(glyphs, pageW, pageH);
        std::string page = std::string(font.name) + ".png";
        if (!writePage(glyphs, pageW, pageH, dir + "/" + page)) return false;
        std::ofstream out(dir + "/" + font.name + ".fnt");
        out << "info face=\"Comic Neue\" size=" << px << " bold=1 italic=0 charset=\"\" unicode=1 stretchH=100 "
            << "smooth=1 aa=1 padding=0,0,0,0 spacing=1,1 outline=" << int(std::lround(outline)) << "\n";
        out << "common lineHeight=" << lineHeight << " base=" << ascender << " scaleW=" << pageW
            << " scaleH=" << pageH << " pages=1 packed=0\n";
        out << "page id=0 file=\"" << page << "\"\n";
        out << "chars count=" << glyphs.size() << "\n";
        for (const Glyph& g : glyphs)
            out << "char id=" << uint32_t(g.ch) << " x=" << g.x << " y=" << g.y << " width=" << g.w
                << " height=" << g.h << " xoffset=" << g.xoff << " yoffset=" << g.yoff
                << " xadvance=" << g.advance << " page=0 chnl=15\n";
        out << "kernings count=0\n";
        return bool(out);
    }

private:
    static double capHeight(FT_Face face, char32_t ch, int px) {
        (void)px;
        if (FT_Load_Char(face, ch, FT_LOAD_DEFAULT)) return 0;
        return face->glyph->metrics.horiBearingY / 64.0;
    }

    FT_Face faceFor(char32_t ch) {
        if (FT_Get_Char_Index(_latin, ch)) return _latin;
        if (_cyrillic && FT_Get_Char_Index(_cyrillic, ch)) return _cyrillic;
        return nullptr;
    }

    bool rasterise(char32_t ch, double outline, int ascender, const double* ink, Glyph& g) {
        FT_Face face = faceFor(ch);
        // The stroker needs an outline, so bitmaps embedded in the font are refused.
        if (!face || FT_Load_Char(face, ch, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING)) return false;
        g.ch = ch;
        g.advance = int(std::lround(face->glyph->advance.x / 64.0 + outline * 0.25));
        FT_Glyph fillGlyph = nullptr, borderGlyph = nullptr;
        if (FT_Get_Glyph(face->glyph, &fillGlyph)) return false;
        // The stroker replaces the glyph it is given, so it works on a copy and the fill keeps its
        // own outline.
        FT_Glyph_Copy(fillGlyph, &borderGlyph);
        FT_Stroker_Set(_stroker, FT_Fixed(outline * 64), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph_StrokeBorder(&borderGlyph, _stroker, 0, 1);
        Raster fill = toRaster(fillGlyph);
        Raster border = toRaster(borderGlyph);
        // A blank still counts as a glyph: it has no pixels, but its advance was set above and
        // moves the pen.
        if (ch == U' ' || (fill.w == 0 && border.w == 0)) {
            g.w = g.h = 0;
            g.xoff = 0;
            g.yoff = 0;
            return true;
        }
        // The picture spans both rasters. Heights count upwards here, so the top takes the larger
        // value and the bottom the smaller.
        int left = std::min(fill.left, border.left), top = std::max(fill.top, border.top);
        int right = std::max(fill.left + fill.w, border.left + border.w);
        int bottom = std::min(fill.top - fill.h, border.top - border.h);
        g.w = right - left;
        g.h = top - bottom;
        g.xoff = left;
        g.yoff = ascender - top;
        g.argb.assign(size_t(g.w) * g.h, 0);
        for (int y = 0; y < g.h; ++y)
            for (int x = 0; x < g.w; ++x) {
                double b = sample(border, left + x, top - y) / 255.0;
                double f = sample(fill, left + x, top - y) / 255.0;
                // White fill over the dark rim ("over" compositing).
                double a = f + b * (1 - f);
                // The channels are premultiplied, as cairo expects. With f = 0.5, b = 1 and an ink
                // of 0.5, alpha is 1 and the channel is 0.5 + 0.25 = 0.75, stored as 191.
                double r = f + ink[0] * b * (1 - f), gg = f + ink[1] * b * (1 - f), bb = f + ink[2] * b * (1 - f);
                auto c8 = [](double v) { return uint32_t(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
                g.argb[size_t(y) * g.w + x] = (c8(a) << 24) | (c8(r) << 16) | (c8(gg) << 8) | c8(bb);
            }
        return true;
    }

    // Outside the raster the coverage is 0, so the fill and the border can be read over their
    // common box although their sizes differ.
    static int sample(const Raster& r, int x, int yUp) {
        int col = x - r.left, row = r.top - yUp;
        if (col < 0 || row < 0 || col >= r.w || row >= r.h) return 0;
        return r.alpha[size_t(row) * r.w + col];
    }

    // Packs the glyphs in rows, in list order, with a one pixel gap. The positions depend on w
    // alone and are written even when the answer is false; h only decides the answer.
    static bool layout(std::vector<Glyph>& glyphs, int w, int h) {
        int x = 1, y = 1, shelf = 0;
        for (Glyph& g : glyphs) {
            if (x + g.w + 1 > w) {
                x = 1;
                y += shelf + 1;
                shelf = 0;
            }
            g.x = x;
            g.y = y;
            x += g.w + 1;
            shelf = std::max(shelf, g.h);
        }
        return y + shelf + 1 <= h;
    }

    static bool writePage(const std::vector<Glyph>& glyphs, int w, int h, const std::string& path) {
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        // Cairo needs a flush before its pixels are written directly and a mark_dirty afterwards.
        // A new image surface starts transparent, so the gaps between glyphs stay clear.
        cairo_surface_flush(s);
        unsigned char* data = cairo_image_surface_get_data(s);
        int stride = cairo_image_surface_get_stride(s);
        for (const Glyph& g : glyphs)
            for (int y = 0; y < g.h; ++y)
                for (int x = 0; x < g.w; ++x)
                    reinterpret_cast<uint32_t*>(data + (g.y + y) * stride)[g.x + x] = g.argb[size_t(y) * g.w + x];
        cairo_surface_mark_dirty(s);
        bool ok = cairo_surface_write_to_png(s, path.c_str()) == CAIRO_STATUS_SUCCESS;
        cairo_surface_destroy(s);
        if (!ok) std::fprintf(stderr, "arttool: cannot write %s\n", path.c_str());
        return ok;
    }

    FT_Library _lib = nullptr;
    FT_Face _latin = nullptr, _cyrillic = nullptr;
    FT_Stroker _stroker = nullptr;
};

}  // namespace

bool writeFonts(int scale, const std::string& dir) {
    FontMaker maker;
    if (!maker.open()) return false;
    const FontSpec fonts[] = {
        // Texts on white cards are tinted grey: a softer rim keeps them light.
        {"default_comic", 12, 0.9, textChars(), {0.5, 0.43, 0.41}},
        {"fi_comic", 22, 2.0, U" 0123456789+-xX", {0.29, 0.21, 0.19}},
        {"charwindow_coins", 18, 1.6, U" 0123456789+-.,x", {0.29, 0.21, 0.19}},
    };
    bool ok = true;
    // write() stands before the && so that a failed font does not keep the later ones from being
    // written.
    for (const FontSpec& font : fonts) ok = maker.write(font, scale, dir) && ok;
    return ok;
}

}  // namespace art
