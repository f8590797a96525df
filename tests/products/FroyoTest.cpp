/*
 * Checks frozen yogurt from the swirl and the topping portion up to the finished cup. A swirl
 * takes two pours and is full after the second; the cup passes pours to its swirl and places its
 * own topping portions over it. Pours can land at once or run on the harness clock. Comparison,
 * price and copying then read the two flavours and the topping list, and an order note differs
 * from a working cup in its positions and in how many pieces a topping shows.
 */
#include <cmath>

#include "engine/base/Log.h"
#include "framework/managers/VQColorManager.h"
#include "products/froyo/ProductFroyo.h"
#include "products/froyo/ProductFroyoTopping.h"
#include "products/froyo/ProductFroyoYogurt.h"
#include "products/popcorn/ProductPopcorn.h"
#include "tests/products/ProductsFixture.h"

namespace {

using FroyoTest = ProductsTest;

engine::RefVector<ProductFroyoTopping> toppings(std::initializer_list<int> types) {
    return partsOf<ProductFroyoTopping>(types, [](PRODUCT_TYPE t) { return ProductFroyoTopping::createWithProductType(t, false); });
}

ProductFroyo* cup(int first, int second, std::initializer_list<int> tops, bool orderView = false) {
    return ProductFroyo::createWithYoghurtAndToppings(PRODUCT_TYPE(first), PRODUCT_TYPE(second), toppings(tops),
                                                      orderView);
}

TEST_F(FroyoTest, SwirlPouredWithOneFlavourTwiceIsFull) {
    // In the swirl factory, PRODUCT_NONE as second flavour means the first one twice. A cup built
    // with 0 as its second flavour stays half filled instead.
    ProductFroyoYogurt* swirl = ProductFroyoYogurt::createWithProductType(FROYO_YOGURT_5, PRODUCT_NONE, false);
    ASSERT_NE(swirl, nullptr);
    EXPECT_EQ(swirl->getProductCategory(), CATEGORY_FROYO_YOGURT);
    EXPECT_TRUE(swirl->fullyLoaded());
    EXPECT_FALSE(swirl->fillingRighNow());
    EXPECT_EQ(swirl->getProductType(), FROYO_YOGURT_5);
    EXPECT_EQ(swirl->getOneType(), FROYO_YOGURT_5);
    EXPECT_EQ(swirl->getTwoType(), FROYO_YOGURT_5);
    EXPECT_EQ(swirl->getSwirlTop()->getColor(), VQColorManager::getColor3B(155));
    for (engine::Sprite* layer : {swirl->getSwirlBase(), swirl->getSwirlShade(), swirl->getSwirlTop()}) {
        EXPECT_EQ(layer->getScale(), 1.f);
        EXPECT_EQ(layer->getOpacity(), 255);
    }
    EXPECT_EQ(swirl->getContentSize(), frameSize("fr_yo_0.png"));
}

TEST_F(FroyoTest, SwirlFactoryRefusesWhatIsNotAFlavour) {
    // Both arguments are tested: 399 and 412 lie just outside the block 400 to 411, and 500 is a
    // valid topping but no flavour. A bad second flavour refuses the swirl even though the first
    // is good.
    const int cases[][2] = {{399, 0}, {412, 0}, {0, 0}, {400, 412}, {400, 399}, {400, 500}};
    for (const auto& c : cases)
        EXPECT_EQ(ProductFroyoYogurt::createWithProductType(PRODUCT_TYPE(c[0]), PRODUCT_TYPE(c[1]), false), nullptr)
            << c[0] << "," << c[1];
    ProductFroyoYogurt* pair = ProductFroyoYogurt::createWithProductType(FROYO_YOGURT_0, FROYO_YOGURT_11, false);
    ASSERT_NE(pair, nullptr);
    EXPECT_EQ(pair->getOneType(), FROYO_YOGURT_0);
    EXPECT_EQ(pair->getTwoType(), FROYO_YOGURT_11);
    // The first flavour colours the base and the second the top; the swirl's own type is the
    // flavour poured last.
    EXPECT_EQ(pair->getProductType(), FROYO_YOGURT_11);
    EXPECT_EQ(pair->getSwirlBase()->getColor(), VQColorManager::getColor3B(150));
    EXPECT_EQ(pair->getSwirlTop()->getColor(), VQColorManager::getColor3B(161));
}

TEST_F(FroyoTest, EmptySwirlIsInvisibleAndCopiesEmpty) {
    ProductFroyoYogurt* swirl = ProductFroyoYogurt::create();
    ASSERT_NE(swirl, nullptr);
    EXPECT_EQ(swirl->getProductType(), PRODUCT_NONE);
    EXPECT_FALSE(swirl->isOneFilled());
    // Animated pours grow from these scales: the base reaches 0.9 after one pour, and the top goes
    // from 0.9 to 1 with the second. Until then opacity 0 hides the layers.
    EXPECT_EQ(swirl->getSwirlBase()->getScale(), 0.05f);
    EXPECT_EQ(swirl->getSwirlShade()->getScale(), 0.05f);
    EXPECT_EQ(swirl->getSwirlTop()->getScale(), 0.9f);
    for (engine::Sprite* layer : {swirl->getSwirlBase(), swirl->getSwirlShade(), swirl->getSwirlTop()})
        EXPECT_EQ(layer->getOpacity(), 0);
    // The factory refuses a swirl without a flavour, so copying an empty one needs a route that
    // gives an empty swirl and not null.
    auto* copy = dynamic_cast<ProductFroyoYogurt*>(swirl->createCopy());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getOneType(), PRODUCT_NONE);
}

