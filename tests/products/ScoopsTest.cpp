/*
 * Checks ice cream products: a single ball with its sprinkles, waves and outline, the waffle under
 * it, and the cone that stacks, compares, prices and copies them. balls() and cone() build
 * products from plain type numbers, where flavours run from 200 to 223, and ballHeights() reads
 * the resulting stack back. A cone is laid out in one of two ways, as a working cone with a waffle
 * or as an order note without one, and several tests set the two side by side.
 */
#include <cmath>
#include <string>

#include "engine/base/Random.h"
#include "framework/managers/VQColorManager.h"
#include "products/candy/ProductCandy.h"
#include "products/scoops/ProductScoop.h"
#include "products/scoops/ProductScoopScoop.h"
#include "products/scoops/ProductScoopWaffle.h"
#include "tests/products/ProductsFixture.h"

namespace {

using ScoopsTest = ProductsTest;

// The false asks for balls without the catalogue outline. Types must lie in 200 to 223, since the
// factory returns null for others.
engine::RefVector<ProductScoopScoop> balls(std::initializer_list<int> types) {
    return partsOf<ProductScoopScoop>(types, [](PRODUCT_TYPE t) { return ProductScoopScoop::createWithProductType(t, false); });
}

ProductScoop* cone(std::initializer_list<int> types, bool orderView = false) {
    return ProductScoop::createWithScoops(balls(types), orderView);
}

// Heights come in the order of the ball list, which is not always from bottom to top: an order
// note of three lists its top ball first.
std::vector<float> ballHeights(ProductScoop* product) {
    std::vector<float> ys;
    for (ProductScoopScoop* ball : product->getScoops()) ys.push_back(ball->getPositionY());
    return ys;
}

TEST_F(ScoopsTest, BallTakesItsFlavourColourAndCategory) {
    for (int n = 0; n < 24; ++n) {
        ProductScoopScoop* ball = ProductScoopScoop::createWithProductType(PRODUCT_TYPE(200 + n), false);
        ASSERT_NE(ball, nullptr) << n;
        EXPECT_EQ(ball->getProductCategory(), CATEGORY_SCOOP_SCOOP);
        EXPECT_EQ(ball->getProductType(), 200 + n);
        EXPECT_TRUE(showsFrame(ball->getScoopSprite(), "sc_scoop.png"));
        // The colour number is 101 plus the flavour's distance from 200, so 223, the last flavour,
        // takes colour 124.
        EXPECT_EQ(ball->getScoopSprite()->getColor(), VQColorManager::getColor3B(101 + n)) << n;
        EXPECT_EQ(ball->getContentSize(), frameSize("sc_scoop.png"));
    }
    for (int type : {199, 224, 0})
        EXPECT_EQ(ProductScoopScoop::createWithProductType(PRODUCT_TYPE(type), false), nullptr) << type;
}

TEST_F(ScoopsTest, SprinklesFollowTheFlavourTable) {
    struct Case {
        int type;
        std::string picture;
        int most;
    };
    // Each row gives a flavour, its sprinkle picture and the largest number of sprinkles. The
    // picture number need not follow the type: 222 shares the picture of 205. 223 has no sprinkles
    // at all.
    const Case cases[] = {{200, "sc_fars_0.png", 3},  {201, "sc_fars_1.png", 12}, {205, "sc_fars_5.png", 10},
                          {222, "sc_fars_5.png", 8},  {221, "sc_fars_21.png", 4}, {223, "", 0}};
    for (const Case& c : cases) {
        for (uint32_t seed = 1; seed <= 12; ++seed) {
            engine::Random::seed(seed);
            ProductScoopScoop* ball = ProductScoopScoop::createWithProductType(PRODUCT_TYPE(c.type), false);
            ASSERT_NE(ball, nullptr);
            add(ball);  // a ball draws its pictures once shown
            auto sprinkles = spriteChildrenNamed(ball, "sc_fars_");
            if (c.most == 0) {
                EXPECT_TRUE(sprinkles.empty()) << c.type;
                continue;
            }
            EXPECT_GE(sprinkles.size(), 1u) << c.type;
            EXPECT_LE(sprinkles.size(), size_t(c.most)) << c.type;
            // Sprinkles stay within a quarter of the ball's height from its middle, on both axes.
            // With the fixture's 30 point ball that is 7.5 points each way.
            float quarter = ball->getContentSize().height / 4.f;
            for (engine::Sprite* s : sprinkles) {
                EXPECT_EQ(frameOf(s), c.picture);
                EXPECT_LE(std::fabs(s->getPositionX()), quarter);
                EXPECT_LE(std::fabs(s->getPositionY()), quarter);
                EXPECT_EQ(s->getLocalZOrder(), 3);
                // These two flavours share one picture and shrink it to about half; the others
                // draw theirs at full size.
                bool small = c.type == 205 || c.type == 222;
                if (small) {
                    EXPECT_GE(s->getScale(), 0.5f);
                    EXPECT_LE(s->getScale(), 0.55f);
                } else {
                    EXPECT_EQ(s->getScale(), 1.f);
                }
            }
        }
    }
}

TEST_F(ScoopsTest, TwoWavesStartOnOppositeSides) {
    for (uint32_t seed = 1; seed <= 8; ++seed) {
        engine::Random::seed(seed);
        ProductScoopScoop* ball = ProductScoopScoop::createWithProductType(SCOOP_3, false);
        add(ball);
        auto waves = spriteChildrenNamed(ball, "sc_waves_");
        ASSERT_EQ(waves.size(), 2u);
        // Only the mirrored positions are checked, 4 points to each side, so either wave may be
        // the left one.
        EXPECT_EQ(waves[0]->getPositionX(), -waves[1]->getPositionX());
        EXPECT_EQ(std::fabs(waves[0]->getPositionX()), 4.f);
        for (engine::Sprite* wave : waves) {
            EXPECT_EQ(wave->getScale(), 0.7f);
            EXPECT_LE(std::fabs(wave->getRotation()), 15.f);
        }
    }
}

TEST_F(ScoopsTest, OutlineOnlyForTheCatalogueAndNeverCopied) {
    ProductScoopScoop* plain = ProductScoopScoop::createWithProductType(SCOOP_4, false);
    ProductScoopScoop* outlined = ProductScoopScoop::createWithProductType(SCOOP_4, true);
    auto rims = [](ProductScoopScoop* ball) {
        engine::Sprite* own = ball->getScoopSprite();
        int count = 0;
        // The ball's own picture uses the same frame and has to be left out. What remains must be
        // the outline: white, a fifth larger and at z-order 0.
        for (engine::Sprite* s : spriteChildrenNamed(ball, "sc_scoop.png"))
            if (s != own && s->getScale() == 1.2f && s->getColor() == engine::Color3B::WHITE &&
                s->getLocalZOrder() == 0)
                ++count;
        return count;
    };
    EXPECT_EQ(rims(plain), 0);
    EXPECT_EQ(rims(outlined), 1);
    auto* copy = dynamic_cast<ProductScoopScoop*>(outlined->createCopy());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getProductType(), SCOOP_4);
    EXPECT_EQ(rims(copy), 0);
}

