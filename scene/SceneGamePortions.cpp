// The one grab / drop / use trio over the thirteen sources of portions, and
// the yoghurt pour.

#include "engine/actions/Composition.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Move.h"
#include "engine/base/Log.h"
#include "framework/managers/VQSoundManager.h"
#include "scene/Hand.h"
#include "scene/SceneGame.h"
#include "stations/cottoncandy/ActivityCottonCandy.h"
#include "stations/froyo/ActivityFroyo.h"
#include "stations/froyo/FroyoMachine.h"
#include "stations/froyo/FroyoMachineLCD.h"

using namespace engine;

namespace {

// A product held in the left hand sits above the counter and the trash can,
// under the flying labels and the hands.
constexpr int kHeldZ = 1500;

void play(int sound) {
    if (sound >= 0) VQSoundManager::getInstance()->playSoundFX(VQSOUNDFX(sound));
}

}  // namespace

// The grab takes no reference of its own: the scene holds the product, and
// removing it from the scene releases it.
void SceneGame::grabPortion(PORTION_SOURCE source, Activity* station, Equipment* piece, const Vec2& point) {
    if (source <= SOURCE_NONE || source >= SOURCE_COUNT) return;
    const PortionSource& from = portionSource(source);
    Product* product = nullptr;
    switch (from.holder) {
        case HOLDER_PIECE: product = piece ? piece->grab() : nullptr; break;
        case HOLDER_STAND: product = station ? station->getProduct() : nullptr; break;
        case HOLDER_FLOSS: product = station ? station->getMachineProduct() : nullptr; break;
    }
    if (!product) {
        engine::log("SceneGame: nothing to grab");
        return;
    }
    // A second grab before the first one's drop: the first goes home first.
    if (isDragging) dropPortion();
    held = HeldPortion{source, station, piece};
    if (handLeft) {
        Hand* hand = handLeft;
        hand->stopAllActions();
        hand->setPosition(point);
        hand->runAction(Sequence::create({CallFunc::create([hand] { hand->aOpen2Grab(); })}));
    }
    draggedProduct = product;
    draggedProduct->setPosition(point);
    addChild(draggedProduct, kHeldZ);
    isDragging = true;
    play(from.grabSound);
}

// The held product leaves the scene and the left hand goes home.
void SceneGame::emptyLeftHand() {
    if (draggedProduct) draggedProduct->removeFromParent();
    draggedProduct = nullptr;
    if (!handLeft) return;
    Hand* hand = handLeft;
    hand->stopAllActions();
    hand->runAction(Sequence::create({
        CallFunc::create([hand] { hand->aGrab2Open(); }),
        MoveTo::create(0.3f, handLeftRest),
    }));
}

void SceneGame::dropPortion() {
    if (held.source == SOURCE_NONE) return;
    const PortionSource& from = portionSource(held.source);
    emptyLeftHand();
    switch (from.holder) {
        case HOLDER_PIECE:
            if (held.piece) held.piece->giveBack();
            break;
        case HOLDER_STAND:
            if (held.station) held.station->giveProductBack();
            break;
        case HOLDER_FLOSS:
            if (held.station) held.station->giveMachineProductBack();
            break;
    }
    held = HeldPortion{};
}

void SceneGame::usePortion() {
    if (held.source == SOURCE_NONE) return;
    const PortionSource& from = portionSource(held.source);
    emptyLeftHand();
    switch (from.holder) {
        case HOLDER_PIECE:
            if (held.piece) containerFamily(from.family).use(held.piece);
            break;
        case HOLDER_STAND:
            if (held.station) held.station->useProduct();
            break;
        case HOLDER_FLOSS:
            if (held.station) held.station->useMachineProduct();
            break;
    }
    play(from.useSound);
    play(from.secondUseSound);
    held = HeldPortion{};
}

// The hand takes the same path for either handle.
void SceneGame::froyomachineUseFroyo(Equipment* tray) {
    ActivityFroyo* froyo = ActivityFroyo::getInstance();
    FroyoMachine* machine = froyo ? froyo->getMachine() : nullptr;
    if (!tray || !machine) return;
    const Vec2 m = machine->getPosition();
    if (handRight) {
        Hand* hand = handRight;
        hand->stopAllActions();
        hand->runAction(Sequence::create({
            MoveTo::create(0.01f, Vec2(m.x - 17.f, m.y + 35.f)),
            CallFunc::create([hand] { hand->aOpen2Grab(); }),
            MoveTo::create(0.1f, Vec2(m.x - 17.f, m.y - 45.f)),
            CallFunc::create([hand] { hand->aGrab2Open(); }),
            DelayTime::create(0.2f),
            MoveTo::create(0.3f, handRightRest),
        }));
    }
    ProductFroyo* cup = froyo->getStandProduct();
    const int side = machine->getRow()->indexOf(tray) == FROYOMACHINETRAY_LEFT ? FROYOMACHINETRAY_LEFT : FROYOMACHINETRAY_RIGHT;
    if (FroyoMachineLCD* lcd = machine->getLCD(side)) {
        if (cup && cup->isYogurtOneFilled()) lcd->fillTwo();
        else lcd->fillOne();
    }
    if (cup) cup->fillYougurt(tray->getFilledType());
    machine->getRow()->usePiece(tray);
    VQSoundManager::getInstance()->playSoundFX(SOUNDFX_FROYO_MACHINE_HANDLE);
    VQSoundManager::getInstance()->playSoundFX(SOUNDFX_FROYO_MACHINE);
}
