/*
 * Checks candy portions and the bag that holds them: pieces, layout, scoring, price and copies.
 * Type numbers go through candies(), which makes loose portions, and bagOf(), which hands them to
 * a ProductCandy; the tests then read, compare, price or copy that bag. Two looks run through the
 * checks: the working form, a heap of twenty pieces in a visible bag, and the order note, rows of
 * three pieces with the bag hidden. Copies come out in the working form even when taken from an
 * order note.
 */
#include <cmath>
#include <string>

#include "products/candy/ProductCandy.h"
#include "products/candy/ProductCandyBag.h"
#include "products/candy/ProductCandyCandy.h"
#include "products/scoops/ProductScoop.h"
#include "tests/products/ProductsFixture.h"

namespace {

using CandyTest = ProductsTest;

// The portions are made in the working form even when the bag is an order note. The order-note
// rows still show three pieces each, so the bag does not show these portions as they were handed
// in.
engine::RefVector<ProductCandyCandy> candies(std::initializer_list<int> types) {
    return partsOf<ProductCandyCandy>(types, [](PRODUCT_TYPE t) { return ProductCandyCandy::createWithProductType(t, false); });
}

ProductCandy* bagOf(std::initializer_list<int> types, bool orderView = false) {
    return ProductCandy::createWithCandys(candies(types), orderView);
}

// Accepts names such as cn_23_0.png: the prefix, one digit from 0 to 4 and four more characters.
// The underscore that ends the prefix keeps kind 2 from matching kind 23. A portion without pieces
// passes, so callers check the count first.
bool piecesOfKind(const ProductCandyCandy* portion, int kind) {
    std::string prefix = "cn_" + std::to_string(kind) + "_";
    for (engine::Sprite* piece : portion->getPieces()) {
        std::string frame = frameOf(piece);
        // Searching backwards from position 0 can match only at the start, which makes this a
        // starts-with test.
        if (frame.rfind(prefix, 0) != 0 || frame.size() != prefix.size() + 5) return false;
        if (frame[prefix.size()] < '0' || frame[prefix.size()] > '4') return false;
    }
    return true;
}

TEST_F(CandyTest, PortionIsAHeapOfTwentyPieces) {
    ProductCandyCandy* portion = ProductCandyCandy::createWithProductType(CANDY_0, false);
    ASSERT_NE(portion, nullptr);
    EXPECT_EQ(portion->getProductCategory(), CATEGORY_CANDY_CANDY);
    EXPECT_EQ(portion->getProductType(), CANDY_0);
    EXPECT_EQ(portion->getContentSize(), engine::Size(20, 20));
    ASSERT_EQ(portion->getPieces().size(), 20u);
    EXPECT_TRUE(piecesOfKind(portion, 0));
    for (engine::Sprite* piece : portion->getPieces()) {
        EXPECT_EQ(piece->getParent(), portion);
        // Pieces are placed around the portion's origin, so the 20 by 20 content size reaches 10
        // to either side.
        EXPECT_LE(std::fabs(piece->getPositionX()), 10.f);
        EXPECT_LE(std::fabs(piece->getPositionY()), 10.f);
    }
}

TEST_F(CandyTest, OrderNotePortionIsARowOfThree) {
    ProductCandyCandy* portion = ProductCandyCandy::createWithProductType(CANDY_23, true);
    ASSERT_NE(portion, nullptr);
    ASSERT_EQ(portion->getPieces().size(), 3u);
    EXPECT_TRUE(piecesOfKind(portion, 23));
    // The pieces are listed from right to left.
    const float xs[] = {15.f, 0.f, -15.f};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(portion->getPieces().at(i)->getPosition(), engine::Vec2(xs[i], 0.f));
        EXPECT_EQ(portion->getPieces().at(i)->getRotation(), 0.f);
    }
    // A copy does not keep the order-note look: three pieces become the full heap of twenty.
    auto* copy = dynamic_cast<ProductCandyCandy*>(portion->createCopy());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getPieces().size(), 20u);
    EXPECT_EQ(copy->getProductType(), CANDY_23);
}

TEST_F(CandyTest, TypesOutsideTheBlockMakeNothing) {
    // 299 and 324 are the direct neighbours of the block from 300 to 323, so they catch a bound
    // that is off by one.
    for (int type : {299, 324, 0, 200})
        EXPECT_EQ(ProductCandyCandy::createWithProductType(PRODUCT_TYPE(type), false), nullptr) << type;
}

TEST_F(CandyTest, EmptyBagShowsOnlyTheBag) {
    ProductCandy* product = bagOf({});
    ASSERT_NE(product, nullptr);
    EXPECT_EQ(product->getProductType(), PRODUCT_NONE);
    EXPECT_EQ(product->getProductCategory(), CATEGORY_CANDY);
    ASSERT_NE(product->getBag(), nullptr);
    EXPECT_TRUE(product->getBag()->isVisible());
    EXPECT_EQ(product->getBag()->getProductCategory(), CATEGORY_CANDY_BAG);
    EXPECT_TRUE(showsFrame(product->getBag()->getBagSprite(), "cn_bag.png"));
    EXPECT_EQ(product->getContentSize(), frameSize("cn_bag.png"));
    EXPECT_TRUE(product->getCandys().empty());
    auto* bagCopy = dynamic_cast<ProductCandyBag*>(product->getBag()->createCopy());
    ASSERT_NE(bagCopy, nullptr);
    EXPECT_NE(bagCopy, product->getBag());
}

