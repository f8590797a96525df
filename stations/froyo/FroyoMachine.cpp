/*
 * Builds a two-sided machine from mirrored pictures, trays, displays and handles; side 0 is the
 * left and side 1 the right in the two-element arrays. Unlocks, fills and uses go through the row,
 * which also restores the saved trays. Apart from the after-fill hook, displays learn of changes
 * by polling: update copies each tray's type and level to its display every frame. The order of
 * steps in init matters, because later steps dereference what earlier ones built.
 */
#include "stations/froyo/FroyoMachine.h"

#include <iterator>

#include "products/froyo/ProductFroyoYogurt.h"
#include "framework/Singleton.h"
#include "stations/StationDrawing.h"

namespace {

// The right half of the machine mirrors the left, 0.4 points to the left,
// so the two side pictures overlap at the machine's axis.
constexpr float kMirrorShift = -0.4f;

struct SidePicture {
    const char* frame;
    float leftAnchorX;
    float rightAnchorX;
    float y;
    int leftZ;
    int rightZ;
};

// The outer side picture meets the axis with its inner edge: anchor 1 puts the left one's right
// edge at x = 0, anchor 0 puts the right one's left edge at -0.4. The other two are centred. Row
// order must match the pointer lists in addSidePictures.
constexpr SidePicture kSidePictures[] = {
    {"fm_side.png", 1.f, 0.f, 0.f, 10, 11},
    {"fm_handle_bg.png", 0.5f, 0.5f, 0.f, 20, 20},
    {"fm_crate.png", 0.5f, 0.5f, -55.f, 30, 30},
};

const engine::Vec2 kLeftTray(-50.f, 64.f);
const engine::Vec2 kLeftLCD(-53.f, 1.f);
constexpr float kRightTrayX = 50.f;
// Each handle stands beside its handle back.
constexpr float kLeftHandleShift = -13.5f;
constexpr float kRightHandleShift = 18.5f;
constexpr int kTrayZ = 150;
constexpr int kLCDZ = 160;
constexpr int kHandleZ = 200;

const char* const kTrayTags[2] = {"TrayL", "TrayR"};

}  // namespace

FroyoMachine::FroyoMachine()
    : row("FroyoMachine", "FroyoMachine_CurrentTrays", FROYO_YOGURT_0, FROYO_YOGURT_11, 2) {}

bool FroyoMachine::init() {
    if (!Layer::init()) return false;
    if (!addSidePictures()) return false;
    // Displays come before the trays and the restore, since the after-fill hook calls through lcds
    // without a check.
    for (int side = 0; side < 2; ++side) {
        lcds[size_t(side)] = FroyoMachineLCD::create();
        if (!lcds[size_t(side)]) return false;
        lcds[size_t(side)]->setPosition(side == 0 ? kLeftLCD.x : -kLeftLCD.x, kLeftLCD.y);
        addChild(lcds[size_t(side)], kLCDZ);
    }
    row.loadCount();
    // A fresh fill shows its flavour on the display at once.
    row.setAfterFill([this](int side) { lcds[size_t(side)]->showFillingType(true); });
    if (!addTrays()) return false;
    restoreSavedData();
    updateTrays();
    if (!addHandles()) return false;
    // update dereferences both trays and both displays unchecked, so it is scheduled once all of
    // them exist.
    scheduleUpdate();
    return true;
}

bool FroyoMachine::addSidePictures() {
    engine::Sprite** left[] = {&sideLeft, &handleBackLeft, &crateLeft};
    engine::Sprite** right[] = {&sideRight, &handleBackRight, &crateRight};
    // Entry i of both lists receives the pictures of row i, so a new row needs a new pointer in
    // each list, or the loop runs past their ends.
    for (size_t i = 0; i < std::size(kSidePictures); ++i) {
        const SidePicture& p = kSidePictures[i];
        *left[i] = addStationPicture(this, p.frame, p.leftZ);
        *right[i] = addStationPicture(this, p.frame, p.rightZ);
        if (!*left[i] || !*right[i]) return false;
        (*left[i])->setAnchorPoint(engine::Vec2(p.leftAnchorX, 0.5f));
        (*left[i])->setPosition(0.f, p.y);
        (*right[i])->setAnchorPoint(engine::Vec2(p.rightAnchorX, 0.5f));
        (*right[i])->setPosition(kMirrorShift, (*left[i])->getPositionY());
        (*right[i])->setFlippedX(true);
    }
    return true;
}

