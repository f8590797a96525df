/*
 * Keeps the stacked sprites of one layer in separate named fields and also hands them out by
 * index, so that code can loop over them.
 */
#pragma once
// The headphones the music show puts on the hero: sixteen stacked pieces.

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

class HeroHeadphones : public engine::Layer {
public:
    static HeroHeadphones* create();
    bool init() override;

    // Has to equal the number of sprite fields below: six mirrored pairs make 12, piece7 and
    // piece8 add 2, and the piece9 pair brings it to 16.
    static constexpr int kPieces = 16;
    // In the order piece1, piece1Mirror, piece2, ... piece9Mirror.
    engine::Sprite* getPiece(int index) const;

private:
    engine::Sprite* piece1 = nullptr;
    engine::Sprite* piece1Mirror = nullptr;
    engine::Sprite* piece2 = nullptr;
    engine::Sprite* piece2Mirror = nullptr;
    engine::Sprite* piece3 = nullptr;
    engine::Sprite* piece3Mirror = nullptr;
    engine::Sprite* piece4 = nullptr;
    engine::Sprite* piece4Mirror = nullptr;
    engine::Sprite* piece5 = nullptr;
    engine::Sprite* piece5Mirror = nullptr;
    engine::Sprite* piece6 = nullptr;
    engine::Sprite* piece6Mirror = nullptr;
    // This piece and the next have no mirror, so pairs stop lining up with even indexes by piece
    // number.
    engine::Sprite* piece7 = nullptr;
    engine::Sprite* piece8 = nullptr;
    engine::Sprite* piece9 = nullptr;
    engine::Sprite* piece9Mirror = nullptr;

    engine::Sprite** pieceField(int index);
};