TEST_F(FroyoTest, PoursOutsideTheFlavoursOrIntoAFullSwirlChangeNothing) {
    ProductFroyoYogurt* swirl = ProductFroyoYogurt::create();
    swirl->fill(PRODUCT_TYPE(399), false);
    swirl->fill(PRODUCT_TYPE(412), true);
    EXPECT_EQ(swirl->getProductType(), PRODUCT_NONE);
    EXPECT_FALSE(swirl->isOneFilled());
    EXPECT_FALSE(swirl->fillingRighNow());
    // These pours land without the clock moving. The first two take the two places, and the third
    // is dropped rather than replacing one.
    swirl->fill(FROYO_YOGURT_2, false);
    swirl->fill(FROYO_YOGURT_3, false);
    swirl->fill(FROYO_YOGURT_4, false);
    EXPECT_EQ(swirl->getOneType(), FROYO_YOGURT_2);
    EXPECT_EQ(swirl->getTwoType(), FROYO_YOGURT_3);
    EXPECT_EQ(swirl->getProductType(), FROYO_YOGURT_3);
}

TEST_F(FroyoTest, CupWithOneFlavourIsHalfFilled) {
    ProductFroyo* product = cup(402, 0, {});
    ASSERT_NE(product, nullptr);
    EXPECT_EQ(product->getProductCategory(), CATEGORY_FROYO);
    EXPECT_EQ(product->getProductType(), PRODUCT_NONE);
    EXPECT_TRUE(product->isYogurtOneFilled());
    EXPECT_FALSE(product->yogurtFullyLoaded());
    EXPECT_EQ(product->getYogurt()->getTwoType(), PRODUCT_NONE);
    EXPECT_EQ(product->getContentSize(), frameSize("fr_yo_cup.png"));
    EXPECT_TRUE(showsFrame(product->getCupSprite(), "fr_yo_cup.png"));
    // Toppings use z order 20, so they draw over the swirl at 10.
    EXPECT_EQ(product->getYogurt()->getLocalZOrder(), 10);
}

TEST_F(FroyoTest, AnimatedPoursFinishAfterHalfASecondEach) {
    ProductFroyo* product = ProductFroyo::create(false);
    ASSERT_NE(product, nullptr);
    add(product);
    EXPECT_FALSE(product->isYogurtOneFilled());
    product->fillYougurt(FROYO_YOGURT_4);
    EXPECT_TRUE(product->fillingRightNow());
    // At 0.4 s the half-second pour is still running, and the flavour does not count yet. The next
    // 0.15 s brings the total to 0.55 s, past the end.
    harness->advance(0.4f);
    EXPECT_TRUE(product->fillingRightNow());
    EXPECT_FALSE(product->isYogurtOneFilled());
    harness->advance(0.15f);
    EXPECT_FALSE(product->fillingRightNow());
    EXPECT_TRUE(product->isYogurtOneFilled());
    EXPECT_FLOAT_EQ(product->getYogurt()->getSwirlBase()->getScale(), 0.9f);
    EXPECT_EQ(product->getYogurt()->getSwirlBase()->getOpacity(), 255);

    // The same flavour again is a real second pour, not a repeat to be ignored.
    product->fillYougurt(FROYO_YOGURT_4);
    EXPECT_TRUE(product->fillingRightNow());
    EXPECT_FALSE(product->yogurtFullyLoaded());
    harness->advance(0.55f);
    EXPECT_TRUE(product->yogurtFullyLoaded());
    EXPECT_FALSE(product->fillingRightNow());
    EXPECT_EQ(product->getYogurt()->getOneType(), FROYO_YOGURT_4);
    EXPECT_EQ(product->getYogurt()->getTwoType(), FROYO_YOGURT_4);
    EXPECT_FLOAT_EQ(product->getYogurt()->getSwirlTop()->getScale(), 1.f);
    EXPECT_FLOAT_EQ(product->getYogurt()->getSwirlShade()->getScale(), 1.f);
    EXPECT_EQ(product->getYogurt()->getSwirlTop()->getOpacity(), 255);

    // A full cup refuses the pour outright: no filling state starts and the second flavour stays.
    product->fillYougurt(FROYO_YOGURT_7);
    EXPECT_FALSE(product->fillingRightNow());
    EXPECT_EQ(product->getYogurt()->getTwoType(), FROYO_YOGURT_4);
}

