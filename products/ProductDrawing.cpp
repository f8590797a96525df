/*
 * Adds sheet-frame sprites to a parent node, singly or as a heap whose pieces take randomly chosen
 * frames and are also collected in the caller's list.
 */
#include "products/ProductDrawing.h"

#include "engine/base/Random.h"
#include "engine/scene/SheetSprite.h"

engine::Sprite* addPicture(engine::Node* parent, const std::string& frameName, int zOrder) {
    return engine::addSheetSprite(parent, frameName, zOrder, engine::MissingFrame::Null);
}

void addPieceHeap(engine::Node* parent, engine::RefVector<engine::Sprite>& pieces, const std::string& prefix,
                  int kind, int count, bool row) {
    for (int k = count; k >= 1; --k) {
        std::string frame = prefix + std::to_string(kind) + "_" + std::to_string(engine::randomInt(0, 4)) + ".png";
        engine::Sprite* piece = addPicture(parent, frame, 0);
        // A missing frame leaves the heap one piece short.
        if (!piece) continue;
        if (row) {
            // For a count of 3 the pieces land at x = 15, 0 and -15, centred on the parent's
            // origin.
            piece->setPosition(float(k - 2) * 15.f, 0.f);
        } else {
            piece->setRotation(engine::randomFloat(0.f, 360.f));
            float x = engine::randomFloat(0.f, 20.f) - 10.f;
            float y = engine::randomFloat(0.f, 20.f) - 10.f;
            piece->setPosition(x, y);
        }
        pieces.pushBack(piece);
    }
}