TEST_F(ScoopsTest, WaffleTypeChoosesThePicture) {
    ProductScoopWaffle* waffle = ProductScoopWaffle::create();
    ASSERT_NE(waffle, nullptr);
    EXPECT_EQ(waffle->getProductCategory(), CATEGORY_SCOOP_WAFFLE);
    EXPECT_EQ(waffle->getProductType(), PRODUCT_NONE);
    // The anchor at the top edge makes the waffle hang down from its position, so the balls can be
    // stacked upward from there.
    EXPECT_EQ(waffle->getWaffleSprite()->getAnchorPoint(), engine::Vec2(0.5f, 1.f));
    const struct {
        int value;
        const char* picture;
    } cases[] = {{1, "sc_waffle_1.png"}, {0, "sc_waffle_0.png"}, {7, "sc_waffle_0.png"}, {-2, "sc_waffle_0.png"}};
    // Only the value 1 picks the second picture; anything else, negative values included, shows
    // the first. The getter still returns the value as it was set.
    for (const auto& c : cases) {
        waffle->setWaffleType(WAFFLE_TYPE(c.value));
        EXPECT_EQ(waffle->getWaffleType(), c.value);
        EXPECT_EQ(frameOf(waffle->getWaffleSprite()), c.picture);
    }
}

TEST_F(ScoopsTest, EmptyConeIsOnlyTheWaffle) {
    ProductScoop* product = cone({});
    ASSERT_NE(product, nullptr);
    EXPECT_EQ(product->getProductCategory(), CATEGORY_SCOOP);
    EXPECT_EQ(product->getProductType(), PRODUCT_NONE);
    EXPECT_TRUE(product->getScoops().empty());
    EXPECT_TRUE(product->getWaffle()->isVisible());
    EXPECT_EQ(product->getContentSize(), product->getWaffle()->getContentSize());
    EXPECT_EQ(product->getWaffleHeight(), product->getWaffle()->getContentSize().height);
    EXPECT_EQ(product->getTotalPrice(5), 0);
}