TEST_F(FroyoTest, ToppingPortionIsTenScatteredPiecesOrARowOfThree) {
    ProductFroyoTopping* row = ProductFroyoTopping::createWithProductType(FROYO_TOPPING_17, true);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getProductCategory(), CATEGORY_FROYO_TOPPING);
    ASSERT_EQ(row->getPieces().size(), 3u);
    const float xs[] = {15.f, 0.f, -15.f};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(row->getPieces().at(i)->getPosition(), engine::Vec2(xs[i], 0.f));
        EXPECT_EQ(row->getPieces().at(i)->getRotation(), 0.f);
        // rfind with start 0 returns 0 exactly when the name begins with the prefix, so the ending
        // of the frame name stays open.
        EXPECT_EQ(frameOf(row->getPieces().at(i)).rfind("fr_top_17_", 0), 0u);
    }
    ProductFroyoTopping* heap = ProductFroyoTopping::createWithProductType(FROYO_TOPPING_0, false);
    ASSERT_EQ(heap->getPieces().size(), 10u);
    for (engine::Sprite* piece : heap->getPieces()) {
        EXPECT_LE(std::fabs(piece->getPositionX()), 10.f);
        EXPECT_LE(std::fabs(piece->getPositionY()), 10.f);
    }
    EXPECT_EQ(heap->getContentSize(), engine::Size(20, 20));
    for (int type : {499, 518, 0})
        EXPECT_EQ(ProductFroyoTopping::createWithProductType(PRODUCT_TYPE(type), false), nullptr) << type;
}

TEST_F(FroyoTest, OrderNotePlacesToppingsAboveTheLoweredCup) {
    struct Case {
        std::initializer_list<int> tops;
        std::vector<float> heights;
    };
    // The heights depend on the number of toppings: one sits at 10, two at 15 and 35, three share
    // height 0. They are above the centre of the swirl and cup, which the note moves down to -20.
    const Case cases[] = {
        {{}, {}},
        {{503}, {10.f}},
        {{503, 507}, {15.f, 35.f}},
        {{503, 507, 501}, {0.f, 0.f, 0.f}},
    };
    for (const Case& c : cases) {
        ProductFroyo* order = cup(402, 407, c.tops, true);
        ASSERT_NE(order, nullptr);
        std::vector<float> heights;
        for (ProductFroyoTopping* topping : order->getToppings()) {
            heights.push_back(topping->getPositionY());
            EXPECT_EQ(topping->getRotation(), 0.f);
            EXPECT_EQ(topping->getPieces().size(), 3u);
            EXPECT_EQ(topping->getLocalZOrder(), 20);
        }
        EXPECT_EQ(heights, c.heights);
        EXPECT_EQ(order->getYogurt()->getPosition(), engine::Vec2(0, -20));
        EXPECT_EQ(order->getCupSprite()->getPosition(), engine::Vec2(0, -20));
        EXPECT_TRUE(order->getCupSprite()->isVisible());
        EXPECT_TRUE(order->yogurtFullyLoaded());
    }
}

TEST_F(FroyoTest, ComparesTheFlavourPairInEitherOrderAndToppingsAsAMultiset) {
    struct Case {
        int orderFirst, orderSecond;
        std::initializer_list<int> orderTops;
        int servedFirst, servedSecond;
        std::initializer_list<int> servedTops;
        float score;
    };
    // The flavours decide first: the pair must match in either order, and a wrong or half-filled
    // one scores 0 whatever the toppings. Then the score is the share of ordered toppings found,
    // with a served one used once, so {501, 501} against {501} gives 1 / 2. With no toppings
    // ordered a matching pair scores 1, and extra toppings cost nothing.
    const Case cases[] = {
        {402, 407, {}, 407, 402, {501, 509}, 1.f},
        {402, 407, {}, 402, 407, {}, 1.f},
        {402, 402, {}, 402, 407, {}, 0.f},
        {402, 407, {}, 402, 0, {}, 0.f},
        {400, 401, {501, 501}, 400, 401, {501}, 0.5f},
        {400, 401, {501, 501}, 401, 400, {501, 503, 501}, 1.f},
        {400, 401, {501, 503}, 400, 401, {}, 0.f},
        {400, 401, {501}, 400, 405, {501}, 0.f},
    };
    for (const Case& c : cases) {
        ProductFroyo* order = cup(c.orderFirst, c.orderSecond, c.orderTops, true);
        ProductFroyo* served = cup(c.servedFirst, c.servedSecond, c.servedTops);
        EXPECT_FLOAT_EQ(order->compareWith(served), c.score)
            << c.orderFirst << "," << c.orderSecond << " vs " << c.servedFirst << "," << c.servedSecond;
        // Matching must not use up the served cup's own list, so the list is checked to be intact
        // afterwards.
        EXPECT_EQ(typesOf(served->getToppings()), std::vector<int>(c.servedTops));
    }
    // Messages captured earlier are dropped, so the one found below comes from this comparison
    // with another product class.
    engine::Log::clearCaptured();
    EXPECT_EQ(cup(402, 407, {})->compareWith(ProductPopcorn::create(false)), 0.f);
    EXPECT_TRUE(engine::Log::captured("ProductFroyo compareWith"));
}

