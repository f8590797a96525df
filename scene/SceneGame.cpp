/*
 * Builds the play screen and runs it frame by frame. init() works out the rest positions, stacks
 * the truck, lays the overlays and then takes touches and updates. update() polls flags and counts
 * owned by other objects, such as Order::statusNeedShow, and starts the matching animations. The
 * right hand is shared by the note and cup moves, so each of them stops what the hand was doing
 * first. A view that cannot be made is logged and left null, and the steps test for that.
 */
#include "scene/SceneGame.h"

#include <algorithm>

#include "engine/actions/Composition.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Move.h"
#include "engine/actions/ReplacingMoveTo.h"
#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/input/EventDispatcher.h"
#include "framework/managers/AchievementsManager.h"
#include "framework/managers/LeaderboardsManager.h"
#include "framework/managers/VQCoinManager.h"
#include "framework/managers/VQColorManager.h"
#include "framework/managers/VQLevelManager.h"
#include "framework/managers/VQSoundManager.h"
#include "people/orders/OrderManager.h"
#include "scene/Catalogue.h"
#include "scene/CharWindow.h"
#include "scene/CorkBoard.h"
#include "scene/ExtraMoneyManager.h"
#include "scene/FlyingInfoManager.h"
#include "scene/Hand.h"
#include "scene/Marqueese.h"
#include "scene/OpenCloseBadge.h"
#include "scene/PopUpBox.h"
#include "scene/TruckWindow.h"
#include "stations/ContainerFamily.h"
#include "stations/candy/ActivityCandy.h"
#include "stations/cottoncandy/ActivityCottonCandy.h"
#include "stations/froyo/ActivityFroyo.h"
#include "stations/icecream/ActivityIceCream.h"
#include "stations/popcorn/ActivityPopcorn.h"
#include "stations/scoops/ActivityScoops.h"

using namespace engine;

namespace {

// The background of the play screen, in the colour table.
constexpr VQColor kBackgroundColor = 8;
constexpr VQColor kStripColor = 4;
// Serves both the floor strip and the strip between counter and walls. The counter's own y of 5 in
// addTruck() is written separately and has to match it.
constexpr float kStripHeight = 5.f;
// How far the trash can's tag peeks in.
constexpr float kTrashTagWidth = 21.f;
constexpr float kHeroIdleAfter = 60.f;

// Each level achievement takes the levels up to its own last one.
const struct {
    ACHIEVEMENTS_NAME name;
    // A level above this is not reported to the achievement: level 6 goes to the last two rows,
    // level 51 to none.
    int lastLevel;
} kLevelAchievements[] = {{JUSTSTARTED, 5}, {BUSINESSOWNER, 20}, {ENTREPRENEUR, 50}};

}  // namespace

Scene* SceneGame::createScene() {
    Scene* scene = Scene::createWithPhysics();
    SceneGame* layer = SceneGame::create();
    if (!scene || !layer) return nullptr;
    scene->addChild(layer);
    return scene;
}

// The maker has to be set before the scene is made, since addTruck() asks for it once; null means
// play without hints, and the code that uses hints tests for that.
PlayHints* (*SceneGame::_hintMaker)() = nullptr;

SceneGame* SceneGame::create() { return createWithInit<SceneGame>(); }

SceneGame::~SceneGame() = default;

bool SceneGame::init() {
    if (!initWithColor(VQColorManager::getColor4B(kBackgroundColor))) return false;
    // Old listeners go before bindTouches() adds the new one; done later, this would remove the
    // screen's own.
    Director::getInstance().getEventDispatcher().removeAllEventListeners();
    visibleSize = Director::getInstance().getVisibleSize();
    engine::log("%f x %f", visibleSize.width, visibleSize.height);
    // Both hands rest 100 points beyond their edge. addTruck() places the hands there, so these
    // are set first.
    handRightRest = Vec2(visibleSize.width + 100.f, 100.f);
    handLeftRest = Vec2(-100.f, 100.f);
    addTruck();
    addOverlays();
    bindTouches();
    // Taken before the first update, or celebrateLevelUp() could greet the level the player starts
    // with as a new one.
    levelNumber = VQLevelManager::getInstance()->getLevelNumber();
    scheduleUpdate();
    VQSoundManager::getInstance()->setMusicVolume(0.1f);
    VQSoundManager::getInstance()->playBackgroundMusic(MUSIC_GAMEPLAY, true);
    return true;
}

