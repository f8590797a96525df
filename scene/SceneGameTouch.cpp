// Touch began: the dialogs, the scene's buttons, the cheque, then the
// station on screen in its fixed order.

#include "engine/actions/Composition.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Instant.h"
#include "engine/base/Log.h"
#include "framework/managers/VQSoundManager.h"
#include "scene/Catalogue.h"
#include "scene/CatalogueButton.h"
#include "scene/CatalogueItem.h"
#include "scene/CharWindow.h"
#include "scene/ExtraMoneyManager.h"
#include "scene/FingerPoints.h"
#include "scene/OpenCloseBadge.h"
#include "scene/PopUpBox.h"
#include "scene/SceneGame.h"
#include "scene/TruckWindow.h"

using namespace engine;

namespace {

// The node and every parent below the station are visible.
bool shownIn(const Node* station, const Node* node) {
    // Climbs from the node towards the station. A visible tray inside a hidden machine gives
    // false, and so does a null node or one that is not below the station, since the climb then
    // ends at null. The station's own visibility is not looked at.
    for (; node && node != station; node = node->getParent())
        if (!node->isVisible()) return false;
    return node != nullptr;
}

// A missing button counts as not pressed, so callers may test the button's other properties after
// it in the same condition.
bool pressable(ButtonBase* button, const Vec2& at) { return button && button->pressedBy(at); }

}  // namespace

// Null while there is no table; callers test for it.
ActivityContainer* SceneGame::carousel() const { return table ? table->getActivityContainer() : nullptr; }

// While this holds, onTouchBegan stops before the scene's buttons, the cheque and the station.
bool SceneGame::modalOpen() const {
    return (catalogue && catalogue->isOpened()) || (popUpBox && popUpBox->isOpened());
}

// Returns true to keep the touch and false to let it go. Each stage may end the touch, so the
// order of the calls decides what wins where things overlap.
bool SceneGame::onTouchBegan(Touch* touch) {
    if (adsManager && adsManager->isShowing()) return false;
    if (hints) hints->stop();
    const Vec2 at = touch->getLocation();
    touchStart = at;
    if (Hero* h = hero()) {
        // A hero already idling is woken; otherwise the idle timer starts again from zero.
        if (h->isIDLE()) h->hideIDLE();
        else heroIdleTimer = 0.f;
    }
    pressDialogButtons(at);
    // An open dialog shuts out the catalogue behind it. The answer closes the dialog only 0.25 s
    // later, so the touch that pressed YES or NO does not reach the catalogue either.
    if (!popUpBox || !popUpBox->isOpened()) pressCatalogue(at);
    if (modalOpen()) return true;
    const TouchResult buttons = pressSceneButtons(at);
    // TOUCH_PASS means no button was hit and the touch goes on; TOUCH_LET_GO gives false here.
    if (buttons != TOUCH_PASS) return buttons == TOUCH_CLAIM;
    // The cheque lets the same touch go on to the equipment under it.
    if (const Node* cheque = extraMoneyManager ? extraMoneyManager->getChequePicture() : nullptr;
        FingerPoints::onAnchored(cheque, cheque, at))
        extraMoneyManager->giveMoney();
    return touchStation(at) != TOUCH_LET_GO;
}

// YES acts on the purchase its dialog was opened for, as it stood at the
// press. The dialog answers once: its buttons are live again after their dip,
// before the answer's action has closed it.
void SceneGame::pressDialogButtons(const Vec2& at) {
    if (!popUpBox || !popUpBox->isOpened()) return;
    ButtonBase* pressed = popUpBox->buttonAt(at);
    if (!pressed || !popUpBox->takeAnswer()) return;
    pressed->tap();
    if (pressed == popUpBox->getButtonYes()) {
        // A dialog no prompt opened (a gift) has no purchase of its own.
        Purchase asked = purchase;
        // Neither popUpYes nor popUpNo clears the stored purchase, so it may belong to an earlier
        // dialog. Comparing the kinds keeps that one from being bought; the empty record put in
        // its place has price 0 and no family, piece or station.
        if (asked.kind != popUpBox->getKind()) {
            asked = Purchase{};
            asked.kind = popUpBox->getKind();
        }
        runAction(Sequence::create({DelayTime::create(0.25f), CallFunc::create([this, asked] { popUpYes(asked); })}));
        engine::log("POP BTn YES");
        return;
    }
    // Read at the press, so the delayed answer does not depend on what the dialog shows by then.
    const POP_UP_BOX_KIND kind = popUpBox->getKind();
    runAction(Sequence::create({DelayTime::create(0.25f), CallFunc::create([this, kind] { popUpNo(kind); })}));
    engine::log("POP BTN NO");
}

