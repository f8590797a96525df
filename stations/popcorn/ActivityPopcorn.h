#pragma once
// The popcorn station: two popcorn machines, four sauce bowls and, on the
// stand, the cup into which a portion of popcorn and then sauces are poured.

#include <array>
#include <cstdint>

#include "products/popcorn/ProductPopcorn.h"
#include "stations/Activity.h"
#include "stations/EquipmentRow.h"
#include "stations/Stand.h"
#include "stations/popcorn/PopcornBowl.h"
#include "stations/popcorn/PopcornMachine.h"
#include "framework/Singleton.h"

class ActivityPopcorn : public Activity, public Singleton<ActivityPopcorn> {
public:
    static constexpr int kMachines = 2;
    static constexpr int kBowls = 4;

    ActivityPopcorn();
    bool init() override;

    ProductList getAvailableProducts() override;
    ProductList getAvailableToppings();
    void unlockActivity() override;

    int32_t getCurrentMachines() const { return machineRow.getCount(); }
    int32_t getCurrentTrays() const { return bowlRow.getCount(); }
    void updateMachines();
    void updateTrays() { bowlRow.show(); }
    // Null outside the pieces' names.
    PopcornMachine* getPopcornMachine(POPCORNMACHINE_NAME name) const;
    PopcornBowl* getPopcornBowl(POPCORNBOWL_NAME name) const;
    void unlockPopcornMachine(PopcornMachine* machine) { machineRow.unlockPiece(machine); }
    void fillPopcornMachine(PopcornMachine* machine, PRODUCT_TYPE type, int16_t n) {
        machineRow.fillPiece(machine, type, n);
    }
    // The machine took the portion from its stock at the grab: the use only saves it.
    void usePopcornFromMachine(PopcornMachine* machine) { machineRow.saveStock(machine); }
    void unlockPopcornBowl(PopcornBowl* bowl) { bowlRow.unlockPiece(bowl); }
    void fillPopcornBowl(PopcornBowl* bowl, PRODUCT_TYPE type, int16_t n) { bowlRow.fillPiece(bowl, type, n); }
    void usePopcornTopFromBowl(PopcornBowl* bowl) { bowlRow.usePiece(bowl); }
    // The rows: the family table unlocks, fills and uses through them.
    EquipmentRow* getMachineRow() { return &machineRow; }
    EquipmentRow* getBowlRow() { return &bowlRow; }
    void restoreSavedData();

    // The stand cup, for the drag.
    ProductPopcorn* getProduct() override { return stand.grab(); }
    void giveProductBack() override { stand.giveBack(); }
    void useProduct() override;
    StandArea standGrabArea() const override;
    Product* standProduct() const override { return stand.product(); }
    bool standHit(const engine::Vec2& finger) const override;
    std::optional<engine::Rect> standTarget(PRODUCT_CATEGORY part) const override;
    bool takeOntoStand(Product* part) override;
    ProductPopcorn* getStandProduct() const { return stand.product(); }
    engine::Vec2 getStandSpot() const;
    int32_t getUnlockPrice() const { return unlockPrice; }
    int32_t getUnlockLevel() const { return unlockLevel; }

private:
    bool addMachines();
    bool addBowls();
    void showEquipment(bool shown) override;

    std::array<PopcornMachine*, kMachines> popcornMachines{};
    std::array<PopcornBowl*, kBowls> popcornBowls{};
    Stand<ProductPopcorn> stand;
    int32_t unlockPrice = 15000;
    int32_t unlockLevel = 10;
    EquipmentRow machineRow;
    EquipmentRow bowlRow;
};