TEST_F(ScoopsTest, BallsStackFifteenPointsApart) {
    ProductScoop* product = cone({});
    engine::RefVector<ProductScoopScoop> given = balls({200, 210, 223});
    for (ProductScoopScoop* ball : given) product->addScoop(ball);
    // Each ball sits at -5 plus 15 for every ball below it, so the third is at 25.
    EXPECT_EQ(ballHeights(product), (std::vector<float>{-5.f, 10.f, 25.f}));
    EXPECT_EQ(typesOf(product->getScoops()), (std::vector<int>{200, 210, 223}));
    engine::Size ball = frameSize("sc_scoop.png");
    // The height runs from the foot of the waffle to the top of the highest ball: the waffle's
    // height, plus 25 for that ball's middle, plus 15 for half of it.
    EXPECT_FLOAT_EQ(product->getContentSize().height, product->getWaffleHeight() + 25.f + ball.height / 2.f);
    EXPECT_FLOAT_EQ(product->getContentSize().width, ball.width);
    for (ProductScoopScoop* ball : product->getScoops()) EXPECT_EQ(ball->getLocalZOrder(), 2);
    // The dropped balls are new ones; the dragged balls stay with the caller.
    for (ProductScoopScoop* ball : given) EXPECT_EQ(ball->getParent(), nullptr);
    // A null ball is ignored and the stack stays as it was.
    product->addScoop(nullptr);
    EXPECT_EQ(product->getScoops().size(), 3u);
}

TEST_F(ScoopsTest, OrderNoteStacksBallsAtFixedHeights) {
    struct Case {
        std::initializer_list<int> types;
        std::vector<float> heights;
    };
    // Two balls stand 25 points apart with the first at the bottom, while three run downward with
    // the first on top. From four on, the note falls back to the stacking of a working cone, -5
    // plus 15 for each ball, which puts the fourth at 40.
    const Case cases[] = {
        {{205}, {0.f}},
        {{205, 210}, {-12.5f, 12.5f}},
        {{205, 210, 201}, {25.f, 0.f, -25.f}},
        {{205, 210, 201, 200}, {-5.f, 10.f, 25.f, 40.f}},
    };
    for (const Case& c : cases) {
        ProductScoop* order = cone(c.types, true);
        ASSERT_NE(order, nullptr);
        EXPECT_FALSE(order->getWaffle()->isVisible());
        EXPECT_EQ(ballHeights(order), c.heights);
        EXPECT_EQ(typesOf(order->getScoops()), std::vector<int>(c.types));
        for (ProductScoopScoop* ball : order->getScoops()) EXPECT_EQ(ball->getPositionX(), 0.f);
    }
}

