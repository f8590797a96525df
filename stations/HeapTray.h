#pragma once
// A piece whose portions lie as a heap of nodes on its tray picture (candy
// and sugar trays, topping boxes, the fridge's cages), cut to the tray's
// shape where it has a mask. Its initialiser does all of Equipment's steps;
// its fill lays one product per portion, made by makeProduct().

#include <string>

#include "engine/scene/ClippingNode.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "stations/Equipment.h"

class Product;

class HeapTray : public Equipment {
public:
    // A heap of n portions of the kind, each laid by placePortion(); then the
    // log line "FILL WITH <label>! TYPE = t, AMOUNT = n" where init named one.
    void fill(PRODUCT_TYPE type, int16_t n) override;

protected:
    // Layer init; trayFrame at z 1; the heap over it, through maskFrame or, for
    // "", uncut at z 2; the badges on the tray, locked. False when a part
    // cannot be made.
    bool initHeapTray(const std::string& trayFrame, const std::string& maskFrame, const char* fillLabel = nullptr);
    // The node one new portion adds to the heap, placed (null skips it): by
    // default the product itself, up to 12 points off the centre, at any
    // turn, at 0.8.
    virtual engine::Node* placePortion(Product* portion) const;

    // A piece offers these by a using-declaration or under its own names.
    engine::Sprite* getTraySprite() const { return traySprite; }
    engine::Layer* getFilling() const { return portionLayer; }

    engine::Sprite* traySprite = nullptr;
    // The mask's parts; null on an uncut heap.
    engine::Sprite* stencilSprite = nullptr;
    engine::Node* stencilHolder = nullptr;
    engine::ClippingNode* clipper = nullptr;

private:
    const char* fillLabel = nullptr;

    // maskFrame at (0.2, 0) in a new stencil holder, the stencil of a new
    // clipper (threshold 0) that holds the portion layer (z 2) and sits on
    // the piece (z 3).
    bool addMaskedHeap(const std::string& maskFrame);
    // The portion layer straight on the piece (z 2).
    bool addUncutHeap();
};
