// The generated data files: every picture the game asks for exists in every
// scale folder at the right scale, the fonts cover the game's texts, the
// sounds and the language files are all there.

#include <gtest/gtest.h>
#include <png.h>
#include <rapidjson/document.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "ResourceFiles.h"
#include "engine/app/Director.h"
#include "engine/base/Utf8.h"
#include "engine/scene/Label.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/TextureCache.h"
#include "engine/store/FileSystem.h"
#include "engine/testing/Harness.h"

using namespace resources;

namespace {

// Every sheet frame the game asks for, as the game builds the names.
const char* const kFramePatterns[] = {
    // Start-up, buttons, boxes and the start menu.
    "9slicebg.png", "badge.png", "badge_lock.png", "badge_lock_open.png", "badge_play.png", "badge_plus.png",
    "btn_base_arrow.png", "btn_base_home.png", "btn_yes.png", "btn_no.png", "dot.png", "newappinfo.png",
    "engine_logo.png", "si_copy.png", "si_logo_image.png", "si_logo_text.png",
    "ss_{achi,ads,bush,info,logo,logo_wex,rateus,tree,truck,truck_plate,www}.png", "ss_music_{note,slash}.png",
    "ss_soundfx_{speaker,waves}.png", "ss_{b,g,f,t}_{body,elbow,hand}.png",
    // Products.
    "ic_{0..19}.png", "sc_waffle_{0..1}.png", "sc_scoop.png", "sc_waves_{0..7}.png", "sc_fars_{0..22}.png",
    "cn_{0..23}_{0..4}.png", "cn_bag.png", "fr_yo_{0..1}.png", "fr_yo_cup.png", "fr_top_{0..17}_{0..4}.png",
    "pc_corn_{0..4}.png", "pc_corn_{0..4}_spice.png", "pc_corn_{0..4}_sos_{0..2}.png",
    "pc_bowl_{fill,blik,bubble}.png", "pc_cup.png", "pc_cup_mask.png", "cc_sugar.png", "cc_{0..1}.png",
    "cc_stick.png",
    // Stations.
    "fridge_{mid,side,cage}.png", "sc_tray.png", "sc_filling.png", "sc_filling_mask_{0..2}.png", "sc_holder.png",
    "cn_tray.png", "cn_tray_mask.png", "fm_{side,handle_bg,crate,lid,kran}.png", "fm_handle_{1..4}.png",
    "fm_lcd_{bg,top,dot,empty,plus}.png", "fm_lcd_{0..11}.png", "fm_lcd_an_2_{0..12}.png", "fr_top_box.png",
    "fr_top_box_mask.png", "pcm_{bg,bowl,glass,up,icon}.png", "pc_bowl.png", "cc_machine_{bg,up}.png",
    "cc_plate.png", "cc_plate_mask.png",
    // Customers, orders and the hero.
    "order.png", "order_bar.png", "pin_{bg,mid,up,blik}.png", "cst_face_{0..2}.png", "cst_hair_{0..7}_{m,f}.png",
    "cst_brow_{0..2}.png", "cst_cheek.png", "cst_nose_{0..2}.png", "cst_mouth_{0..5}.png", "cst_beard_{0..5}.png",
    "cst_eye_bg_{0..2}.png", "cst_eye_border_{0..2}.png", "cst_eye_circle.png", "cst_eye_dot.png",
    "hero_{b,g,f,t}_{face,brow,eye,eye_bg,eye_border,hair}.png", "hero_{b,g,f,t}_eye_lid_{0..2}.png",
    "hero_{b,g,f,t}_mouth_{0..5}.png", "hero_{b,g,f,t}_blow_{0..4}.png", "hero_idle_0_stick_{bg,border}.png",
    "hero_idle_0_bubble_{0..3}.png", "hero_idle_1_z_{bg,border}.png", "hero_idle_2_note_{bg,border}.png",
    "hero_idle_3_{0..4}.png", "hero_idle_4_{gb,ft}_{1..9}.png",
    // The play screen.
    "table_screw.png", "table_blik{1..4}.png", "table_scratch.png", "decor_{0..1}.png", "decor_{b,g,f,t}.png",
    "window_{side,mid,down,glass,handle}.png", "open_bg.png", "trash_can.png", "trash_can_tag.png",
    "markis_down_bg.png", "napkin_shadow.png", "note.png", "note_text_{b,g,f,t}.png",
    "char_window_{back,bg,up}.png", "char_window_blik{1..4}.png", "char_window_lvl_{bg,num,progress,star}.png",
    "coin.png", "warning.png", "question.png", "no_coins.png", "no_level.png", "money_{grandma,bank,lottery}.png",
    "money_check.png", "money_check_grandma.png", "book_{1..6}.png", "book_corner_{0..4}.png", "book_x.png",
    "hand_{b,g,f,t}_{0..6}.png",
};

// Pictures loaded by file and tiled with repeat wrapping.
const char* const kRepeatFiles[] = {"square.png", "ground.png", "fence.png", "wall_tile.png", "cork.png"};

const int kScales[] = {1, 2, 4};

std::vector<std::string> requiredFrames() {
    std::vector<std::string> out;
    for (const char* p : kFramePatterns)
        for (const std::string& name : expand(p)) out.push_back(name);
    return out;
}

std::string scaleDir(int scale) { return resourceDir() + "/Scale" + std::to_string(scale); }

// A scale folder's sheet as the engine reads it: frames by name, in pixels.
const Sheet& sheetAt(int scale) {
    static std::map<int, Sheet> sheets;
    auto it = sheets.find(scale);
    if (it != sheets.end()) return it->second;
    Sheet sheet;
    // The harness owns the engine's state for the load and releases it after.
    engine::testing::Harness harness;
    engine::FileSystem& files = engine::FileSystem::getInstance();
    files.setDataRoot(PUDDLEMOOR_BINARY_DIR);
    files.setSearchPaths({"Resources"});
    files.setSearchResolutionsOrder({"Scale" + std::to_string(scale)});
    engine::SpriteFrameCache& cache = engine::SpriteFrameCache::getInstance();
    cache.removeAll();
    std::string plist = scaleDir(scale) + "/texture1.plist";
    Sheet names = readSheet(plist);  // only for the list of names and the texture file
    if (cache.addSpriteFramesWithFile("texture1.plist")) {
        sheet.textureFile = names.textureFile;
        for (const auto& [name, unused] : names.frames) {
            engine::SpriteFrame* f = cache.getSpriteFrameByName(name);
            if (!f) continue;
            const engine::Rect& r = f->getRectInPixels();
            SheetFrame out;
            out.x = r.origin.x;
            out.y = r.origin.y;
            out.w = r.size.width;
            out.h = r.size.height;
            out.offsetX = f->getOffsetInPixels().x;
            out.offsetY = f->getOffsetInPixels().y;
            out.sourceW = f->getOriginalSizeInPixels().width;
            out.sourceH = f->getOriginalSizeInPixels().height;
            sheet.frames[name] = out;
        }
        sheet.ok = !sheet.frames.empty() && sheet.frames.size() == cache.size();
    }
    cache.removeAll();
    engine::TextureCache::getInstance().removeAllTextures();
    return sheets.emplace(scale, sheet).first->second;
}

// The scale-1 sheet texture as 8-bit RGBA rows.
struct Pixels {
    int w = 0, h = 0;
    std::vector<uint8_t> rgba;
    const uint8_t* at(int x, int y) const { return &rgba[(size_t(y) * w + x) * 4]; }
};

const Pixels& sheetPixels() {
    static Pixels px;
    if (!px.rgba.empty()) return px;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    std::string path = scaleDir(1) + "/texture1.png";
    if (png_image_begin_read_from_file(&image, path.c_str())) {
        image.format = PNG_FORMAT_RGBA;
        px.w = int(image.width);
        px.h = int(image.height);
        px.rgba.resize(PNG_IMAGE_SIZE(image));
        if (!png_image_finish_read(&image, nullptr, px.rgba.data(), 0, nullptr)) px.rgba.clear();
    }
    return px;
}

TEST(Resources, EveryFrameExistsInEveryScaleFolder) {
    std::vector<std::string> names = requiredFrames();
    ASSERT_GT(names.size(), 600u);
    for (int scale : kScales) {
        const Sheet& sheet = sheetAt(scale);
        ASSERT_TRUE(sheet.ok) << "Scale" << scale << "/texture1.plist missing or malformed";
        for (const std::string& name : names) EXPECT_TRUE(sheet.frames.count(name)) << name << " at scale " << scale;
    }
}

TEST(Resources, FramesScaleByTheFolderFactorAndLieInsideTheirTexture) {
    const Sheet& base = sheetAt(1);
    for (int scale : kScales) {
        const Sheet& sheet = sheetAt(scale);
        ASSERT_TRUE(sheet.ok);
        PngSize tex = readPngSize(scaleDir(scale) + "/" + sheet.textureFile);
        ASSERT_TRUE(tex.ok) << sheet.textureFile << " at scale " << scale;
        EXPECT_LE(tex.width, 4096);
        EXPECT_LE(tex.height, 4096);
        EXPECT_EQ(sheet.frames.size(), base.frames.size());
        for (const auto& [name, f] : sheet.frames) {
            EXPECT_FALSE(f.rotated) << name;
            EXPECT_TRUE(f.x >= 0 && f.y >= 0 && f.x + f.w <= tex.width && f.y + f.h <= tex.height) << name;
            // The trimmed rectangle, moved by its offset, stays inside the picture.
            EXPECT_LE(std::fabs(f.offsetX) * 2 + f.w, f.sourceW + 0.01) << name;
            EXPECT_LE(std::fabs(f.offsetY) * 2 + f.h, f.sourceH + 0.01) << name;
            auto b = base.frames.find(name);
            if (b == base.frames.end()) continue;
            EXPECT_EQ(f.sourceW, b->second.sourceW * scale) << name;
            EXPECT_EQ(f.sourceH, b->second.sourceH * scale) << name;
        }
    }
}

// Linear filtering at a frame's edge reads the texels next to it: those must
// be transparent, so frames keep 2 pixels from each other and from the
// texture's edge. The GL holds 4 bytes for every pixel of the sheet, so the
// frames with their padding fill nearly all of it.
TEST(Resources, FramesKeepTheirPaddingAndFillTheSheet) {
    const double kPadding = 2;
    for (int scale : kScales) {
        const Sheet& sheet = sheetAt(scale);
        ASSERT_TRUE(sheet.ok);
        PngSize tex = readPngSize(scaleDir(scale) + "/" + sheet.textureFile);
        ASSERT_TRUE(tex.ok);
        std::vector<std::pair<std::string, SheetFrame>> frames(sheet.frames.begin(), sheet.frames.end());
        std::sort(frames.begin(), frames.end(), [](const auto& a, const auto& b) { return a.second.x < b.second.x; });
        double padded = 0;
        for (size_t i = 0; i < frames.size(); ++i) {
            const auto& [name, a] = frames[i];
            padded += double(a.w + kPadding) * (a.h + kPadding);
            EXPECT_TRUE(a.x >= kPadding && a.y >= kPadding && a.x + a.w + kPadding <= tex.width &&
                        a.y + a.h + kPadding <= tex.height)
                << name << " at scale " << scale;
            for (size_t j = i + 1; j < frames.size() && frames[j].second.x < a.x + a.w + kPadding; ++j) {
                const SheetFrame& b = frames[j].second;
                bool apart = b.y >= a.y + a.h + kPadding || a.y >= b.y + b.h + kPadding;
                EXPECT_TRUE(apart) << name << " and " << frames[j].first << " at scale " << scale;
            }
        }
        EXPECT_GE(padded / (double(tex.width) * tex.height), 0.95) << "scale " << scale;
        EXPECT_EQ(tex.height % 4, 0) << "scale " << scale;
    }
}

TEST(Resources, RepeatedPicturesArePowerOfTwoFilesAtEveryScale) {
    auto pow2 = [](int v) { return v > 0 && (v & (v - 1)) == 0; };
    for (const char* name : kRepeatFiles) {
        PngSize one = readPngSize(scaleDir(1) + "/" + name);
        ASSERT_TRUE(one.ok) << name;
        for (int scale : kScales) {
            PngSize s = readPngSize(scaleDir(scale) + "/" + name);
            ASSERT_TRUE(s.ok) << name << " at scale " << scale;
            EXPECT_TRUE(pow2(s.width) && pow2(s.height)) << name << " " << s.width << "x" << s.height;
            EXPECT_EQ(s.width, one.width * scale) << name;
            EXPECT_EQ(s.height, one.height * scale) << name;
        }
    }
    // The fence shows rows 1 to 63 of its picture, the ground rows 0 to 64.
    EXPECT_EQ(readPngSize(scaleDir(1) + "/fence.png").height, 64);
    EXPECT_GE(readPngSize(scaleDir(1) + "/ground.png").height, 65);
}

// Sizes in design points that the layouts rely on (see the frame table's
// comments in tools/arttool for where each comes from).
struct SizeLimit {
    const char* frame;
    double maxW, maxH;
    double minW = 0, minH = 0;
};
const SizeLimit kSizeLimits[] = {
    {"9slicebg.png", 36, 36},             // a third of it must fit the 25 x 25 buttons
    {"fm_lcd_dot.png", 2, 30},            // ten dots 2 points apart
    {"order_bar.png", 7, 8},              // bars 8 points apart
    {"money_check.png", 100, 80},         // hidden at w + 50
    {"sc_tray.png", 54, 101.5},           // six columns fit a 426-point screen
    {"cn_tray.png", 63, 65},              // five columns, three rows
    {"cc_plate.png", 68, 54},             // two columns, three rows 10 apart
    {"fr_top_box.png", 58, 65},           // three columns left of the machine
    {"pcm_bg.png", 96, 203, 60, 120},     // two machines right of the centre; the glass holds ~60 kernels
    {"fridge_cage.png", 60, 101.5},       // two cages per segment
    // The window holds customer 0 (w/2 - 150) and leaves the left wall room;
    // it is tall enough to lift the customers' faces above the sill.
    {"window_side.png", 212, 140, 186, 120},
    {"window_glass.png", 212, 64, 150, 50},  // slides up 50 behind the upper pane
    {"fm_lid.png", 95, 40},
    {"badge.png", 50, 50},
    {"ss_logo.png", 212, 72},             // clear of the tree in the top left
    {"char_window_bg.png", 75, 110},
    {"coin.png", 24, 24},
    {"hand_b_0.png", 50, 55},
    {"fm_side.png", 78, 203},
};

TEST(Resources, FrameSizesFitTheLayouts) {
    const Sheet& sheet = sheetAt(1);
    ASSERT_TRUE(sheet.ok);
    for (const SizeLimit& l : kSizeLimits) {
        auto it = sheet.frames.find(l.frame);
        ASSERT_NE(it, sheet.frames.end()) << l.frame;
        EXPECT_LE(it->second.sourceW, l.maxW) << l.frame;
        EXPECT_LE(it->second.sourceH, l.maxH) << l.frame;
        EXPECT_GE(it->second.sourceW, l.minW) << l.frame;
        EXPECT_GE(it->second.sourceH, l.minH) << l.frame;
    }
    // Ice creams stand within +-(92 - h) / 2 in a cage.
    for (const std::string& name : expand("ic_{0..19}.png")) EXPECT_LT(sheet.frames.at(name).sourceH, 92) << name;
    // The yoghurt machine (twice fm_side wide, centred at W/2 + 135) stays
    // right of the topping boxes and on a 426-point screen.
    double side = sheet.frames.at("fm_side.png").sourceW, box = sheet.frames.at("fr_top_box.png").sourceW;
    EXPECT_LE(213 + 135 + side, 426);
    EXPECT_LT(213 - 1.57 * box + 2 * (box + 2) + box / 2, 213 + 135 - side);
}

// Pictures whose left half only is drawn on a full canvas: the mirrored copy
// completes them, so nothing may lie right of the centre line.
const char* const kLeftHalvesOnFullCanvas[] = {
    "ss_truck.png", "open_bg.png", "window_side.png", "fm_handle_bg.png", "fm_crate.png",
};

const Pixels& sheetPixels();

TEST(Resources, MirroredHalvesLeaveTheirRightHalfEmpty) {
    const Sheet& sheet = sheetAt(1);
    const Pixels& px = sheetPixels();
    ASSERT_FALSE(px.rgba.empty());
    for (const char* name : kLeftHalvesOnFullCanvas) {
        const SheetFrame& f = sheet.frames.at(name);
        double trimLeft = f.sourceW / 2 + f.offsetX - f.w / 2;  // picture x of the frame's first column
        int opaqueRight = 0;
        for (int y = int(f.y); y < int(f.y + f.h); ++y)
            for (int x = int(f.x); x < int(f.x + f.w); ++x)
                if (trimLeft + (x - f.x) > f.sourceW / 2 + 1 && px.at(x, y)[3] > 0) ++opaqueRight;
        EXPECT_EQ(opaqueRight, 0) << name;
    }
}

// Pictures that the game tints, and masks: drawn white or light grey.
const char* const kLightPictures[] = {
    "9slicebg.png", "btn_base_home.png", "btn_base_arrow.png", "btn_yes.png", "btn_no.png", "dot.png",
    "sc_scoop.png", "sc_filling.png", "fr_yo_0.png", "fr_yo_1.png", "pc_bowl_fill.png", "cc_sugar.png",
    "cc_0.png", "cc_1.png", "order_bar.png", "open_bg.png", "markis_down_bg.png", "char_window_back.png",
    "char_window_bg.png", "char_window_up.png", "cst_face_{0..2}.png", "cst_hair_{0..7}_{m,f}.png",
    "cst_beard_{0..3}.png", "cst_eye_bg_{0..2}.png", "cst_eye_circle.png", "decor_{b,g,f,t}.png",
    "pc_corn_{0..4}_sos_{0..2}.png", "hero_idle_0_stick_{bg,border}.png", "hero_idle_1_z_{bg,border}.png",
    "hero_idle_2_note_{bg,border}.png", "cn_tray_mask.png", "fr_top_box_mask.png", "cc_plate_mask.png",
    "pc_cup_mask.png",
};

TEST(Resources, TintedPicturesAndMasksAreLight) {
    const Sheet& sheet = sheetAt(1);
    const Pixels& px = sheetPixels();
    ASSERT_FALSE(px.rgba.empty());
    for (const char* pattern : kLightPictures)
        for (const std::string& name : expand(pattern)) {
            const SheetFrame& f = sheet.frames.at(name);
            double sum = 0, weight = 0;
            for (int y = int(f.y); y < int(f.y + f.h); ++y)
                for (int x = int(f.x); x < int(f.x + f.w); ++x) {
                    const uint8_t* p = px.at(x, y);
                    sum += std::min({p[0], p[1], p[2]}) * p[3];
                    weight += p[3];
                }
            ASSERT_GT(weight, 0) << name << " is empty";
            EXPECT_GE(sum / weight, 180) << name << " is too dark to tint";
        }
}

TEST(Resources, EmptyDisplayIconIsBlank) {
    const SheetFrame& f = sheetAt(1).frames.at("fm_lcd_empty.png");
    const Pixels& px = sheetPixels();
    for (int y = int(f.y); y < int(f.y + f.h); ++y)
        for (int x = int(f.x); x < int(f.x + f.w); ++x) EXPECT_EQ(px.at(x, y)[3], 0);
}

// ---- fonts ----

struct FontUse {
    const char* file;
    std::vector<std::string> texts;
};

std::vector<std::string> languageTexts() {
    std::vector<std::string> out;
    for (const char* lang : {"en", "ru"}) {
        rapidjson::Document doc;
        doc.Parse(readFile(resourceDir() + "/language/" + lang + ".json").c_str());
        if (!doc.IsObject()) continue;
        for (auto& m : doc.GetObject())
            if (m.value.IsString()) out.push_back(m.value.GetString());
    }
    return out;
}

const char* const kEuNotice =
    "We use device identifiers to personalise content and ads,\n to provide social media features and to "
    "analyse our traffic.\n We also share such identifiers and other information\nfrom your device with our "
    "social media,\n advertising and analytics partners.";

// A font as the engine reads it at a scale (metrics in points).
engine::RefPtr<engine::BitmapFont> fontAt(const std::string& file, int scale) {
    engine::Director::getInstance().setContentScaleFactor(float(scale));
    std::string text = readFile(scaleDir(scale) + "/" + file);
    return engine::RefPtr<engine::BitmapFont>(engine::BitmapFont::createWithString(text, scaleDir(scale), true));
}

float lineWidth(const engine::BitmapFont& font, const std::string& line) {
    float w = 0;
    for (char32_t ch : engine::decodeUtf8(line))
        if (const engine::BitmapFont::Glyph* g = font.findGlyph(ch)) w += g->xAdvance;
    return w;
}

TEST(Resources, FontsParseAndCoverTheTextsTheyShow) {
    engine::testing::Harness harness;
    std::vector<std::string> comic = {"Please wait...", "MORE", "Powered by",
                                      "Information for users in European Union", kEuNotice, "42 + 43 = ?",
                                      "0123456789", "+1000"};
    for (const std::string& t : languageTexts()) comic.push_back(t);
    const FontUse uses[] = {
        {"default_comic.fnt", comic},
        {"fi_comic.fnt", {"0123456789", "x2", "x3"}},
        {"charwindow_coins.fnt", {"0123456789"}},
    };
    for (const FontUse& use : uses) {
        auto base = fontAt(use.file, 1);
        ASSERT_TRUE(base) << use.file << " does not parse or its page is missing";
        for (int scale : kScales) {
            auto font = fontAt(use.file, scale);
            ASSERT_TRUE(font) << use.file << " at scale " << scale;
            ASSERT_NE(font->getPage(0), nullptr) << use.file << " at scale " << scale;
            // The same size in points in every folder.
            EXPECT_FLOAT_EQ(font->getLineHeight(), base->getLineHeight()) << use.file << " at scale " << scale;
            for (const std::string& text : use.texts)
                for (char32_t ch : engine::decodeUtf8(text)) {
                    if (ch == U'\n') continue;
                    EXPECT_NE(font->findGlyph(ch), nullptr) << use.file << " lacks U+" << std::hex << uint32_t(ch);
                }
        }
    }
}

TEST(Resources, DefaultFontMetricsFitTheBoxes) {
    engine::testing::Harness harness;
    for (int scale : kScales) {
        auto font = fontAt("default_comic.fnt", scale);
        ASSERT_TRUE(font);
        // The EU notice at 0.6 and its title at 0.8 fit the 220-point card;
        // six credit lines at 0.6 stay above "Powered by".
        std::string text = kEuNotice;
        for (size_t start = 0; start <= text.size();) {
            size_t end = text.find('\n', start);
            std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
            EXPECT_LE(lineWidth(*font, line) * 0.6f, 216) << line;
            if (end == std::string::npos) break;
            start = end + 1;
        }
        EXPECT_LE(lineWidth(*font, "Information for users in European Union") * 0.8f, 216);
        EXPECT_LE(font->getLineHeight(), 20);
        EXPECT_GE(font->getLineHeight(), 10);
    }
}

// ---- sounds and language ----

TEST(Resources, EverySoundExistsAndPlaysForAPlausibleTime) {
    const char* const effects[] = {
        "fx_catalogue_page_turn", "coins", "levelup", "window_open", "buttonclick", "icecream_grab", "scoop_grab",
        "scoop_put", "tray_dray_grab", "tray_dray_put", "froyo_machine_handle", "froyo_machine", "stand_grab",
        "stand_put", "syrup_grab", "popcorn_pop_0", "popcorn_pop_1", "popcorn_pop_2", "popcorn_pop_3",
        "popcorn_pop_4", "garbage_open", "garbage_close", "customer_goes_away_0", "customer_goes_away_1"};
    for (const char* name : effects) {
        double s = mp3Seconds(resourceDir() + "/audio/" + name + ".mp3");
        EXPECT_GT(s, 0.02) << name;
        EXPECT_LT(s, 2.0) << name;
    }
    for (const char* name : {"theme_start", "theme_gameplay"}) {
        double s = mp3Seconds(resourceDir() + "/audio/" + name + ".mp3");
        EXPECT_GE(s, 20) << name;
        EXPECT_LE(s, 40) << name;
    }
}

TEST(Resources, LanguageFilesHoldTheSameKeysAsPlainStrings) {
    std::map<std::string, std::set<std::string>> keys;
    for (const char* lang : {"en", "ru"}) {
        rapidjson::Document doc;
        doc.Parse(readFile(resourceDir() + "/language/" + lang + ".json").c_str());
        ASSERT_TRUE(doc.IsObject()) << lang << ".json does not parse";
        for (auto& m : doc.GetObject()) {
            ASSERT_TRUE(m.value.IsString()) << lang << ": " << m.name.GetString();
            std::string v = m.value.GetString();
            EXPECT_FALSE(v.empty()) << lang << ": " << m.name.GetString();
            // The dialog shows the text unchanged: no format placeholders.
            EXPECT_EQ(v.find('%'), std::string::npos) << lang << ": " << m.name.GetString();
            keys[lang].insert(m.name.GetString());
        }
    }
    EXPECT_EQ(keys["en"], keys["ru"]);
    for (const char* k : {"PopUpBox-CageUnlock", "PopUpBox-ScoopTrayUnlock", "PopUpBox-CandyTrayUnlock",
                          "PopUpBox-ProductFill"})
        EXPECT_TRUE(keys["en"].count(k)) << k;
}

// Picture names written whole in the game's code must exist; names put
// together at run time are covered by the pattern list above.
TEST(Resources, PictureNamesInTheGameCodeExist) {
    const Sheet& sheet = sheetAt(1);
    std::set<std::string> known;
    for (const auto& [name, f] : sheet.frames) known.insert(name);
    for (const char* f : kRepeatFiles) known.insert(f);
    const std::regex literal("\"([a-z0-9][a-z0-9_]*\\.png)\"");
    std::filesystem::path root(PUDDLEMOOR_SOURCE_DIR);
    for (const char* dir : {"app", "framework", "products", "stations", "people", "scene", "tutorial"}) {
        if (!std::filesystem::exists(root / dir)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / dir)) {
            std::string ext = entry.path().extension().string();
            if (ext != ".cpp" && ext != ".h") continue;
            std::string text = readFile(entry.path().string());
            for (std::sregex_iterator it(text.begin(), text.end(), literal), end; it != end; ++it) {
                std::string name = (*it)[1];
                if (name == "img.png") continue;  // the house ad's request tag, not a picture
                EXPECT_TRUE(known.count(name)) << name << " in " << entry.path().string();
            }
        }
    }
}

}  // namespace
