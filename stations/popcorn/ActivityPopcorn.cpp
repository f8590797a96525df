/*
 * Runs a station of popcorn machines, topping bowls and a stand holding the cup being made. Two
 * rows keep machines and bowls apart, each with its own count and product range. A cup goes from
 * empty to filled to topped: standTarget says whether a part fits the cup's state, takeOntoStand
 * applies it, and useProduct puts out a new cup. init builds the cup, machines and bowls before it
 * restores contents and lock.
 */
#include "stations/popcorn/ActivityPopcorn.h"

#include <string>

#include "products/popcorn/ProductPopcornTopping.h"

namespace {

// Shared by restoreLock in init and saveUnlocked in unlockActivity; both need the same key for an
// unlock to last.
const char* const kLockKey = "ActivityPopcorn_IsLocked";
// Index 0 is the right machine, because addMachines starts on the right and works leftwards.
const char* const kMachineTags[ActivityPopcorn::kMachines] = {"MachineR", "MachineL"};
constexpr int kPieceZ = 10;
constexpr int kCupZ = 60;

// Bowl k = 2 x column + row: columns bw + 5 apart, rows 1.2 bh apart.
engine::Vec2 bowlPosition(int k, float stationWidth, const engine::Size& bowl) {
    int column = k / 2, line = k % 2;
    float x = stationWidth / 2.f - 1.1f * bowl.width + float(column) * (bowl.width + 5.f);
    float y = Activity::kHeight / 2.f + (line == 0 ? 0.6f : -0.6f) * bowl.height;
    return {x, y};
}

}  // namespace

ActivityPopcorn::ActivityPopcorn()
    : machineRow("ActivityPopcorn", "ActivityPopcorn_CurrentMachines", POPCORN_0, POPCORN_11, kMachines),
      bowlRow("ActivityPopcorn", "ActivityPopcorn_CurrentTrays", POPCORN_TOPPING_0, POPCORN_TOPPING_11, kBowls) {}

bool ActivityPopcorn::init() {
    if (!Activity::init()) return false;
    activityType = ACTIVITY_POPCORN;
    bowlRow.loadCount();
    machineRow.loadCount();
    machineRow.setRefresh([this] { updateMachines(); });
    if (!stand.put(this, ProductPopcorn::create(false), getStandSpot(), kCupZ)) return false;
    if (!addMachines() || !addBowls()) return false;
    restoreSavedData();
    restoreLock(kLockKey);
    return true;
}

engine::Vec2 ActivityPopcorn::getStandSpot() const { return {width() / 2.f - 165.f, kHeight / 2.f - 60.f}; }

bool ActivityPopcorn::addMachines() {
    float x = width() / 2.f + 165.f;
    for (int m = 0; m < kMachines; ++m) {
        PopcornMachine* machine = PopcornMachine::createWithPopcornMachineName(m);
        if (!machine) return false;
        machine->setPosition(x, kHeight / 2.f);
        // x steps by the machine just placed: at a width of 120 the next one stands 125 points
        // further left.
        x -= machine->getContentSize().width + 5.f;
        addChild(machine, kPieceZ);
        popcornMachines[size_t(m)] = machine;
        machineRow.add(machine, kMachineTags[m]);
        if (m == 0) machineRow.markFirstUnlocked();
    }
    return true;
}

bool ActivityPopcorn::addBowls() {
    return addTrays(popcornBowls.data(), kBowls, bowlRow, kPieceZ, PopcornBowl::createWithPopcornBowlName,
                    [this](int k, const engine::Size& bowl) { return bowlPosition(k, width(), bowl); });
}

void ActivityPopcorn::showEquipment(bool shown) {
    for (PopcornMachine* machine : popcornMachines) machine->setVisible(shown);
    for (PopcornBowl* bowl : popcornBowls) bowl->setVisible(shown);
    stand.show(shown);
}

// The right machine is always open; the left one is on sale until bought.
void ActivityPopcorn::updateMachines() {
    // Brings the machines back after a showEquipment(false), which hides them whatever their lock
    // state.
    for (PopcornMachine* machine : popcornMachines) machine->setVisible(true);
    popcornMachines[POPCORNMACHINE_RIGHT]->setLocked(false);
    // A count of 1 leaves it locked; it opens once the count equals kMachines.
    popcornMachines[POPCORNMACHINE_LEFT]->setLocked(machineRow.getCount() != kMachines);
}

ProductList ActivityPopcorn::getAvailableProducts() {
    ProductList list;
    auto make = [](PRODUCT_TYPE type) { return ProductPopcornPopcorn::createWithProductType(type, false); };
    machineRow.collect(list, make);
    return list;
}

ProductList ActivityPopcorn::getAvailableToppings() {
    ProductList list;
    auto make = [](PRODUCT_TYPE type) { return ProductPopcornTopping::createWithProductType(type, false, -1); };
    bowlRow.collect(list, make);
    return list;
}

void ActivityPopcorn::unlockActivity() {
    saveUnlocked(kLockKey);
    updateMachines();
    updateTrays();
}

void ActivityPopcorn::restoreSavedData() {
    machineRow.restorePieces();
    bowlRow.restorePieces();
}

void ActivityPopcorn::useProduct() { stand.put(this, ProductPopcorn::create(false), getStandSpot(), kCupZ); }

PopcornMachine* ActivityPopcorn::getPopcornMachine(POPCORNMACHINE_NAME name) const {
    return name >= 0 && name < kMachines ? popcornMachines[size_t(name)] : nullptr;
}

PopcornBowl* ActivityPopcorn::getPopcornBowl(POPCORNBOWL_NAME name) const {
    return name >= 0 && name < kBowls ? popcornBowls[size_t(name)] : nullptr;
}

// --- the stand as a finger meets it: an empty cup is not taken ---

Activity::StandArea ActivityPopcorn::standGrabArea() const {
    // The area pairs the whole product with its cup sprite; without a cup it is empty.
    const ProductPopcorn* cup = getStandProduct();
    if (!cup) return {};
    return {cup, cup->getCupSprite()};
}

bool ActivityPopcorn::standHit(const engine::Vec2& finger) const {
    return Activity::standHit(finger) && getStandProduct()->isFilled();
}

// A heap goes into an empty cup, a sauce onto a filled one.
std::optional<engine::Rect> ActivityPopcorn::standTarget(PRODUCT_CATEGORY part) const {
    const ProductPopcorn* cup = getStandProduct();
    if (part != CATEGORY_POPCORN_POPCORN && part != CATEGORY_POPCORN_TOPPING) return std::nullopt;
    // The comparison covers both parts at once. For popcorn the right side is true, so a filled
    // cup refuses it; for a topping it is false, so an empty cup refuses it.
    if (!cup || cup->isFilled() == (part == CATEGORY_POPCORN_POPCORN)) return std::nullopt;
    return centredRect(cup);
}

bool ActivityPopcorn::takeOntoStand(Product* part) {
    ProductPopcorn* cup = getStandProduct();
    if (!part || !cup) return false;
    // Popcorn hands over just its type and counts as taken; a topping's outcome is whatever
    // addPart returns. Neither case reads isFilled here, as that check sits in standTarget.
    switch (part->getProductCategory()) {
        case CATEGORY_POPCORN_POPCORN: cup->fillPopcorn(part->getProductType()); return true;
        case CATEGORY_POPCORN_TOPPING: return addPart(part, CATEGORY_POPCORN_TOPPING, cup, &ProductPopcorn::addTopping);
        default: return false;
    }
}
