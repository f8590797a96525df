/*
 * Dresses one dialog for whichever question or notice the play screen needs. show() puts the parts
 * back to a neutral state, takes a copy of the product and lets applyKind() turn on what the
 * kind's row in kLooks asks for, before the base box opens. The order matters, since applyKind()
 * shifts some parts from where they stand and reads the copy. hide() returns the ad, then forgets
 * the kind and the answer; in between, takeAnswer() lets a single press through.
 */
#include "scene/PopUpBox.h"

#include <cstdint>
#include <string>

#include "framework/ads/AdsManager.h"
#include "framework/managers/VQCoinManager.h"
#include "framework/managers/VQColorManager.h"
#include "framework/managers/VQLevelManager.h"
#include "scene/Catalogue.h"
#include "scene/SceneGamePlay.h"
#include "stations/ContainerFamily.h"
#include "framework/Singleton.h"

using namespace engine;

namespace {

const Color3B kGrey(166, 166, 166);
const Size kPanelSize(200, 150);
const float kSmallPicture = 0.75f;

enum Badge { BADGE_NONE, BADGE_WARNING, BADGE_LOCK, BADGE_PLUS, BADGE_LOCK_AND_PLUS };
// What the number says: the amount itself, plus the amount, or plus what is
// still missing of coins or of level.
enum Number { NUMBER_NONE, NUMBER_AMOUNT, NUMBER_PLUS_AMOUNT, NUMBER_MISSING_COINS, NUMBER_MISSING_LEVEL,
              NUMBER_MISSING_CONTAINERS };

// A row says which parts applyKind() turns on; a picture, badge or number it does not ask for
// stays hidden from resetParts().
struct KindLook {
    // null: the container picture of the family the kind sells, else none
    // (the product copy or nothing).
    const char* picture;
    float pictureScale;
    bool showCopy;
    Badge badge;
    Number number;
    // Picks the star in place of the coin beside the number; it has no effect where showNumber()
    // is not called.
    bool levelIcon;
    // One button only, for notices that offer no choice; YES then moves to the middle.
    bool yesAlone;
};

// Indexed by POP_UP_BOX_KIND.
const KindLook kLooks[] = {
    {nullptr, 1, false, BADGE_NONE, NUMBER_NONE, false, true},                         // 0
    {"no_coins.png", 1, false, BADGE_WARNING, NUMBER_MISSING_COINS, false, true},       // 1
    {nullptr, 1, true, BADGE_LOCK_AND_PLUS, NUMBER_AMOUNT, false, false},              // 2
    {nullptr, 1, true, BADGE_PLUS, NUMBER_AMOUNT, false, false},                       // 3
    {nullptr, kSmallPicture, false, BADGE_WARNING, NUMBER_MISSING_CONTAINERS, false, true},  // 4
    {nullptr, kSmallPicture, false, BADGE_LOCK, NUMBER_AMOUNT, false, false},  // 5
    {nullptr, kSmallPicture, false, BADGE_LOCK, NUMBER_AMOUNT, false, false},      // 6
    {nullptr, kSmallPicture, false, BADGE_LOCK, NUMBER_AMOUNT, false, false},      // 7
    {"no_level.png", 1, false, BADGE_WARNING, NUMBER_MISSING_LEVEL, true, true},         // 8
    {nullptr, 1, true, BADGE_LOCK, NUMBER_AMOUNT, false, false},                       // 9
    {nullptr, kSmallPicture, false, BADGE_LOCK, NUMBER_AMOUNT, false, false},       // 10
    {nullptr, kSmallPicture, false, BADGE_LOCK, NUMBER_AMOUNT, false, false},   // 11
    {nullptr, 1, true, BADGE_LOCK, NUMBER_AMOUNT, false, false},                       // 12
    {nullptr, 1, true, BADGE_LOCK, NUMBER_AMOUNT, false, false},                       // 13
    {nullptr, kSmallPicture, false, BADGE_LOCK, NUMBER_AMOUNT, false, false},     // 14
    {nullptr, kSmallPicture, false, BADGE_LOCK, NUMBER_AMOUNT, false, false},      // 15
    {nullptr, 1, true, BADGE_LOCK, NUMBER_AMOUNT, false, false},                       // 16
    {nullptr, kSmallPicture, false, BADGE_LOCK, NUMBER_AMOUNT, false, false},     // 17
    {"money_grandma.png", 1, false, BADGE_NONE, NUMBER_PLUS_AMOUNT, false, true},        // 18
    {"money_bank.png", 1, false, BADGE_NONE, NUMBER_PLUS_AMOUNT, false, true},           // 19
    {"money_lottery.png", 1, false, BADGE_NONE, NUMBER_PLUS_AMOUNT, false, true},        // 20
};
// The kind is used as an index, so a new enum value needs its row at the same place: 21 rows serve
// kinds 0 to 20, and applyKind() leaves a kind outside them undressed.
const int kLookCount = int(sizeof(kLooks) / sizeof(kLooks[0]));

// The picture of the family whose piece the kind sells; null for none.
const char* familyPicture(POP_UP_BOX_KIND kind) {
    // The first family with this unlock kind wins, so families sharing a kind would show the first
    // one's picture.
    for (int f = 0; f < FAMILY_COUNT; ++f)
        if (unlockKindOf(CONTAINER_FAMILY(f)) == kind) return containerFamily(CONTAINER_FAMILY(f)).picture;
    return nullptr;
}

std::string plus(int64_t n) { return "+" + std::to_string(n); }

}  // namespace