TEST_F(ScoopsTest, ComparesBallsAsAMultiset) {
    struct Case {
        std::initializer_list<int> order, served;
        float score;
    };
    // The score is the number of ordered balls found divided by the number ordered, so one of
    // three gives a third. Each served ball can be matched once, extra balls cost nothing and
    // their order does not matter. An empty order scores 0, even against an empty cone.
    const Case cases[] = {
        {{203, 203}, {203}, 0.5f},
        {{203, 203}, {203, 203, 210}, 1.f},
        {{205}, {205, 210}, 1.f},
        {{201, 204, 209}, {209, 201, 204}, 1.f},
        {{201, 204, 209}, {204}, 1.f / 3.f},
        {{201}, {}, 0.f},
        {{201}, {202}, 0.f},
        {{}, {203}, 0.f},
        {{}, {}, 0.f},
    };
    for (const Case& c : cases) {
        ProductScoop* order = cone(c.order, true);
        ProductScoop* served = cone(c.served);
        EXPECT_FLOAT_EQ(order->compareWith(served), c.score);
        // The served cone is not changed by the comparison.
        EXPECT_EQ(typesOf(served->getScoops()), std::vector<int>(c.served));
    }
    ProductScoop* order = cone({203});
    ProductCandy* bag = ProductCandy::createWithCandys({}, false);
    EXPECT_EQ(order->compareWith(bag), 0.f);
    // The stub has the right category but is no ProductScoop, so a matching category alone must
    // not earn a score.
    EXPECT_EQ(order->compareWith(StubProduct::make(0, CATEGORY_SCOOP)), 0.f);
}

TEST_F(ScoopsTest, PriceIsTheSumOfTheBallsAndTheWaffleIsFree) {
    ProductScoop* order = cone({200, 223, 223}, true);
    for (int status = 0; status <= 5; ++status) {
        // 223 was ordered twice and is paid twice. As the prices come from the product's own
        // lookup, the literal total of 56 below is what pins the actual figures.
        int32_t expected = int32_t(Product::getSingleProductPiecePrice(SCOOP_0, status) +
                                   2 * Product::getSingleProductPiecePrice(SCOOP_23, status));
        EXPECT_EQ(order->getTotalPrice(status), expected) << status;
    }
    EXPECT_EQ(order->getTotalPrice(5), 4 + 2 * 26);
}

TEST_F(ScoopsTest, CopiesKeepTheBallsAndMyCopyKeepsTheWaffle) {
    ProductScoop* order = cone({204, 201, 204}, true);
    ProductScoop* stand = cone({204, 201});
    stand->setWaffleType(WAFFLE_TYPE_1);
    auto* copy = dynamic_cast<ProductScoop*>(order->createCopy());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(typesOf(copy->getScoops()), (std::vector<int>{204, 201, 204}));
    EXPECT_TRUE(copy->getWaffle()->isVisible());
    // The copy is stacked like a working cone. The order itself has its three balls at 25, 0 and
    // -25, so heights are worked out afresh and not taken over.
    EXPECT_EQ(ballHeights(copy), (std::vector<float>{-5.f, 10.f, 25.f}));
    EXPECT_EQ(order->compareWith(copy), 1.f);
    // The copy must own new balls, because a ball can have only one parent.
    for (size_t i = 0; i < copy->getScoops().size(); ++i) EXPECT_NE(copy->getScoops().at(i), order->getScoops().at(i));

    ProductScoop* mine = stand->getMyCopy();
    ASSERT_NE(mine, nullptr);
    // getMyCopy() carries the chosen waffle along with the balls.
    EXPECT_EQ(mine->getWaffle()->getWaffleType(), WAFFLE_TYPE_1);
    EXPECT_EQ(typesOf(mine->getScoops()), (std::vector<int>{204, 201}));
}

TEST_F(ScoopsTest, ScoopListIsACopy) {
    ProductScoop* product = cone({200, 201});
    engine::RefVector<ProductScoopScoop> list = product->getScoops();
    // Erasing from the returned list leaves the cone alone, so callers cannot take a ball off a
    // cone this way.
    list.erase(0);
    EXPECT_EQ(product->getScoops().size(), 2u);
}

}  // namespace
