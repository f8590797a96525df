/*
 * Checks popcorn products from the smallest part upward: one kernel, one sauce, a heap of kernels,
 * and then the whole cup with its filling, comparing, copying and pricing. Products come from
 * their static factories on the frames the fixture loads before each test, and the checks read
 * back child nodes, frame names, colours and type lists. sauces() and cupOf() build parts from
 * plain numbers, with popcorn kinds running from 700 to 711 and sauces from 600 to 611. Looks that
 * depend on chance are picked while a product is created, so the random generator is seeded before
 * the factory call.
 */
#include <cmath>
#include <set>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/physics/Physics.h"
#include "framework/managers/VQColorManager.h"
#include "products/froyo/ProductFroyo.h"
#include "products/popcorn/ProductPopcorn.h"
#include "products/popcorn/ProductPopcornPopcorn.h"
#include "products/popcorn/ProductPopcornTopping.h"
#include "products/popcorn/PopcornSprite.h"
#include "tests/products/ProductsFixture.h"

namespace {

using PopcornTest = ProductsTest;

// The shape of -1 leaves the splash shape to chance, and bowl selects the look used on order
// notes. The factory returns null for a type outside 600 to 611, so the lists given here must stay
// inside that block.
engine::RefVector<ProductPopcornTopping> sauces(std::initializer_list<int> types, bool bowl = false) {
    return partsOf<ProductPopcornTopping>(
        types, [bowl](PRODUCT_TYPE t) { return ProductPopcornTopping::createWithProductType(t, bowl, -1); });
}

// Passes orderView to the sauces as well as to the cup, so both sides of one product agree on the
// view. With an empty sauce list the result is a cup of plain popcorn.
ProductPopcorn* cupOf(int kind, std::initializer_list<int> sauceTypes, bool orderView = false) {
    return ProductPopcorn::createWithPopcornTypeAndToppings(PRODUCT_TYPE(kind), sauces(sauceTypes, orderView),
                                                            orderView);
}

// Counts only sauces attached as direct children. getToppings() also lists sauces that are kept
// but not drawn, so the two numbers can differ on one kernel.
int drawnSauces(const PopcornSprite* kernel) {
    int count = 0;
    for (engine::Node* child : kernel->getChildren())
        if (dynamic_cast<ProductPopcornTopping*>(child)) ++count;
    return count;
}

// The shape digit of a "pc_corn_<s>..." frame, or -1.
int shapeOf(const std::string& frame) {
    // The prefix is eight characters long, so index 8 holds the digit: "pc_corn_3_sos_" gives 3.
    // The size check keeps a name that ends with the prefix from being read past its last
    // character, and an empty name gives -1.
    return frame.rfind("pc_corn_", 0) == 0 && frame.size() > 8 ? frame[8] - '0' : -1;
}

TEST_F(PopcornTest, KernelTintFollowsItsKind) {
    // Inside the block the colour number is 190 plus the distance from 700, so 705 gives 195 and
    // 711 gives 201. Kinds outside it, such as 0, 999 and -3, fall back to 190, the colour of 700.
    const int cases[][2] = {{700, 190}, {0, 190}, {999, 190}, {-3, 190}, {701, 191}, {705, 195}, {711, 201}};
    for (const auto& c : cases) {
        PopcornSprite* kernel = PopcornSprite::createWithProductType(PRODUCT_TYPE(c[0]), false);
        ASSERT_NE(kernel, nullptr) << c[0];
        // The prefix would fit a spice frame too, so the test takes the first match and relies on
        // the wash, at z-order 1, coming before the spice at 2.
        auto washes = spriteChildrenNamed(kernel, "pc_corn_");
        ASSERT_GE(washes.size(), 1u);
        engine::Sprite* wash = washes.front();
        EXPECT_EQ(wash->getLocalZOrder(), 1);
        EXPECT_EQ(wash->getColor(), VQColorManager::getColor3B(c[1])) << c[0];
        EXPECT_EQ(wash->getOpacity(), 100);
        // The tint belongs to the half-transparent wash alone. The kernel's own picture stays
        // white, or the colour would be applied twice.
        EXPECT_EQ(kernel->getColor(), engine::Color3B::WHITE);
    }
}

TEST_F(PopcornTest, KernelPictureWashAndSpiceShareOneShape) {
    std::set<int> seen;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        // A fixed seed for each round makes a failure repeatable, while the change of seed lets
        // the shape vary.
        engine::Random::seed(seed);
        PopcornSprite* kernel = PopcornSprite::createWithProductType(POPCORN_3, false);
        ASSERT_NE(kernel, nullptr);
        int shape = kernel->getShape();
        ASSERT_GE(shape, 0);
        ASSERT_LE(shape, 4);
        seen.insert(shape);
        std::string s = std::to_string(shape);
        EXPECT_EQ(frameOf(kernel), "pc_corn_" + s + ".png");
        EXPECT_EQ(frameOf(kernel->getSpiceSprite()), "pc_corn_" + s + "_spice.png");
        EXPECT_EQ(kernel->getSpiceSprite()->getLocalZOrder(), 2);
        // A child is placed from its parent's lower left corner, so half the content size is the
        // middle. The fixture makes shape 0 a 9 by 8 picture, which puts its spice at (4.5, 4),
        // while the 8 by 8 shapes have theirs at (4, 4).
        engine::Vec2 centre(kernel->getContentSize().width / 2, kernel->getContentSize().height / 2);
        EXPECT_EQ(kernel->getSpiceSprite()->getPosition(), centre);
        // With ".png" in the prefix the spice frame no longer matches, which leaves exactly one
        // child repeating the kernel's own picture: the wash.
        EXPECT_EQ(spriteChildrenNamed(kernel, "pc_corn_" + s + ".png").size(), 1u);
    }
    // Each of the shapes 0 to 4 has to turn up within the forty seeds. Lowering the number of
    // seeds could make this fail without any change in the products.
    EXPECT_EQ(seen.size(), 5u);
}

