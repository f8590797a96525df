#pragma once
// The hint engine: after five seconds without a touch it picks at most one
// next useful move for the station on screen and the order state, and shows
// it with the right pointer hand as a tap or a drag. It never changes the
// game; it only moves the right hand and changes its picture.
//
// The game scene makes it through the maker the application names, after the
// hands and the counter, calls stop() on a touch began and whenever it takes
// the right hand itself, and reset() on a touch moved. A run that finds nothing to show leaves it busy (silent) until
// the next stop() or reset().

#include <memory>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"
#include "products/Product.h"
#include "products/froyo/ProductFroyo.h"
#include "scene/Hand.h"
#include "scene/PlayHints.h"
#include "scene/SceneGamePlay.h"
#include "stations/Activity.h"
#include "framework/Singleton.h"

class SceneGame;

class TutorialManager : public PlayHints, public Singleton<TutorialManager> {
public:
    ~TutorialManager() override;
    bool init() override;
    // The idle timer.
    void update(float dt) override;

    // The decision: at most one hint animation.
    void run();
    // Counting again from 0.
    void reset() override;
    // Sends the hand home in 0.1 s with the open picture, then reset().
    void stop() override;

    bool isBusy() const { return busy; }
    float getIdleTimer() const { return idleTimer; }
    float getInterval() const { return interval; }
    const engine::Vec2& getRestPoint() const { return restPoint; }
    Hand* getHand() const { return hand.get(); }
    Activity* getCurrentActivity() const { return currentActivity; }

    // The hints, named anim<station><what>; the station letters are AIC ice
    // cream, ASC scoops, ACDY candy, AF frozen yoghurt, AP popcorn and ACC
    // cotton candy. The ones with a point get where the finger takes from the
    // piece that the decision found (or, for the yoghurt pour, the handle).
    void animOpenWindow();
    void animOrderChangeActivity();
    void animAICNoOrderNoProducts();
    void animAICOrderedDragIceCreamToCustomer(engine::Vec2 cage);
    void animASCNoOrderNoProducts();
    void animASCOrderedDragScoopScoopToWaffle(engine::Vec2 tray);
    void animASCOrderedDragScoopToCustomer();
    void animACDYNoOrderNoProducts();
    void animACDYOrderedDragBagToCustomer();
    void animACDYOrderedDragCandyToBag(engine::Vec2 tray);
    void animAFNoOrderNoProducts();
    void animAFNoOrderNoToppings();
    void animAFOrderedDragFroyoToCustomer();
    void animAFOrderedFillYoghurtToCup(engine::Vec2 besideHandle);
    void animAFOrderedThrowToTrash();
    void animAFOrderedDragToppingToCup(engine::Vec2 box);
    void animAPNoOrderNoPopcorn();
    void animAPNoOrderNoToppings();
    void animAPOrderedDragPopcornToCup(engine::Vec2 machine);
    void animAPOrderedDragToppingToCup(engine::Vec2 bowl);
    void animAPOrderedDragPopcornToCustomer();
    void animAPOrderedThrowToTrash();
    void animACCNoOrderNoProducts();
    void animACCOrderedDragSugarToMachine(engine::Vec2 tray);
    void animACCOrderedDragCottonCandyToCustomer();
    void animACCOrderedDragFlossToStick();

private:
    friend class Singleton<TutorialManager>;
    TutorialManager();

    // The station on the counter's carousel and the sign in the window, as
    // they are now; neither is created here.
    static Activity* stationOnScreen();
    static bool windowSignOpen();
    // An order is placed and the sign reads open (asked only then).
    static bool activeOrder();
    static int orderCategory();

    void runIceCream();
    void runScoops();
    void runCandy();
    void runFroyo();
    void runFroyoAtMachine(ProductFroyo* ordered);
    void runPopcorn();
    void runCottonCandy();
    // A locked station shows only the way to another station's order.
    void runLocked(PRODUCT_CATEGORY own);

    // The two templates every hint is built from.
    void playTap(const engine::Vec2& target);
    void playDrag(const engine::Vec2& from, const engine::Vec2& to);
    void stopHand();
    // Where the finger goes for each move (see FingerPoints).
    SceneGame* game() const;
    engine::Vec2 customerPoint() const;
    engine::Vec2 trashPoint() const;
    engine::Vec2 openWindowPoint() const;
    engine::Vec2 arrowPoint(bool left) const;
    engine::Vec2 standPoint() const;
    engine::Vec2 standDropPoint(PRODUCT_CATEGORY part) const;
    static engine::Vec2 grabPoint(CONTAINER_FAMILY family, Equipment* piece);
    void tapPiece(CONTAINER_FAMILY family, Equipment* piece);

    engine::Size visibleSize;
    // Kept alive while the hints may still move it; the scene owns it in the tree.
    engine::RefPtr<Hand> hand;
    Activity* currentActivity = nullptr;
    engine::Vec2 restPoint;
    bool busy = false;
    float interval = 5.f;
    float idleTimer = 0.f;
    // The hint steps reach the manager through this, cleared when it goes,
    // so a step left on a hand that outlives it does nothing.
    std::shared_ptr<TutorialManager*> self;
};
