/*
 * Builds the scoops station: the trays in a grid, then the holder, then an empty cone on it. The
 * row member looks after the trays' purchase, stock and saved data, while the stand member looks
 * after the cone. A dragged ball finds its landing area through standTarget and joins the cone
 * through takeOntoStand. Once the cone is used, putNewCone sets an empty one in its place.
 */
#include "stations/scoops/ActivityScoops.h"

#include "products/scoops/ProductScoopScoop.h"
#include "stations/StationDrawing.h"

namespace {
constexpr int kTrayZ = 10;
constexpr int kHolderZ = 20;
constexpr int kStandZ = 30;
}  // namespace

ActivityScoops::ActivityScoops()
    : row("ActivityScoops", "ActivityScoops_CurrentTrays", SCOOP_0, SCOOP_23, ScoopTray::kCount) {}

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
        // Later trays are placed from earlier ones, so k must run upwards. From k = 2 on, an even
        // k goes one tray width to the right of k - 2, and an odd k sits under k - 1. With trays
        // 100 wide, the columns stand at -158, -58, 42, 142, 242 and 342 from the centre.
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

    // Comes after the loop because it restores through the row, which must hold the trays by then.
    restoreSavedData();
    return true;
}

// The cone's spot is measured from the holder, so the holder must exist before the first call.
bool ActivityScoops::putNewCone() {
    return stand.put(this, ProductScoop::createWithScoops(engine::RefVector<ProductScoopScoop>(), false),
                     holder->getPosition() + engine::Vec2(-1.f, 30.f), kStandZ);
}

void ActivityScoops::unlockActivity() {}

ProductList ActivityScoops::getAvailableProducts() {
    ProductList products;
    row.collect(products, EquipmentRow::pairsSwapped(ScoopTray::kCount),
                [](PRODUCT_TYPE type) { return ProductScoopScoop::createWithProductType(type, false); });
    return products;
}

ScoopTray* ActivityScoops::getScoopTray(SCOOPTRAY_NAME name) const {
    return name >= 0 && name < ScoopTray::kCount ? scoopTrays[name] : nullptr;
}

// --- the stand as a finger meets it ---

Activity::StandArea ActivityScoops::standGrabArea() const { return {this, holder}; }

// A ball lands on the cone from the waffle's top up.
std::optional<engine::Rect> ActivityScoops::standTarget(PRODUCT_CATEGORY part) const {
    const ProductScoop* cone = getStandProduct();
    if (part != CATEGORY_SCOOP_SCOOP || !cone) return std::nullopt;
    const engine::Size s = cone->getContentSize();
    return rectFrom(cone, s.width / 2.f, cone->getWaffleHeight(), s.width, s.height);
}

// Names the same category as standTarget; the two must change together.
bool ActivityScoops::takeOntoStand(Product* part) {
    return addPart(part, CATEGORY_SCOOP_SCOOP, getStandProduct(), &ProductScoop::addScoop);
}