TEST_F(CandyTest, OrderNoteRowsAtFixedPlaces) {
    struct Case {
        std::initializer_list<int> types;
        std::vector<float> heights;
    };
    // The order of the rows depends on their number: two run from the bottom up, three from the
    // top down, and four all lie at height 0.
    const Case cases[] = {
        {{305}, {0.f}},
        {{305, 310}, {-15.f, 15.f}},
        {{305, 310, 301}, {30.f, 0.f, -30.f}},
        {{305, 310, 301, 300}, {0.f, 0.f, 0.f, 0.f}},
    };
    for (const Case& c : cases) {
        ProductCandy* order = bagOf(c.types, true);
        ASSERT_NE(order, nullptr);
        EXPECT_FALSE(order->getBag()->isVisible());
        // The portions keep the given order, which is what lets the heights below be matched by
        // index.
        EXPECT_EQ(typesOf(order->getCandys()), std::vector<int>(c.types));
        std::vector<float> heights;
        for (ProductCandyCandy* portion : order->getCandys()) {
            heights.push_back(portion->getPositionY());
            EXPECT_EQ(portion->getPositionX(), 0.f);
            EXPECT_EQ(portion->getRotation(), 0.f);
            EXPECT_EQ(portion->getPieces().size(), 3u);
        }
        EXPECT_EQ(heights, c.heights);
    }
}

TEST_F(CandyTest, AddedCandyIsANewPortionInTheMiddleOfTheBag) {
    ProductCandy* product = bagOf({});
    ProductCandyCandy* dragged = ProductCandyCandy::createWithProductType(CANDY_12, false);
    product->addCandy(dragged);
    ASSERT_EQ(product->getCandys().size(), 1u);
    ProductCandyCandy* added = product->getCandys().front();
    // The bag builds its own portion from the dragged one's type. The dragged one gets no parent,
    // so it stays with the caller.
    EXPECT_NE(added, dragged);
    EXPECT_EQ(dragged->getParent(), nullptr);
    EXPECT_EQ(added->getProductType(), CANDY_12);
    EXPECT_EQ(added->getPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(added->getLocalZOrder(), 2);
    EXPECT_EQ(added->getParent(), product);
    EXPECT_EQ(added->getPieces().size(), 20u);
    // Null is ignored and leaves the earlier portion in place.
    product->addCandy(nullptr);
    EXPECT_EQ(product->getCandys().size(), 1u);
}

// The score is the matched share of the order. For {301, 304} served {301, 301}, the second 301
// finds no partner, so 1 of 2 gives 0.5. An extra candy costs nothing, and an empty order scores 0
// whatever is served.
TEST_F(CandyTest, ComparesCandiesAsAMultiset) {
    struct Case {
        std::initializer_list<int> order, served;
        float score;
    };
    const Case cases[] = {
        {{301, 304}, {304, 301, 306}, 1.f}, {{301, 304}, {301, 301}, 0.5f}, {{301, 301}, {301, 304}, 0.5f},
        {{301, 301}, {301, 301}, 1.f},      {{}, {301}, 0.f},               {{}, {}, 0.f},
        {{300, 301, 302}, {}, 0.f},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(bagOf(c.order, true)->compareWith(bagOf(c.served)), c.score);
    // A product of another family scores 0.
    EXPECT_EQ(bagOf({301})->compareWith(ProductScoop::createWithScoops({}, false)), 0.f);
}

TEST_F(CandyTest, PriceAddsThePortionsAndTheBagIsFree) {
    ProductCandy* order = bagOf({300, 300}, true);
    // The piece price is cut to a whole number before it is doubled, so fractions of two portions
    // do not add up to an extra coin.
    EXPECT_EQ(order->getTotalPrice(5), 2 * int32_t(Product::getSingleProductPiecePrice(CANDY_0, 5)));
    EXPECT_EQ(order->getTotalPrice(5), 16);
    EXPECT_EQ(bagOf({})->getTotalPrice(5), 0);
    EXPECT_EQ(bagOf({323, 318})->getTotalPrice(1), 32 + 22);
}

TEST_F(CandyTest, CopiesKeepTheKindsInOrderInTheWorkingForm) {
    ProductCandy* order = bagOf({305, 310, 301}, true);
    // The cast gives both list entries the type Product*, which the braced list needs to have one
    // element type.
    for (Product* copy : {static_cast<Product*>(order->getMyCopy()), order->createCopy()}) {
        auto* bag = dynamic_cast<ProductCandy*>(copy);
        ASSERT_NE(bag, nullptr);
        EXPECT_EQ(typesOf(bag->getCandys()), (std::vector<int>{305, 310, 301}));
        EXPECT_TRUE(bag->getBag()->isVisible());
        for (ProductCandyCandy* portion : bag->getCandys()) EXPECT_EQ(portion->getPieces().size(), 20u);
        EXPECT_EQ(order->compareWith(bag), 1.f);
    }
}

TEST_F(CandyTest, MissingBagPictureMakesNoBag) {
    loadFrames({"cn_bag.png"});
    EXPECT_EQ(ProductCandyBag::create(), nullptr);
    // A failed bag makes the whole product fail, so callers get null and not a product without a
    // bag.
    EXPECT_EQ(bagOf({300}), nullptr);
}

}  // namespace