template <class T>
T* SceneGame::place(T* view, const char* what, const Vec2& position, int zOrder) {
    // The caller's field takes the null, and the rest of the screen is still built.
    if (!view) {
        engine::log("SceneGame: no %s", what);
        return nullptr;
    }
    view->setPosition(position);
    addChild(view, zOrder);
    return view;
}

// A wall or strip tiled from a picture file, placed by its lower left corner.
static VQSpriteRepeat* tiled(const char* file, float width, float height) {
    VQSpriteRepeat* sprite = VQSpriteRepeat::createWithFileNameWidthHeight(file, int(width), int(height), 0, 0);
    if (sprite) sprite->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    return sprite;
}

void SceneGame::addTruck() {
    const float w = visibleSize.width, h = visibleSize.height;
    // The hands and the counter come before the hint engine, which reads them.
    handRight = place(Hand::getInstanceRight(), "right hand", handRightRest, 3500);
    handLeft = place(Hand::getInstanceLeft(), "left hand", handLeftRest, 3500);
    table = place(Table::getInstance(), "counter", Vec2(0.f, 5.f), 20);
    if (_hintMaker) hints = place(_hintMaker(), "hint engine", Vec2(0.f, 0.f), 1);

    // The walls stand on the counter, whose layer is as wide as the screen.
    const float tw = table ? table->getContentSize().width : w;
    // The foot of the walls: a counter at 5 that is 100 high, plus the strip of 5, gives 110.
    // Without a counter only the strip counts.
    const float ty = (table ? table->getPositionY() + table->getHeight() : 0.f) + kStripHeight;
    wallRight = place(tiled("wall_tile.png", w - tw / 2.f, h - ty), "right wall", Vec2(tw / 2.f, ty), 19);
    // Read back from the finished right wall so that both walls end at the same height; the
    // fallback cuts to whole points as tiled() does.
    const float wallHeight = wallRight ? wallRight->getContentSize().height : float(int(h - ty));

    truckWindow = TruckWindow::getInstance();
    const float ww = truckWindow ? truckWindow->getWidth() : 0.f;
    const float wh = truckWindow ? truckWindow->getHeight() : 0.f;
    // The window's right edge meets the middle of the counter: with a counter 480 wide and a
    // window 200 wide the centre is at 140, spanning 40 to 240. The left wall fills the 40 left
    // over, and its extra 0.5 rounds to the nearest point when tiled() cuts the fraction.
    const Vec2 window(tw / 2.f - ww / 2.f, ty + wh / 2.f);
    place(truckWindow, "serving window", window, 15);

    // A window wider than half the screen leaves no left wall rather than a
    // negative one.
    wallLeft = place(tiled("wall_tile.png", std::max(0.f, window.x - ww / 2.f + 0.5f), wallHeight), "left wall",
                     Vec2(0.f, ty), 19);
    wallBaseStrip = place(tiled("square.png", w, kStripHeight), "wall strip", Vec2(0.f, ty - kStripHeight), 19);
    if (wallBaseStrip) wallBaseStrip->setColor(VQColorManager::getColor3B(kStripColor));
    floorStrip = place(tiled("square.png", w, kStripHeight), "floor strip", Vec2(0.f, 0.f), 0);
    if (floorStrip) floorStrip->setColor(VQColorManager::getColor3B(kStripColor));

    corkBoard = CorkBoard::create();
    const Vec2 cork = corkBoard ? Vec2(tw / 2.f + corkBoard->getWidth() / 2.f + 3.f,
                                       ty + corkBoard->getHeight() / 2.f + 4.f)
                                : Vec2(tw / 2.f, ty);
    place(corkBoard, "cork board", cork, 120);
    // One point lies off the right edge, the other on the cork board; the hand flies between the
    // same two, 10 lower.
    noteHiddenPos = Vec2(w + 200.f, cork.y - 30.f);
    noteShownPos = Vec2(cork.x - 20.f, cork.y + 13.f);
    order = place(Order::getInstance(), "order note", noteHiddenPos, 150);

    marqueese = place(Marqueese::createWithMarqueeseNumber(9), "awning",
                      Vec2(window.x - ww / 2.f + 10.f, window.y + wh / 2.f), 10);
}

