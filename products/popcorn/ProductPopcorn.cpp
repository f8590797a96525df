/*
 * Builds a cup whose popcorn heap is drawn through a mask, so the pile shows only inside the mask
 * picture. Both factories end in init, which makes the cup and the clipper; the one that takes
 * contents then pours the heap and passes the sauces down to it. The cup keeps no sauce list of
 * its own: copying, comparing and pricing ask the heap for it. Kind and sauces are read from the
 * heap only once filled is set, so pouring has to come before saucing.
 */
#include "products/popcorn/ProductPopcorn.h"

#include "engine/base/Log.h"
#include "products/ProductDrawing.h"
#include "products/ProductMatching.h"

ProductPopcorn* ProductPopcorn::create(bool orderView) {
    // The cast picks the bool overload; init also names the base version, so the bare name would
    // be ambiguous here.
    return engine::createWith<ProductPopcorn>(static_cast<bool (ProductPopcorn::*)(bool)>(&ProductPopcorn::init),
                                              orderView);
}

ProductPopcorn* ProductPopcorn::createWithPopcornTypeAndToppings(PRODUCT_TYPE kind,
                                                                 engine::RefVector<ProductPopcornTopping> sauces,
                                                                 bool orderView) {
    return engine::createWith<ProductPopcorn>(&ProductPopcorn::initWithPopcornTypeAndToppings, kind, sauces,
                                              orderView);
}

bool ProductPopcorn::init(bool orderView_) {
    if (!Product::init()) return false;
    productCategory = CATEGORY_POPCORN;
    productType = PRODUCT_NONE;
    orderView = orderView_;
    cupSprite = addPicture(this, "pc_cup.png", 1);
    if (!cupSprite) return false;
    cupSprite->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    cupSprite->setPosition(0.f, 0.f);
    // The order note's look only hides the cup: its position still places the heap and its size
    // becomes the product's content size.
    cupSprite->setVisible(!orderView);
    clipper = engine::ClippingNode::create();
    stencilHolder = engine::Node::create();
    if (!clipper || !stencilHolder) return false;
    clipper->setPosition(0.f, 0.f);
    clipper->setInverted(false);
    clipper->setAlphaThreshold(0.f);
    addChild(clipper, 3);
    stencilSprite = addPicture(stencilHolder, "pc_cup_mask.png", 1);
    if (!stencilSprite) return false;
    stencilSprite->setPosition(0.2f, 0.f);
    clipper->setStencil(stencilHolder);
    setAnchorPoint(engine::Vec2(0.f, 0.f));
    setContentSize(cupSprite->getContentSize());
    return true;
}

bool ProductPopcorn::initWithPopcornTypeAndToppings(PRODUCT_TYPE kind, engine::RefVector<ProductPopcornTopping> sauces,
                                                    bool orderView_) {
    if (!init(orderView_)) return false;
    // The heap must exist before the loop, because addTopping drops sauces while the cup is empty.
    // A kind the heap refuses leaves an empty cup, and init still succeeds.
    fillPopcorn(kind);
    for (auto* portion : sauces) addTopping(portion);
    if (orderView && filled) {
        // Replaces the height of 5 that fillPopcorn gave, which lowers the heap by 20 and leaves
        // room for the bowl at 15.
        popcorn->setPosition(0.f, -15.f);
        engine::RefVector<ProductPopcornTopping> poured = popcorn->getToppings();
        // A compact heap keeps its sauces unattached; the note shows the first one as a bowl.
        if (!poured.empty() && !poured.front()->getParent()) {
            poured.front()->setPosition(0.f, 15.f);
            // Added to the product itself and not to the clipper, so the mask does not cut the
            // bowl.
            addChild(poured.front(), 0);
        }
    }
    return true;
}

void ProductPopcorn::fillPopcorn(PRODUCT_TYPE kind) {
    if (filled) return;
    ProductPopcornPopcorn* heap = ProductPopcornPopcorn::createWithProductType(kind, orderView);
    // Without a heap, filled stays false and a later call can still pour.
    if (!heap) return;
    popcorn = heap;
    popcorn->setPosition(cupSprite->getPositionX(), cupSprite->getPositionY() + 5.f);
    clipper->addChild(popcorn, 2);
    filled = true;
}

void ProductPopcorn::addTopping(ProductPopcornTopping* sauce) {
    if (!sauce) return;
    // This is only logged; the sauce is then poured like any other.
    if (sauce->isOrderView()) engine::log("ProductPopcorn::addTopping orderview = true");
    if (!filled) return;
    popcorn->addTopping(sauce);
}

engine::RefVector<ProductPopcornTopping> ProductPopcorn::getToppings() const {
    return filled ? popcorn->getToppings() : engine::RefVector<ProductPopcornTopping>();
}

ProductPopcorn* ProductPopcorn::getMyCopy() {
    if (!filled) return create(false);
    return createWithPopcornTypeAndToppings(popcornKind(), getToppings(), false);
}

Product* ProductPopcorn::createCopy() { return getMyCopy(); }

// Category and kind act as gates that score 0; after them the score is the matched share of the
// ordered sauces. With two sauces ordered and one matched, the result is 1 / 2 = 0.5. An order
// without sauces scores 1 whatever sauces the served cup carries.
float ProductPopcorn::compareWith(Product* served) {
    engine::log("POPCORN COMPARE...");
    if (!served || served->getProductCategory() != productCategory) {
        engine::log("category != category");
        return 0.f;
    }
    engine::log("category == category");
    auto* cup = dynamic_cast<ProductPopcorn*>(served);
    PRODUCT_TYPE ordered = popcornKind();
    // A served product of another class gives PRODUCT_NONE here, which ends in the return below,
    // so cup is not null where its sauces are read.
    PRODUCT_TYPE given = cup ? cup->popcornKind() : PRODUCT_NONE;
    // A cup without popcorn never matches, not even an order that lacks it too.
    if (ordered != given || given == PRODUCT_NONE) {
        engine::log("type %d != type %d", int(ordered), int(given));
        return 0.f;
    }
    engine::log("type %d == type %d", int(ordered), int(given));
    engine::RefVector<ProductPopcornTopping> wanted = getToppings();
    if (wanted.empty()) return 1.f;
    return float(countMatchedPortions(wanted, cup->getToppings())) / float(wanted.size());
}

int32_t ProductPopcorn::getTotalPrice(int orderStatus) {
    if (!filled) return 0;
    // The kind is priced once for the whole heap, not per kernel, and the sauces come from a
    // single kernel's list, so each pouring counts once.
    int32_t sum = int32_t(Product::getSingleProductPiecePrice(popcornKind(), orderStatus));
    return sum + sumPiecePrices(getToppings(), orderStatus);
}
