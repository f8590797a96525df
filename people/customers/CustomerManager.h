#pragma once
// The customers in front of the truck: a queue, three places at the window,
// the walk up, the order at the window and the walk away.

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"
#include "people/customers/Customer.h"
#include "framework/Singleton.h"

class CustomerManager : public engine::Layer, public Singleton<CustomerManager> {
public:
    // Set by the truck sign; kept across game scenes.
    static bool _IS_OPENED;
    static short _CUSTOMERS_AT_WINDOW_NOW;

    bool init() override;

    void loadCustomers(short count);
    void loadCustomersFlow();
    void setOpened();
    void setClosed();
    void update(float dt) override;

    // Never null: with nobody at the window, a new customer attached nowhere.
    Customer* getFirstCustomerAtWindow();
    // Only for a customer standing at the serving window.
    void customerGoesAway();
    // True once after a loaded batch has walked away.
    bool allCustomersServiced();

    const engine::RefVector<Customer>& getWaitingCustomers() const { return waitingCustomers; }
    const engine::RefVector<Customer>& getWindowCustomers() const { return windowCustomers; }
    const engine::Vec2& getWindowPlace(int index) const { return windowPlaces[index]; }
    bool isPlaceReached(int index) const;
    bool isLeaving() const { return leaving; }
    bool hasOrdered() const { return ordered; }
    static float getBobPhase() { return bobPhase; }

private:
    void admitCustomer();
    // One step of window customer `index` towards its place; true on arrival.
    bool walkToPlace(size_t index);
    void walkAway();
    void orderOrLeave();

    engine::RefVector<Customer> waitingCustomers;
    engine::RefVector<Customer> windowCustomers;
    bool placeReached0 = false;
    bool placeReached1 = false;
    bool placeReached2 = false;
    engine::Vec2 windowPlaces[3] = {{-250, 10}, {-180, 10}, {-110, 10}};
    bool leaving = false;
    bool ordered = true;
    bool endlessFlow = false;
    bool batchLoaded = false;

    static float bobPhase;
};