TEST_F(FroyoTest, PriceAddsBothFlavoursAndTheToppings) {
    ProductFroyo* order = cup(410, 401, {517, 500}, true);
    for (int status = 0; status <= 5; ++status) {
        // Portions are priced and rounded up one by one and then added; rounding the sum once
        // could give a lower total.
        uint32_t expected = Product::getSingleProductPiecePrice(FROYO_YOGURT_10, status) +
                            Product::getSingleProductPiecePrice(FROYO_YOGURT_1, status) +
                            Product::getSingleProductPiecePrice(FROYO_TOPPING_17, status) +
                            Product::getSingleProductPiecePrice(FROYO_TOPPING_0, status);
        EXPECT_EQ(order->getTotalPrice(status), int32_t(expected)) << status;
    }
    EXPECT_EQ(order->getTotalPrice(0), 0);
    // Status 1 pays a tenth of the fill price: 80 gives 8 for flavour 401, 90 gives 9 for topping
    // 517 and 10 gives 1 for topping 500.
    EXPECT_EQ(order->getTotalPrice(1), 28 + 8 + 9 + 1);
}

TEST_F(FroyoTest, AddedToppingIsANewPortionOverTheSwirl) {
    ProductFroyo* product = ProductFroyo::create(false);
    ProductFroyoTopping* dragged = ProductFroyoTopping::createWithProductType(FROYO_TOPPING_3, false);
    // The cup adds a new portion of its own and leaves the dragged one without a parent; the null
    // that follows is ignored. No yogurt is needed first.
    product->addTopping(dragged);
    product->addTopping(nullptr);
    ASSERT_EQ(product->getToppings().size(), 1u);
    ProductFroyoTopping* added = product->getToppings().front();
    EXPECT_NE(added, dragged);
    EXPECT_EQ(dragged->getParent(), nullptr);
    EXPECT_EQ(added->getParent(), product);
    EXPECT_EQ(added->getLocalZOrder(), 20);
    EXPECT_EQ(added->getPieces().size(), 10u);
}

TEST_F(FroyoTest, CopiesKeepFlavoursAndToppingsInTheWorkingForm) {
    ProductFroyo* order = cup(402, 407, {501, 503}, true);
    for (Product* copy : {static_cast<Product*>(order->getMyCopy()), order->createCopy()}) {
        auto* copied = dynamic_cast<ProductFroyo*>(copy);
        ASSERT_NE(copied, nullptr);
        EXPECT_EQ(copied->getYogurt()->getOneType(), FROYO_YOGURT_2);
        EXPECT_EQ(copied->getYogurt()->getTwoType(), FROYO_YOGURT_7);
        EXPECT_EQ(typesOf(copied->getToppings()), (std::vector<int>{501, 503}));
        EXPECT_NE(copied->getToppings().front(), order->getToppings().front());
        // The source shows rows of three and a lowered cup, while the copies have heaps of ten and
        // the cup at the origin.
        EXPECT_EQ(copied->getToppings().front()->getPieces().size(), 10u);
        EXPECT_EQ(copied->getCupSprite()->getPosition(), engine::Vec2(0, 0));
        EXPECT_EQ(order->compareWith(copied), 1.f);
    }
    // One flavour must stay one flavour in the copy. Passing PRODUCT_NONE to the swirl factory
    // would pour it twice and fill the cup.
    ProductFroyo* half = cup(405, 0, {});
    auto* halfCopy = dynamic_cast<ProductFroyo*>(half->createCopy());
    ASSERT_NE(halfCopy, nullptr);
    EXPECT_TRUE(halfCopy->isYogurtOneFilled());
    EXPECT_FALSE(halfCopy->yogurtFullyLoaded());
}

}  // namespace
