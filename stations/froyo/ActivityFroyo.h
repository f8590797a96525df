#pragma once
// The frozen-yoghurt station: the yoghurt machine pours two flavours into a
// cup standing under it; the full cup moves to the napkin, where toppings
// from nine boxes go on, and from where it is served.

#include <array>
#include <cstdint>

#include "engine/scene/Sprite.h"
#include "products/froyo/ProductFroyo.h"
#include "stations/Activity.h"
#include "stations/EquipmentRow.h"
#include "stations/Stand.h"
#include "stations/froyo/FroyoMachine.h"
#include "stations/froyo/FroyoTopTray.h"
#include "framework/Singleton.h"

class ActivityFroyo : public Activity, public Singleton<ActivityFroyo> {
public:
    static constexpr int kTopTrays = 9;

    ActivityFroyo();
    bool init() override;

    ProductList getAvailableProducts() override;
    ProductList getAvailableToppings();
    void unlockActivity() override;

    // The cup, for the drag; a fresh one stands under the machine.
    ProductFroyo* getProduct() override { return stand.grab(); }
    void giveProductBack() override { stand.giveBack(); }
    void useProduct() override;
    StandArea standGrabArea() const override;
    Product* standProduct() const override { return stand.product(); }
    bool standHit(const engine::Vec2& finger) const override;
    std::optional<engine::Rect> standTarget(PRODUCT_CATEGORY part) const override;
    bool takeOntoStand(Product* part) override;
    // Both handles take taps, the cup waits at the machine and is not being
    // filled, and the tapped handle's tray holds yoghurt.
    Equipment* pullHandleAt(const engine::Vec2& finger) override;
    bool needToMoveFroyoToNapkin() const;
    ProductFroyo* getStandProduct() const { return stand.product(); }

    FroyoMachine* getMachine() const { return machine; }
    int32_t getCurrentTrays() const { return row.getCount(); }
    // Null outside 0..8.
    FroyoTopTray* getFroyoTopTray(FROYOTOPTRAY_NAME name) const;
    void useFroyoTop(FroyoTopTray* box) { row.usePiece(box); }
    void fillFroyoTopTray(FroyoTopTray* box, PRODUCT_TYPE type, int16_t n) { row.fillPiece(box, type, n); }
    void unlockFroyoTopTray(FroyoTopTray* box) { row.unlockPiece(box); }
    void restoreSavedData() { row.restorePieces(); }
    // The pieces' row: the family table unlocks, fills and uses through it.
    EquipmentRow* getRow() { return &row; }
    void updateTrays() { row.show(); }
    engine::Sprite* getSpoutSprite() const { return spoutSprite; }
    bool isCupAtMachine() const { return cupAtMachine; }
    void setCupAtMachine(bool atMachine) { cupAtMachine = atMachine; }
    const engine::Vec2& getMachineSpot() const { return machineSpot; }
    const engine::Vec2& getNapkinSpot() const { return napkinSpot; }
    int32_t getUnlockPrice() const { return unlockPrice; }
    int32_t getUnlockLevel() const { return unlockLevel; }

private:
    bool addTopTrays();
    void showEquipment(bool shown) override;

    engine::Sprite* spoutSprite = nullptr;
    FroyoMachine* machine = nullptr;
    Stand<ProductFroyo> stand;
    bool cupAtMachine = true;
    engine::Vec2 machineSpot;
    engine::Vec2 napkinSpot;
    std::array<FroyoTopTray*, kTopTrays> froyoTopTrays{};
    int32_t unlockPrice = 10000;
    int32_t unlockLevel = 6;
    EquipmentRow row;
};
