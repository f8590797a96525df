#pragma once
// The candy station: fifteen candy trays in five columns of three, and a bag
// on the stand that the player fills. Locked until bought.

#include <cstdint>

#include "products/candy/ProductCandy.h"
#include "stations/Activity.h"
#include "stations/EquipmentRow.h"
#include "stations/Stand.h"
#include "stations/candy/CandyTray.h"
#include "framework/Singleton.h"

class ActivityCandy : public Activity, public Singleton<ActivityCandy> {
public:
    ActivityCandy();
    bool init() override;

    ProductList getAvailableProducts() override;
    // Saves the station open, shows its trays and bag, hides its badges.
    void unlockActivity() override;

    void updateTrays() { row.show(); }
    void unlockCandyTray(CandyTray* tray) { row.unlockPiece(tray); }
    void fillCandyTray(CandyTray* tray, PRODUCT_TYPE type, int16_t n) { row.fillPiece(tray, type, n); }
    void useCandy(CandyTray* tray) { row.usePiece(tray); }
    void restoreSavedData() { row.restorePieces(); }
    // The pieces' row: the family table unlocks, fills and uses through it.
    EquipmentRow* getRow() { return &row; }

    // The stand bag; served or thrown away, a fresh empty bag takes its place.
    ProductCandy* getProduct() override { return stand.grab(); }
    void giveProductBack() override { stand.giveBack(); }
    void useProduct() override { putNewBag(); }
    StandArea standGrabArea() const override;
    Product* standProduct() const override { return stand.product(); }
    std::optional<engine::Rect> standTarget(PRODUCT_CATEGORY part) const override;
    bool takeOntoStand(Product* part) override;

    // Trays bought, 1..15.
    int32_t getCurrentTrays() const { return row.getCount(); }
    CandyTray* getCandyTray(CANDYTRAY_NAME name) const;
    ProductCandy* getStandProduct() const { return stand.product(); }
    int32_t getUnlockPrice() const { return unlockPrice; }
    int32_t getUnlockLevel() const { return unlockLevel; }

private:
    bool putNewBag();
    void showEquipment(bool shown) override;

    CandyTray* candyTrays[CandyTray::kCount] = {};
    Stand<ProductCandy> stand;
    int32_t unlockPrice = 5000;
    int32_t unlockLevel = 3;
    EquipmentRow row;
};