TEST_F(PopcornTest, OnlyLooseKernelsCarryAPhysicsCircle) {
    PopcornSprite* heapKernel = PopcornSprite::createWithProductType(POPCORN_0, false);
    EXPECT_EQ(heapKernel->getPhysicsBody(), nullptr);
    // A kernel can be made with no popcorn kind at all. The heap and sauce factories are stricter
    // and return null for a type outside their own block.
    PopcornSprite* loose = PopcornSprite::createWithProductType(PRODUCT_NONE, true);
    ASSERT_NE(loose, nullptr);
    engine::PhysicsBody* body = loose->getPhysicsBody();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->getShape(), engine::PhysicsBody::Shape::Circle);
    EXPECT_FLOAT_EQ(body->getRadius(), 3.7f);
    EXPECT_FLOAT_EQ(body->getMaterial().density, 0.2f);
    EXPECT_FLOAT_EQ(body->getMaterial().restitution, 0.1f);
    EXPECT_FLOAT_EQ(body->getMaterial().friction, 0.3f);
    EXPECT_EQ(body->getOffset(), engine::Vec2(0, 0));
    EXPECT_TRUE(body->isDynamic());
    EXPECT_TRUE(body->isGravityEnabled());
}

TEST_F(PopcornTest, KernelKeepsEverySauceAndDrawsOnlyTheVisibleOnes) {
    PopcornSprite* kernel = PopcornSprite::createWithProductType(POPCORN_1, false);
    ProductPopcornTopping* sauce = ProductPopcornTopping::createWithProductType(POPCORN_TOPPING_4, false, -1);
    // The same sauce object goes in twice on purpose. The kernel keeps both entries, so a
    // duplicate counts as a second portion.
    kernel->addTopping(sauce, false);
    kernel->addTopping(sauce, false);
    // The second argument marks the call as order view: the kernel records the sauce but does not
    // attach it as a child.
    kernel->addTopping(ProductPopcornTopping::createWithProductType(POPCORN_TOPPING_9, true, -1), true);
    // A null sauce is ignored, which is why the list below has three entries after four calls.
    kernel->addTopping(nullptr, false);
    EXPECT_EQ(typesOf(kernel->getToppings()), (std::vector<int>{604, 604, 609}));
    EXPECT_EQ(drawnSauces(kernel), 2);
    // The kernel attaches copies and leaves the caller's sauce without a parent. One sauce can
    // therefore be poured over many kernels, although a node has only one parent.
    EXPECT_EQ(sauce->getParent(), nullptr);
    for (size_t i = 0; i < 2; ++i) {
        ProductPopcornTopping* own = kernel->getToppings().at(i);
        EXPECT_NE(own, sauce);
        EXPECT_EQ(own->getParent(), kernel);
        EXPECT_EQ(own->getLocalZOrder(), 20);
        // The sauce was created with a shape left to chance, yet its copy takes the kernel's
        // shape, so the splash fits the picture under it.
        EXPECT_EQ(shapeOf(frameOf(own->getPicture())), kernel->getShape());
    }
    ProductPopcornTopping* hidden = kernel->getToppings().at(2);
    EXPECT_EQ(hidden->getParent(), nullptr);
    EXPECT_TRUE(hidden->isOrderView());
}

