#pragma once
// The order note: the ordered product in its compact look over five timer
// bars and a pin. It runs the customer's patience timer and raises the
// requests that make the game scene carry the note on or off the cork board;
// the scene moves the whole note.

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "people/orders/OrderStatus.h"
#include "products/Product.h"
#include "people/orders/Pin.h"
#include "framework/Singleton.h"

class Order : public engine::Layer, public Singleton<Order> {
public:
    static constexpr int kBars = 5;

    // Made on first use; the game scene that adds it owns it. A fresh note
    // clears an order still placed in a scene that is gone.
    static Order* getInstance();
    bool init() override;

    // Shows the product on the note and starts a new patience timer.
    void setOrder(Product* product);
    // Takes the product off the note and asks for the note to be taken away;
    // a note without a product is left as it is.
    void removeOrder();
    void update(float dt) override;

    // True while the running order's time is used up; then the status is 0.
    static bool orderFailed();
    static ORDER_STATUS getOrderStatus() { return ORDER_STATUS(_status); }

    engine::Sprite* getNoteSprite() const { return noteSprite; }
    Pin* getPin() const { return pin; }
    // Bar 1 (leftmost) to bar 5.
    engine::Sprite* getBar(int number) const;
    Product* getOrderProduct() const { return orderProduct; }
    float getTimerTotal() const { return timerTotal; }
    float getTimerRemaining() const { return timerRemaining; }

    static int _status;
    static bool statusNeedShow;
    static bool statusNeedHide;
    static bool _timerStarted;
    static bool _orderFailed;

private:
    static void dropLeftoverOrder();

    void timerInit();
    void timerVisualize();
    engine::Sprite* addPicture(const char* frameName, int zOrder);

    engine::Sprite* noteSprite = nullptr;
    Pin* pin = nullptr;
    Product* orderProduct = nullptr;
    engine::Sprite* bar1 = nullptr;
    engine::Sprite* bar2 = nullptr;
    engine::Sprite* bar3 = nullptr;
    engine::Sprite* bar4 = nullptr;
    engine::Sprite* bar5 = nullptr;
    float timerBase = 10.f;
    float timerSpread = 15.f;
    float timerTotal = 0.f;
    float timerRemaining = 0.f;
};