// Depth decides what covers what: buttons at 3000, hands at 3500, HUD at 3600, catalogue at 5000,
// dialog at 6000 and ads on top at 7000.
void SceneGame::addOverlays() {
    const float w = visibleSize.width, h = visibleSize.height;
    charWindow = CharWindow::getInstance();
    const Vec2 hud = charWindow ? Vec2(w - charWindow->getWidth() / 2.f - 3.f, h - charWindow->getHeight() / 2.f - 3.f)
                                : Vec2();
    place(charWindow, "HUD window", hud, 3600);
    heroIdleFXLayer = place(HeroIdleFXLayer::getInstance(), "hero idle effects", Vec2(0.f, 0.f), 3601);
    adsManager = place(AdsManager::getInstance(), "ad overlay", Vec2(0.f, 0.f), 7000);
    // The customers line up under the serving window.
    const float windowY = truckWindow ? truckWindow->getPositionY() : h / 2.f;
    // At 14 the customers are drawn behind the window at 15, the walls at 19 and the counter at
    // 20.
    customerManager =
        place(CustomerManager::getInstance(), "customer queue", Vec2(w / 2.f + 100.f, windowY - 50.f), 14);

    trashCan = TrashCan::getInstance();
    const float canWidth = trashCan ? trashCan->getContentSize().width : 0.f;
    // A can 80 wide has its centre at -40 hidden, 40 shown and -19 as a tag, which leaves its
    // right 21 points in view.
    trashCanHiddenPos = Vec2(-canWidth / 2.f, h / 2.f);
    trashCanShownPos = Vec2(canWidth / 2.f, h / 2.f);
    trashCanIconPos = Vec2(kTrashTagWidth - canWidth / 2.f, h / 2.f);
    place(trashCan, "trash can", trashCanHiddenPos, 200);
    extraMoneyManager = place(ExtraMoneyManager::getInstance(), "rescue cheque", Vec2(0.f, 0.f), 210);
    flyingInfoManager = place(FlyingInfoManager::getInstance(), "flying labels", Vec2(0.f, 0.f), 2000);

    struct ButtonRow {
        ButtonBase** field;
        BUTTONBASE_TYPE type;
        Vec2 at;
        const char* what;
    };
    const ButtonRow buttons[] = {
        {&buttonHome, BUTTONBASE_HOME, Vec2(15.f, h - 14.f), "home button"},
        {&buttonLeft, BUTTONBASE_ARROW, Vec2(15.f, 19.f), "left arrow"},
        {&buttonRight, BUTTONBASE_ARROW_MIRRORED, Vec2(w - 15.f, 19.f), "right arrow"},
    };
    for (const ButtonRow& row : buttons) {
        ButtonBase* button = ButtonBase::create();
        if (button) button->setButtonType(row.type);
        *row.field = place(button, row.what, row.at, 3000);
    }
    catalogue = place(Catalogue::getInstance(), "catalogue", Vec2(0.f, 0.f), 5000);
    popUpBox = place(PopUpBox::getInstance(), "pop-up dialog", Vec2(0.f, 0.f), 6000);
}