TEST_F(PopcornTest, MissingKernelPictureMakesNoKernelAndNoHeap) {
    // Reloads the cache without the five plain kernel pictures; the spice, sauce and cup frames
    // are still there.
    loadFrames({"pc_corn_0.png", "pc_corn_1.png", "pc_corn_2.png", "pc_corn_3.png", "pc_corn_4.png"});
    EXPECT_EQ(PopcornSprite::createWithProductType(POPCORN_0, false), nullptr);
    EXPECT_EQ(ProductPopcornPopcorn::createWithProductType(POPCORN_0, true), nullptr);
    // A heap that cannot be made does not stop the cup from being made. The cup comes back
    // unfilled, so callers have to ask isFilled() as well as test for null.
    ProductPopcorn* cup = cupOf(705, {});
    ASSERT_NE(cup, nullptr);
    EXPECT_FALSE(cup->isFilled());
}

TEST_F(PopcornTest, SauceSplashIsDrawnForTheGivenShape) {
    // One seed before ten draws lets chance differ between the rounds, while the shape digit must
    // stay at the 3 that was asked for.
    engine::Random::seed(3);
    for (int round = 0; round < 10; ++round) {
        ProductPopcornTopping* sauce = ProductPopcornTopping::createWithProductType(POPCORN_TOPPING_2, false, 3);
        std::string frame = frameOf(sauce->getPicture());
        EXPECT_EQ(frame.rfind("pc_corn_3_sos_", 0), 0u) << frame;
        EXPECT_EQ(sauce->getProductCategory(), CATEGORY_POPCORN_TOPPING);
        EXPECT_EQ(sauce->getContentSize(), sauce->getPicture()->getContentSize());
    }
    // Any shape outside 0 to 4 means "pick one", not only -1; 5 is the first value above the
    // range. Thirty seeds are enough here for all five shapes to appear.
    for (int shape : {-1, -7, 5}) {
        std::set<int> shapes;
        for (uint32_t seed = 1; seed <= 30; ++seed) {
            engine::Random::seed(seed);
            auto* sauce = ProductPopcornTopping::createWithProductType(POPCORN_TOPPING_2, false, shape);
            shapes.insert(shapeOf(frameOf(sauce->getPicture())));
        }
        EXPECT_EQ(shapes, (std::set<int>{0, 1, 2, 3, 4})) << shape;
    }
}

