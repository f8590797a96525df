// A contact picture of every product family at several fills, for a person
// to look at: build/<config>/test-pictures/products_contact.png.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <iostream>
#include <vector>

#include "engine/app/Director.h"
#include "engine/render/OffscreenContext.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/Texture.h"
#include "tests/support/GameSheet.h"
#include "engine/testing/Harness.h"
#include "products/candy/ProductCandy.h"
#include "products/cottoncandy/ProductCottonCandy.h"
#include "products/froyo/ProductFroyo.h"
#include "products/icecream/ProductIceCream.h"
#include "products/popcorn/ProductPopcorn.h"
#include "products/scoops/ProductScoop.h"
#include "tests/products/ProductsFixture.h"

namespace {

// The sheet holds 768 / 128 = 6 rows, one for each family, and 1024 / 146 = 7 whole columns. The
// longest row, popcorn, uses six. A further family needs a taller picture or lower rows.
constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr float kRowHeight = 128.f;
constexpr float kColumnWidth = 146.f;

// Without the game's sheet, every frame is a white ellipse with a grey rim,
// so tints, stacking and clipping still show.
engine::Texture2D* ellipseTexture(int w, int h) {
    // Starts fully transparent, so pixels skipped outside the ellipse keep an alpha of 0.
    std::vector<unsigned char> rgba(size_t(w) * size_t(h) * 4, 0);
    float rx = float(w) / 2.f, ry = float(h) / 2.f;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Measures from the pixel's centre, scaled so that the edge lies at distance 1. With w
            // = 4 the columns fall at -0.75, -0.25, 0.25 and 0.75, which is symmetric.
            float dx = (float(x) + 0.5f - rx) / rx, dy = (float(y) + 0.5f - ry) / ry;
            float d = std::sqrt(dx * dx + dy * dy);
            if (d > 1.f) continue;
            // The rim is about two pixels wide along the shorter axis: with a smaller radius of 20
            // it starts at 1 - 2 / 20 = 0.9. If that radius is 2 or less, practically the whole
            // ellipse is grey.
            unsigned char shade = d > 1.f - 2.f / std::min(rx, ry) ? 110 : 255;
            unsigned char* p = &rgba[(size_t(y) * size_t(w) + size_t(x)) * 4];
            p[0] = p[1] = p[2] = shade;
            p[3] = 255;
        }
    }
    auto* image = engine::createWith<engine::Image>(&engine::Image::initWithRawData, rgba.data(), w, h);
    return engine::Texture2D::createWithImage(image);
}

// The game's own sheet when the art is built and holds every product frame.
bool loadGameSheetWithProducts() {
    // False sends the caller to the placeholders, either because the sheet did not load or because
    // one product frame is missing from it. A sheet with gaps is not used in part.
    if (!testframes::loadGameSheet("Scale1")) return false;
    for (const std::string& name : productFrameNames())
        if (!engine::SpriteFrameCache::getInstance().getSpriteFrameByName(name)) return false;
    return true;
}

void loadPlaceholderSheet() {
    engine::SpriteFrameCache& cache = engine::SpriteFrameCache::getInstance();
    // A game sheet that loaded but lacked a frame may have left entries here, and the picture must
    // not mix the two sets.
    cache.removeAll();
    for (const std::string& name : productFrameNames()) {
        engine::Size size = productFrameSize(name);
        // The sizes are cut to whole pixels once and used for both the texture and the frame's
        // rectangle, so the frame covers its texture exactly.
        int w = int(size.width), h = int(size.height);
        cache.addSpriteFrame(engine::SpriteFrame::create(ellipseTexture(w, h), engine::Rect(0, 0, float(w), float(h))),
                             name);
    }
}

using Make = std::function<Product*()>;

// T appears only in the return type, so the caller names it while F is deduced from the maker.
template <class T, class F>
engine::RefVector<T> parts(std::initializer_list<int> types, F make) {
    return partsOf<T>(types, make);
}

