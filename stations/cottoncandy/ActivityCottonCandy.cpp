/*
 * Runs the path from sugar to wound floss. Sugar dropped on the station goes into the machine as a
 * colour, the machine's floss is taken from there and dropped on the stick, and the stick is taken
 * from its holder. init places the machine and holder first, then the stick and trays, and
 * restores saved state last. The calls about the machine's product pass straight on to the
 * machine.
 */
#include "stations/cottoncandy/ActivityCottonCandy.h"

#include <string>

#include "products/cottoncandy/ProductCottonCandyCandy.h"

#include "stations/StationDrawing.h"

namespace {

const char* const kLockKey = "ActivityCottonCandy_IsLocked";
constexpr int kTrayZ = 10;
constexpr int kMachineZ = 20;
constexpr int kHolderZ = 30;
constexpr int kStickZ = 60;
// The first stick stands lower on the holder than every later one.
constexpr float kFirstStickAbove = 20.f;
constexpr float kFreshStickAbove = 30.f;
constexpr float kTrayRowGap = 10.f;

}  // namespace

ActivityCottonCandy::ActivityCottonCandy()
    : row("ActivityCottonCandy", "ActivityCottonCandy_CurrentTrays", COTTONCANDY_0, COTTONCANDY_11, kTrays) {}

bool ActivityCottonCandy::init() {
    if (!Activity::init()) return false;
    activityType = ACTIVITY_COTTONCANDY;
    row.loadCount();
    machine = CottonCandyMachine::getInstance();
    if (!machine) return false;
    machine->setPosition(width() / 2.f - 35.f, kHeight / 2.f);
    addChild(machine, kMachineZ);
    // The holder must stand before the first stick, because putStick reads its position.
    holder = addStationPicture(this, "sc_holder.png", kHolderZ);
    if (!holder) return false;
    holder->setPosition(width() / 2.f - 165.f, kHeight / 2.f - 60.f);
    if (!putStick(kFirstStickAbove) || !addTrays()) return false;
    restoreSavedData();
    restoreLock(kLockKey);
    return true;
}

// Used for the first stick and for every replacement. The stick stands one point left of the
// holder's position, and kStickZ draws it in front of the holder.
bool ActivityCottonCandy::putStick(float above) {
    return stand.put(this, ProductCottonCandy::createWithCottonCandys({}, false),
                     holder->getPosition() + engine::Vec2(-1.f, above), kStickZ);
}

// The grid's top left plate stands 1.57 plate widths right of the centre.
bool ActivityCottonCandy::addTrays() {
    // The base class makes the trays and asks the lambda for each position, handing it the index
    // and the plate's size. For a plate 100 wide the grid starts 157 points right of the middle.
    return Activity::addTrays(
        cottonCandyTrays.data(), kTrays, row, kTrayZ, CottonCandyTray::createWithCottonCandyTrayName,
        [this](int k, const engine::Size& plate) {
            return gridSpot(k, width() / 2.f + 1.57f * plate.width, plate, kTrayRowGap);
        });
}

// Relies on a completed init: the trays, machine and holder are used without null checks.
void ActivityCottonCandy::showEquipment(bool shown) {
    for (CottonCandyTray* tray : cottonCandyTrays) tray->setVisible(shown);
    machine->setVisible(shown);
    stand.show(shown);
    holder->setVisible(shown);
}

ProductList ActivityCottonCandy::getAvailableProducts() {
    ProductList list;
    row.collect(list, [](PRODUCT_TYPE type) { return ProductCottonCandyCandy::createWithProductType(type, false); });
    return list;
}

void ActivityCottonCandy::unlockActivity() {
    saveUnlocked(kLockKey);
    updateTrays();
}

void ActivityCottonCandy::useProduct() { putStick(kFreshStickAbove); }

// The name is a plain int, so the range is checked before the cast to size_t; a negative value
// would otherwise become a huge index.
CottonCandyTray* ActivityCottonCandy::getCottonCandyTray(COTTONCANDYTRAY_NAME name) const {
    return name >= 0 && name < kTrays ? cottonCandyTrays[size_t(name)] : nullptr;
}

// --- the stand as a finger meets it: the stick answers on its holder and
// on its own picture; sugar goes into the machine ---

Activity::StandArea ActivityCottonCandy::standGrabArea() const { return {this, holder}; }

// A hidden stick takes no touch, even on the holder, which stays visible by itself.
bool ActivityCottonCandy::standHit(const engine::Vec2& finger) const {
    const ProductCottonCandy* stick = getStandProduct();
    return stick && stick->isVisible() &&
           (fingerOn(this, holder, finger) || fingerOn(stick, stick->getStick(), finger));
}

std::optional<engine::Rect> ActivityCottonCandy::standTarget(PRODUCT_CATEGORY part) const {
    if (part == CATEGORY_COTTONCANDY_SUGAR) {
        // Sugar has no target while floss is on the machine. It gets one again once
        // useMachineProduct has cleared the machine's flag.
        if (!machine || machine->isFarOnMachine()) return std::nullopt;
        const engine::Size s = machine->getContentSize();
        // The centre quarter of the machine.
        return rectFrom(machine, s.width / 8.f, s.height / 8.f, s.width / 4.f, s.height / 4.f);
    }
    // Floss goes onto the stick, so it needs one on the stand; any other category ends here
    // without a target.
    const ProductCottonCandy* stick = getStandProduct();
    if (part != CATEGORY_COTTONCANDY_CANDY || !stick) return std::nullopt;
    return centredRect(stick);
}

bool ActivityCottonCandy::takeOntoStand(Product* part) {
    if (!part) return false;
    ProductCottonCandy* stick = getStandProduct();
    switch (part->getProductCategory()) {
        case CATEGORY_COTTONCANDY_SUGAR:
            if (!machine) return false;
            // Only the colour is read from the sugar. The part is not added to any node here, so
            // its handling stays with the caller.
            machine->fillMachine(part->getProductType());
            return true;
        case CATEGORY_COTTONCANDY_CANDY:
            return addPart(part, CATEGORY_COTTONCANDY_CANDY, stick, &ProductCottonCandy::addCottonCandy);
        default: return false;
    }
}

// The flag is tested first because the machine keeps its floss node for good and only hides it
// between portions.
bool ActivityCottonCandy::machineProductHit(const engine::Vec2& finger) const {
    return machine && machine->isFarOnMachine() && machine->getFar() && machine->flossUnder(finger);
}

// Begins a take that ends in one of two ways: giveMachineProductBack shows the floss again,
// useMachineProduct clears it. Until then machineProductWaiting stays true.
Product* ActivityCottonCandy::getMachineProduct() { return machine ? machine->getProduct() : nullptr; }

void ActivityCottonCandy::giveMachineProductBack() {
    if (machine) machine->giveProductBack();
}

void ActivityCottonCandy::useMachineProduct() {
    if (machine) machine->useProduct();
}
