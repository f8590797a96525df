#pragma once
// The frozen-yoghurt machine: two yoghurt trays under lids (the right one
// bought), a display over each and a pull handle per side. It saves its own
// trays and keeps each display in step with its tray every frame.

#include <array>
#include <cstdint>

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "products/Product.h"
#include "stations/EquipmentRow.h"
#include "stations/froyo/FroyoMachineHandle.h"
#include "stations/froyo/FroyoMachineLCD.h"
#include "stations/froyo/FroyoMachineTray.h"
#include "framework/Singleton.h"

class FroyoMachine : public engine::Layer, public Singleton<FroyoMachine> {
public:
    FroyoMachine();
    bool init() override;
    void update(float dt) override;

    void updateTrays();
    void unlockFroyoMachineTray(FroyoMachineTray* tray);
    void fillFroyoMachineTray(FroyoMachineTray* tray, PRODUCT_TYPE type, int16_t amount);
    void useFroyo(FroyoMachineTray* tray);
    int32_t getCurrentTrays() const { return row.getCount(); }
    void restoreSavedData();
    // The trays' row: the family table unlocks, fills and uses through it.
    EquipmentRow* getRow() { return &row; }
    // One single-flavour swirl per portion in the unlocked, filled trays, left first.
    ProductList getAvailableProducts();

    // Null for a side other than 0 (left) and 1 (right).
    FroyoMachineTray* getTray(FROYOMACHINETRAY_NAME name) const;
    FroyoMachineHandle* getHandle(FROYOMACHINETRAY_NAME name) const;
    FroyoMachineLCD* getLCD(FROYOMACHINETRAY_NAME name) const;

private:
    bool addSidePictures();
    bool addTrays();
    bool addHandles();

    engine::Sprite* sideLeft = nullptr;
    engine::Sprite* sideRight = nullptr;
    engine::Sprite* handleBackLeft = nullptr;
    engine::Sprite* handleBackRight = nullptr;
    engine::Sprite* crateLeft = nullptr;
    engine::Sprite* crateRight = nullptr;
    std::array<FroyoMachineTray*, 2> trays{};
    std::array<FroyoMachineLCD*, 2> lcds{};
    std::array<FroyoMachineHandle*, 2> handles{};
    EquipmentRow row;
};
