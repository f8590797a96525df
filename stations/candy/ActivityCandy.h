#pragma once
// The candy station: fifteen candy trays in five columns of three, and a bag
// on the stand that the player fills. Locked until bought.

#include <cstdint>

#include "products/candy/ProductCandy.h"
#include "stations/Activity.h"
#include "stations/EquipmentRow.h"
#include "stations/candy/CandyTray.h"

class ActivityCandy : public Activity {
public:
    static ActivityCandy* _instance;
    static ActivityCandy* getInstance() { return makeInstance(_instance); }
    ActivityCandy();
    ~ActivityCandy() override;
    bool init() override;

    ProductList getAvailableProducts() override;
    // Saves the station open, shows its trays and bag, hides its badges.
    void unlockActivity() override;

    void updateTrays();
    void unlockCandyTray(CandyTray* tray);
    void fillCandyTray(CandyTray* tray, PRODUCT_TYPE type, int16_t n);
    void useCandy(CandyTray* tray);
    void restoreSavedData();

    // The stand bag: hidden while its copy is dragged.
    Product* getProduct();
    void giveProductBack();
    // Served or thrown away: a fresh empty bag takes its place.
    void useProduct();

    // Trays bought, 1..15.
    int32_t getCurrentTrays() const { return row.getCount(); }
    CandyTray* getCandyTray(CANDYTRAY_NAME name) const;
    ProductCandy* getStandProduct() const { return standProduct; }
    int32_t getUnlockPrice() const { return unlockPrice; }
    int32_t getUnlockLevel() const { return unlockLevel; }

private:
    bool putNewBag();
    void showEquipment(bool shown) override;

    CandyTray* candyTrays[CandyTray::kCount] = {};
    ProductCandy* standProduct = nullptr;
    int32_t unlockPrice = 5000;
    int32_t unlockLevel = 3;
    EquipmentRow row;
};
