/*
 * Lays out five fridge segments side by side between two walls and puts two cages in each. The row
 * keeps the count and handles unlocks, fills and restores; updateFridge turns its count into the
 * number of visible segments, moves the right wall to the last of them, shows the pieces and
 * places the cages. init registers it as the row's refresh and restores only after all pictures
 * and cages exist, since it dereferences them unchecked.
 */
#include "stations/icecream/ActivityIceCream.h"

#include <algorithm>

#include "products/icecream/ProductIceCream.h"
#include "stations/StationDrawing.h"

namespace {
// Neighbouring fridge pictures overlap by this much.
constexpr float kOverlap = 0.4f;
}  // namespace

ActivityIceCream::ActivityIceCream()
    : row("ActivityIceCream", "ActivityIceCream_CurrentContainers", ICECREAM_0, ICECREAM_19, Cage::kCount) {}

bool ActivityIceCream::init() {
    if (!Activity::init()) return false;
    activityType = ACTIVITY_ICECREAM;
    locked = false;
    row.loadCount();
    row.setRefresh([this] { updateFridge(); });

    for (int j = 0; j < kSegments; ++j) {
        segments[j] = addStationPicture(this, "fridge_mid.png", 10);
        if (!segments[j]) return false;
    }
    float w = segments[0]->getContentSize().width;
    // For a station 800 wide and w = 100, segment 0 centres at 295 and segment 1 at 295 + 100 -
    // 0.4 = 394.6.
    segments[0]->setPosition(width() * 0.5f - w - 5.f, kHeight * 0.5f);
    for (int j = 1; j < kSegments; ++j)
        segments[j]->setPosition(segments[j - 1]->getPositionX() + w - kOverlap, segments[0]->getPositionY());

    wallLeft = addStationPicture(this, "fridge_side.png", 11);
    wallRight = addStationPicture(this, "fridge_side.png", 11);
    if (!wallLeft || !wallRight) return false;
    wallLeft->setAnchorPoint(engine::Vec2(1.f, 0.5f));
    // The wall's right edge reaches 0.4 into segment 0. The right wall gets its place in
    // updateFridge, as it moves with the fridge's length.
    wallLeft->setPosition(segments[0]->getPositionX() - w * 0.5f + kOverlap, segments[0]->getPositionY());
    wallRight->setAnchorPoint(engine::Vec2(0.f, 0.5f));
    wallRight->setFlippedX(true);

    for (int k = 0; k < Cage::kCount; ++k) {
        cages[k] = Cage::createWithCageName(CAGE_NAME(k));
        if (!cages[k]) return false;
        addChild(cages[k], 12);
        row.add(cages[k], EquipmentRow::pairTag("Cage", k));
        if (k == 0) row.markFirstUnlocked();
    }
    restoreSavedData();
    return true;
}

void ActivityIceCream::unlockActivity() {}

void ActivityIceCream::updateFridge() {
    // One bought cage shows 1 segment, two show 2, nine show 5; for ten, 10 / 2 + 1 = 6 is capped
    // at 5. A count outside 1..10 falls back to one segment.
    int n = row.getCount();
    // The segments holding the cages bought and the next one on sale.
    int shown = n >= 1 && n <= Cage::kCount ? std::min(kSegments, n / 2 + 1) : 1;
    for (int j = 0; j < kSegments; ++j) segments[j]->setVisible(j < shown);
    engine::Sprite* last = segments[shown - 1];
    wallRight->setPosition(last->getPositionX() + last->getContentSize().width * 0.5f - kOverlap,
                           segments[0]->getPositionY());
    row.show();
    placeCages();
}

void ActivityIceCream::placeCages() {
    for (int k = 0; k < Cage::kCount; ++k) {
        // Cage 3 goes to the lower cell of segment 1: 3 / 2 = 1, and 3 is odd.
        engine::Sprite* segment = segments[k / 2];
        float half = cages[k]->getContentSize().height * 0.5f;
        cages[k]->setPosition(segment->getPositionX(), segment->getPositionY() + (k % 2 == 0 ? half : -half));
    }
}

ProductList ActivityIceCream::getAvailableProducts() {
    ProductList products;
    row.collect(products, EquipmentRow::pairsSwapped(Cage::kCount),
                [](PRODUCT_TYPE type) { return ProductIceCream::createWithProductIceCreamType(type); });
    return products;
}

Cage* ActivityIceCream::getCage(CAGE_NAME name) const {
    return name >= 0 && name < Cage::kCount ? cages[name] : nullptr;
}

engine::Sprite* ActivityIceCream::getSegment(int index) const {
    return index >= 0 && index < kSegments ? segments[index] : nullptr;
}