bool FroyoMachine::addTrays() {
    for (int side = 0; side < 2; ++side) {
        FroyoMachineTray* tray = FroyoMachineTray::createWithFroyoMachineTrayName(side);
        if (!tray) return false;
        tray->setPosition(side == 0 ? kLeftTray.x : kRightTrayX, kLeftTray.y);
        addChild(tray, kTrayZ);
        trays[size_t(side)] = tray;
        row.add(tray, kTrayTags[side]);
        if (side == 0) row.markFirstUnlocked();
    }
    return true;
}

bool FroyoMachine::addHandles() {
    const engine::Sprite* backs[2] = {handleBackLeft, handleBackRight};
    const float shifts[2] = {kLeftHandleShift, kRightHandleShift};
    for (int side = 0; side < 2; ++side) {
        FroyoMachineHandle* handle = FroyoMachineHandle::create();
        if (!handle) return false;
        // The right handle back sits at -0.4, so its handle lands at -0.4 + 18.5 = 18.1, and the
        // left one at 0 - 13.5 = -13.5. The side pictures must therefore be placed first.
        handle->setPosition(backs[side]->getPosition() + engine::Vec2(shifts[side], 0.f));
        addChild(handle, kHandleZ);
        handles[size_t(side)] = handle;
    }
    return true;
}

void FroyoMachine::update(float) {
    for (int side = 0; side < 2; ++side) {
        // The type goes over before the level. When a refill flips the display from empty to full,
        // setFull draws the icon from the display's current type, which must already be the new
        // one.
        PRODUCT_TYPE type = trays[size_t(side)]->getFilledType();
        if (lcds[size_t(side)]->getCurrentType() == type) continue;
        lcds[size_t(side)]->setCurrentType(type);
        lcds[size_t(side)]->showFillingType(false);
    }
    for (int side = 0; side < 2; ++side) lcds[size_t(side)]->showFillingLevel(trays[size_t(side)]->getFilledAmount());
}

void FroyoMachine::updateTrays() { row.show(); }

void FroyoMachine::unlockFroyoMachineTray(FroyoMachineTray* tray) { row.unlockPiece(tray); }

void FroyoMachine::fillFroyoMachineTray(FroyoMachineTray* tray, PRODUCT_TYPE type, int16_t amount) {
    row.fillPiece(tray, type, amount);
}

void FroyoMachine::useFroyo(FroyoMachineTray* tray) { row.usePiece(tray); }

void FroyoMachine::restoreSavedData() {
    // Saved portions take the same path as a fresh fill. The trays must already be in the array,
    // as side is used to index it.
    row.restore([this](int side, PRODUCT_TYPE type, int16_t n) { fillFroyoMachineTray(trays[size_t(side)], type, n); });
}

ProductList FroyoMachine::getAvailableProducts() {
    ProductList list;
    auto make = [](PRODUCT_TYPE type) { return ProductFroyoYogurt::createWithProductType(type, PRODUCT_NONE, false); };
    row.collect(list, make);
    return list;
}

FroyoMachineTray* FroyoMachine::getTray(FROYOMACHINETRAY_NAME name) const {
    return name == 0 || name == 1 ? trays[size_t(name)] : nullptr;
}

FroyoMachineHandle* FroyoMachine::getHandle(FROYOMACHINETRAY_NAME name) const {
    return name == 0 || name == 1 ? handles[size_t(name)] : nullptr;
}

FroyoMachineLCD* FroyoMachine::getLCD(FROYOMACHINETRAY_NAME name) const {
    return name == 0 || name == 1 ? lcds[size_t(name)] : nullptr;
}
