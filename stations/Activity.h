#pragma once
// Base of the six stations: one screen of the counter, visible width x 203
// points, origin at its lower left corner.
//
// A station derives from Activity, and:
//  - is a singleton as every other: `class T : public Activity, public Singleton<T>`;
//  - runs Activity::init() first in its own init, then sets `activityType`
//    and `locked`; a station sold for coins ends its init with
//    restoreLock(key) and opens in unlockActivity with saveUnlocked(key),
//    its showEquipment() showing or hiding its own pictures;
//  - overrides getAvailableProducts() (one product per portion held in its
//    unlocked, filled pieces, in its own order) and unlockActivity();
//  - a station with a stand keeps it in a Stand<P> and overrides the stand
//    trio with it.
// Its pieces derive from Equipment; an EquipmentRow saves their stock and
// carries the station's unlock / fill / use of them. The game reaches a row
// through its family's entry (stations/ContainerFamily.h, the station's
// getRow()); the station's one-line names for the three (unlockCage,
// fillScoopTray, useCandy, ...) are the contract kept for callers that name
// a kind, and forward to the row.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "products/Product.h"
#include "stations/Equipment.h"
#include "stations/EquipmentRow.h"

enum ACTIVITY_TYPE : int32_t {
    ACTIVITY_NONE = 0,
    ACTIVITY_ICECREAM = 100,
    ACTIVITY_SCOOPS = 200,
    ACTIVITY_CANDY = 300,
    ACTIVITY_FROYO = 400,
    ACTIVITY_POPCORN = 500,
    ACTIVITY_COTTONCANDY = 600,
};

class Activity : public engine::Layer {
public:
    // Every station is this tall; its width is the visible width.
    static constexpr float kHeight = 203.f;

    Activity();
    ~Activity() override;
    bool init() override;

    ACTIVITY_TYPE getActivityType() const { return activityType; }
    bool isLocked() const { return locked; }

    // The stock orders may draw from; the base logs and offers nothing.
    virtual ProductList getAvailableProducts();
    // Opens a locked station; the base does nothing.
    virtual void unlockActivity();

    // The stand trio: a grab hides the stand product and hands out its copy,
    // a cancelled drag shows it again, a served or binned one gives way to a
    // fresh one. A station without a stand hands out null and does nothing.
    virtual Product* getProduct();
    virtual void giveProductBack();
    virtual void useProduct();

    // The stand as a finger meets it; a station without a stand answers
    // none and false. Points are scene points; a stand's rectangles are its
    // products' places in the station, compared with scene points as they
    // stand. Where the stand product is taken from: a child and the space it
    // is tested in.
    struct StandArea {
        const engine::Node* space = nullptr;
        const engine::Node* child = nullptr;
    };
    virtual StandArea standGrabArea() const { return {}; }
    // The product standing on the stand; null without one.
    virtual Product* standProduct() const { return nullptr; }
    // The finger takes the stand product: on its area, while it is there to
    // take (by default: while it shows).
    virtual bool standHit(const engine::Vec2& finger) const;
    // Where a held part of the category goes onto the stand (or its machine)
    // now; none when the station takes no such part now.
    virtual std::optional<engine::Rect> standTarget(PRODUCT_CATEGORY part) const;
    // The held part taken onto the stand; false for a part it takes not.
    virtual bool takeOntoStand(Product* part);

    // What the station's machine made and a finger takes from there (the
    // cotton-candy floss), with the stand trio's three steps; none and
    // nothing by default.
    virtual bool machineProductHit(const engine::Vec2& finger) const;
    virtual bool machineProductWaiting() const { return false; }
    virtual Product* getMachineProduct();
    virtual void giveMachineProductBack();
    virtual void useMachineProduct();
    // A pour handle under the finger that can pour now is tapped, and the
    // piece it pours from returned; null for none (and by default).
    virtual Equipment* pullHandleAt(const engine::Vec2& finger);

    // A child's rectangle, in its parent `space`, under the finger (edges count).
    static bool fingerOn(const engine::Node* space, const engine::Node* child, const engine::Vec2& finger);
    // A node's rectangle from its position and content size, centred on it;
    // or reaching `left` and `below` from its position.
    static engine::Rect centredRect(const engine::Node* n);
    static engine::Rect rectFrom(const engine::Node* n, float left, float below, float width, float height);

    // Bounces the station badges and clicks; ignored while a bounce runs.
    void badgeTap();
    // The touch area of a locked station, in the station's space.
    engine::Sprite* getBadgeFlipped() const { return badgeFlipped; }

protected:
    void showStationBadges(bool shown);
    // A station sold for coins keeps its lock under a saved key, locked until
    // bought; a locked one shows its badges alone.
    void restoreLock(const char* lockKey);
    // Saves the station open and shows its equipment instead of the badges.
    void saveUnlocked(const char* lockKey);
    // The station's own pictures, hidden while it is locked; the base has none.
    virtual void showEquipment(bool shown);
    // The visible width: a station's content width.
    float width() const { return getContentSize().width; }
    // Piece k of a grid of three rows (k = 3 x column + row, row 0 on top):
    // columns a piece width + 2 apart from x = left, rows a piece height +
    // rowGap apart, the top one a piece height above the middle.
    static engine::Vec2 gridSpot(int k, float left, const engine::Size& piece, float rowGap);
    // n pieces made by make(k) (Piece*), each placed at spot(k, its size),
    // added at z and to the row under "Tray<k>"; the first is marked bought.
    // False when a piece cannot be made.
    // The part, when of the category, added to the stand product `onto` with
    // `add`; false for another part or without a stand product.
    template <class S, class P>
    static bool addPart(Product* part, PRODUCT_CATEGORY category, S* onto, void (S::*add)(P*)) {
        if (!part || !onto || part->getProductCategory() != category) return false;
        (onto->*add)(static_cast<P*>(part));
        return true;
    }
    template <class Piece, class Make, class Spot>
    bool addTrays(Piece** pieces, int n, EquipmentRow& row, int z, Make make, Spot spot);

    engine::Sprite* badgeFlipped = nullptr;
    engine::Sprite* badge = nullptr;
    engine::Sprite* lockBadge = nullptr;
    ACTIVITY_TYPE activityType = ACTIVITY_NONE;
    bool locked = true;
    bool badgeTapEnabled = true;
};

template <class Piece, class Make, class Spot>
bool Activity::addTrays(Piece** pieces, int n, EquipmentRow& row, int z, Make make, Spot spot) {
    for (int k = 0; k < n; ++k) {
        Piece* piece = make(k);
        if (!piece) return false;
        piece->setPosition(spot(k, piece->getContentSize()));
        addChild(piece, z);
        pieces[k] = piece;
        row.add(piece, "Tray" + std::to_string(k));
        if (k == 0) row.markFirstUnlocked();
    }
    return true;
}
