/*
 * Lays out the candy trays and the bag and ties them to the tray row and the stand. init adds the
 * trays to row, puts the first bag and only then restores the saved pieces and the lock, so the
 * restore finds its trays in place. Later, tray changes go through row, and questions about
 * grabbing or dropping are answered from the bag now on the stand.
 */
#include "stations/candy/ActivityCandy.h"

#include "products/candy/ProductCandyBag.h"
#include "products/candy/ProductCandyCandy.h"

namespace {
constexpr int kTrayZ = 10;
constexpr int kStandZ = 30;
constexpr const char* kLockKey = "ActivityCandy_IsLocked";
// The last three trays record their purchase under the keys of trays 8, 9
// and 10; saved games rely on it.
constexpr int kUnlockTagOf[CandyTray::kCount] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 8, 9, 10};
// Gap between neighbouring trays.
constexpr float kGap = 2.f;
}  // namespace

ActivityCandy::ActivityCandy()
    : row("ActivityCandy", "ActivityCandy_CurrentTrays", CANDY_0, CANDY_23, CandyTray::kCount) {}

bool ActivityCandy::init() {
    if (!Activity::init()) return false;
    activityType = ACTIVITY_CANDY;
    row.loadCount();

    for (int k = 0; k < CandyTray::kCount; ++k) {
        CandyTray* tray = CandyTray::createWithCandyTrayName(CANDYTRAY_NAME(k));
        if (!tray) return false;
        candyTrays[k] = tray;
        engine::Size size = tray->getContentSize();
        // Picked by k % 3, top row first, with kGap between rows. For a tray 100 high the offsets
        // from the middle are +100, -2 and -104.
        const float rowY[3] = {kHeight / 2 + size.height, kHeight / 2 - kGap, kHeight / 2 - size.height - 2 * kGap};
        // Each column stands its left neighbour's top tray width plus a gap further right.
        float x = width() / 2 - 1.28f * size.width;
        // For k = 7, tray 4 gives the x and tray 3, the top of that column, gives the width. The
        // trays must therefore be made in ascending k.
        if (k >= 3) x = candyTrays[k - 3]->getPositionX() + candyTrays[(k / 3 - 1) * 3]->getContentSize().width + kGap;
        tray->setPosition(x, rowY[k % 3]);
        addChild(tray, kTrayZ);
        // The first tag follows the tray's own index, the second its purchase key: tray 12 passes
        // 12 and 8.
        row.add(tray, EquipmentRow::pairTag("Tray", k), EquipmentRow::pairTag("Tray", kUnlockTagOf[k]));
        if (k == 0) row.markFirstUnlocked();
    }
    if (!putNewBag()) return false;

    restoreSavedData();
    restoreLock(kLockKey);
    return true;
}

bool ActivityCandy::putNewBag() {
    return stand.put(this, ProductCandy::createWithCandys(engine::RefVector<ProductCandyCandy>(), false),
                     engine::Vec2(width() / 2 - 165.f, kHeight / 2 - 60.f), kStandZ);
}

void ActivityCandy::showEquipment(bool shown) {
    // There is no null check, because init fails unless the whole array has been filled.
    for (CandyTray* tray : candyTrays) tray->setVisible(shown);
    stand.show(shown);
}

void ActivityCandy::unlockActivity() {
    saveUnlocked(kLockKey);
    updateTrays();
}

ProductList ActivityCandy::getAvailableProducts() {
    ProductList products;
    row.collect(products, EquipmentRow::pairsSwapped(CandyTray::kCount),
                [](PRODUCT_TYPE type) { return ProductCandyCandy::createWithProductType(type, false); });
    return products;
}

// The enum is an int32_t underneath, so a cast value can lie outside the trays; -1 and 15 both
// give null.
CandyTray* ActivityCandy::getCandyTray(CANDYTRAY_NAME name) const {
    return name >= 0 && name < CandyTray::kCount ? candyTrays[name] : nullptr;
}

// --- the stand as a finger meets it ---

Activity::StandArea ActivityCandy::standGrabArea() const {
    const ProductCandy* bag = getStandProduct();
    if (!bag || !bag->getBag()) return {};
    return {bag->getBag(), bag->getBag()->getBagSprite()};
}

std::optional<engine::Rect> ActivityCandy::standTarget(PRODUCT_CATEGORY part) const {
    const ProductCandy* bag = getStandProduct();
    // Other categories get no target even while a bag stands here.
    if (part != CATEGORY_CANDY_CANDY || !bag) return std::nullopt;
    return centredRect(bag);
}

bool ActivityCandy::takeOntoStand(Product* part) {
    return addPart(part, CATEGORY_CANDY_CANDY, getStandProduct(), &ProductCandy::addCandy);
}