TEST_F(PopcornTest, SauceTintAndFactoryBounds) {
    // The colour number is 170 plus the distance from 600, so 606 gives 176. The bowl and the
    // splash share it, which keeps an order note and the served popcorn in the same colour.
    const int tints[][2] = {{600, 170}, {601, 171}, {606, 176}, {611, 181}};
    for (const auto& c : tints)
        for (bool bowl : {false, true}) {
            auto* sauce = ProductPopcornTopping::createWithProductType(PRODUCT_TYPE(c[0]), bowl, -1);
            ASSERT_NE(sauce, nullptr);
            EXPECT_EQ(sauce->getPicture()->getColor(), VQColorManager::getColor3B(c[1])) << c[0];
        }
    // 599 and 612 are the nearest types outside the sauce block, and 700 is a real popcorn kind
    // that is still no sauce. The next loop tests the heap factory in the same way around 700 to
    // 711.
    for (int type : {599, 612, 0, 700})
        EXPECT_EQ(ProductPopcornTopping::createWithProductType(PRODUCT_TYPE(type), false, -1), nullptr) << type;
    for (int type : {699, 712, 0, 600})
        EXPECT_EQ(ProductPopcornPopcorn::createWithProductType(PRODUCT_TYPE(type), false), nullptr) << type;
}

TEST_F(PopcornTest, BowlLookHasHalfSizeFillShineAndAFewBubbles) {
    for (uint32_t seed = 1; seed <= 10; ++seed) {
        engine::Random::seed(seed);
        ProductPopcornTopping* bowl = ProductPopcornTopping::createWithProductType(POPCORN_TOPPING_7, true, -1);
        ASSERT_NE(bowl, nullptr);
        EXPECT_TRUE(showsFrame(bowl->getPicture(), "pc_bowl_fill.png"));
        EXPECT_EQ(bowl->getPicture()->getScale(), 0.5f);
        // The content size is that of the unscaled frame, 30 by 16, although the fill is drawn at
        // half scale and covers only 15 by 8.
        EXPECT_EQ(bowl->getContentSize(), frameSize("pc_bowl_fill.png"));
        auto shine = spriteChildrenNamed(bowl, "pc_bowl_blik.png");
        ASSERT_EQ(shine.size(), 1u);
        EXPECT_EQ(shine[0]->getScale(), 0.5f);
        EXPECT_EQ(shine[0]->getColor(), engine::Color3B::WHITE);
        auto bubbles = spriteChildrenNamed(bowl, "pc_bowl_bubble.png");
        // The number, place and size of the bubbles are left to chance, so only ranges are
        // checked. They sit in the lower half of the bowl, between 3 points below its origin and
        // the origin itself.
        EXPECT_GE(bubbles.size(), 1u);
        EXPECT_LE(bubbles.size(), 5u);
        for (engine::Sprite* bubble : bubbles) {
            EXPECT_LE(std::fabs(bubble->getPositionX()), 3.f);
            EXPECT_GE(bubble->getPositionY(), -3.f);
            EXPECT_LE(bubble->getPositionY(), 0.f);
            EXPECT_GE(bubble->getScale(), 0.2f);
            EXPECT_LE(bubble->getScale(), 0.7f);
            EXPECT_EQ(bubble->getLocalZOrder(), 3);
        }
    }
}

TEST_F(PopcornTest, HeapsScatterTheirKernels) {
    struct Case {
        bool compact;
        size_t kernels;
        float reach;
    };
    // A full heap spreads 100 kernels up to 25 points each way, which fills its 50 by 50 size. A
    // compact one keeps the same size but holds 10 kernels within 10 points.
    for (const Case& c : {Case{false, 100, 25.f}, Case{true, 10, 10.f}}) {
        ProductPopcornPopcorn* heap = ProductPopcornPopcorn::createWithProductType(POPCORN_8, c.compact);
        ASSERT_NE(heap, nullptr);
        EXPECT_EQ(heap->getProductCategory(), CATEGORY_POPCORN_POPCORN);
        EXPECT_EQ(heap->getProductType(), POPCORN_8);
        EXPECT_EQ(heap->getContentSize(), engine::Size(50, 50));
        ASSERT_EQ(heap->getKernels().size(), c.kernels);
        for (PopcornSprite* kernel : heap->getKernels()) {
            EXPECT_EQ(kernel->getParent(), heap);
            EXPECT_LE(std::fabs(kernel->getPositionX()), c.reach);
            EXPECT_LE(std::fabs(kernel->getPositionY()), c.reach);
            EXPECT_EQ(kernel->getPhysicsBody(), nullptr);
        }
        // The kernel count shows that a copy stays full or compact like its source.
        auto* copy = dynamic_cast<ProductPopcornPopcorn*>(heap->createCopy());
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->getKernels().size(), c.kernels);
        EXPECT_EQ(copy->getProductType(), POPCORN_8);
    }
}