// A cancelled touch (focus lost, the mouse gone while pressed) ends a drag
// as a drop on nothing would.
void SceneGame::bindTouches() {
    TouchListener* listener = TouchListener::create();
    if (!listener) return;
    listener->onTouchBegan = [this](Touch* touch) { return onTouchBegan(touch); };
    listener->onTouchMoved = [this](Touch* touch) { onTouchMoved(touch); };
    listener->onTouchEnded = [this](Touch* touch) { onTouchEnded(touch); };
    listener->onTouchCancelled = [this](Touch* touch) { onTouchCancelled(touch); };
    Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, this);
}

// carryNoteIn() goes before carryNoteOut(): if both flags are up in one frame, the fly-out starts
// last and takes the hand. The closed sign is checked after both, so a hide flag left up there is
// acted on in the next frame.
void SceneGame::update(float dt) {
    // Through the live stations only: a missing one counts as owning nothing
    // rather than being built here every frame.
    copyContainerCounts();
    offerCheque();
    celebrateLevelUp();
    countHeroIdle(dt);
    enableArrows();
    tiltHands();
    carryNoteIn();
    carryNoteOut();
    sendCustomersAwayWhileClosed();
    handleFailedOrder();
    showCustomerMood();
    carryCupToNapkin();
}

// The coins are a count: a balance past the signed range is not "below 10".
// The store lookups of nothingToOrder() come last, as the dearest question.
void SceneGame::offerCheque() {
    if (!extraMoneyManager || VQCoinManager::getInstance()->getCoinsAvailable() >= 10u) return;
    if (extraMoneyManager->isShown() || !OrderManager::getInstance()->nothingToOrder()) return;
    extraMoneyManager->notify();
}

Hero* SceneGame::hero() const { return charWindow ? charWindow->getHero() : nullptr; }

// However many levels were gained since the last frame, one celebration
// with the level reached.
void SceneGame::celebrateLevelUp() {
    const int level = VQLevelManager::getInstance()->getLevelNumber();
    if (level == levelNumber) return;
    // Storing the level is what ends the celebration; otherwise it would repeat each frame.
    levelNumber = level;
    if (Hero* h = hero()) h->showReaction(HERO_REACTION_LEVEL_UP);
    VQSoundManager::getInstance()->playSoundFX(SOUNDFX_LEVELUP);
    LeaderboardsManager::updateLeaderboard(LEADERBOARD_LEVEL, levelNumber);
    for (const auto& a : kLevelAchievements)
        if (levelNumber <= a.lastLevel) AchievementsManager::reportAchievement(a.name, levelNumber);
}

void SceneGame::countHeroIdle(float dt) {
    Hero* h = hero();
    if (!h) return;
    // The time adds up over frames where isIDLE() is false and stands still in the others, so the
    // 60 s need not be unbroken.
    if (!h->isIDLE()) heroIdleTimer += dt;
    if (!h->isIDLE() && heroIdleTimer > kHeroIdleAfter) {
        heroIdleTimer = 0.f;
        h->showIDLERandom();
    }
}

void SceneGame::enableArrows() {
    ActivityContainer* carousel = table ? table->getActivityContainer() : nullptr;
    if (!carousel) return;
    if (buttonLeft) carousel->CanMoveLeft() ? buttonLeft->enable() : buttonLeft->disable();
    if (buttonRight) carousel->CanMoveRight() ? buttonRight->enable() : buttonRight->disable();
}

// Each hand leans toward its own edge and stands upright from the middle on.
void SceneGame::tiltHands() {
    const float w = visibleSize.width, half = w / 2.f;
    if (handLeft) {
        const float x = handLeft->getPositionX();
        // At 480 wide the lean falls from 45 degrees at the edge to 0 at 240: x = 60 gives 45 -
        // 0.1875 * 60 = 33.75, and the right hand at 420 gives -33.75. A hand off the screen
        // stands upright.
        handLeft->setRotation(x > 0.f && x < half ? 45.f - (45.f / half) * x : 0.f);
    }
    if (handRight) {
        const float x = handRight->getPositionX();
        handRight->setRotation(x > half && x < w ? -(45.f / half) * (x - half) : 0.f);
    }
}

