/*
 * Draws an order from what the unlocked stations have in stock, puts it on the order note, and
 * later judges what the player serves. Building an order picks product types from a station's
 * stock list and makes fresh template parts from them. The placed order, its price and the tip
 * flags live in the manager, while the Order note shows the product and runs the timer whose
 * status decides price and tip. Serving leaves the order in place until removeOrder() clears both
 * sides.
 */
#include "people/orders/OrderManager.h"

#include <algorithm>
#include <new>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "people/orders/Order.h"
#include "products/candy/ProductCandy.h"
#include "products/cottoncandy/ProductCottonCandy.h"
#include "products/froyo/ProductFroyo.h"
#include "products/icecream/ProductIceCream.h"
#include "products/popcorn/ProductPopcorn.h"
#include "products/scoops/ProductScoop.h"
#include "stations/ContainerFamily.h"
#include "stations/StationList.h"
#include "stations/candy/ActivityCandy.h"
#include "stations/cottoncandy/ActivityCottonCandy.h"
#include "stations/froyo/ActivityFroyo.h"
#include "stations/icecream/ActivityIceCream.h"
#include "stations/popcorn/ActivityPopcorn.h"
#include "stations/scoops/ActivityScoops.h"
#include "framework/Singleton.h"

namespace {

// Rolls 0..49 of 0..99 win the tip.
constexpr int kTipRollsBelow = 50;
// Rolls 0..1 of 0..99 give popcorn without sauce.
constexpr int kNoSauceRollsBelow = 2;

// How many parts an order of scoops, candy or cotton candy asks for (one
// fewer for frozen-yoghurt toppings): 20 %, 35 %, 45 %.
int countRoll() {
    // Rolls 0 to 19 give 1, 20 to 54 give 2 and 55 to 99 give 3.
    int r = engine::randomInt(0, 99);
    return r < 20 ? 1 : r < 55 ? 2 : 3;
}

// min(n, stock size) picks, each uniform over what is still in the list.
std::vector<PRODUCT_TYPE> pickAndErase(ProductList& stock, int n) {
    std::vector<PRODUCT_TYPE> picks;
    for (int j = n; j >= 1; --j) {
        // Skips the picks the stock cannot cover: with n = 3 and two items left, j = 3 is passed
        // over and j = 2 and j = 1 take one each.
        if (stock.size() < size_t(j)) continue;
        size_t index = size_t(engine::randomInt(0, int(stock.size()) - 1));
        picks.push_back(stock.at(index)->getProductType());
        // Erasing from the caller's list keeps one item from being picked twice, though two items
        // of the same type can both be picked.
        stock.erase(index);
    }
    return picks;
}

PRODUCT_TYPE pickOne(ProductList& stock) {
    std::vector<PRODUCT_TYPE> picks = pickAndErase(stock, 1);
    // An empty stock gives PRODUCT_NONE rather than a failure, so callers have to make sure there
    // is something to pick.
    return picks.empty() ? PRODUCT_NONE : picks.front();
}

// Templates for the order's parts, one per picked type; false when one
// cannot be made.
template <class Part, class Make>
bool makeParts(const std::vector<PRODUCT_TYPE>& types, engine::RefVector<Part>& parts, Make make) {
    for (PRODUCT_TYPE type : types) {
        Part* part = make(type);
        // The parts made so far stay in the list, so a caller that gets false must give up the
        // whole product.
        if (!part) return false;
        parts.pushBack(part);
    }
    return true;
}

// Count roll, pick-and-erase, then the finished product from its parts.
template <class Part, class MakePart, class MakeProduct>
Product* rolledOrder(ProductList& stock, MakePart makePart, MakeProduct makeProduct) {
    engine::RefVector<Part> parts;
    // A stock of one item gives a one-part order even when the roll asks for three.
    if (!makeParts(pickAndErase(stock, countRoll()), parts, makePart)) return nullptr;
    return makeProduct(parts);
}

Product* iceCreamOrder(ProductList& stock) {
    return ProductIceCream::createWithProductIceCreamType(pickOne(stock));
}

Product* scoopOrder(ProductList& stock) {
    return rolledOrder<ProductScoopScoop>(
        stock, [](PRODUCT_TYPE t) { return ProductScoopScoop::createWithProductType(t, false); },
        [](const engine::RefVector<ProductScoopScoop>& balls) { return ProductScoop::createWithScoops(balls, true); });
}

Product* candyOrder(ProductList& stock) {
    return rolledOrder<ProductCandyCandy>(
        stock, [](PRODUCT_TYPE t) { return ProductCandyCandy::createWithProductType(t, false); },
        [](const engine::RefVector<ProductCandyCandy>& candys) { return ProductCandy::createWithCandys(candys, true); });
}

Product* cottonCandyOrder(ProductList& stock) {
    return rolledOrder<ProductCottonCandyCandy>(
        stock, [](PRODUCT_TYPE t) { return ProductCottonCandyCandy::createWithProductType(t, false); },
        [](const engine::RefVector<ProductCottonCandyCandy>& floss) {
            return ProductCottonCandy::createWithCottonCandys(floss, true);
        });
}

// Two flavours (possibly the same), then 0 to 2 toppings when the boxes hold any.
Product* froyoOrder(ProductList& stock) {
    // Both picks erase from the same list, so the stock needs two entries; makeAnOrder() empties a
    // list that is too short before it gets here.
    PRODUCT_TYPE first = pickOne(stock);
    PRODUCT_TYPE second = pickOne(stock);
    engine::RefVector<ProductFroyoTopping> toppings;
    ProductList toppingStock = ActivityFroyo::getInstance()->getAvailableToppings();
    if (!toppingStock.empty()) {
        auto make = [](PRODUCT_TYPE t) { return ProductFroyoTopping::createWithProductType(t, false); };
        // The count less one gives no topping for 20 % of the rolls, one for 35 % and two for 45
        // %, limited by the toppings in stock.
        if (!makeParts(pickAndErase(toppingStock, countRoll() - 1), toppings, make)) return nullptr;
    }
    return ProductFroyo::createWithYoghurtAndToppings(first, second, toppings, true);
}

// One sauce but for rolls 0 and 1 when the bowls hold any, then the kind.
Product* popcornOrder(ProductList& stock) {
    engine::RefVector<ProductPopcornTopping> sauces;
    ProductList sauceStock = ActivityPopcorn::getInstance()->getAvailableToppings();
    // The roll is made only when there is a sauce to pick; rolls 2 to 99 then add one.
    if (!sauceStock.empty() && engine::randomInt(0, 99) >= kNoSauceRollsBelow) {
        auto make = [](PRODUCT_TYPE t) { return ProductPopcornTopping::createWithProductType(t, true, -1); };
        if (!makeParts(pickAndErase(sauceStock, 1), sauces, make)) return nullptr;
    }
    return ProductPopcorn::createWithPopcornTypeAndToppings(pickOne(stock), sauces, true);
}

// The stations in the order they are drawn from and asked.
std::vector<Activity*> allStations() {
    std::vector<Activity*> stations;
    for (const StationEntry& entry : stationList())
        if (Activity* station = entry.getInstance()) stations.push_back(station);
    return stations;
}

// Appends to missing each ordered part that has no part of its type left in
// present; a part of present matches one ordered part only.
template <class Part>
void appendUnmatched(const engine::RefVector<Part>& ordered, const engine::RefVector<Part>& present,
                     ProductList& missing) {
    // A scratch list, so that crossing off matches leaves the served product's own parts alone.
    std::vector<Part*> left(present.begin(), present.end());
    for (Part* part : ordered) {
        auto same = std::find_if(left.begin(), left.end(),
                                 [part](Part* p) { return p->getProductType() == part->getProductType(); });
        // Crossing off the match makes duplicates count: for ordered A, A, B against present A, C,
        // the second A and B are missing, and the surplus C is not reported.
        if (same != left.end()) left.erase(same);
        else missing.pushBack(part);
    }
}

template <class Part>
void appendAll(const engine::RefVector<Part>& parts, ProductList& missing) {
    for (Part* part : parts) missing.pushBack(part);
}

template <class P>
P* sameClass(Product* order, Product* p) {
    // Gives null for no product as well as for one of another category, so the comparisons below
    // treat both as nothing useful served.
    if (!p || p->getProductCategory() != order->getProductCategory()) return nullptr;
    return dynamic_cast<P*>(p);
}

bool sameFlavourPair(ProductFroyoYogurt* a, ProductFroyoYogurt* b) {
    PRODUCT_TYPE a1 = a->getOneType(), a2 = a->getTwoType(), b1 = b->getOneType(), b2 = b->getTwoType();
    // The order of the two flavours does not matter: X with Y matches Y with X, but X with X does
    // not match X with Y.
    return (a1 == b1 && a2 == b2) || (a1 == b2 && a2 == b1);
}

void missingIceCream(Product* order, Product* p, ProductList& missing) {
    // An ice cream is compared by its type alone, so a mismatch reports the whole order as the
    // missing item.
    if (!sameClass<ProductIceCream>(order, p) || p->getProductType() != order->getProductType())
        missing.pushBack(order);
}

void missingScoops(ProductScoop* order, Product* p, ProductList& missing) {
    auto* cone = sameClass<ProductScoop>(order, p);
    // Without a matching cone the present list is empty, which makes every ordered scoop missing.
    appendUnmatched(order->getScoops(), cone ? cone->getScoops() : engine::RefVector<ProductScoopScoop>(), missing);
}

void missingCandy(ProductCandy* order, Product* p, ProductList& missing) {
    auto* bag = sameClass<ProductCandy>(order, p);
    appendUnmatched(order->getCandys(), bag ? bag->getCandys() : engine::RefVector<ProductCandyCandy>(), missing);
}

void missingCottonCandy(ProductCottonCandy* order, Product* p, ProductList& missing) {
    auto* stick = sameClass<ProductCottonCandy>(order, p);
    appendUnmatched(order->getCottonCandys(),
                    stick ? stick->getCottonCandys() : engine::RefVector<ProductCottonCandyCandy>(), missing);
}

void missingFroyo(ProductFroyo* order, Product* p, ProductList& missing) {
    auto* cup = sameClass<ProductFroyo>(order, p);
    // Toppings are compared only over the right yoghurt. With other flavours the cup is no use for
    // this order, so the yoghurt and all toppings are reported, even toppings the cup already has.
    if (cup && sameFlavourPair(order->getYogurt(), cup->getYogurt())) {
        appendUnmatched(order->getToppings(), cup->getToppings(), missing);
        return;
    }
    missing.pushBack(order->getYogurt());
    appendAll(order->getToppings(), missing);
}

void missingPopcorn(ProductPopcorn* order, Product* p, ProductList& missing) {
    auto* cup = sameClass<ProductPopcorn>(order, p);
    ProductPopcornPopcorn* heap = order->getPopcorn();
    PRODUCT_TYPE ordered = heap ? heap->getProductType() : PRODUCT_NONE;
    // A cup that holds no popcorn yet counts as PRODUCT_NONE, the same value as no cup at all.
    PRODUCT_TYPE poured = cup && cup->getPopcorn() ? cup->getPopcorn()->getProductType() : PRODUCT_NONE;
    // The test for cup is needed besides the types: with no cup and an order without popcorn both
    // types are PRODUCT_NONE, and the next line would use a null cup.
    if (cup && poured == ordered) {
        appendUnmatched(order->getToppings(), cup->getToppings(), missing);
        return;
    }
    if (heap) missing.pushBack(heap);
    appendAll(order->getToppings(), missing);
}

template <class P>
void ifOrderIs(Product* order, Product* p, ProductList& missing, void (*branch)(P*, Product*, ProductList&)) {
    // An order whose class does not fit its category adds nothing to the list.
    if (auto* typed = dynamic_cast<P*>(order)) branch(typed, p, missing);
}

}  // namespace