TEST_F(PopcornTest, SauceOverAHeapReachesEveryKernel) {
    ProductPopcornTopping* sauce = ProductPopcornTopping::createWithProductType(POPCORN_TOPPING_4, false, -1);
    ProductPopcornPopcorn* full = ProductPopcornPopcorn::createWithProductType(POPCORN_2, false);
    ProductPopcornPopcorn* compact = ProductPopcornPopcorn::createWithProductType(POPCORN_2, true);
    // Both heaps hand the sauce on to each of their kernels. A compact heap passes it on undrawn,
    // so its kernels list 604 but show no splash.
    full->addTopping(sauce);
    compact->addTopping(sauce);
    for (PopcornSprite* kernel : full->getKernels()) {
        EXPECT_EQ(typesOf(kernel->getToppings()), std::vector<int>{604});
        EXPECT_EQ(drawnSauces(kernel), 1);
    }
    for (PopcornSprite* kernel : compact->getKernels()) {
        EXPECT_EQ(typesOf(kernel->getToppings()), std::vector<int>{604});
        EXPECT_EQ(drawnSauces(kernel), 0);
    }
    EXPECT_EQ(typesOf(full->getToppings()), std::vector<int>{604});
    EXPECT_EQ(typesOf(compact->getToppings()), std::vector<int>{604});
    auto* copy = dynamic_cast<ProductPopcornPopcorn*>(full->createCopy());
    // A heap copy starts without sauces even when its source has some, so code that copies a
    // sauced heap has to pour them again.
    EXPECT_TRUE(copy->getToppings().empty());
}

TEST_F(PopcornTest, EmptyCupFillsOnce) {
    ProductPopcorn* cup = ProductPopcorn::create(false);
    ASSERT_NE(cup, nullptr);
    EXPECT_EQ(cup->getProductCategory(), CATEGORY_POPCORN);
    EXPECT_EQ(cup->getProductType(), PRODUCT_NONE);
    EXPECT_FALSE(cup->isFilled());
    EXPECT_EQ(cup->getPopcorn(), nullptr);
    EXPECT_TRUE(cup->getToppings().empty());
    EXPECT_TRUE(cup->getCupSprite()->isVisible());
    EXPECT_EQ(cup->getContentSize(), frameSize("pc_cup.png"));

    cup->fillPopcorn(POPCORN_5);
    ASSERT_TRUE(cup->isFilled());
    ProductPopcornPopcorn* heap = cup->getPopcorn();
    ASSERT_NE(heap, nullptr);
    EXPECT_EQ(heap->getProductType(), POPCORN_5);
    EXPECT_EQ(heap->getKernels().size(), 100u);
    EXPECT_EQ(heap->getPosition(), engine::Vec2(0, 5));
    // The heap hangs under a clipping node and not directly under the cup, so its position of (0,
    // 5) is measured in that node.
    EXPECT_NE(dynamic_cast<engine::ClippingNode*>(heap->getParent()), nullptr);
    // Filling a cup that is already full does nothing: the same heap stays in place and its kind
    // is still 705, not 702.
    cup->fillPopcorn(POPCORN_2);
    EXPECT_EQ(cup->getPopcorn(), heap);
    EXPECT_EQ(heap->getProductType(), POPCORN_5);
}

