/*
 * Checks ice cream, a product made of a single picture and sold whole, without parts. The factory
 * turns a type number from 100 to 119 into an ice cream or returns null, and comparison, price and
 * copying depend on that number and the class.
 */
#include "products/icecream/ProductIceCream.h"
#include "products/scoops/ProductScoopScoop.h"
#include "tests/products/ProductsFixture.h"

namespace {

using IceCreamTest = ProductsTest;

TEST_F(IceCreamTest, EachKindDrawsItsOwnPicture) {
    for (int n = 0; n < 20; ++n) {
        ProductIceCream* ice = ProductIceCream::createWithProductIceCreamType(PRODUCT_TYPE(100 + n));
        ASSERT_NE(ice, nullptr) << n;
        EXPECT_EQ(ice->getProductType(), 100 + n);
        EXPECT_EQ(ice->getProductCategory(), CATEGORY_ICECREAM);
        // The picture number is the offset in the block, so type 107 shows ic_7.png.
        EXPECT_EQ(frameOf(ice->getPicture()), "ic_" + std::to_string(n) + ".png");
        EXPECT_EQ(ice->getPicture()->getPosition(), engine::Vec2(0, 0));
        EXPECT_EQ(ice->getContentSize(), ice->getPicture()->getContentSize());
    }
}

TEST_F(IceCreamTest, TypesOutsideTheBlockMakeNothing) {
    for (int type : {0, 99, 120, 200, -1})
        EXPECT_EQ(ProductIceCream::createWithProductIceCreamType(PRODUCT_TYPE(type)), nullptr) << type;
}

TEST_F(IceCreamTest, MatchesOnlyTheSameKindOfIceCream) {
    ProductIceCream* order = ProductIceCream::createWithProductIceCreamType(ICECREAM_7);
    ProductIceCream* same = ProductIceCream::createWithProductIceCreamType(ICECREAM_7);
    ProductIceCream* other = ProductIceCream::createWithProductIceCreamType(ICECREAM_6);
    // The stub carries type 107 like ICECREAM_7 but is another class with another category, so an
    // equal number alone must not match.
    StubProduct* sameTypeOtherClass = StubProduct::make(107, CATEGORY_SCOOP);
    EXPECT_EQ(order->compareWith(same), 1.f);
    EXPECT_EQ(order->compareWith(other), 0.f);
    EXPECT_EQ(order->compareWith(sameTypeOtherClass), 0.f);
    EXPECT_EQ(order->compareWith(nullptr), 0.f);
}

TEST_F(IceCreamTest, EarnsOnePortionAtTheOrderStatus) {
    ProductIceCream* ice = ProductIceCream::createWithProductIceCreamType(ICECREAM_19);
    // Type 119 has fill 55: status 5 gives 55 x 8 / 40 = 11, and status 1 gives 5.5, rounded up to
    // 6.
    EXPECT_EQ(ice->getTotalPrice(5), 11);
    EXPECT_EQ(ice->getTotalPrice(1), 6);
    EXPECT_EQ(ice->getTotalPrice(0), 0);
}

TEST_F(IceCreamTest, CopyIsASeparateIceCreamOfTheSameKind) {
    ProductIceCream* ice = ProductIceCream::createWithProductIceCreamType(ICECREAM_12);
    Product* copy = ice->createCopy();
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, ice);
    EXPECT_NE(dynamic_cast<ProductIceCream*>(copy), nullptr);
    EXPECT_EQ(copy->getProductType(), ICECREAM_12);
    EXPECT_EQ(copy->getProductCategory(), CATEGORY_ICECREAM);
    EXPECT_EQ(ice->compareWith(copy), 1.f);
}

TEST_F(IceCreamTest, MissingPictureMakesNothing) {
    // With ic_3.png left out, kind 3 fails as a whole instead of giving an ice cream without a
    // picture; kind 4 is not affected.
    loadFrames({"ic_3.png"});
    EXPECT_EQ(ProductIceCream::createWithProductIceCreamType(ICECREAM_3), nullptr);
    EXPECT_NE(ProductIceCream::createWithProductIceCreamType(ICECREAM_4), nullptr);
}

}  // namespace