bool OrderManager::makeAnOrder() {
    // Asking again while an order is placed keeps that order and counts as success.
    if (orderPlaced) return true;
    std::vector<Activity*> candidates = allStations();
    // Each pass drops a station, places an order or returns, so the loop ends. The test for an
    // empty list also keeps the range of the draw below valid.
    while (!candidates.empty() && !orderPlaced) {
        auto drawn = candidates.begin() + engine::randomInt(0, int(candidates.size()) - 1);
        Activity* station = *drawn;
        ProductList stock;
        // A locked station keeps an empty stock and is dropped below like one that has run out.
        if (!station->isLocked()) stock = station->getAvailableProducts();
        // A frozen yoghurt is two portions of yoghurt, from the machine's two trays.
        const size_t froyoPortions = size_t(containerFamily(FAMILY_FROYOMACHINETRAY).orderNeeds);
        if (station->getActivityType() == ACTIVITY_FROYO && stock.size() < froyoPortions) stock.clear();
        if (stock.empty()) {
            // Dropping the station before the next draw gives the remaining ones equal chances.
            candidates.erase(drawn);
            continue;
        }
        placeOrder(buildOrderFor(station, stock));
        // A product that cannot be built ends the attempt at once; the other stations are not
        // tried.
        if (!orderPlaced) return false;
    }
    return orderPlaced;
}

