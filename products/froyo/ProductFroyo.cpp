/*
 * Combines a cup, a swirl and toppings into one product that can be filled step by step or built
 * at once. Flavours live in the swirl, which decides whether a pour is the first or the second;
 * toppings are kept here and drawn above it. Scoring, pricing and copying read both. The full init
 * runs the plain one first, since filling needs the swirl.
 */
#include "products/froyo/ProductFroyo.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "products/ProductDrawing.h"
#include "products/ProductMatching.h"

ProductFroyo* ProductFroyo::create(bool orderView) {
    // The cast picks the bool overload, because the inherited init is visible under the same name.
    return engine::createWith<ProductFroyo>(static_cast<bool (ProductFroyo::*)(bool)>(&ProductFroyo::init), orderView);
}

ProductFroyo* ProductFroyo::createWithYoghurtAndToppings(PRODUCT_TYPE first, PRODUCT_TYPE second,
                                                         engine::RefVector<ProductFroyoTopping> toppings,
                                                         bool orderView) {
    return engine::createWith<ProductFroyo>(&ProductFroyo::initWithYogurtAndToppings, first, second, toppings,
                                            orderView);
}

bool ProductFroyo::init(bool orderView_) {
    if (!Product::init()) return false;
    productCategory = CATEGORY_FROYO;
    orderView = orderView_;
    cupSprite = addPicture(this, "fr_yo_cup.png", 1);
    if (!cupSprite) return false;
    cupSprite->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    cupSprite->setPosition(0.f, 0.f);
    swirl = ProductFroyoYogurt::create();
    if (!swirl) return false;
    swirl->setPosition(0.f, 0.f);
    addChild(swirl, 10);
    setAnchorPoint(engine::Vec2(0.f, 0.f));
    setContentSize(cupSprite->getContentSize());
    return true;
}

bool ProductFroyo::initWithYogurtAndToppings(PRODUCT_TYPE first, PRODUCT_TYPE second,
                                             engine::RefVector<ProductFroyoTopping> given, bool orderView_) {
    if (!init(orderView_)) return false;
    // Without animation the first pour is complete on return, so the next call lands in the second
    // slot.
    swirl->fill(first, false);
    swirl->fill(second, false);
    size_t n = given.size();
    for (auto* portion : given) addTopping(portion);
    if (!orderView) return true;
    // Both counts are checked because addTopping() skips null or unknown portions. If two are
    // given and one is skipped, the remaining one stays at the origin.
    if (n == 2 && toppings.size() == 2) {
        toppings.at(1)->setPosition(0.f, 35.f);
        toppings.at(0)->setPosition(0.f, 15.f);
    } else if (n == 1 && toppings.size() == 1) {
        toppings.at(0)->setPosition(0.f, 10.f);
    }
    // Only the cup and swirl move down, so a single topping at height 10 ends up 30 above the
    // cup's centre.
    swirl->setPosition(0.f, -20.f);
    cupSprite->setPosition(0.f, -20.f);
    return true;
}

void ProductFroyo::fillYougurt(PRODUCT_TYPE type) { swirl->fill(type, true); }

void ProductFroyo::addTopping(ProductFroyoTopping* topping) {
    if (!topping) return;
    ProductFroyoTopping* portion = ProductFroyoTopping::createWithProductType(topping->getProductType(), orderView);
    if (!portion) return;
    toppings.pushBack(portion);
    portion->setPosition(0.f, 0.f);
    portion->setRotation(orderView ? 0.f : engine::randomFloat(0.f, 360.f));
    addChild(portion, 20);
}

ProductFroyo* ProductFroyo::getMyCopy() {
    // A half-filled cup stays half-filled in the copy, because fill() ignores PRODUCT_NONE. A
    // flavour still being poured counts as poured there, as the swirl records it when the pour
    // starts.
    return createWithYoghurtAndToppings(swirl->getOneType(), swirl->getTwoType(), toppings, false);
}

float ProductFroyo::compareWith(Product* served) {
    engine::log("ProductFroyo compareWith");
    if (!served || served->getProductCategory() != productCategory) return 0.f;
    auto* cup = dynamic_cast<ProductFroyo*>(served);
    if (!cup) return 0.f;
    PRODUCT_TYPE one = swirl->getOneType(), two = swirl->getTwoType();
    PRODUCT_TYPE servedOne = cup->getYogurt()->getOneType(), servedTwo = cup->getYogurt()->getTwoType();
    // The order of pouring does not matter: flavours 401 and 405 match 405 and 401.
    bool pairMatches = (one == servedOne && two == servedTwo) || (one == servedTwo && two == servedOne);
    if (!pairMatches) return 0.f;
    // The flavour pair counts one; an order without toppings takes any toppings.
    float score = 1.f + float(countMatchedPortions(toppings, cup->getToppings()));
    if (toppings.empty()) return score;
    // With toppings ordered, the pair only opens the way and its point is taken off again. Two
    // ordered and one matched give (2 - 1) / 2 = 0.5.
    return (score - 1.f) / float(toppings.size());
}

int32_t ProductFroyo::getTotalPrice(int orderStatus) {
    // The slots are priced separately, so the same flavour poured twice is charged twice.
    int32_t sum = int32_t(Product::getSingleProductPiecePrice(swirl->getOneType(), orderStatus));
    sum += int32_t(Product::getSingleProductPiecePrice(swirl->getTwoType(), orderStatus));
    return sum + sumPiecePrices(toppings, orderStatus);
}

Product* ProductFroyo::createCopy() { return getMyCopy(); }
