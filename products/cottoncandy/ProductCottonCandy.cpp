/*
 * Assembles a stick product from new floss portions and scores, prices and copies it through that
 * list. Creation makes the stick first, then feeds each given portion to addCottonCandy(), the
 * same path a later addition takes. An order note hides the stick but keeps it, because its height
 * still enters the size calculation.
 */
#include "products/cottoncandy/ProductCottonCandy.h"

#include "products/ProductDrawing.h"
#include "products/ProductMatching.h"

namespace {

// The first portion lies lowest with two portions and highest with three.
constexpr float kOrderNoteHeights[3][3] = {{0.f, 0.f, 0.f}, {-12.5f, 12.5f, 0.f}, {25.f, 0.f, -25.f}};

}  // namespace

ProductCottonCandy* ProductCottonCandy::createWithCottonCandys(engine::RefVector<ProductCottonCandyCandy> portions,
                                                               bool orderView) {
    return engine::createWith<ProductCottonCandy>(&ProductCottonCandy::initWithCottonCandys, portions, orderView);
}

bool ProductCottonCandy::initWithCottonCandys(engine::RefVector<ProductCottonCandyCandy> given, bool orderView_) {
    if (!Product::init()) return false;
    productCategory = CATEGORY_COTTONCANDY;
    orderView = orderView_;
    stick = addPicture(this, "cc_stick.png", 1);
    if (!stick) return false;
    stick->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    stick->setPosition(0.f, 0.f);
    stick->setVisible(!orderView);
    setAnchorPoint(engine::Vec2(0.f, 0.f));
    setContentSize(stick->getContentSize());
    for (auto* portion : given) addCottonCandy(portion);
    // Must follow the loop: it replaces the stacking heights that addCottonCandy() has just set.
    if (orderView) placeOnOrderNote(cottonCandys, kOrderNoteHeights);
    return true;
}

void ProductCottonCandy::addCottonCandy(ProductCottonCandyCandy* portion) {
    if (!portion) return;
    ProductCottonCandyCandy* floss = ProductCottonCandyCandy::createWithProductType(portion->getProductType(), false);
    if (!floss) return;
    // Counted before the push, so the first floss sits at height 15 and the second at 30.
    float k = float(cottonCandys.size());
    cottonCandys.pushBack(floss);
    floss->setPosition(0.f, 15.f * (k + 1.f));
    addChild(floss, 2);
    const engine::Size& flossSize = floss->getContentSize();
    // The height runs from the stick's middle to the top of the newest floss. With a stick 200
    // high, a floss 60 high and k = 1 it is 100 + 15 + 15 + 60 = 190.
    setContentSize(engine::Size(flossSize.width,
                                stick->getContentSize().height * 0.5f + 15.f + 15.f * k + flossSize.height));
}

ProductCottonCandy* ProductCottonCandy::getMyCopy() { return createWithCottonCandys(cottonCandys, false); }

float ProductCottonCandy::compareWith(Product* served) {
    if (!served || served->getProductCategory() != productCategory) return 0.f;
    auto* stickServed = dynamic_cast<ProductCottonCandy*>(served);
    if (!stickServed) return 0.f;
    return portionMatchRatio(cottonCandys, stickServed->getCottonCandys());
}

int32_t ProductCottonCandy::getTotalPrice(int orderStatus) { return sumPiecePrices(cottonCandys, orderStatus); }

Product* ProductCottonCandy::createCopy() { return getMyCopy(); }
