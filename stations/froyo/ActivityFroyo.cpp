/*
 * Moves a cup between two places, the machine and the napkin, and lets cupAtMachine decide what it
 * accepts. At the machine the cup can be filled by a handle but neither grabbed nor topped; away
 * from it the reverse holds. init places the machine first, because the cup and spout positions
 * are measured from it, and restores saved state after the boxes are in the row. Using up a cup
 * puts a new one at the machine and sets the flag again.
 */
#include "stations/froyo/ActivityFroyo.h"

#include <string>

#include "products/froyo/ProductFroyoTopping.h"

#include "stations/StationDrawing.h"

namespace {

const char* const kLockKey = "ActivityFroyo_IsLocked";
constexpr int kBoxZ = 10;
constexpr int kMachineZ = 50;
constexpr int kCupZ = 60;
// Above the cup's depth, so the spout is drawn in front of the cup, and the cup in front of the
// machine.
constexpr int kSpoutZ = 100;
constexpr float kCupBelowMachine = 50.f;
constexpr float kSpoutBelowMachine = 34.f;
constexpr float kBoxRowGap = 2.f;

}  // namespace

ActivityFroyo::ActivityFroyo() : row("ActivityFroyo", "ActivityFroyo_CurrentTrays", FROYO_TOPPING_0, FROYO_TOPPING_17, kTopTrays) {}

bool ActivityFroyo::init() {
    if (!Activity::init()) return false;
    activityType = ACTIVITY_FROYO;
    row.loadCount();

    machine = FroyoMachine::getInstance();
    if (!machine) return false;
    machine->setPosition(width() / 2.f + 135.f, kHeight / 2.f);
    addChild(machine, kMachineZ);
    // Kept as a member because useProduct puts later cups on the same spot.
    machineSpot = machine->getPosition() - engine::Vec2(0.f, kCupBelowMachine);
    napkinSpot = engine::Vec2(width() / 2.f - 165.f, kHeight / 2.f - 60.f);

    // The flag already starts as true, which matches this first cup under the machine.
    if (!stand.put(this, ProductFroyo::create(false), machineSpot, kCupZ)) return false;
    spoutSprite = addStationPicture(this, "fm_kran.png", kSpoutZ);
    if (!spoutSprite) return false;
    spoutSprite->setPosition(machine->getPosition() - engine::Vec2(0.f, kSpoutBelowMachine));

    if (!addTopTrays()) return false;
    restoreSavedData();
    restoreLock(kLockKey);
    return true;
}

// The grid's top left box stands 1.57 box widths left of the centre.
bool ActivityFroyo::addTopTrays() {
    // For a box 100 wide the grid starts 157 points left of the middle.
    return addTrays(froyoTopTrays.data(), kTopTrays, row, kBoxZ, FroyoTopTray::createWithFroyoTopTrayName,
                    [this](int k, const engine::Size& box) {
                        return gridSpot(k, width() / 2.f - 1.57f * box.width, box, kBoxRowGap);
                    });
}

// Relies on a completed init: the boxes, machine and spout are used without null checks.
void ActivityFroyo::showEquipment(bool shown) {
    for (FroyoTopTray* box : froyoTopTrays) box->setVisible(shown);
    machine->setVisible(shown);
    spoutSprite->setVisible(shown);
    stand.show(shown);
}

// Yoghurt flavours come from the machine's own trays, while toppings are collected from row below.
ProductList ActivityFroyo::getAvailableProducts() { return machine->getAvailableProducts(); }

ProductList ActivityFroyo::getAvailableToppings() {
    ProductList list;
    row.collect(list, [](PRODUCT_TYPE type) { return ProductFroyoTopping::createWithProductType(type, false); });
    return list;
}

void ActivityFroyo::unlockActivity() {
    saveUnlocked(kLockKey);
    updateTrays();
}

void ActivityFroyo::useProduct() {
    // The flag changes only when a new cup really stands there; after a failed put it keeps its
    // old value.
    if (stand.put(this, ProductFroyo::create(false), machineSpot, kCupZ)) cupAtMachine = true;
}

// True only for a full cup still at the machine, so it turns false once setCupAtMachine(false)
// records the move.
bool ActivityFroyo::needToMoveFroyoToNapkin() const {
    return cupAtMachine && stand.product() && stand.product()->yogurtFullyLoaded();
}

// Checked before the cast to size_t, so a negative name gives null and not a huge index.
FroyoTopTray* ActivityFroyo::getFroyoTopTray(FROYOTOPTRAY_NAME name) const {
    return name >= 0 && name < kTopTrays ? froyoTopTrays[size_t(name)] : nullptr;
}

// --- the stand as a finger meets it: the cup at the machine is not on it ---

Activity::StandArea ActivityFroyo::standGrabArea() const {
    const ProductFroyo* cup = getStandProduct();
    if (!cup) return {};
    return {cup, cup->getCupSprite()};
}

// Adds the place of the cup to the base test, so a cup under the spout cannot be picked up.
bool ActivityFroyo::standHit(const engine::Vec2& finger) const {
    return Activity::standHit(finger) && !isCupAtMachine();
}

std::optional<engine::Rect> ActivityFroyo::standTarget(PRODUCT_CATEGORY part) const {
    const ProductFroyo* cup = getStandProduct();
    // Toppings find no target until the cup has left the machine.
    if (part != CATEGORY_FROYO_TOPPING || !cup || isCupAtMachine()) return std::nullopt;
    return centredRect(cup);
}

bool ActivityFroyo::takeOntoStand(Product* part) {
    return addPart(part, CATEGORY_FROYO_TOPPING, getStandProduct(), &ProductFroyo::addTopping);
}

Equipment* ActivityFroyo::pullHandleAt(const engine::Vec2& finger) {
    ProductFroyo* cup = getStandProduct();
    if (!machine || !cup) return nullptr;
    // The order matches the loop below, where side 0 also names the left tray and side 1 the
    // right.
    FroyoMachineHandle* handles[2] = {machine->getHandle(FROYOMACHINETRAY_LEFT), machine->getHandle(FROYOMACHINETRAY_RIGHT)};
    // Both handles must be free, so a pull on one side blocks the other side too.
    if (!handles[0] || !handles[1] || !handles[0]->canTap() || !handles[1]->canTap()) return nullptr;
    if (!isCupAtMachine() || cup->fillingRightNow()) return nullptr;
    for (int side = 0; side < 2; ++side) {
        FroyoMachineTray* tray = machine->getTray(FROYOMACHINETRAY_NAME(side));
        // An empty tray or a miss moves on to the other side, so an empty left tray does not stop
        // a pull on the right.
        if (!tray || tray->getFilledAmount() < 1 || !fingerOn(machine, handles[side], finger)) continue;
        // The tap happens only after the other checks have passed, so a null result means no
        // handle moved.
        handles[side]->tap();
        return tray;
    }
    return nullptr;
}
