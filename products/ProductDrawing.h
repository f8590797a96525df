#pragma once
// Pictures shared by the product families.

#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

// A sprite of a sheet frame added to parent at z; null (nothing added) when
// the frame is missing.
engine::Sprite* addPicture(engine::Node* parent, const std::string& frameName, int zOrder);

// A small heap of pieces "<prefix><kind>_<0..4>.png": count pieces scattered
// within 10 points of the origin, or three in an unturned row for an order note.
void addPieceHeap(engine::Node* parent, engine::RefVector<engine::Sprite>& pieces, const std::string& prefix,
                  int kind, int count, bool row);

// Order notes stack one to three parts at fixed heights; heights[n - 1][i] is
// the y of part i when there are n parts. Other counts keep their places.
template <class Part>
void placeOnOrderNote(const engine::RefVector<Part>& parts, const float (&heights)[3][3]) {
    size_t n = parts.size();
    if (n < 1 || n > 3) return;
    for (size_t i = 0; i < n; ++i) parts.at(i)->setPosition(0.f, heights[n - 1][i]);
}
