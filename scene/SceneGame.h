#pragma once
// The play screen: it builds the truck interior from the singleton views,
// binds the one touch listener and, every frame, reconciles what no single
// view owns (counters, cheque, level-up, idle hero, arrows, hand tilt, the
// order note's trips, the closed truck, a failed order, the customer's mood
// and the full yoghurt cup).

#include "engine/input/Touch.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "framework/VQSpriteRepeat.h"
#include "framework/ads/AdsManager.h"
#include "framework/buttons/ButtonBase.h"
#include "people/customers/CustomerManager.h"
#include "people/hero/Hero.h"
#include "people/hero/idle/HeroIdleFXLayer.h"
#include "people/orders/Order.h"
#include "products/Product.h"
#include "scene/FingerPoints.h"
#include "scene/PlayHints.h"
#include "scene/SceneGamePlay.h"
#include "scene/Table.h"
#include "scene/TrashCan.h"

class TruckWindow;
class CorkBoard;
class Marqueese;
class CharWindow;
class PopUpBox;
class Catalogue;
class FlyingInfoManager;
class Hand;
class ExtraMoneyManager;

class SceneGame : public engine::LayerColor {
public:
    // A new scene with a physics world (engine defaults) holding a new game
    // layer as its only child; null when either cannot be made.
    static engine::Scene* createScene();
    static SceneGame* create();
    ~SceneGame() override;
    void update(float dt) override;
    bool init() override;
    bool onTouchBegan(engine::Touch* touch);
    void onTouchMoved(engine::Touch* touch);
    void onTouchEnded(engine::Touch* touch);

    // Slide the trash can to one of its three places (a TRASHCAN_STATUS).
    void trashcanHide();
    void trashcanShowAll();
    void trashcanShowIcon();

    Table* getTable() const { return table; }
    VQSpriteRepeat* getWallRight() const { return wallRight; }
    VQSpriteRepeat* getWallLeft() const { return wallLeft; }
    VQSpriteRepeat* getWallBaseStrip() const { return wallBaseStrip; }
    VQSpriteRepeat* getFloorStrip() const { return floorStrip; }
    ButtonBase* getButtonHome() const { return buttonHome; }
    ButtonBase* getButtonLeft() const { return buttonLeft; }
    ButtonBase* getButtonRight() const { return buttonRight; }
    TrashCan* getTrashCan() const { return trashCan; }
    const engine::Vec2& getTrashCanHiddenPos() const { return trashCanHiddenPos; }
    const engine::Vec2& getTrashCanIconPos() const { return trashCanIconPos; }
    const engine::Vec2& getTrashCanShownPos() const { return trashCanShownPos; }
    const engine::Vec2& getHandLeftRest() const { return handLeftRest; }
    const engine::Vec2& getHandRightRest() const { return handRightRest; }
    const engine::Vec2& getNoteShownPos() const { return noteShownPos; }
    const engine::Vec2& getNoteHiddenPos() const { return noteHiddenPos; }
    const engine::Vec2& getTouchStart() const { return touchStart; }
    float getHeroIdleTimer() const { return heroIdleTimer; }
    int getLevelNumber() const { return levelNumber; }
    bool isNoteOnBoard() const { return noteOnBoard; }

    // ---- Play: touches, portions, purchases (SceneGameTouch.cpp,
    // SceneGameDrop.cpp, SceneGamePortions.cpp, SceneGamePrompts.cpp) ----
    // A cancelled touch drops the held product as on nothing.
    void onTouchCancelled(engine::Touch* touch);

    // One grab / drop / use trio for all thirteen sources: the grab takes a
    // portion (or the stand product, or the floss) into the left hand at
    // point and records where it came from; the drop gives it back there;
    // the use has the source give it up for good.
    void grabPortion(PORTION_SOURCE source, Activity* station, Equipment* piece, const engine::Vec2& point);
    void dropPortion();
    void usePortion();
    // The right hand pulls the handle on the tray's side and the stand cup
    // takes one portion of the tray's yoghurt.
    void froyomachineUseFroyo(Equipment* tray);

    // The prompts: each records what its dialog asks about.
    void containerUnlock(CONTAINER_FAMILY family, Equipment* piece, int price);
    void containerOpenCatalogue(CONTAINER_FAMILY family, Equipment* piece);
    void activityUnlock(Activity* station);
    void catalogueFillProduct(Product* product, int price);
    void catalogueUnlockProduct(Product* product, int price);
    // The delayed actions of the dialog's buttons, a catalogue slot and home.
    void popUpYes(const Purchase& purchase);
    void popUpNo(POP_UP_BOX_KIND kind);
    void catalogueItemAction(int slot);
    void homeAction();
    // What the home action shows; the application sets its start menu.
    static void setHomeScene(engine::Scene* (*make)()) { _homeScene = make; }
    // Who makes the hint engine; the application names it. Without one the
    // screen plays without hints.
    static void setHintMaker(PlayHints* (*make)()) { _hintMaker = make; }

