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

OrderManager* OrderManager::_instance = nullptr;

namespace {

// Rolls 0..49 of 0..99 win the tip.
constexpr int kTipRollsBelow = 50;

// Appends to missing each ordered part that has no part of its type left in
// present; a part of present matches one ordered part only.
template <class Part>
void appendUnmatched(const engine::RefVector<Part>& ordered, const engine::RefVector<Part>& present,
                     ProductList& missing) {
    std::vector<Part*> left(present.begin(), present.end());
    for (Part* part : ordered) {
        auto same = std::find_if(left.begin(), left.end(),
                                 [part](Part* p) { return p->getProductType() == part->getProductType(); });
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
    if (!p || p->getProductCategory() != order->getProductCategory()) return nullptr;
    return dynamic_cast<P*>(p);
}

bool sameFlavourPair(ProductFroyoYogurt* a, ProductFroyoYogurt* b) {
    PRODUCT_TYPE a1 = a->getOneType(), a2 = a->getTwoType(), b1 = b->getOneType(), b2 = b->getTwoType();
    return (a1 == b1 && a2 == b2) || (a1 == b2 && a2 == b1);
}

void missingIceCream(Product* order, Product* p, ProductList& missing) {
    if (!sameClass<ProductIceCream>(order, p) || p->getProductType() != order->getProductType())
        missing.pushBack(order);
}

void missingScoops(ProductScoop* order, Product* p, ProductList& missing) {
    auto* cone = sameClass<ProductScoop>(order, p);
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
    PRODUCT_TYPE poured = cup && cup->getPopcorn() ? cup->getPopcorn()->getProductType() : PRODUCT_NONE;
    if (cup && poured == ordered) {
        appendUnmatched(order->getToppings(), cup->getToppings(), missing);
        return;
    }
    if (heap) missing.pushBack(heap);
    appendAll(order->getToppings(), missing);
}

template <class P>
void ifOrderIs(Product* order, Product* p, ProductList& missing, void (*branch)(P*, Product*, ProductList&)) {
    if (auto* typed = dynamic_cast<P*>(order)) branch(typed, p, missing);
}

}  // namespace

OrderManager* OrderManager::getInstance() {
    if (!_instance) _instance = new (std::nothrow) OrderManager();
    return _instance;
}

OrderManager::~OrderManager() {
    if (_instance == this) _instance = nullptr;
}

bool OrderManager::analyzeOrder(Product* served) {
    if (!orderPlaced) return false;
    float score = currentOrder->compareWith(served);
    engine::log("Product compare result = %f", double(score));
    if (score != 1.f) {
        engine::log("WRONG PRODUCT");
        return false;
    }
    ORDER_STATUS status = Order::getOrderStatus();
    analyzeTip(status);
    orderPrice = currentOrder->getTotalPrice(status);
    return true;
}

void OrderManager::analyzeTip(ORDER_STATUS status) {
    int r = engine::randomInt(0, 99);
    if (status == ORDER_STATUS_5 && r < kTipRollsBelow) tripleTip = true;
    if (status == ORDER_STATUS_4 && r < kTipRollsBelow) doubleTip = true;
}

int OrderManager::getTipMultiplayer() const { return tripleTip ? 3 : doubleTip ? 2 : 1; }

void OrderManager::removeOrder() {
    orderPrice = 0;
    doubleTip = false;
    tripleTip = false;
    orderPlaced = false;
    if (Order* note = Order::getInstance()) note->removeOrder();
}

ProductList OrderManager::whatIsMissingToCompleteOrder(Product* p) {
    ProductList missing;
    if (!orderPlaced) return missing;
    Product* order = currentOrder;
    switch (order->getProductCategory()) {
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