// A station without pictures can fail to make the order: then nothing is placed.
void OrderManager::placeOrder(Product* order) {
    // Fetched before the new order is stored: making a fresh note clears any order marked as
    // placed, which would be this one if the note came later.
    Order* note = Order::getInstance();
    if (!order || !note) {
        engine::log("OrderManager: the order cannot be made");
        return;
    }
    currentOrder.reset(order);
    // Puts the product on the note and starts the timer with full status.
    note->setOrder(order);
    orderPrice = 0;
    doubleTip = false;
    tripleTip = false;
    orderPlaced = true;
}

Product* OrderManager::buildOrderFor(Activity* station, ProductList& stock) {
    switch (station->getActivityType()) {
        case ACTIVITY_ICECREAM: return iceCreamOrder(stock);
        case ACTIVITY_SCOOPS: return scoopOrder(stock);
        case ACTIVITY_CANDY: return candyOrder(stock);
        case ACTIVITY_FROYO: return froyoOrder(stock);
        case ACTIVITY_POPCORN: return popcornOrder(stock);
        case ACTIVITY_COTTONCANDY: return cottonCandyOrder(stock);
        // A station of another type gives null, which placeOrder() logs without placing anything.
        default: return nullptr;
    }
}

// Counts portions instead of making a product per portion: it runs every
// frame while the player is broke, and the answer is the same.
bool OrderManager::nothingToOrder() {
    for (int f = 0; f < FAMILY_COUNT; ++f) {
        const ContainerFamily& family = containerFamily(CONTAINER_FAMILY(f));
        // One family with enough for a whole order settles it; a family that needs 2 portions and
        // holds 1 does not count.
        if (family.orderNeeds > 0 && family.portionsHeld(family.orderNeeds) >= family.orderNeeds) return false;
    }
    return true;
}