// The hand holds the note 10 points below its anchor.
static Vec2 below(const Vec2& note) { return Vec2(note.x, note.y - 10.f); }

// The note's moves replace rather than add: a fly-out started during the
// fly-in wins without stopping it, so both flag calls still run.
void SceneGame::carryNoteIn() {
    if (!Order::statusNeedShow) return;
    // The hints work with the right hand too, so they stop before the scene takes it.
    if (hints) hints->stop();
    if (handRight) {
        Hand* hand = handRight;
        hand->stopAllActions();
        hand->setPosition(below(noteHiddenPos));
        // The hand's 0.6 s matches the note's, so they travel together; then it lets go, waits and
        // leaves.
        hand->runAction(Sequence::create({
            CallFunc::create([hand] { hand->aOpen2Grab(); }),
            MoveTo::create(0.6f, below(noteShownPos)),
            CallFunc::create([hand] { hand->aGrab2Open(); }),
            DelayTime::create(0.2f),
            MoveTo::create(0.3f, handRightRest),
        }));
    }
    if (order)
        order->runAction(Sequence::create({
            // noteOnBoard turns true only on landing, so a note on its first way in counts as not
            // hung for sendCustomersAwayWhileClosed().
            ReplacingMoveTo::create(0.6f, noteShownPos),
            CallFunc::create([this] { noteOnBoard = true; }),
        }));
    // Lowered even if the hand or the note is missing, or the move would start again each frame.
    Order::statusNeedShow = false;
}

void SceneGame::carryNoteOut() {
    if (!Order::statusNeedHide) return;
    if (handRight) {
        Hand* hand = handRight;
        hand->stopAllActions();
        // The hand needs 0.3 s to reach the note and 0.2 s to grip; the note's own delay of 0.5 s
        // waits for that, and both then leave over 0.6 s. Changing a time here means changing the
        // note's as well.
        hand->runAction(Sequence::create({
            MoveTo::create(0.3f, below(noteShownPos)),
            CallFunc::create([hand] { hand->aOpen2Grab(); }),
            DelayTime::create(0.2f),
            MoveTo::create(0.6f, below(noteHiddenPos)),
            CallFunc::create([hand] { hand->aGrab2Open(); }),
            MoveTo::create(0.3f, handRightRest),
        }));
    }
    if (order)
        order->runAction(Sequence::create({
            DelayTime::create(0.5f),
            ReplacingMoveTo::create(0.6f, noteHiddenPos),
            CallFunc::create([this] { noteOnBoard = false; }),
        }));
    Order::statusNeedHide = false;
}

// Every frame while the sign reads closed, not only on the change; a window
// without its sign counts as closed.
void SceneGame::sendCustomersAwayWhileClosed() {
    OpenCloseBadge* sign = truckWindow ? truckWindow->getOpenCloseBadge() : nullptr;
    if (sign && sign->isOpened()) return;
    OrderManager* orders = OrderManager::getInstance();
    if (orders->isOrderPlaced()) {
        orders->removeOrder();
        engine::log("ORDER PLACED AND REMOVED :(");
    }
    // A note that never reached the board is not taken off it.
    if (!noteOnBoard) Order::statusNeedHide = false;
    if (customerManager) customerManager->customerGoesAway();
}