bool PopUpBox::init() {
    if (!initBox()) return false;
    panel->setContentSize(kPanelSize);
    const Vec2 p = panel->getPosition();

    // The dialog is whole or not made: a missing button, picture or font
    // fails the init, so no dialog ever shows a price without its coin.
    buttonYes = boxButton(BUTTONBASE_YES);
    buttonNo = boxButton(BUTTONBASE_NO);
    if (!buttonYes || !buttonNo) return false;
    labelCount = Label::createWithBMFont("default_comic.fnt", "", TextHAlignment::CENTER);
    labelAmount = Label::createWithBMFont("default_comic.fnt", "", TextHAlignment::RIGHT);
    iconCoin = Sprite::createWithSpriteFrameName("coin.png");
    iconLevel = Sprite::createWithSpriteFrameName("char_window_lvl_star.png");
    // The coin is only a starting frame; showPicture() sets the real one before this sprite is
    // made visible.
    iconPicture = Sprite::createWithSpriteFrameName("coin.png");
    badgeLock = Sprite::createWithSpriteFrameName("badge_lock_open.png");
    badgePlus = Sprite::createWithSpriteFrameName("badge_plus.png");
    badgeWarning = Sprite::createWithSpriteFrameName("warning.png");
    if (!labelCount || !labelAmount || !iconCoin || !iconLevel || !iconPicture || !badgeLock || !badgePlus ||
        !badgeWarning)
        return false;

    addToContainer(labelCount, p + Vec2(50, 15), 12);
    labelCount->setColor(kBodyText);
    for (Sprite* icon : {iconCoin, iconLevel}) {
        addToContainer(icon, p + Vec2(60, 15), 13);
        icon->setScale(0.7f);
    }
    // Anchored at its right edge, the number grows to the left, so a longer one comes no closer to
    // the icon centred 10 to its right.
    labelAmount->setAnchorPoint(Vec2(1, 0.5f));
    labelAmount->setColor(VQColorManager::getColor3B(VQCOLOR_UI_3));
    addToContainer(labelAmount, p + Vec2(50, 15), 14);
    addToContainer(iconPicture, p + Vec2(-50, 15), 15);
    addToContainer(buttonYes, p + Vec2(60, -45), 15);
    addToContainer(buttonNo, p + Vec2(-60, -45), 16);
    for (Sprite* badge : {badgeLock, badgePlus, badgeWarning}) {
        addToContainer(badge, p + Vec2(0, 60), 16);
        badge->setColor(kGrey);
    }
    // resetParts() leaves YES alone because applyKind() shows it for each kind in the table, so it
    // is hidden once here.
    buttonYes->setVisible(false);
    resetParts();

    container->setScale(0.5f);
    startClosed();
    return true;
}

void PopUpBox::resetParts() {
    const Vec2 p = panel->getPosition();
    for (Node* part : std::initializer_list<Node*>{buttonNo, iconPicture, badgeLock, badgePlus, badgeWarning,
                                                   labelCount, labelAmount, iconCoin, iconLevel})
        part->setVisible(false);
    // Needed because applyKind() moves the lock and the plus from where they stand: a second kind
    // 2 without this would put the lock at -20 instead of -10.
    for (Sprite* badge : {badgeLock, badgePlus, badgeWarning}) badge->setPosition(p + Vec2(0, 60));
    buttonYes->setPosition(p + Vec2(60, -45));
    buttonNo->setPosition(p + Vec2(-60, -45));
    iconPicture->setPosition(p + Vec2(-50, 15));
    iconPicture->setScale(kSmallPicture);
}

void PopUpBox::setCopy(Product* product) {
    // The last show's copy goes first, also when the new product is null, so no kind can display
    // an old product.
    if (productCopy) {
        container->removeChild(productCopy, true);
        productCopy = nullptr;
    }
    if (!product) return;
    productCopy = product->createCopy();
    if (!productCopy) return;
    productCopy->setPosition(iconPicture->getPosition());
    container->addChild(productCopy, 15);
    // It stays hidden until the row wants it; kind 4 only reads its category and its tray count.
    productCopy->setVisible(false);
}

