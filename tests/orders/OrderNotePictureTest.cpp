// The order note as a player sees it: an order of each family on its note
// over the cork, with five, three and one bars lit. The picture is kept at
// build/<config>/test-pictures/order_notes.png for a person to look at.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "engine/app/Director.h"
#include "engine/base/Random.h"
#include "engine/render/OffscreenContext.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "framework/managers/VQColorManager.h"
#include "framework/VQSpriteRepeat.h"
#include "people/orders/Order.h"
#include "products/candy/ProductCandy.h"
#include "products/cottoncandy/ProductCottonCandy.h"
#include "products/froyo/ProductFroyo.h"
#include "products/icecream/ProductIceCream.h"
#include "products/popcorn/ProductPopcorn.h"
#include "products/scoops/ProductScoop.h"
#include "tests/orders/OrdersFixture.h"

namespace {

// The scene is laid out in points and the picture is made in pixels, two to a point, so 852 by 640
// pixels hold a scene of 426 by 320 points. The test hangs six notes in each of three rows, runs
// their timers by hand, renders the scene off screen and compares the colour at each bar's centre
// with what the row should show.
constexpr float kScale = 2.f;
constexpr int kWidth = 852, kHeight = 640;
// In points: columns stand at x 38, 108, 178, 248, 318 and 388, rows at y 312, 208 and 104. A note
// hangs down from its position, so the top row starts just below the upper edge at 320.
constexpr float kColumn = 70.f, kRow = 104.f, kTop = 312.f, kLeft = 38.f;

// T has to be named by the caller because it appears only in the result, while F is deduced from
// the lambda. The list keeps the order of the types given.
template <class T, class F>
engine::RefVector<T> parts(std::initializer_list<int> types, F make) {
    engine::RefVector<T> list;
    for (int type : types) list.pushBack(make(PRODUCT_TYPE(type)));
    return list;
}

// One order of each family, as the manager builds them (order look).
std::vector<std::function<Product*()>> ordersOfEachFamily() {
    // These makers are locals, so the lambdas below that need them capture by copy. A captured
    // reference would dangle once the function has returned.
    auto ball = [](PRODUCT_TYPE t) { return ProductScoopScoop::createWithProductType(t, false); };
    auto candy = [](PRODUCT_TYPE t) { return ProductCandyCandy::createWithProductType(t, false); };
    auto topping = [](PRODUCT_TYPE t) { return ProductFroyoTopping::createWithProductType(t, false); };
    auto sauce = [](PRODUCT_TYPE t) { return ProductPopcornTopping::createWithProductType(t, true, -1); };
    auto floss = [](PRODUCT_TYPE t) { return ProductCottonCandyCandy::createWithProductType(t, false); };
    // Factories are returned rather than products because a product can hang on only one note, and
    // each family is needed once per row: 18 products from six factories. The order here is the
    // order of the columns.
    return {
        [] { return ProductIceCream::createWithProductIceCreamType(ICECREAM_4); },
        [=] { return ProductScoop::createWithScoops(parts<ProductScoopScoop>({201, 207, 215}, ball), true); },
        [=] { return ProductCandy::createWithCandys(parts<ProductCandyCandy>({300, 306, 313}, candy), true); },
        [=] {
            return ProductFroyo::createWithYoghurtAndToppings(
                FROYO_YOGURT_2, FROYO_YOGURT_9, parts<ProductFroyoTopping>({501, 512}, topping), true);
        },
        [=] {
            return ProductPopcorn::createWithPopcornTypeAndToppings(
                POPCORN_3, parts<ProductPopcornTopping>({604}, sauce), true);
        },
        [=] {
            return ProductCottonCandy::createWithCottonCandys(parts<ProductCottonCandyCandy>({801, 806}, floss),
                                                              true);
        },
    };
}

engine::Color4B pixelAt(const engine::Image* image, engine::Vec2 point) {
    // Scene y grows upwards but image rows count from the top, hence the flip. Bar 1 of the first
    // note is at (22, 297), which gives x 44 and y 640 - 594 = 46. The point must lie inside the
    // picture, as nothing is clamped here.
    int x = int(point.x * kScale), y = int(float(kHeight) - point.y * kScale);
    // Four bytes a pixel, row after row: pixel (44, 46) in a picture 852 wide starts at byte (46 *
    // 852 + 44) * 4 = 156944.
    const uint8_t* p = &image->getData()[(size_t(y) * size_t(image->getWidth()) + size_t(x)) * 4];
    return engine::Color4B(p[0], p[1], p[2], p[3]);
}

bool near(const engine::Color4B& got, const engine::Color3B& want) {
    // Each channel may be off by up to 24, so 200 matches 224 but not 225. Alpha is not compared.
    return std::abs(got.r - want.r) <= 24 && std::abs(got.g - want.g) <= 24 && std::abs(got.b - want.b) <= 24;
}

TEST(OrderNotePicture, EveryFamilyAtFiveThreeAndOneBars) {
    engine::testing::Harness harness(engine::Size(kWidth, kHeight), kScale);
    // The sheet has to be loaded before the cork, the notes and the products are made, since they
    // take their pictures from it.
    ASSERT_TRUE(loadGameSheet("Scale2")) << "the built sprite sheet is missing: build the assets target";
    engine::Scene* scene = engine::Scene::create();
    ASSERT_NE(scene, nullptr);
    engine::Sprite* cork = VQSpriteRepeat::createWithFileNameWidthHeight("cork.png", 426, 320, 0, 0);
    ASSERT_NE(cork, nullptr);
    cork->setPosition(213.f, 160.f);
    scene->addChild(cork);

    // Seconds gone of a 20 s patience: 1 leaves five bars, 9 three, 17 one.
    const float gone[] = {1.f, 9.f, 17.f};
    // A fifth of 20 s is 4 s, and a bar needs strictly more time left than its threshold: 19 s
    // left is above 16 and lights five, 11 s is above 8 and lights three, 3 s is above 0 and
    // lights one.
    const int lit[] = {5, 3, 1};
    std::vector<std::function<Product*()>> families = ordersOfEachFamily();
    std::vector<std::vector<Order*>> notes(3);
    for (int row = 0; row < 3; ++row) {
        for (size_t column = 0; column < families.size(); ++column) {
            // Every note here is its own; the game shows one at a time. Its
            // pin is turned away from the bars, so they can be read.
            engine::Random::setFloatSource([](float, float high) { return high / 2.f; });
            Order* note = engine::createWithInit<Order>();
            // The source is cleared before the ASSERT, which would otherwise leave the test with
            // the fixed draw still in place. The product below is then made with ordinary draws.
            engine::Random::clearSources();
            ASSERT_NE(note, nullptr);
            note->setPosition(kLeft + kColumn * float(column), kTop - kRow * float(row));
            scene->addChild(note);
            Product* product = families[column]();
            ASSERT_NE(product, nullptr) << "family " << column;
            // A draw of 10 on top of the fixed 10 s gives the 20 s patience that the times in gone
            // rely on.
            engine::Random::setFloatSource([](float, float) { return 10.f; });
            note->setOrder(product);
            engine::Random::clearSources();
            // Calling update directly ages this note alone; stepping the harness would age every
            // note in the scene by the same time.
            note->update(gone[row]);
            notes[size_t(row)].push_back(note);
        }
    }
    harness.runScene(scene);
    // One frame of zero seconds lets the scene run without taking more time off the timers.
    harness.step(1, 0.f);

    std::unique_ptr<engine::OffscreenContext> context = engine::OffscreenContext::create(kWidth, kHeight);
    ASSERT_NE(context, nullptr);
    engine::RefPtr<engine::Image> image(context->renderNode(scene));
    ASSERT_TRUE(image);
    std::filesystem::path dir = std::filesystem::path(PUDDLEMOOR_BINARY_DIR) / "test-pictures";
    std::error_code ec;
    // With an error code this does not throw. A folder that could not be made shows up as a failed
    // save below, and the colour checks still run.
    std::filesystem::create_directories(dir, ec);
    EXPECT_TRUE(image->saveToPNG((dir / "order_notes.png").string()));

    // Lit bars show the colour of the highest one; the others show the paper.
    for (int row = 0; row < 3; ++row) {
        // Five lit bars give VQCOLOR_TIMER_4, three give VQCOLOR_TIMER_2 and one gives
        // VQCOLOR_TIMER_0.
        engine::Color3B colour = VQColorManager::getColor3B(VQCOLOR_TIMER_0 + lit[row] - 1);
        for (Order* note : notes[size_t(row)]) {
            for (int n = 1; n <= Order::kBars; ++n) {
                // A bar's position is relative to its note, and the note is a direct child of the
                // scene, so the sum is the bar's centre in the scene.
                engine::Vec2 at = note->getPosition() + note->getBar(n)->getPosition();
                // Comparing the two truth values checks both ways: a lit bar must show the colour,
                // and a bar that is out must not.
                EXPECT_EQ(near(pixelAt(image.get(), at), colour), n <= lit[row])
                    << "row " << row << " bar " << n << " at " << at.x << "," << at.y;
            }
        }
    }
}

}  // namespace
