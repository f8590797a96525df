/*
 * Builds the sprite frame names of the products and of the stations, with loops for the numbered
 * families and literals for the rest. The two lists share no name, so code that draws a station
 * together with its products needs both. They hold names alone: no frame is loaded or registered
 * here, and a call returns a fresh vector.
 */
#pragma once
// Every sheet frame the stations and their products draw, for tests and
// benchmarks that run without the game's art.

#include <string>
#include <vector>

namespace testframes {

inline std::string n(int i) { return std::to_string(i); }

inline std::vector<std::string> productFrames() {
    std::vector<std::string> names;
    auto add = [&](const std::string& name) { names.push_back(name); };
    for (int i = 0; i < 20; ++i) add("ic_" + n(i) + ".png");
    for (int i = 0; i < 2; ++i) add("sc_waffle_" + n(i) + ".png");
    add("sc_scoop.png");
    for (int i = 0; i < 8; ++i) add("sc_waves_" + n(i) + ".png");
    for (int i = 0; i < 23; ++i) add("sc_fars_" + n(i) + ".png");
    // The second index runs inside the first: cn_0_0.png, cn_0_1.png and so on to cn_23_4.png, 24
    // x 5 = 120 names.
    for (int k = 0; k < 24; ++k)
        for (int r = 0; r < 5; ++r) add("cn_" + n(k) + "_" + n(r) + ".png");
    for (const char* name : {"cn_bag.png", "fr_yo_0.png", "fr_yo_1.png", "fr_yo_cup.png"}) add(name);
    for (int k = 0; k < 18; ++k)
        for (int r = 0; r < 5; ++r) add("fr_top_" + n(k) + "_" + n(r) + ".png");
    // Five names for one s: the plain one, its _spice, then _sos_0 to _sos_2, so 25 in all.
    for (int s = 0; s < 5; ++s) {
        add("pc_corn_" + n(s) + ".png");
        add("pc_corn_" + n(s) + "_spice.png");
        for (int k = 0; k < 3; ++k) add("pc_corn_" + n(s) + "_sos_" + n(k) + ".png");
    }
    for (const char* name : {"pc_bowl_fill.png", "pc_bowl_blik.png", "pc_bowl_bubble.png", "pc_cup.png",
                             "pc_cup_mask.png", "cc_sugar.png", "cc_0.png", "cc_1.png", "cc_stick.png"})
        add(name);
    return names;
}

// The frames of the stations and their equipment.
inline std::vector<std::string> stationFrames() {
    std::vector<std::string> names = {
        "badge.png", "badge_lock.png", "badge_plus.png", "dot.png",
        "fridge_cage.png", "fridge_mid.png", "fridge_side.png", "sc_tray.png", "sc_filling.png",
        "sc_filling_mask_0.png", "sc_filling_mask_1.png", "sc_filling_mask_2.png", "cn_tray.png", "cn_tray_mask.png",
        "fm_side.png", "fm_handle_bg.png", "fm_crate.png", "fm_lid.png", "fm_kran.png",
        "fm_lcd_bg.png", "fm_lcd_top.png", "fm_lcd_dot.png", "fm_lcd_empty.png", "fm_lcd_plus.png",
        "fr_top_box.png", "fr_top_box_mask.png",
        "pcm_bg.png", "pcm_bowl.png", "pcm_glass.png", "pcm_up.png", "pc_bowl.png",
        "cc_machine_bg.png", "cc_machine_up.png", "cc_plate.png", "cc_plate_mask.png", "sc_holder.png",
    };
    // Counted from 1, unlike the other families: fm_handle_1.png to fm_handle_4.png.
    for (int k = 1; k <= 4; ++k) names.push_back("fm_handle_" + n(k) + ".png");
    for (int k = 0; k < 12; ++k) names.push_back("fm_lcd_" + n(k) + ".png");
    // The bound is inclusive, 0 to 12, which gives 13 names where the loop before gives 12.
    for (int k = 0; k <= 12; ++k) names.push_back("fm_lcd_an_2_" + n(k) + ".png");
    return names;
}

}  // namespace testframes
