#pragma once
// Base of every piece of equipment that is bought and stocked (cages, trays,
// boxes, bowls, machines): the badges, the locked / empty / filled looks,
// the stock, and the badge bounce.
//
// A piece derives from Equipment (or EquipmentOf<its product>), and in its
// initialiser:
//  1. runs engine::Layer::init() and adds its body picture (its touch area);
//  2. adds what is its own (its portion layer, its clipper);
//  3. calls finishPiece(body, badge position): badges, locked, content size.
// A piece whose portions lie as a heap on a tray picture derives from
// HeapTray (stations/HeapTray.h), which does all three.
// The family's operations are fill / grab / giveBack / use, virtual here; a
// piece's own names for them (fillWithCandy, getProduct, useCandy, ...)
// forward to them in one line. A piece overrides makeProduct() (what a grab
// hands out) and, where its portions are not a heap of one node per portion
// in portionLayer, fill(), showGrabbed() and use(): its fill draws the
// portions and calls fillStock(type, n); its use calls takeStock() and, when
// that says true, takes the portion off its picture.
// It declares `static const int32_t _unlockPrices[N]` indexed by its name,
// entry 0 being 0, read through priceAt(). Its station saves it with an
// EquipmentRow.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "products/ProductType.h"

class Product;

class Equipment : public engine::Layer {
public:
    Equipment() = default;
    ~Equipment() override = default;

    // Locked: body at opacity 55, lock shown, plus hidden. Unlocked: body
    // opaque, lock hidden, plus shown unless filled. Virtual: a piece of
    // several pictures dims them all, also when its row sets it.
    virtual void setLocked(bool isLocked);
    // Filled hides the badge pair and the plus badge; empty shows them (the
    // plus only on an unlocked piece).
    void setFilled(bool isFilled);
    bool isLocked() const { return locked; }
    bool isFilled() const { return filled; }
    PRODUCT_TYPE getFilledType() const { return filledType; }
    int16_t getFilledAmount() const { return filledAmount; }

    // Bounces the badges and clicks; ignored while a bounce runs.
    void badgeTap();
    // The badge's touch area; keeps its rectangle while hidden.
    engine::Sprite* getBadgeFlipped() const { return badgeFlipped; }

    // Replaces the stock with n portions of type (empty for type 0 or n below 1).
    virtual void fill(PRODUCT_TYPE type, int16_t n);
    // Null when empty or when nothing is grabbed from the piece; else the
    // grabbed portion hides and a new product of the held kind is handed out
    // (the stock is unchanged until use).
    virtual Product* grab();
    // A cancelled drag: the grabbed portion shows again.
    virtual void giveBack();
    // The grabbed portion leaves for good; an empty piece changes nothing.
    virtual void use();
    // Whether use() has anything to do and the stock is saved after it: a
    // filled piece.
    virtual bool usable() const { return filled; }
    // Where a finger takes the piece: its body picture by default.
    virtual engine::Sprite* getTouchArea() const { return body; }

    // Entry k of a price table; 0 outside it.
    template <size_t N>
    static int32_t priceAt(const int32_t (&table)[N], int k) {
        return k >= 0 && size_t(k) < N ? table[k] : 0;
    }

protected:
    // The product one portion of type makes; null where nothing is grabbed.
    virtual Product* makeProduct(PRODUCT_TYPE type) const;
    // A grab hides the portion it takes (false), a cancelled drag shows it
    // again (true); the top of the heap by default.
    virtual void showGrabbed(bool shown);

    // The badge pair (one random turn), lock and plus badges at `at`;
    // false when a sprite cannot be made.
    bool addBadges(engine::Sprite* body, const engine::Vec2& at);
    // addBadges(), then Equipment::setLocked(true), with the body's content size.
    bool finishPiece(engine::Sprite* body, const engine::Vec2& badgeAt);
    // The piece now holds n portions of type and shows filled (nothing held
    // and empty for type 0 or n below 1).
    void fillStock(PRODUCT_TYPE type, int16_t n);
    bool hasStock() const { return filledAmount >= 1; }
    // One portion leaves for good; false (nothing changes) on an empty piece.
    // At 0 the type becomes 0 and the piece shows empty.
    bool takeStock();

    // Empties the heap, adds n portions made and placed by makePortion (a
    // null one is skipped), then holds n of type.
    void fillHeap(PRODUCT_TYPE type, int16_t n, const std::function<engine::Node*()>& makePortion);
    // The last portion added; null for an empty heap.
    engine::Node* topPortion() const;
    // A grab hides the top portion, a cancelled drag shows it again.
    void showTopPortion(bool shown);
    // One portion leaves for good with the top of the heap; an empty piece
    // changes nothing.
    void useTopPortion();

    engine::Sprite* body = nullptr;
    engine::Sprite* badge = nullptr;
    engine::Sprite* badgeFlipped = nullptr;
    engine::Sprite* lockBadge = nullptr;
    engine::Sprite* plusBadge = nullptr;
    engine::Layer* portionLayer = nullptr;
    PRODUCT_TYPE filledType = PRODUCT_NONE;
    int16_t filledAmount = 0;
    bool locked = true;
    bool filled = false;
    bool badgeTapEnabled = true;
};

// A piece whose grab hands out a P: its getProduct() gives it typed. Base is
// Equipment or a family built on it (HeapTray).
template <class P, class Base = Equipment>
class EquipmentOf : public Base {
public:
    // Null on an empty piece; else the grabbed portion's new product.
    P* getProduct() { return static_cast<P*>(this->grab()); }
    void giveProductBack() { this->giveBack(); }

protected:
    // What getProduct() relies on: the piece makes a P.
    P* makeProduct(PRODUCT_TYPE type) const override = 0;
};
