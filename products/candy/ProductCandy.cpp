/*
 * Assembles a candy bag from portions, either as a working product or as the picture on an order
 * note, and compares and prices it by those portions. Given portions serve only as a source of
 * kinds: addCandy creates its own node for each, so a bag and its copy share no portion nodes. The
 * orderView flag, set before the portions are added, decides how they are drawn.
 */
#include "products/candy/ProductCandy.h"

#include "engine/base/Random.h"
#include "products/ProductDrawing.h"
#include "products/ProductMatching.h"

namespace {

// The first given portion lies lowest with two portions and highest with three.
constexpr float kOrderNoteHeights[3][3] = {{0.f, 0.f, 0.f}, {-15.f, 15.f, 0.f}, {30.f, 0.f, -30.f}};

}  // namespace

ProductCandy* ProductCandy::createWithCandys(engine::RefVector<ProductCandyCandy> candys, bool orderView) {
    return engine::createWith<ProductCandy>(&ProductCandy::initWithCandys, candys, orderView);
}

bool ProductCandy::initWithCandys(engine::RefVector<ProductCandyCandy> given, bool orderView_) {
    if (!Product::init()) return false;
    productCategory = CATEGORY_CANDY;
    orderView = orderView_;
    bag = ProductCandyBag::create();
    if (!bag) return false;
    bag->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    bag->setPosition(0.f, 0.f);
    addChild(bag, 1);
    bag->setVisible(!orderView);
    for (auto* portion : given) addCandy(portion);
    // Runs after the loop because the heights depend on how many portions were actually added.
    if (orderView) placeOnOrderNote(candys, kOrderNoteHeights);
    setAnchorPoint(engine::Vec2(0.f, 0.f));
    setContentSize(bag->getContentSize());
    return true;
}

void ProductCandy::addCandy(ProductCandyCandy* candy) {
    if (!candy) return;
    ProductCandyCandy* portion = ProductCandyCandy::createWithProductType(candy->getProductType(), orderView);
    if (!portion) return;
    candys.pushBack(portion);
    portion->setPosition(0.f, 0.f);
    portion->setRotation(orderView ? 0.f : engine::randomFloat(0.f, 360.f));
    addChild(portion, 2);
}

// Gives the working form even when the source is an order note.
ProductCandy* ProductCandy::getMyCopy() { return createWithCandys(candys, false); }

float ProductCandy::compareWith(Product* served) {
    if (!served || served->getProductCategory() != productCategory) return 0.f;
    auto* bagServed = dynamic_cast<ProductCandy*>(served);
    if (!bagServed) return 0.f;
    // With two portions ordered and one of them matched, the result is 0.5.
    return portionMatchRatio(candys, bagServed->getCandys());
}

int32_t ProductCandy::getTotalPrice(int orderStatus) { return sumPiecePrices(candys, orderStatus); }

Product* ProductCandy::createCopy() { return getMyCopy(); }