void SceneGame::pressCatalogue(const Vec2& at) {
    if (!catalogue) return;
    // Only the slot number is carried through the delay; catalogueItemAction looks up the button
    // and product itself when it runs.
    catalogue->press(at, [this](int slot) {
        runAction(Sequence::create(
            {DelayTime::create(0.25f), CallFunc::create([this, slot] { catalogueItemAction(slot); })}));
    });
}

// Returns TOUCH_LET_GO for the first button hit and TOUCH_PASS when none is, so a button press
// does not become a drag.
SceneGame::TouchResult SceneGame::pressSceneButtons(const Vec2& at) {
    ActivityContainer* strip = carousel();
    // A hidden arrow does not take the touch, which goes on to what lies under it.
    if (pressable(buttonLeft, at) && buttonLeft->isVisible()) {
        buttonLeft->tap();
        if (strip) strip->MoveLeft();
        engine::log("_btnLeft Tap");
        return TOUCH_LET_GO;
    }
    if (pressable(buttonRight, at) && buttonRight->isVisible()) {
        buttonRight->tap();
        if (strip) strip->MoveRight();
        engine::log("_btnRight Tap");
        return TOUCH_LET_GO;
    }
    OpenCloseBadge* sign = truckWindow ? truckWindow->getOpenCloseBadge() : nullptr;
    // The sign, window and customers are closed at once, while the change of scene waits 0.2 s.
    if (pressable(buttonHome, at)) {
        if (sign) sign->Close();
        truckWindow->close();
        if (customerManager) customerManager->setClosed();
        buttonHome->tap();
        buttonHome->runAction(
            Sequence::create({DelayTime::create(0.2f), CallFunc::create([this] { homeAction(); })}));
        return TOUCH_LET_GO;
    }
    if (sign && sign->pressedBy(at)) {
        VQSoundManager::getInstance()->playSoundFX(SOUNDFX_WINDOW_OPEN);
        // The sign holds the state. The window and the customer manager are switched along with
        // it, so that the three agree.
        if (sign->isOpened()) {
            sign->Close();
            truckWindow->close();
            if (customerManager) customerManager->setClosed();
        } else {
            sign->Open();
            truckWindow->open();
            if (customerManager) customerManager->setOpened();
        }
        return TOUCH_LET_GO;
    }
    return TOUCH_PASS;
}

// One station's order: its container families, then what is its own.
struct SceneGame::StationStep {
    // A step naming a family goes to touchFamily; own is looked at only when this is FAMILY_NONE.
    CONTAINER_FAMILY family;
    TouchResult (SceneGame::*own)(Activity*, const Vec2&);
};

SceneGame::TouchResult SceneGame::touchStation(const Vec2& at) {
    using S = SceneGame;
    struct Route {
        ACTIVITY_TYPE type;
        // Five is the length of the longest list, the yoghurt station's; a sixth step there needs
        // a larger array.
        StationStep steps[5];
    };
    // Within a row the order is the priority: the yoghurt handles are tried before the trays, and
    // the station's badge comes last. The two stations without a badge step are those missing from
    // kStationSales.
    static const Route kRoutes[] = {
        {ACTIVITY_ICECREAM, {{FAMILY_CAGE, nullptr}}},
        {ACTIVITY_SCOOPS, {{FAMILY_SCOOPTRAY, nullptr}, {FAMILY_NONE, &S::touchStand}}},
        {ACTIVITY_CANDY,
         {{FAMILY_CANDYTRAY, nullptr}, {FAMILY_NONE, &S::touchStand}, {FAMILY_NONE, &S::touchStationBadge}}},
        {ACTIVITY_FROYO,
         {{FAMILY_NONE, &S::touchHandles},
          {FAMILY_FROYOMACHINETRAY, nullptr},
          {FAMILY_FROYOTOPTRAY, nullptr},
          {FAMILY_NONE, &S::touchStand},
          {FAMILY_NONE, &S::touchStationBadge}}},
        {ACTIVITY_POPCORN,
         {{FAMILY_POPCORNMACHINE, nullptr},
          {FAMILY_POPCORNBOWL, nullptr},
          {FAMILY_NONE, &S::touchStand},
          {FAMILY_NONE, &S::touchStationBadge}}},
        {ACTIVITY_COTTONCANDY,
         {{FAMILY_COTTONCANDYTRAY, nullptr},
          {FAMILY_NONE, &S::touchFloss},
          {FAMILY_NONE, &S::touchStand},
          {FAMILY_NONE, &S::touchStationBadge}}},
    };
    ActivityContainer* strip = carousel();
    Activity* station = strip ? strip->getCurrentActivity() : nullptr;
    if (!station) return TOUCH_CLAIM;
    for (const Route& route : kRoutes) {
        if (route.type != strip->GetCurrentActivityType()) continue;
        for (const StationStep& step : route.steps) {
            TouchResult r = TOUCH_PASS;
            if (step.family != FAMILY_NONE) r = touchFamily(step.family, station, at);
            else if (step.own) r = (this->*step.own)(station, at);
            if (r != TOUCH_PASS) return r;
        }
    }
    // A touch that hit nothing is still claimed, so onTouchBegan returns true for it.
    return TOUCH_CLAIM;
}

