#pragma once
// The one order at a time: what the customer at the window orders (drawn
// from the open stations' stock), checking a served product against it,
// its price and its tip, and which parts a product being built still lacks.
// A plain object kept for the life of the process.

#include "engine/base/Ref.h"
#include "framework/Singleton.h"
#include "people/orders/OrderStatus.h"
#include "products/Product.h"

class Activity;

// What serving a product earns: whether it is the order, the order's price
// at the status it was served in, the tip multiplier and the coins paid
// (price times tip).
struct OrderVerdict {
    bool match = false;
    int price = 0;
    int tip = 1;
    int coins = 0;
    explicit operator bool() const { return match; }
};

class OrderManager : public Singleton<OrderManager> {
public:
    // Places an order from a random open station with stock; true when an
    // order is placed (also when one already was: then nothing changes).
    bool makeAnOrder();
    // True when no station offers anything (frozen yoghurt needs two portions).
    bool nothingToOrder();
    // An exact match prices the order by its status and rolls the tip; the
    // verdict holds until removeOrder().
    OrderVerdict analyzeOrder(Product* served);
    // Views of the last verdict: 0 and 1 while none matched.
    int getOrderPrice() const { return orderPrice; }
    int getTipMultiplayer() const;
    void analyzeTip(ORDER_STATUS status);
    void removeOrder();
    bool isOrderPlaced() const { return orderPlaced; }
    // Null while no order is placed: the note has let the product go.
    Product* getCurrentOrder() const { return orderPlaced ? currentOrder.get() : nullptr; }
    // The order's own parts (or the order itself) that p lacks, in the
    // order's part order; empty while no order is placed.
    ProductList whatIsMissingToCompleteOrder(Product* p);

private:
    friend class Singleton<OrderManager>;
    OrderManager() = default;

    Product* buildOrderFor(Activity* station, ProductList& stock);
    void placeOrder(Product* order);

    // Held here as well: the note that shows it can go with its scene first.
    engine::RefPtr<Product> currentOrder;
    bool orderPlaced = false;
    int orderPrice = 0;
    bool doubleTip = false;
    bool tripleTip = false;
};
