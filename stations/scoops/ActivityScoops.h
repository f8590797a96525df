#pragma once
// The scoops station: twelve scoop trays in six columns of two, and a waffle
// cone on its holder on which the player stacks the balls.

#include <cstdint>

#include "engine/scene/Sprite.h"
#include "products/scoops/ProductScoop.h"
#include "stations/Activity.h"
#include "stations/EquipmentRow.h"
#include "stations/scoops/ScoopTray.h"

class ActivityScoops : public Activity {
public:
    static ActivityScoops* _instance;
    static ActivityScoops* getInstance() { return makeInstance(_instance); }
    ActivityScoops();
    ~ActivityScoops() override;
    bool init() override;

    ProductList getAvailableProducts() override;
    // Never locked: nothing to open.
    void unlockActivity() override;

    void updateTrays();
    void unlockScoopTray(ScoopTray* tray);
    void fillScoopTray(ScoopTray* tray, PRODUCT_TYPE type, int16_t n);
    void useScoop(ScoopTray* tray);
    void restoreSavedData();

    // The stand cone: hidden while its copy is dragged.
    Product* getProduct();
    void giveProductBack();
    // Served or thrown away: a fresh empty cone takes its place.
    void useProduct();

    // Trays bought, 1..12.
    int32_t getCurrentTrays() const { return row.getCount(); }
    ScoopTray* getScoopTray(SCOOPTRAY_NAME name) const;
    engine::Sprite* getHolder() const { return holder; }
    ProductScoop* getStandProduct() const { return standProduct; }

private:
    bool putNewCone();

    ScoopTray* scoopTrays[ScoopTray::kCount] = {};
    engine::Sprite* holder = nullptr;
    ProductScoop* standProduct = nullptr;
    EquipmentRow row;
};