// The mood is set here directly, because showCustomerMood() acts only while an order is placed and
// this one has just been removed.
void SceneGame::handleFailedOrder() {
    if (!Order::orderFailed()) return;
    OrderManager::getInstance()->removeOrder();
    if (customerManager) customerManager->customerGoesAway();
    if (Hero* h = hero()) h->showReaction(HERO_REACTION_ORDER_FAILED);
    if (customerManager) customerManager->getFirstCustomerAtWindow()->setCustomerMood(CUSTOMER_MOOD(0));
    if (hints) hints->stop();
    VQSoundManager::getInstance()->playSoundFX(SOUNDFX_CUSTOMER_GOES_AWAY);
    engine::log("ORDER FAILED :(");
}

void SceneGame::showCustomerMood() {
    if (!customerManager || !OrderManager::getInstance()->isOrderPlaced()) return;
    const int status = Order::getOrderStatus();
    // The status doubles as the mood's value; outside 0 to 5 the customer keeps the mood it had.
    if (status >= 0 && status <= 5) customerManager->getFirstCustomerAtWindow()->setCustomerMood(CUSTOMER_MOOD(status));
}

// The station's points are used as scene positions as they stand.
void SceneGame::carryCupToNapkin() {
    ActivityFroyo* froyo = ActivityFroyo::existingInstance();
    if (!froyo || !froyo->needToMoveFroyoToNapkin()) return;
    // The cup is marked as gone from the machine when the move starts, not when it lands.
    froyo->setCupAtMachine(false);
    if (hints) hints->stop();
    const Vec2 machine = froyo->getMachineSpot(), napkin = froyo->getNapkinSpot();
    if (handRight) {
        Hand* hand = handRight;
        hand->stopAllActions();
        // The 0.01 s move sets the hand on the machine almost at once; the cup's equal delay lets
        // both reach the napkin together at 0.31 s.
        hand->runAction(Sequence::create({
            MoveTo::create(0.01f, machine),
            CallFunc::create([hand] { hand->aOpen2Grab(); }),
            MoveTo::create(0.3f, napkin),
            CallFunc::create([hand] { hand->aGrab2Open(); }),
            DelayTime::create(0.2f),
            MoveTo::create(0.3f, handRightRest),
        }));
    }
    if (ProductFroyo* cup = froyo->getStandProduct())
        cup->runAction(Sequence::create({DelayTime::create(0.01f), MoveTo::create(0.3f, napkin)}));
}

// The closing sound goes only with a can that was fully out; a peeking tag slips away silently.
void SceneGame::trashcanHide() {
    if (TrashCan::STATUS == TRASHCAN_HIDDEN) return;
    if (TrashCan::STATUS == TRASHCAN_SHOWN) VQSoundManager::getInstance()->playSoundFX(SOUNDFX_GARBAGE_CLOSE);
    slideTrashCan(TRASHCAN_HIDDEN, trashCanHiddenPos, 0.1f);
}

void SceneGame::trashcanShowAll() {
    if (TrashCan::STATUS == TRASHCAN_SHOWN) return;
    // Coming from the tag the can sounds as it opens; straight from hidden it slides out silently.
    if (TrashCan::STATUS == TRASHCAN_TAG) VQSoundManager::getInstance()->playSoundFX(SOUNDFX_GARBAGE_OPEN);
    slideTrashCan(TRASHCAN_SHOWN, trashCanShownPos, 0.05f);
}

void SceneGame::trashcanShowIcon() {
    if (TrashCan::STATUS == TRASHCAN_TAG) return;
    if (TrashCan::STATUS == TRASHCAN_SHOWN) VQSoundManager::getInstance()->playSoundFX(SOUNDFX_GARBAGE_CLOSE);
    slideTrashCan(TRASHCAN_TAG, trashCanIconPos, 0.1f);
}

// A new slide starts from wherever the can is.
void SceneGame::slideTrashCan(int status, const Vec2& to, float seconds) {
    // Written at the start of the slide, and also without a can, so a repeated call returns at its
    // first test instead of restarting the move.
    TrashCan::STATUS = status;
    if (!trashCan) return;
    trashCan->stopAllActions();
    trashCan->runAction(MoveTo::create(seconds, to));
}
