#pragma once
// The ice-cream station: a fridge that grows by a segment per two cages
// bought; ice creams are served straight from a cage (no stand).

#include <cstdint>

#include "engine/scene/Sprite.h"
#include "stations/Activity.h"
#include "stations/EquipmentRow.h"
#include "stations/icecream/Cage.h"
#include "framework/Singleton.h"

class ActivityIceCream : public Activity, public Singleton<ActivityIceCream> {
public:
    static constexpr int kSegments = 5;

    ActivityIceCream();
    bool init() override;

    ProductList getAvailableProducts() override;
    // Never locked: nothing to open.
    void unlockActivity() override;

    void updateFridge();
    void unlockCage(Cage* cage) { row.unlockPiece(cage); }
    void fillCage(Cage* cage, PRODUCT_TYPE type, int16_t n) { row.fillPiece(cage, type, n); }
    void useIceCream(Cage* cage) { row.usePiece(cage); }
    void restoreSavedData() { row.restorePieces(); }
    // The pieces' row: the family table unlocks, fills and uses through it.
    EquipmentRow* getRow() { return &row; }

    // Cages bought, 1..10.
    int32_t getCurrentContainers() const { return row.getCount(); }
    Cage* getCage(CAGE_NAME name) const;
    engine::Sprite* getSegment(int index) const;
    engine::Sprite* getWallLeft() const { return wallLeft; }
    engine::Sprite* getWallRight() const { return wallRight; }

private:
    void placeCages();

    engine::Sprite* wallLeft = nullptr;
    engine::Sprite* wallRight = nullptr;
    engine::Sprite* segments[kSegments] = {};
    Cage* cages[Cage::kCount] = {};
    EquipmentRow row;
};
