#pragma once
// The cotton-candy station: six sugar trays, the spinning machine that turns
// a sugar portion into floss, and the stick on its holder that the floss is
// wound onto.

#include <array>
#include <cstdint>

#include "engine/scene/Sprite.h"
#include "products/cottoncandy/ProductCottonCandy.h"
#include "stations/Activity.h"
#include "stations/EquipmentRow.h"
#include "stations/Stand.h"
#include "stations/cottoncandy/CottonCandyMachine.h"
#include "stations/cottoncandy/CottonCandyTray.h"
#include "framework/Singleton.h"

class ActivityCottonCandy : public Activity, public Singleton<ActivityCottonCandy> {
public:
    static constexpr int kTrays = 6;

    ActivityCottonCandy();
    bool init() override;

    ProductList getAvailableProducts() override;
    void unlockActivity() override;

    int32_t getCurrentTrays() const { return row.getCount(); }
    void updateTrays() { row.show(); }
    void restoreSavedData() { row.restorePieces(); }
    // The pieces' row: the family table unlocks, fills and uses through it.
    EquipmentRow* getRow() { return &row; }
    // Null outside 0..5.
    CottonCandyTray* getCottonCandyTray(COTTONCANDYTRAY_NAME name) const;
    void fillCottonCandyTray(CottonCandyTray* tray, PRODUCT_TYPE type, int16_t n) { row.fillPiece(tray, type, n); }
    void useCottonCandy(CottonCandyTray* tray) { row.usePiece(tray); }
    void unlockCottonCandyTray(CottonCandyTray* tray) { row.unlockPiece(tray); }

    CottonCandyMachine* getMachine() const { return machine; }
    // The stand stick on its holder, for the drag.
    ProductCottonCandy* getProduct() override { return stand.grab(); }
    void giveProductBack() override { stand.giveBack(); }
    void useProduct() override;
    StandArea standGrabArea() const override;
    Product* standProduct() const override { return stand.product(); }
    bool standHit(const engine::Vec2& finger) const override;
    std::optional<engine::Rect> standTarget(PRODUCT_CATEGORY part) const override;
    bool takeOntoStand(Product* part) override;
    // The floss on the machine.
    bool machineProductHit(const engine::Vec2& finger) const override;
    bool machineProductWaiting() const override { return machine && machine->isFarOnMachine(); }
    Product* getMachineProduct() override;
    void giveMachineProductBack() override;
    void useMachineProduct() override;
    engine::Sprite* getHolder() const { return holder; }
    ProductCottonCandy* getStandProduct() const { return stand.product(); }
    int32_t getUnlockPrice() const { return unlockPrice; }
    int32_t getUnlockLevel() const { return unlockLevel; }

private:
    bool addTrays();
    void showEquipment(bool shown) override;
    // A new empty stick on the holder, `above` points over the holder.
    bool putStick(float above);

    CottonCandyMachine* machine = nullptr;
    std::array<CottonCandyTray*, kTrays> cottonCandyTrays{};
    engine::Sprite* holder = nullptr;
    Stand<ProductCottonCandy> stand;
    int32_t unlockPrice = 20000;
    int32_t unlockLevel = 15;
    EquipmentRow row;
};