    Product* getDraggedProduct() const { return draggedProduct; }
    bool isDraggingProduct() const { return isDragging; }
    const HeldPortion& getHeldPortion() const { return held; }
    const Purchase& getPurchase() const { return purchase; }
    Equipment* getCatalogueContainer(CONTAINER_FAMILY family) const {
        return family > FAMILY_NONE && family < FAMILY_COUNT ? catalogueContainers[family] : nullptr;
    }

private:
    // Set-up, in the order the views are added.
    void addTruck();
    void addOverlays();
    void bindTouches();
    // Adds a view made by its factory; a missing one is logged and left out.
    template <class T>
    T* place(T* view, const char* what, const engine::Vec2& position, int zOrder);

    // The per-frame step, one behaviour each, in the order they run.
    void offerCheque();
    void celebrateLevelUp();
    void countHeroIdle(float dt);
    void enableArrows();
    void tiltHands();
    void carryNoteIn();
    void carryNoteOut();
    void sendCustomersAwayWhileClosed();
    void handleFailedOrder();
    void showCustomerMood();
    void carryCupToNapkin();

    Hero* hero() const;

    // ---- Play (see the public block) ----
    enum TouchResult { TOUCH_PASS, TOUCH_CLAIM, TOUCH_LET_GO };
    struct StationStep;
    void pressDialogButtons(const engine::Vec2& at);
    void pressCatalogue(const engine::Vec2& at);
    TouchResult pressSceneButtons(const engine::Vec2& at);
    TouchResult touchStation(const engine::Vec2& at);
    TouchResult touchFamily(CONTAINER_FAMILY family, Activity* station, const engine::Vec2& at);
    TouchResult touchHandles(Activity* station, const engine::Vec2& at);
    TouchResult touchStand(Activity* station, const engine::Vec2& at);
    TouchResult touchFloss(Activity* station, const engine::Vec2& at);
    TouchResult touchStationBadge(Activity* station, const engine::Vec2& at);
    void swipe(const engine::Vec2& at);
    void drop(const engine::Vec2& at);
    bool serve(const engine::Vec2& at);
    bool addToStand();
    void emptyLeftHand();
    bool modalOpen() const;
    ActivityContainer* carousel() const;

    static engine::Scene* (*_homeScene)();
    static PlayHints* (*_hintMaker)();
    HeldPortion held;
    Purchase purchase;
    Equipment* catalogueContainers[FAMILY_COUNT] = {};
    void slideTrashCan(int status, const engine::Vec2& to, float seconds);

    Table* table = nullptr;
    VQSpriteRepeat* wallRight = nullptr;
    VQSpriteRepeat* wallLeft = nullptr;
    VQSpriteRepeat* wallBaseStrip = nullptr;
    VQSpriteRepeat* floorStrip = nullptr;
    TruckWindow* truckWindow = nullptr;
    CorkBoard* corkBoard = nullptr;
    Marqueese* marqueese = nullptr;
    CharWindow* charWindow = nullptr;
    HeroIdleFXLayer* heroIdleFXLayer = nullptr;
    ButtonBase* buttonHome = nullptr;
    ButtonBase* buttonLeft = nullptr;
    ButtonBase* buttonRight = nullptr;
    PopUpBox* popUpBox = nullptr;
    Catalogue* catalogue = nullptr;
    CustomerManager* customerManager = nullptr;
    FlyingInfoManager* flyingInfoManager = nullptr;
    Order* order = nullptr;
    Hand* handRight = nullptr;
    Hand* handLeft = nullptr;
    TrashCan* trashCan = nullptr;
    PlayHints* hints = nullptr;
    ExtraMoneyManager* extraMoneyManager = nullptr;
    AdsManager* adsManager = nullptr;
    Product* draggedProduct = nullptr;
    bool isDragging = false;
    float heroIdleTimer = 0.f;
    engine::Size visibleSize;
    engine::Vec2 touchStart;
    float fingerOffset = FingerPoints::kFingerOffset;
    engine::Vec2 handLeftRest;
    engine::Vec2 handRightRest;
    engine::Vec2 noteShownPos;
    engine::Vec2 noteHiddenPos;
    engine::Vec2 trashCanHiddenPos;
    engine::Vec2 trashCanIconPos;
    engine::Vec2 trashCanShownPos;
    int levelNumber = 0;
    bool noteOnBoard = false;
};
