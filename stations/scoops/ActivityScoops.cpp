#include "stations/scoops/ActivityScoops.h"

#include "products/scoops/ProductScoopScoop.h"
#include "stations/StationDrawing.h"

ActivityScoops* ActivityScoops::_instance = nullptr;

namespace {
constexpr int kTrayZ = 10;
constexpr int kHolderZ = 20;
constexpr int kStandZ = 30;
}  // namespace

ActivityScoops::ActivityScoops()
    : row("ActivityScoops", "ActivityScoops_CurrentTrays", SCOOP_0, SCOOP_23, ScoopTray::kCount) {}

ActivityScoops::~ActivityScoops() {
    if (_instance == this) _instance = nullptr;
}

bool ActivityScoops::init() {
    if (!Activity::init()) return false;
    activityType = ACTIVITY_SCOOPS;
    locked = false;
    row.loadCount();

    for (int k = 0; k < ScoopTray::kCount; ++k) {
        ScoopTray* tray = ScoopTray::createWithScoopTrayName(SCOOPTRAY_NAME(k));
        if (!tray) return false;
        scoopTrays[k] = tray;
        engine::Size size = tray->getContentSize();
        if (k == 0) tray->setPosition(width() / 2 - 1.58f * size.width, kHeight / 2 + size.height / 2);
        else if (k == 1) tray->setPosition(scoopTrays[0]->getPositionX(), kHeight / 2 - size.height / 2);
        else if (k % 2 == 0)
            tray->setPosition(scoopTrays[k - 2]->getPositionX() + scoopTrays[k - 2]->getContentSize().width,
                              scoopTrays[0]->getPositionY());
        else tray->setPosition(scoopTrays[k - 1]->getPositionX(), scoopTrays[1]->getPositionY());
        addChild(tray, kTrayZ);
        row.add(tray, EquipmentRow::pairTag("Tray", k));
        if (k == 0) row.markFirstUnlocked();
    }

    holder = addStationPicture(this, "sc_holder.png", kHolderZ);
    if (!holder) return false;
    holder->setPosition(width() / 2 - 165.f, kHeight / 2 - 60.f);
    if (!putNewCone()) return false;

    restoreSavedData();
    updateTrays();
    return true;
}

bool ActivityScoops::putNewCone() {
    standProduct = ProductScoop::createWithScoops(engine::RefVector<ProductScoopScoop>(), false);
    if (!standProduct) return false;
    standProduct->setPosition(holder->getPositionX() - 1.f, holder->getPositionY() + 30.f);
    addChild(standProduct, kStandZ);
    return true;
}

void ActivityScoops::unlockActivity() {}

void ActivityScoops::restoreSavedData() {
    row.restore([this](int k, PRODUCT_TYPE type, int16_t n) { fillScoopTray(scoopTrays[k], type, n); });
}

void ActivityScoops::updateTrays() { row.show(); }

void ActivityScoops::unlockScoopTray(ScoopTray* tray) {
    if (row.unlock(tray)) updateTrays();
}

void ActivityScoops::fillScoopTray(ScoopTray* tray, PRODUCT_TYPE type, int16_t n) {
    if (!tray) return;
    tray->fillWithScoops(type, n);
    row.saveStock(tray);
    updateTrays();
}

void ActivityScoops::useScoop(ScoopTray* tray) {
    if (!tray || !tray->isFilled()) return;
    tray->useScoop();
    row.saveStock(tray);
}

Product* ActivityScoops::getProduct() {
    if (!standProduct) return nullptr;
    standProduct->setVisible(false);
    return standProduct->getMyCopy();
}

void ActivityScoops::giveProductBack() {
    if (standProduct) standProduct->setVisible(true);
}

void ActivityScoops::useProduct() {
    // The station is the cone's only owner: taking it off the tree frees it.
    if (standProduct) standProduct->removeFromParent();
    standProduct = nullptr;
    putNewCone();
}

ProductList ActivityScoops::getAvailableProducts() {
    ProductList products;
    row.collect(products, EquipmentRow::pairsSwapped(ScoopTray::kCount),
                [](PRODUCT_TYPE type) { return ProductScoopScoop::createWithProductType(type, false); });
    return products;
}

ScoopTray* ActivityScoops::getScoopTray(SCOOPTRAY_NAME name) const {
    return name >= 0 && name < ScoopTray::kCount ? scoopTrays[name] : nullptr;
}