// These makers live at namespace scope, so the row lambdas can use them without capturing
// anything, and each fits the single-argument call that parts() passes on.
auto ball = [](PRODUCT_TYPE t) { return ProductScoopScoop::createWithProductType(t, false); };
auto candy = [](PRODUCT_TYPE t) { return ProductCandyCandy::createWithProductType(t, false); };
auto topping = [](PRODUCT_TYPE t) { return ProductFroyoTopping::createWithProductType(t, false); };
auto floss = [](PRODUCT_TYPE t) { return ProductCottonCandyCandy::createWithProductType(t, false); };
auto sauce = [](PRODUCT_TYPE t) { return ProductPopcornTopping::createWithProductType(t, false, -1); };
// Differs from sauce only in the second argument. The order-note popcorn takes its topping from
// here, while the working forms use sauce.
auto bowl = [](PRODUCT_TYPE t) { return ProductPopcornTopping::createWithProductType(t, true, -1); };

// One row per family, emptiest on the left, the order note's look last.
std::vector<std::vector<Make>> contactRows() {
    // The rows hold functions, not finished products. Nothing is built until the test calls them,
    // which must be after the frames are in the cache, because products look their pictures up
    // there.
    return {
        {[] { return ProductIceCream::createWithProductIceCreamType(ICECREAM_0); },
         [] { return ProductIceCream::createWithProductIceCreamType(ICECREAM_5); },
         [] { return ProductIceCream::createWithProductIceCreamType(ICECREAM_12); },
         [] { return ProductIceCream::createWithProductIceCreamType(ICECREAM_19); }},
        {[] { return ProductScoop::createWithScoops({}, false); },
         [] { return ProductScoop::createWithScoops(parts<ProductScoopScoop>({202}, ball), false); },
         [] { return ProductScoop::createWithScoops(parts<ProductScoopScoop>({200, 211, 223}, ball), false); },
         [] { return ProductScoop::createWithScoops(parts<ProductScoopScoop>({205, 216, 222}, ball), true); },
         [] { return ProductScoopScoop::createWithProductType(SCOOP_7, true); }},
        {[] { return ProductCandy::createWithCandys({}, false); },
         [] { return ProductCandy::createWithCandys(parts<ProductCandyCandy>({303}, candy), false); },
         [] { return ProductCandy::createWithCandys(parts<ProductCandyCandy>({300, 310, 322}, candy), false); },
         [] { return ProductCandy::createWithCandys(parts<ProductCandyCandy>({305, 310, 301}, candy), true); },
         [] { return ProductCandyCandy::createWithProductType(CANDY_15, false); }},
        {[] { return ProductFroyo::create(false); },
         [] { return ProductFroyo::createWithYoghurtAndToppings(FROYO_YOGURT_1, PRODUCT_NONE, {}, false); },
         [] { return ProductFroyo::createWithYoghurtAndToppings(FROYO_YOGURT_2, FROYO_YOGURT_5, {}, false); },
         [] {
             // Two yoghurts and two toppings together make the fullest working form in this row.
             // The cells before it have no yoghurt, one yoghurt and two without toppings.
             return ProductFroyo::createWithYoghurtAndToppings(FROYO_YOGURT_8, FROYO_YOGURT_6,
                                                               parts<ProductFroyoTopping>({501, 510}, topping), false);
         },
         [] {
             return ProductFroyo::createWithYoghurtAndToppings(FROYO_YOGURT_3, FROYO_YOGURT_11,
                                                               parts<ProductFroyoTopping>({504, 517}, topping), true);
         }},
        {[] { return ProductPopcorn::create(false); },
         [] { return ProductPopcorn::createWithPopcornTypeAndToppings(POPCORN_0, {}, false); },
         [] {
             return ProductPopcorn::createWithPopcornTypeAndToppings(
                 POPCORN_10, parts<ProductPopcornTopping>({604}, sauce), false);
         },
         [] {
             return ProductPopcorn::createWithPopcornTypeAndToppings(
                 POPCORN_3, parts<ProductPopcornTopping>({601, 609}, sauce), false);
         },
         [] {
             // Repeats popcorn 10 with topping 604 from the third cell, now as an order note, so
             // the two looks can be compared side by side.
             return ProductPopcorn::createWithPopcornTypeAndToppings(
                 POPCORN_10, parts<ProductPopcornTopping>({604}, bowl), true);
         },
         [] { return ProductPopcornTopping::createWithProductType(POPCORN_TOPPING_11, true, -1); }},
        {[] { return ProductCottonCandy::createWithCottonCandys({}, false); },
         [] { return ProductCottonCandy::createWithCottonCandys(parts<ProductCottonCandyCandy>({801}, floss), false); },
         [] {
             // Three portions in the working form. The next cell also holds three, but is drawn as
             // an order note.
             return ProductCottonCandy::createWithCottonCandys(parts<ProductCottonCandyCandy>({800, 805, 811}, floss),
                                                               false);
         },
         [] {
             return ProductCottonCandy::createWithCottonCandys(parts<ProductCottonCandyCandy>({803, 807, 809}, floss),
                                                               true);
         },
         [] { return ProductCottonCandyCandy::createWithProductType(COTTONCANDY_4, true); }},
    };
}