OrderVerdict OrderManager::analyzeOrder(Product* served) {
    if (!orderPlaced) return {};
    float score = currentOrder->compareWith(served);
    engine::log("Product compare result = %f", double(score));
    // Only a full match is accepted; a partly right product gets the same empty verdict as a wrong
    // one.
    if (score != 1.f) {
        engine::log("WRONG PRODUCT");
        return {};
    }
    // Read once, so that tip and price are worked out from the same timer status.
    ORDER_STATUS status = Order::getOrderStatus();
    analyzeTip(status);
    orderPrice = currentOrder->getTotalPrice(status);
    const int tip = getTipMultiplayer();
    // With a price of 10 and a triple tip, the verdict holds 10, 3 and a total of 30.
    return {true, orderPrice, tip, tip * orderPrice};
}

void OrderManager::analyzeTip(ORDER_STATUS status) {
    int r = engine::randomInt(0, 99);
    // With five bars lit, rolls 0 to 49 win the triple tip, and with four bars the double one;
    // lower statuses win none. For a 20 s timer that means more than 16 s left for the triple and
    // more than 12 s for the double.
    if (status == ORDER_STATUS_5 && r < kTipRollsBelow) tripleTip = true;
    if (status == ORDER_STATUS_4 && r < kTipRollsBelow) doubleTip = true;
}

// Without a tip the factor is 1, so the total is the plain price.
int OrderManager::getTipMultiplayer() const { return tripleTip ? 3 : doubleTip ? 2 : 1; }

void OrderManager::removeOrder() {
    orderPrice = 0;
    doubleTip = false;
    tripleTip = false;
    // Cleared before the note is fetched below: if that call has to make a new note, the note
    // looks for a placed order and would call back into this method.
    orderPlaced = false;
    currentOrder.reset();
    // The note drops its product, stops its timer and asks to be hidden; a note that has no
    // product ignores the call.
    if (Order* note = Order::getInstance()) note->removeOrder();
}

// The list holds the order's own parts, not copies. It is empty both when nothing is missing and
// when no order is placed, so callers that need to tell these apart must check for an order first.
// Passing null for p reports the parts of the whole order.
ProductList OrderManager::whatIsMissingToCompleteOrder(Product* p) {
    ProductList missing;
    if (!orderPlaced) return missing;
    Product* order = currentOrder.get();
    switch (order->getProductCategory()) {
        // Takes the order as a plain Product, since comparing types needs no cast to the ice cream
        // class.
        case CATEGORY_ICECREAM: missingIceCream(order, p, missing); break;
        case CATEGORY_SCOOP: ifOrderIs<ProductScoop>(order, p, missing, missingScoops); break;
        case CATEGORY_CANDY: ifOrderIs<ProductCandy>(order, p, missing, missingCandy); break;
        case CATEGORY_FROYO: ifOrderIs<ProductFroyo>(order, p, missing, missingFroyo); break;
        case CATEGORY_POPCORN: ifOrderIs<ProductPopcorn>(order, p, missing, missingPopcorn); break;
        case CATEGORY_COTTONCANDY: ifOrderIs<ProductCottonCandy>(order, p, missing, missingCottonCandy); break;
        default: break;
    }
    return missing;
}