void PopUpBox::show(POP_UP_BOX_KIND newKind, int amount, Product* product) {
    // While the catalogue is open the ad is the catalogue's.
    Catalogue* book = Catalogue::existingInstance();
    // One ad is asked for per opening, as a second show() before hide() finds adShown set. If the
    // catalogue is open at the first show, the flag stays false and hide() leaves the catalogue's
    // ad up.
    if (!adShown && !(book && book->isOpened())) {
        if (AdsManager* ads = AdsManager::getInstance()) {
            ads->show();
            adShown = true;
        }
    }
    kind = newKind;
    resetParts();
    setCopy(product);
    applyKind(amount);
    ModalBox::show();
}

void PopUpBox::applyKind(int amount) {
    if (kind < 0 || kind >= kLookCount) return;
    const KindLook& look = kLooks[kind];
    // The row's own picture comes first, then the family's; with neither, the picture stays
    // hidden.
    if (const char* picture = look.picture ? look.picture : familyPicture(kind)) showPicture(picture, look.pictureScale);
    if (look.showCopy && productCopy) productCopy->setVisible(true);
    switch (look.badge) {
        case BADGE_WARNING: badgeWarning->setVisible(true); break;
        case BADGE_LOCK: badgeLock->setVisible(true); break;
        case BADGE_PLUS: badgePlus->setVisible(true); break;
        case BADGE_LOCK_AND_PLUS:
            badgeLock->setVisible(true);
            badgePlus->setVisible(true);
            badgeLock->setPosition(badgeLock->getPosition() + Vec2(-10, 0));
            badgePlus->setPosition(badgePlus->getPosition() + Vec2(10, 0));
            break;
        case BADGE_NONE: break;
    }
    Sprite* icon = look.levelIcon ? iconLevel : iconCoin;
    // Missing amounts in signed 64 bits: a balance above the price must not
    // wrap into a huge number.
    const int64_t coins = VQCoinManager::getInstance()->getCoinsAvailable();
    switch (look.number) {
        case NUMBER_AMOUNT: showNumber(std::to_string(amount), false, icon); break;
        case NUMBER_PLUS_AMOUNT: showNumber(plus(amount), false, icon); break;
        // A price of 50 with 30 coins in hand shows "+20" in red.
        case NUMBER_MISSING_COINS: showNumber(plus(int64_t(amount) - coins), true, icon); break;
        case NUMBER_MISSING_LEVEL:
            showNumber(plus(int64_t(amount) - VQLevelManager::getInstance()->getLevelNumber()), true, icon);
            break;
        case NUMBER_MISSING_CONTAINERS:
            if (productCopy) {
                // The family comes from the product's category, since kind 4 is not tied to one
                // family. The counter is read through its pointer now, so an open dialog does not
                // follow later changes: 5 trays needed with 3 counted gives "+2". With FAMILY_NONE
                // there is no count to show.
                const CONTAINER_FAMILY f = familyHolding(productCopy->getProductCategory());
                if (f == FAMILY_NONE) break;
                const ContainerFamily& family = containerFamily(f);
                showPicture(family.picture, kSmallPicture);
                labelCount->setString(plus(int64_t(productCopy->getTraysNeededToUnlock()) - *family.counter));
                labelCount->setVisible(true);
            }
            break;
        case NUMBER_NONE: break;
    }
    if (look.yesAlone) showAlone();
    else buttonNo->setVisible(true);
    buttonYes->setVisible(true);
}

void PopUpBox::showNumber(const std::string& text, bool red, Sprite* icon) {
    labelAmount->setString(text);
    // The colour is set on each call, because resetParts() does not undo the red of an earlier
    // shortage.
    labelAmount->setColor(VQColorManager::getColor3B(red ? VQCOLOR_BUTTON_0 : VQCOLOR_UI_3));
    labelAmount->setVisible(true);
    icon->setVisible(true);
}

void PopUpBox::showPicture(const char* frame, float scale) {
    iconPicture->setSpriteFrame(frame);
    iconPicture->setScale(scale);
    iconPicture->setVisible(true);
}

void PopUpBox::showAlone() {
    buttonYes->setPosition(panel->getPosition() + Vec2(0, -45));
    buttonNo->setVisible(false);
}

void PopUpBox::hide() {
    if (adShown) {
        adShown = false;
        if (AdsManager* ads = AdsManager::getInstance()) ads->hide();
    }
    ModalBox::hide();
    // A caller that acts on the kind must read it before hide(). This is also the one place that
    // clears answered, so without a hide the next question could not be answered.
    kind = POPUP_NONE;
    answered = false;
}

bool PopUpBox::takeAnswer() {
    // A press on a closed dialog leaves answered false, so it cannot use up the next dialog's
    // answer.
    if (answered || !isOpened()) return false;
    answered = true;
    return true;
}

ButtonBase* PopUpBox::buttonAt(const Vec2& finger) const {
    // A hidden NO keeps its place on the panel and could still be hit, hence the visibility test.
    for (ButtonBase* button : {buttonYes, buttonNo})
        if (button && button->pressedBy(finger) && button->isVisible()) return button;
    return nullptr;
}
