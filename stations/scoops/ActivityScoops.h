#pragma once
// The scoops station: twelve scoop trays in six columns of two, and a waffle
// cone on its holder on which the player stacks the balls.

#include <cstdint>

#include "engine/scene/Sprite.h"
#include "products/scoops/ProductScoop.h"
#include "stations/Activity.h"
#include "stations/EquipmentRow.h"
#include "stations/Stand.h"
#include "stations/scoops/ScoopTray.h"
#include "framework/Singleton.h"

class ActivityScoops : public Activity, public Singleton<ActivityScoops> {
public:
    ActivityScoops();
    bool init() override;

    ProductList getAvailableProducts() override;
    // Never locked: nothing to open.
    void unlockActivity() override;

    // Trays bought, 1..12.
    int32_t getCurrentTrays() const { return row.getCount(); }
    ScoopTray* getScoopTray(SCOOPTRAY_NAME name) const;
    void unlockScoopTray(ScoopTray* tray) { row.unlockPiece(tray); }
    void fillScoopTray(ScoopTray* tray, PRODUCT_TYPE type, int16_t n) { row.fillPiece(tray, type, n); }
    void useScoop(ScoopTray* tray) { row.usePiece(tray); }
    void updateTrays() { row.show(); }
    void restoreSavedData() { row.restorePieces(); }
    // The pieces' row: the family table unlocks, fills and uses through it.
    EquipmentRow* getRow() { return &row; }

    // The stand cone on its holder; served or thrown away, a fresh empty
    // cone takes its place.
    engine::Sprite* getHolder() const { return holder; }
    ProductScoop* getStandProduct() const { return stand.product(); }
    ProductScoop* getProduct() override { return stand.grab(); }
    void giveProductBack() override { stand.giveBack(); }
    void useProduct() override { putNewCone(); }
    StandArea standGrabArea() const override;
    Product* standProduct() const override { return stand.product(); }
    std::optional<engine::Rect> standTarget(PRODUCT_CATEGORY part) const override;
    bool takeOntoStand(Product* part) override;

private:
    bool putNewCone();

    ScoopTray* scoopTrays[ScoopTray::kCount] = {};
    engine::Sprite* holder = nullptr;
    Stand<ProductScoop> stand;
    EquipmentRow row;
};