TEST_F(PopcornTest, EmptyCupTakesNoSauceEarnsNothingAndCopiesEmpty) {
    ProductPopcorn* cup = ProductPopcorn::create(false);
    // Popcorn has to come before sauce. A sauce given to an empty cup is dropped and not held back
    // for a later filling.
    cup->addTopping(ProductPopcornTopping::createWithProductType(POPCORN_TOPPING_4, false, -1));
    EXPECT_TRUE(cup->getToppings().empty());
    EXPECT_EQ(cup->getTotalPrice(5), 0);
    auto* copy = dynamic_cast<ProductPopcorn*>(cup->createCopy());
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->isFilled());
    ProductPopcorn* mine = cup->getMyCopy();
    ASSERT_NE(mine, nullptr);
    EXPECT_FALSE(mine->isFilled());
    // A kind outside the block leaves the cup empty.
    cup->fillPopcorn(PRODUCT_TYPE(712));
    EXPECT_FALSE(cup->isFilled());
}

TEST_F(PopcornTest, ComparesTheKindThenTheSaucesAsAMultiset) {
    struct Case {
        int orderKind;
        std::initializer_list<int> orderSauces;
        int servedKind;  // 0: an empty cup
        std::initializer_list<int> servedSauces;
        float score;
    };
    // With the right kind, the score is the share of ordered sauces found in the cup: 604 twice
    // against a single 604 is 1 of 2, or 0.5. Extra sauces cost nothing, and an order without
    // sauces needs only the kind. A wrong kind scores 0 even when the sauces agree.
    const Case cases[] = {
        {705, {604}, 705, {604, 607}, 1.f},  {705, {604}, 705, {607}, 0.f},   {705, {604}, 703, {604}, 0.f},
        {705, {604}, 0, {}, 0.f},            {700, {}, 700, {604, 601}, 1.f}, {700, {}, 700, {}, 1.f},
        {705, {604, 604}, 705, {604}, 0.5f}, {705, {604, 604}, 705, {604, 609, 604}, 1.f},
    };
    for (const Case& c : cases) {
        ProductPopcorn* order = cupOf(c.orderKind, c.orderSauces, true);
        ProductPopcorn* served = c.servedKind ? cupOf(c.servedKind, c.servedSauces) : ProductPopcorn::create(false);
        EXPECT_FLOAT_EQ(order->compareWith(served), c.score) << c.orderKind << " vs " << c.servedKind;
    }
}

TEST_F(PopcornTest, ComparisonLogsWhatDiffers) {
    ProductPopcorn* order = cupOf(705, {604}, true);
    // The captured lines are cleared before each comparison, so a line left by an earlier one
    // cannot satisfy a later check.
    engine::Log::clearCaptured();
    EXPECT_EQ(order->compareWith(cupOf(703, {604})), 0.f);
    EXPECT_TRUE(engine::Log::captured("POPCORN COMPARE..."));
    EXPECT_TRUE(engine::Log::captured("category == category"));
    EXPECT_TRUE(engine::Log::captured("type 705 != type 703"));
    engine::Log::clearCaptured();
    // A product of another category scores 0 however the rest compares.
    EXPECT_EQ(order->compareWith(ProductFroyo::create(false)), 0.f);
    EXPECT_TRUE(engine::Log::captured("category != category"));
    engine::Log::clearCaptured();
    EXPECT_EQ(order->compareWith(cupOf(705, {604})), 1.f);
    EXPECT_TRUE(engine::Log::captured("type 705 == type 705"));
}

TEST_F(PopcornTest, EmptyCupsNeverMatchEachOther) {
    ProductPopcorn* emptyOrder = ProductPopcorn::create(true);
    // Both types are PRODUCT_NONE and therefore equal, yet the score is 0: a match needs popcorn
    // in the cup.
    EXPECT_EQ(emptyOrder->compareWith(ProductPopcorn::create(false)), 0.f);
}

