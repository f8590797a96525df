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
#include "stations/froyo/FroyoMachine.h"
#include "stations/froyo/FroyoTopTray.h"

class ActivityFroyo : public Activity {
public:
    static constexpr int kTopTrays = 9;

    ActivityFroyo();
    ~ActivityFroyo() override;
    static ActivityFroyo* getInstance() { return makeInstance(_instance); }
    static ActivityFroyo* _instance;
    bool init() override;

    ProductList getAvailableProducts() override;
    ProductList getAvailableToppings();
    void unlockActivity() override;

    int32_t getCurrentTrays() const { return row.getCount(); }
    void updateTrays();
    void unlockFroyoTopTray(FroyoTopTray* box);
    void fillFroyoTopTray(FroyoTopTray* box, PRODUCT_TYPE type, int16_t n);
    void useFroyoTop(FroyoTopTray* box);
    void restoreSavedData();

    // The cup at the napkin, for the drag; never null.
    ProductFroyo* getProduct();
    void giveProductBack();
    void useProduct();
    bool needToMoveFroyoToNapkin() const;

    FroyoMachine* getMachine() const { return machine; }
    // Null outside 0..8.
    FroyoTopTray* getFroyoTopTray(FROYOTOPTRAY_NAME name) const;
    ProductFroyo* getStandProduct() const { return standProduct; }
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
    ProductFroyo* standProduct = nullptr;
    bool cupAtMachine = true;
    engine::Vec2 machineSpot;
    engine::Vec2 napkinSpot;
    std::array<FroyoTopTray*, kTopTrays> froyoTopTrays{};
    int32_t unlockPrice = 10000;
    int32_t unlockLevel = 6;
    EquipmentRow row;
};
