#include "people/orders/Order.h"

#include "engine/base/Random.h"
#include "engine/scene/SheetSprite.h"
#include "framework/managers/VQColorManager.h"
#include "people/orders/OrderManager.h"
#include "framework/Singleton.h"

int Order::_status = ORDER_STATUS_5;
bool Order::statusNeedShow = false;
bool Order::statusNeedHide = false;
bool Order::_timerStarted = false;
bool Order::_orderFailed = false;

namespace {

constexpr float kBarSpacing = 8.f;
constexpr float kBarsBelowTop = 15.f;
constexpr float kPinBelowTop = 6.f;
constexpr float kProductScale = 0.7f;

}  // namespace

Order* Order::getInstance() {
    if (Order* live = existingInstance()) return live;
    Order* made = Singleton<Order>::getInstance();
    if (made) dropLeftoverOrder();
    return made;
}

// An order placed when its scene went away points into that scene: it is
// cleared, and its timer with it, before the new note shows anything.
void Order::dropLeftoverOrder() {
    OrderManager* manager = OrderManager::getInstance();
    if (!manager || !manager->isOrderPlaced()) return;
    manager->removeOrder();
    statusNeedShow = false;
    _timerStarted = false;
    _orderFailed = false;
    _status = ORDER_STATUS_5;
}

bool Order::init() {
    if (!engine::Layer::init()) return false;
    noteSprite = addPicture("order.png", 1);
    if (!noteSprite) return false;
    noteSprite->setAnchorPoint(engine::Vec2(0.5f, 1.f));
    noteSprite->setPosition(0.f, 0.f);
    engine::Vec2 note = noteSprite->getPosition();
    engine::Sprite** bars[kBars] = {&bar1, &bar2, &bar3, &bar4, &bar5};
    for (int i = 0; i < kBars; ++i) {
        *bars[i] = addPicture("order_bar.png", 2);
        if (!*bars[i]) return false;
        (*bars[i])->setPosition(note.x + kBarSpacing * float(i - 2), note.y - kBarsBelowTop);
    }
    pin = Pin::create();
    if (!pin) return false;
    pin->setPosition(note.x, note.y - kPinBelowTop);
    addChild(pin, 10);
    scheduleUpdate();
    return true;
}

// A missing frame gives an empty sprite, so the note works without its art.
engine::Sprite* Order::addPicture(const char* frameName, int zOrder) {
    return engine::addSheetSprite(this, frameName, zOrder, engine::MissingFrame::Blank);
}

engine::Sprite* Order::getBar(int number) const {
    engine::Sprite* const bars[kBars] = {bar1, bar2, bar3, bar4, bar5};
    return number >= 1 && number <= kBars ? bars[number - 1] : nullptr;
}

void Order::setOrder(Product* product) {
    if (!product) return;
    orderProduct = product;
    engine::Vec2 note = noteSprite->getPosition();
    float below = noteSprite->getContentSize().height * 0.5f + bar1->getContentSize().height;
    orderProduct->setPosition(note.x, note.y - below);
    orderProduct->setScale(kProductScale);
    addChild(orderProduct, 5);
    statusNeedShow = true;
    timerInit();
}

void Order::removeOrder() {
    if (!orderProduct) return;
    removeChild(orderProduct, true);
    orderProduct = nullptr;
    statusNeedHide = true;
    _timerStarted = false;
    _orderFailed = false;
    _status = ORDER_STATUS_5;
}

void Order::timerInit() {
    timerTotal = timerBase + engine::randomFloat(0.f, timerSpread);
    timerRemaining = timerTotal;
    _timerStarted = true;
    _orderFailed = false;
    _status = ORDER_STATUS_5;
    // Five green bars from the frame the order is placed, whichever runs first.
    timerVisualize();
}

void Order::update(float dt) {
    if (timerRemaining > 0.f) {
        timerRemaining -= dt;
        timerVisualize();
    } else {
        timerRemaining = 0.f;
        _orderFailed = true;
    }
}

// Bar n stays lit while more than n - 1 fifths of the time remain; all lit
// bars take the colour of the highest, and the status counts them.
void Order::timerVisualize() {
    float fifth = timerTotal / float(kBars);
    engine::Color3B color = VQColorManager::getColor3B(VQCOLOR_TIMER_4);
    for (int i = 0; i < kBars; ++i) getBar(i + 1)->setVisible(false);
    for (int i = 0; i < kBars; ++i) {
        if (timerRemaining > fifth * float(i)) {
            getBar(i + 1)->setVisible(true);
            color = VQColorManager::getColor3B(VQCOLOR_TIMER_0 + i);
            _status = i + 1;
        }
    }
    for (int i = 0; i < kBars; ++i) getBar(i + 1)->setColor(color);
}

bool Order::orderFailed() {
    if (!_timerStarted || !_orderFailed) return false;
    _status = ORDER_STATUS_FAILED;
    return true;
}
