/*
 * Stacks balls on a waffle and keeps its own list of them, which copying, comparing and pricing
 * read. initWithScoops makes the waffle first, because addScoop needs its height, then sends each
 * given ball through addScoop, which adds a new ball of the same type.
 */
#include "products/scoops/ProductScoop.h"

#include "products/ProductDrawing.h"
#include "products/ProductMatching.h"

namespace {

// The first given ball lies lowest with two balls and highest with three.
constexpr float kOrderNoteHeights[3][3] = {{0.f, 0.f, 0.f}, {-12.5f, 12.5f, 0.f}, {25.f, 0.f, -25.f}};

}  // namespace

ProductScoop* ProductScoop::createWithScoops(engine::RefVector<ProductScoopScoop> scoops, bool orderView) {
    return engine::createWith<ProductScoop>(&ProductScoop::initWithScoops, scoops, orderView);
}

bool ProductScoop::initWithScoops(engine::RefVector<ProductScoopScoop> given, bool orderView_) {
    if (!Product::init()) return false;
    productCategory = CATEGORY_SCOOP;
    orderView = orderView_;
    waffle = ProductScoopWaffle::create();
    if (!waffle) return false;
    waffle->setPosition(0.f, 0.f);
    addChild(waffle, 1);
    waffle->setVisible(!orderView);
    setAnchorPoint(engine::Vec2(0.f, 0.f));
    setContentSize(waffle->getContentSize());
    for (auto* portion : given) addScoop(portion);
    // Runs last, because it replaces the stacking positions that addScoop has just set.
    if (orderView) placeOnOrderNote(scoops, kOrderNoteHeights);
    return true;
}

void ProductScoop::addScoop(ProductScoopScoop* scoop) {
    if (!scoop) return;
    ProductScoopScoop* ball = ProductScoopScoop::createWithProductType(scoop->getProductType(), false);
    if (!ball) return;
    // Taken before pushBack, so it counts the balls already below: the first ball sits at -5, the
    // second at 10 and the third at 25.
    float k = float(scoops.size());
    scoops.pushBack(ball);
    ball->setPosition(0.f, 15.f * k - 5.f);
    addChild(ball, 2);
    const engine::Size& ballSize = ball->getContentSize();
    // The height reaches from the waffle to the top of the newest ball. With a waffle 60 high and
    // balls 40 high, the second ball gives 60 - 5 + 15 + 20 = 90.
    setContentSize(engine::Size(ballSize.width, waffle->getContentSize().height - 5.f + 15.f * k + ballSize.height / 2.f));
}

void ProductScoop::setWaffleType(WAFFLE_TYPE type) { waffle->setWaffleType(type); }

ProductScoop* ProductScoop::getMyCopy() {
    ProductScoop* copy = createWithScoops(scoops, false);
    // A new cone draws its waffle picture at random, so the source's type has to be set again;
    // createCopy leaves the random one.
    if (copy) copy->setWaffleType(waffle->getWaffleType());
    return copy;
}

float ProductScoop::getWaffleHeight() const { return waffle->getContentSize().height; }

float ProductScoop::compareWith(Product* served) {
    if (!served || served->getProductCategory() != productCategory) return 0.f;
    auto* cone = dynamic_cast<ProductScoop*>(served);
    if (!cone) return 0.f;
    // The balls alone decide the score; the waffle type plays no part in it.
    return portionMatchRatio(scoops, cone->getScoops());
}

int32_t ProductScoop::getTotalPrice(int orderStatus) { return sumPiecePrices(scoops, orderStatus); }

Product* ProductScoop::createCopy() { return createWithScoops(scoops, false); }
