/*
 * Turns a colour id into a fixed tint. Ids 0 to 3 pick a column in the current hero's row, while
 * other ids are searched for in a list of blocks, each tying a first id to an array of colours.
 * The four-channel lookup takes the same result and adds full opacity.
 */
#include "framework/managers/VQColorManager.h"

#include "framework/managers/ManagerHeroes.h"

using engine::Color3B;

namespace {

// Rows: heroes B, G, F, T; columns: theme ids 0 to 3.
const Color3B kHeroColors[4][4] = {
    {{240, 240, 240}, {98, 221, 250}, {41, 159, 249}, {2, 83, 128}},
    {{255, 255, 255}, {255, 223, 238}, {255, 134, 190}, {106, 10, 50}},
    {{149, 209, 61}, {97, 155, 20}, {255, 115, 0}, {52, 74, 3}},
    {{250, 219, 19}, {250, 178, 20}, {106, 58, 5}, {52, 27, 13}},
};

const Color3B kUi[] = {{226, 243, 255}, {188, 222, 233}, {255, 255, 255}, {255, 227, 6}, {190, 243, 252}};
const Color3B kScoop[] = {
    {214, 200, 183}, {231, 85, 87}, {107, 203, 89}, {247, 195, 112}, {220, 236, 158}, {240, 238, 238},
    {69, 39, 137}, {239, 239, 239}, {118, 58, 47}, {226, 156, 101}, {255, 191, 58}, {180, 24, 61},
    {22, 52, 125}, {255, 238, 192}, {248, 234, 213}, {212, 49, 36}, {245, 61, 124}, {140, 112, 84},
    {163, 192, 226}, {150, 17, 59}, {207, 236, 85}, {131, 160, 26}, {191, 227, 174}, {237, 227, 157}};
const Color3B kFroyo[] = {{234, 249, 249}, {239, 172, 33}, {235, 133, 144}, {169, 169, 80},
                          {212, 170, 127}, {212, 42, 84}, {135, 91, 48}, {135, 46, 69},
                          {237, 215, 127}, {241, 105, 38}, {249, 237, 199}, {89, 82, 166}};
const Color3B kPopcornTopping[] = {{241, 167, 171}, {203, 42, 30}, {149, 42, 14}, {197, 135, 81},
                                   {127, 78, 22}, {64, 34, 5}, {245, 245, 245}, {245, 216, 69},
                                   {243, 134, 6}, {27, 202, 115}, {20, 210, 210}, {142, 24, 226}};
const Color3B kPopcorn[] = {{190, 190, 190}, {61, 61, 61}, {189, 30, 11}, {240, 194, 0},
                            {131, 45, 28}, {242, 116, 56}, {2, 2, 2}, {116, 176, 21},
                            {99, 69, 55}, {115, 47, 4}, {64, 116, 40}, {240, 211, 205}};
const Color3B kCottonCandy[] = {{250, 250, 250}, {240, 176, 169}, {156, 162, 196}, {241, 220, 152},
                                {182, 157, 149}, {160, 214, 160}, {246, 196, 164}, {161, 242, 235},
                                {214, 247, 203}, {151, 163, 176}, {148, 214, 238}, {216, 159, 184}};
const Color3B kButton[] = {{255, 0, 0}, {200, 0, 0}, {0, 255, 0}, {0, 200, 0}, {255, 0, 0}};
const Color3B kTimer[] = {{255, 0, 0}, {255, 122, 0}, {255, 255, 0}, {0, 122, 0}, {0, 255, 0}};
const Color3B kSkin[] = {{229, 181, 166}, {121, 78, 43}, {237, 218, 184}};
const Color3B kEyes[] = {{0, 149, 201}, {86, 160, 48}, {99, 50, 32}, {37, 0, 1}, {209, 219, 224}};
const Color3B kHair[] = {{239, 218, 120}, {106, 49, 14}, {34, 3, 49}, {212, 128, 2}, {106, 92, 37}};

// One run of consecutive ids: first maps to entries[0], and the last id covered is first + count -
// 1. The entries pointer refers to a table with static lifetime, so nothing is owned or freed
// here.
struct Range {
    int first;
    const Color3B* entries;
    int count;
};

// Takes the count from the array's type, so a colour appended to a table widens its id block with
// no other edit. A block must stay short of the next block's first id, because the search stops at
// the earlier match.
template <size_t N>
constexpr Range range(int first, const Color3B (&entries)[N]) {
    return {first, entries, int(N)};
}

const Range kRanges[] = {
    range(VQCOLOR_UI_0, kUi),
    range(VQCOLOR_SCOOP_0, kScoop),
    range(VQCOLOR_FROYO_0, kFroyo),
    range(VQCOLOR_POPCORN_TOPPING_0, kPopcornTopping),
    range(VQCOLOR_POPCORN_0, kPopcorn),
    range(VQCOLOR_COTTONCANDY_0, kCottonCandy),
    range(VQCOLOR_BUTTON_0, kButton),
    range(VQCOLOR_TIMER_0, kTimer),
    range(VQCOLOR_SKIN_0, kSkin),
    range(VQCOLOR_EYES_0, kEyes),
    range(VQCOLOR_HAIR_0, kHair),
};

}  // namespace

Color3B VQColorManager::getColor3B(VQColor id) {
    if (id >= VQCOLOR_HERO_0 && id <= VQCOLOR_HERO_3) {
        HERO hero = ManagerHeroes::getHero();
        // Guards the row index, since the hero comes from outside this class.
        if (hero < HERO_B || hero > HERO_T) return Color3B(0, 0, 0);
        // The id serves directly as the column because the hero ids start at 0; the rows must
        // stand in the order of the HERO values.
        return kHeroColors[hero][id];
    }
    // Id 152 fails the earlier blocks, matches the one starting at 150 and reads entry 2, {235,
    // 133, 144}. Id 125 lies just past the 24 entries that start at 101, so no block takes it and
    // it comes out black.
    for (const Range& r : kRanges)
        if (id >= r.first && id < r.first + r.count) return r.entries[id - r.first];
    return Color3B(0, 0, 0);
}

engine::Color4B VQColorManager::getColor4B(VQColor id) { return engine::Color4B(getColor3B(id), 255); }
