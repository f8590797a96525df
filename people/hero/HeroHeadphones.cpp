/*
 * Assembles the headphones from a table of pieces stacked at one origin, with some tinted in two
 * palette colours. The loop takes a table row, loads its picture and stores the sprite in the
 * member that pieceField() gives for the same index. getPiece() reads through that same mapping.
 */
#include "people/hero/HeroHeadphones.h"

#include <string>

#include "framework/managers/ManagerHeroes.h"
#include "framework/managers/VQColorManager.h"
#include "people/hero/HeroPictures.h"

namespace {
enum Tint { NONE, OUTLINE, FILL };
// One picture can serve two rows, the second flipped. NONE leaves a piece in its own colours.
struct PieceRow {
    int picture;
    bool mirrored;
    Tint tint;
    int z;
};
// Row order must match pieceField(): row 12 is picture 7 and index 12 is piece7. Pictures 7 and 8
// have no mirrored row.
const PieceRow kPieceRows[HeroHeadphones::kPieces] = {
    {1, false, NONE, 5},     {1, true, NONE, 5},     {2, false, OUTLINE, 15},
    {2, true, OUTLINE, 15},  {3, false, FILL, 25},   {3, true, FILL, 25},
    {4, false, NONE, 6},     {4, true, NONE, 6},     {5, false, OUTLINE, 15},
    {5, true, OUTLINE, 15},  {6, false, FILL, 25},   {6, true, FILL, 25},
    {7, false, OUTLINE, 15}, {8, false, FILL, 25},   {9, false, NONE, 15},
    {9, true, NONE, 15},
};
}  // namespace

HeroHeadphones* HeroHeadphones::create() { return engine::createWithInit<HeroHeadphones>(); }

// Returns the member's address so that init() can write through it. The index is not checked here,
// so it must be within 0 to kPieces - 1.
engine::Sprite** HeroHeadphones::pieceField(int index) {
    engine::Sprite** fields[kPieces] = {
        &piece1, &piece1Mirror, &piece2, &piece2Mirror, &piece3, &piece3Mirror,
        &piece4, &piece4Mirror, &piece5, &piece5Mirror, &piece6, &piece6Mirror,
        &piece7, &piece8,       &piece9, &piece9Mirror,
    };
    return fields[index];
}

engine::Sprite* HeroHeadphones::getPiece(int index) const {
    if (index < 0 || index >= kPieces) return nullptr;
    // The cast only lets a const method reuse pieceField(); nothing is written through the
    // pointer.
    return *const_cast<HeroHeadphones*>(this)->pieceField(index);
}

bool HeroHeadphones::init() {
    if (!engine::Layer::init()) return false;
    // Two sets of art: one for heroes 0 and 1, one for heroes 2 and 3.
    const int hero = int(ManagerHeroes::getHero());
    // Any hero other than 0 and 1 gets the second set. For hero 2, row 13 loads
    // hero_idle_4_ft_8.png and tints it as FILL.
    const std::string set = (hero == 0 || hero == 1) ? "gb" : "ft";
    for (int i = 0; i < kPieces; ++i) {
        const PieceRow& row = kPieceRows[i];
        engine::Sprite* piece = HeroPictures::addSprite(
            this, "hero_idle_4_" + set + "_" + std::to_string(row.picture) + ".png", row.z);
        if (!piece) return false;
        piece->setPosition(0, 0);
        piece->setFlippedX(row.mirrored);
        if (row.tint == OUTLINE) piece->setColor(VQColorManager::getColor3B(VQCOLOR_HERO_0));
        if (row.tint == FILL) piece->setColor(VQColorManager::getColor3B(VQCOLOR_HERO_1));
        *pieceField(i) = piece;
    }
    setAnchorPoint(engine::Vec2(0, 0));
    // Has to follow the loop, which sets piece1; the layer takes its size from that piece alone.
    setContentSize(piece1->getContentSize());
    return true;
}
