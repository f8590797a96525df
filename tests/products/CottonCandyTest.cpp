/*
 * Checks cotton candy from the single portion up to the finished stick. A portion has one colour
 * and is either sugar or floss; the stick turns what it is given into floss portions of its own
 * and stacks them in a working layout or an order-note layout. Comparison and price then read the
 * colours off that stack. The helpers build portions and sticks from bare type numbers, so a case
 * is a list such as {801, 804}.
 */
#include <cmath>

#include "framework/managers/VQColorManager.h"
#include "products/candy/ProductCandy.h"
#include "products/cottoncandy/ProductCottonCandy.h"
#include "products/cottoncandy/ProductCottonCandyCandy.h"
#include "tests/products/ProductsFixture.h"

namespace {

using CottonCandyTest = ProductsTest;

engine::RefVector<ProductCottonCandyCandy> portions(std::initializer_list<int> types, bool sugar = false) {
    return partsOf<ProductCottonCandyCandy>(
        types, [sugar](PRODUCT_TYPE t) { return ProductCottonCandyCandy::createWithProductType(t, sugar); });
}

ProductCottonCandy* stickOf(std::initializer_list<int> types, bool orderView = false) {
    return ProductCottonCandy::createWithCottonCandys(portions(types), orderView);
}

// Heights come out in list order, which is the order of adding, so an expected vector checks
// layout and sequence together.
std::vector<float> heightsOf(ProductCottonCandy* stick) {
    std::vector<float> ys;
    for (ProductCottonCandyCandy* portion : stick->getCottonCandys()) ys.push_back(portion->getPositionY());
    return ys;
}

TEST_F(CottonCandyTest, EachColourTakesItsPaletteEntry) {
    for (int n = 0; n < 12; ++n) {
        for (bool sugar : {false, true}) {
            // Type 800 + n pairs with palette entry 210 + n, so 800 takes 210 and 811 takes 221,
            // whether sugar or floss.
            auto* portion = ProductCottonCandyCandy::createWithProductType(PRODUCT_TYPE(800 + n), sugar);
            ASSERT_NE(portion, nullptr);
            EXPECT_EQ(portion->getCottonCandyColor(), VQColorManager::getColor3B(210 + n));
            EXPECT_EQ(portion->getPicture()->getColor(), VQColorManager::getColor3B(210 + n));
            EXPECT_LE(std::abs(portion->getPicture()->getRotation()), 30.f);
        }
    }
    for (int type : {799, 812, 0})
        EXPECT_EQ(ProductCottonCandyCandy::createWithProductType(PRODUCT_TYPE(type), false), nullptr) << type;
}

TEST_F(CottonCandyTest, SugarAndFlossAreTwoFormsOfOneColour) {
    auto* sugar = ProductCottonCandyCandy::createWithProductType(COTTONCANDY_3, true);
    auto* floss = ProductCottonCandyCandy::createWithProductType(COTTONCANDY_3, false);
    EXPECT_EQ(sugar->getProductCategory(), CATEGORY_COTTONCANDY_SUGAR);
    EXPECT_EQ(floss->getProductCategory(), CATEGORY_COTTONCANDY_CANDY);
    EXPECT_TRUE(showsFrame(sugar->getPicture(), "cc_sugar.png"));
    std::string flossFrame = frameOf(floss->getPicture());
    EXPECT_TRUE(flossFrame == "cc_0.png" || flossFrame == "cc_1.png") << flossFrame;
    EXPECT_EQ(floss->getContentSize(), floss->getPicture()->getContentSize());

    // The two copies differ: createCopy keeps sugar as sugar, while getMyCopy turns it into floss
    // of the same colour.
    auto* sugarCopy = dynamic_cast<ProductCottonCandyCandy*>(sugar->createCopy());
    ASSERT_NE(sugarCopy, nullptr);
    EXPECT_EQ(sugarCopy->getProductCategory(), CATEGORY_COTTONCANDY_SUGAR);
    EXPECT_EQ(sugarCopy->getProductType(), COTTONCANDY_3);
    ProductCottonCandyCandy* spun = sugar->getMyCopy();
    ASSERT_NE(spun, nullptr);
    EXPECT_EQ(spun->getProductCategory(), CATEGORY_COTTONCANDY_CANDY);
    EXPECT_EQ(spun->getProductType(), COTTONCANDY_3);
}

TEST_F(CottonCandyTest, RecolouringKeepsTheFormAndPicture) {
    auto* floss = ProductCottonCandyCandy::createWithProductType(COTTONCANDY_0, false);
    std::string frame = frameOf(floss->getPicture());
    // The new colour is type 805, hence palette entry 215 for the picture and the filling. The
    // frame name is saved first because floss has two possible pictures and recolouring must not
    // swap them.
    floss->changeProductType(COTTONCANDY_5);
    EXPECT_EQ(floss->getProductType(), COTTONCANDY_5);
    EXPECT_EQ(floss->getProductCategory(), CATEGORY_COTTONCANDY_CANDY);
    EXPECT_EQ(frameOf(floss->getPicture()), frame);
    EXPECT_EQ(floss->getPicture()->getColor(), VQColorManager::getColor3B(215));

    engine::Sprite* filling = floss->getCottonCandyFilling();
    ASSERT_NE(filling, nullptr);
    EXPECT_TRUE(showsFrame(filling, "cc_sugar.png"));
    EXPECT_EQ(filling->getColor(), VQColorManager::getColor3B(215));
    // The filling comes without a parent, so whoever asks for it has to attach it.
    EXPECT_EQ(filling->getParent(), nullptr);
}

TEST_F(CottonCandyTest, EmptyStickIsOnlyTheStick) {
    ProductCottonCandy* stick = stickOf({});
    ASSERT_NE(stick, nullptr);
    EXPECT_EQ(stick->getProductType(), PRODUCT_NONE);
    EXPECT_EQ(stick->getProductCategory(), CATEGORY_COTTONCANDY);
    EXPECT_TRUE(stick->getStick()->isVisible());
    EXPECT_TRUE(showsFrame(stick->getStick(), "cc_stick.png"));
    EXPECT_EQ(stick->getContentSize(), frameSize("cc_stick.png"));
    EXPECT_TRUE(stick->getCottonCandys().empty());
    EXPECT_EQ(stick->getTotalPrice(5), 0);
}

TEST_F(CottonCandyTest, PortionsStackFifteenPointsApartAndGrowTheDropArea) {
    ProductCottonCandy* stick = stickOf({});
    engine::RefVector<ProductCottonCandyCandy> dragged = portions({801, 804, 806});
    // The dragged portions stay without a parent, so the stick must hold portions of its own; the
    // null added afterwards leaves no entry.
    for (ProductCottonCandyCandy* portion : dragged) stick->addCottonCandy(portion);
    stick->addCottonCandy(nullptr);
    EXPECT_EQ(heightsOf(stick), (std::vector<float>{15.f, 30.f, 45.f}));
    EXPECT_EQ(typesOf(stick->getCottonCandys()), (std::vector<int>{801, 804, 806}));
    for (ProductCottonCandyCandy* portion : dragged) EXPECT_EQ(portion->getParent(), nullptr);
    ProductCottonCandyCandy* top = stick->getCottonCandys().back();
    EXPECT_EQ(top->getLocalZOrder(), 2);
    EXPECT_FLOAT_EQ(stick->getContentSize().width, top->getContentSize().width);
    // The height is half the stick frame, plus 15 + 30 = 45 for the top portion's position, plus
    // that portion's own height.
    EXPECT_FLOAT_EQ(stick->getContentSize().height,
                    frameSize("cc_stick.png").height * 0.5f + 15.f + 30.f + top->getContentSize().height);
}

TEST_F(CottonCandyTest, StickFromSugarHoldsFloss) {
    ProductCottonCandy* stick = ProductCottonCandy::createWithCottonCandys(portions({807, 801}, true), false);
    ASSERT_NE(stick, nullptr);
    EXPECT_EQ(typesOf(stick->getCottonCandys()), (std::vector<int>{807, 801}));
    for (ProductCottonCandyCandy* portion : stick->getCottonCandys())
        EXPECT_EQ(portion->getProductCategory(), CATEGORY_COTTONCANDY_CANDY);
}

TEST_F(CottonCandyTest, OrderNoteStacksAtFixedHeights) {
    struct Case {
        std::initializer_list<int> types;
        std::vector<float> heights;
    };
    // One portion sits at 0, two are spread 25 apart around 0, and three are also 25 apart but
    // start at the top. With four, the heights are the working steps of 15 again.
    const Case cases[] = {
        {{801}, {0.f}},
        {{801, 802}, {-12.5f, 12.5f}},
        {{801, 802, 803}, {25.f, 0.f, -25.f}},
        {{801, 802, 803, 804}, {15.f, 30.f, 45.f, 60.f}},
    };
    for (const Case& c : cases) {
        ProductCottonCandy* order = stickOf(c.types, true);
        ASSERT_NE(order, nullptr);
        EXPECT_FALSE(order->getStick()->isVisible());
        EXPECT_EQ(heightsOf(order), c.heights);
    }
}

TEST_F(CottonCandyTest, ComparesColoursAsAMultiset) {
    struct Case {
        std::initializer_list<int> order, served;
        float score;
    };
    // The score is the share of ordered portions that find a partner, and a served portion counts
    // once: for {801, 804} against {801, 801} the second 801 matches nothing, giving 1 / 2. Extra
    // portions cost nothing, and an empty order scores 0, even against an empty stick.
    const Case cases[] = {
        {{801, 804}, {804, 801, 806}, 1.f}, {{801, 804}, {801, 801}, 0.5f}, {{801, 801, 801}, {801}, 1.f / 3.f},
        {{}, {801}, 0.f},                   {{}, {}, 0.f},                  {{810}, {}, 0.f},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(stickOf(c.order, true)->compareWith(stickOf(c.served)), c.score);
    EXPECT_EQ(stickOf({801})->compareWith(ProductCandy::createWithCandys({}, false)), 0.f);
}

TEST_F(CottonCandyTest, PriceAndCopies) {
    ProductCottonCandy* order = stickOf({811, 800, 811}, true);
    // At status 5 a portion pays (3 + 5) / 40 of its fill price: 440 gives 88 for type 811 and 140
    // gives 28 for type 800.
    EXPECT_EQ(order->getTotalPrice(5), 88 + 28 + 88);
    EXPECT_EQ(order->getTotalPrice(0), 0);
    for (Product* copy : {static_cast<Product*>(order->getMyCopy()), order->createCopy()}) {
        auto* stick = dynamic_cast<ProductCottonCandy*>(copy);
        ASSERT_NE(stick, nullptr);
        EXPECT_TRUE(stick->getStick()->isVisible());
        EXPECT_EQ(typesOf(stick->getCottonCandys()), (std::vector<int>{811, 800, 811}));
        // The source is an order note with heights 25, 0, -25 and a hidden stick; its copies are
        // in the working layout.
        EXPECT_EQ(heightsOf(stick), (std::vector<float>{15.f, 30.f, 45.f}));
        EXPECT_EQ(order->compareWith(stick), 1.f);
    }
}

}  // namespace