TEST_F(PopcornTest, OrderNoteShowsACompactHeapUnderABowlOfTheFirstSauce) {
    // The line counted below is written while the cup is being built, so the log must be cleared
    // before cupOf() runs.
    engine::Log::clearCaptured();
    ProductPopcorn* order = cupOf(710, {604}, true);
    ASSERT_NE(order, nullptr);
    int logged = 0;
    for (const std::string& line : engine::Log::capturedLines())
        if (line == "ProductPopcorn::addTopping orderview = true") ++logged;
    // Whole lines are compared, and one sauce must give one line. A second line would mean the
    // sauce was added twice during creation.
    EXPECT_EQ(logged, 1);
    EXPECT_FALSE(order->getCupSprite()->isVisible());
    ProductPopcornPopcorn* heap = order->getPopcorn();
    ASSERT_NE(heap, nullptr);
    EXPECT_EQ(heap->getKernels().size(), 10u);
    // The heap sits 15 points below the middle and the bowl 15 above it. In a working cup the heap
    // is at (0, 5) instead.
    EXPECT_EQ(heap->getPosition(), engine::Vec2(0, -15));
    ASSERT_EQ(order->getToppings().size(), 1u);
    ProductPopcornTopping* bowl = order->getToppings().front();
    EXPECT_EQ(bowl->getParent(), order);
    EXPECT_EQ(bowl->getPosition(), engine::Vec2(0, 15));
    EXPECT_TRUE(bowl->isOrderView());
    // On an order note the bowl stands for the sauce, so the kernels under it show none.
    for (PopcornSprite* kernel : heap->getKernels()) EXPECT_EQ(drawnSauces(kernel), 0);
}

TEST_F(PopcornTest, CopyOfAnOrderIsAWorkingCupWithDrawnSauces) {
    ProductPopcorn* order = cupOf(710, {604}, true);
    // Both ways of copying must give the same result. The cast brings the two pointers to one
    // type, which the braced list needs.
    for (Product* copy : {static_cast<Product*>(order->getMyCopy()), order->createCopy()}) {
        auto* cup = dynamic_cast<ProductPopcorn*>(copy);
        ASSERT_NE(cup, nullptr);
        EXPECT_TRUE(cup->getCupSprite()->isVisible());
        ASSERT_TRUE(cup->isFilled());
        EXPECT_EQ(cup->getPopcorn()->getProductType(), POPCORN_10);
        // The order shows 10 kernels and no cup, but its copy has the full 100 in a visible cup:
        // the order view is not copied.
        EXPECT_EQ(cup->getPopcorn()->getKernels().size(), 100u);
        EXPECT_EQ(cup->getPopcorn()->getPosition(), engine::Vec2(0, 5));
        for (PopcornSprite* kernel : cup->getPopcorn()->getKernels()) {
            EXPECT_EQ(drawnSauces(kernel), 1);
            EXPECT_EQ(typesOf(kernel->getToppings()), std::vector<int>{604});
        }
        EXPECT_EQ(order->compareWith(cup), 1.f);
    }
}

TEST_F(PopcornTest, PriceAddsTheKindAndEverySauce) {
    ProductPopcorn* order = cupOf(710, {604, 611}, true);
    EXPECT_EQ(order->getTotalPrice(0), 0);
    for (int status = 1; status <= 5; ++status) {
        // The expected sum uses the same price lookup as the product, so this loop proves the
        // adding up but not the prices themselves.
        uint32_t expected = Product::getSingleProductPiecePrice(POPCORN_10, status) +
                            Product::getSingleProductPiecePrice(POPCORN_TOPPING_4, status) +
                            Product::getSingleProductPiecePrice(POPCORN_TOPPING_11, status);
        EXPECT_EQ(order->getTotalPrice(status), int32_t(expected));
    }
    // Written out as numbers, 94 in all, so a change in the price table shows up here.
    EXPECT_EQ(order->getTotalPrice(5), 70 + 8 + 16);
}

}  // namespace