// Chooses the art, lays the products out on one scene, renders it off screen and saves the
// picture. The checks cover creation, size and saving; how the products look is left to the person
// who opens the file.
TEST(ProductsContactSheet, EveryFamilyAtSeveralFills) {
    engine::testing::Harness harness(engine::Size(kWidth, kHeight));
    // The design size equals the frame size, so one scene unit is one pixel and the row and column
    // constants can be read as pixels.
    engine::Director::getInstance().getOpenGLView()->setDesignResolutionSize(kWidth, kHeight,
                                                                             engine::GLView::Policy::FIXED_HEIGHT);
    // This flag is static and outlives a single test, so it is cleared to keep the result from
    // depending on what ran before.
    Product::savedDataInited = false;
    bool gameArt = loadGameSheetWithProducts();
    if (!gameArt) loadPlaceholderSheet();
    // The two kinds of art look quite different, so the log says which one the saved picture
    // shows.
    std::cout << "contact sheet drawn with " << (gameArt ? "the game's sheet" : "placeholder frames") << "\n";

    engine::Scene* scene = engine::Scene::create();
    engine::LayerColor* background = engine::LayerColor::create(engine::Color4B(190, 243, 252, 255), kWidth, kHeight);
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(background, nullptr);
    scene->addChild(background);
    std::vector<std::vector<Make>> rows = contactRows();
    for (size_t row = 0; row < rows.size(); ++row) {
        for (size_t column = 0; column < rows[row].size(); ++column) {
            Product* product = rows[row][column]();
            // A maker returns null when it cannot build its product. The message names the cell,
            // since the pointer alone would not tell which one failed.
            ASSERT_NE(product, nullptr) << "row " << row << " column " << column;
            // Centres the product in its cell: column 0 lies at 73 and column 5 at 803.
            float x = kColumnWidth * (float(column) + 0.5f);
            // Heights count up from the bottom edge, so the row is subtracted to put row 0 at the
            // top: 768 - 64 = 704, down to 64 for row 5.
            float y = float(kHeight) - kRowHeight * (float(row) + 0.5f);
            // A cone hangs its waffle below its origin.
            if (product->getProductCategory() == CATEGORY_SCOOP) y += 20.f;
            product->setPosition(x, y);
            background->addChild(product);
        }
    }
    harness.runScene(scene);
    // Runs one frame so that the scene has been taken up by the director before it is drawn off
    // screen.
    harness.step();

    std::unique_ptr<engine::OffscreenContext> context = engine::OffscreenContext::create(kWidth, kHeight);
    ASSERT_NE(context, nullptr);
    engine::RefPtr<engine::Image> image(context->renderNode(scene));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->getWidth(), kWidth);
    EXPECT_EQ(image->getHeight(), kHeight);
    std::filesystem::path dir = std::filesystem::path(PUDDLEMOOR_BINARY_DIR) / "test-pictures";
    std::error_code ec;
    // This overload reports a failure through ec and does not throw. If the directory cannot be
    // made, the save below fails and the test reports that.
    std::filesystem::create_directories(dir, ec);
    EXPECT_TRUE(image->saveToPNG((dir / "products_contact.png").string()));
    // The frame cache is shared by the whole program, so it is emptied here to keep this test's
    // frames out of later ones.
    engine::SpriteFrameCache::getInstance().removeAll();
}

}  // namespace