// Locked or empty, a piece answers on its badge alone (a prompt); filled,
// anywhere on its picture (a grab). A piece answers only while it shows, and
// whatever holds it in the station (the yoghurt machine for its trays);
// those trays never grab.
SceneGame::TouchResult SceneGame::touchFamily(CONTAINER_FAMILY f, Activity* station, const Vec2& at) {
    const ContainerFamily& family = containerFamily(f);
    const PORTION_SOURCE source = sourceOfFamily(f);
    for (int k = 0; k < family.count; ++k) {
        Equipment* piece = family.piece(k);
        if (!shownIn(station, piece) || !FingerPoints::on(piece, family.touchArea(piece), at)) continue;
        // Locked is tested before empty, so a piece that is both is offered for sale, not for
        // filling. A filled, unlocked piece falls through to the grab even when touched on its
        // badge.
        if (FingerPoints::on(piece, piece->getBadgeFlipped(), at)) {
            if (piece->isLocked()) {
                containerUnlock(f, piece, family.price(k));
                return TOUCH_LET_GO;
            }
            if (!piece->isFilled()) {
                containerOpenCatalogue(f, piece);
                return TOUCH_LET_GO;
            }
        }
        // When this fails the loop goes on, so a piece overlapping this one may still answer.
        if (source != SOURCE_NONE && piece->isFilled() && !piece->isLocked()) {
            grabPortion(source, station, piece, Vec2(at.x, at.y + fingerOffset));
            return TOUCH_CLAIM;
        }
    }
    return TOUCH_PASS;
}

// The pour is complete in this one call and nothing is held, so the touch is let go.
SceneGame::TouchResult SceneGame::touchHandles(Activity* station, const Vec2& at) {
    Equipment* tray = station->pullHandleAt(at);
    if (!tray) return TOUCH_PASS;
    froyomachineUseFroyo(tray);
    return TOUCH_LET_GO;
}

// The station knows when its stand product is there to take.
SceneGame::TouchResult SceneGame::touchStand(Activity* station, const Vec2& at) {
    if (!station->standHit(at)) return TOUCH_PASS;
    // No piece is passed: for a stand source, dropPortion and usePortion go through the station.
    grabPortion(standSourceOf(station->getActivityType()), station, nullptr, Vec2(at.x, at.y + fingerOffset));
    return TOUCH_CLAIM;
}

SceneGame::TouchResult SceneGame::touchFloss(Activity* station, const Vec2& at) {
    if (!station->machineProductHit(at)) return TOUCH_PASS;
    grabPortion(SOURCE_COTTONCANDY_MACHINE, station, nullptr, Vec2(at.x, at.y + fingerOffset));
    return TOUCH_CLAIM;
}

// The badge answers only while the station is locked; afterwards the touch passes through.
SceneGame::TouchResult SceneGame::touchStationBadge(Activity* station, const Vec2& at) {
    if (!station->isLocked() || !FingerPoints::on(station, station->getBadgeFlipped(), at)) return TOUCH_PASS;
    activityUnlock(station);
    station->badgeTap();
    return TOUCH_LET_GO;
}
