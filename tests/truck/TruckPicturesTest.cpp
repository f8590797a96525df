// The truck interior as a player sees it, laid out as the game scene places
// it: the counter with the carousel, the walls, the serving window closed and
// then open with its sign, the cork board with a pinned order note and the
// awning; and both hands of one hero in every pose. The pictures are kept in
// build/<config>/test-pictures for a person to look at; the sign's faces are
// checked in pixels, since their tint on the white silhouette is the point.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/base/Random.h"
#include "engine/render/OffscreenContext.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "framework/VQSpriteRepeat.h"
#include "framework/managers/ManagerHeroes.h"
#include "framework/managers/VQColorManager.h"
#include "people/orders/Order.h"
#include "products/Product.h"
#include "products/scoops/ProductScoop.h"
#include "scene/CorkBoard.h"
#include "scene/Hand.h"
#include "scene/Marqueese.h"
#include "scene/Table.h"
#include "scene/TruckWindow.h"
#include "tests/support/GameSheet.h"

namespace {

// Positions are in units of a 426 x 320 screen; at two pixels to the unit that makes the 852 x 640
// picture.
constexpr float kScale = 2.f;
constexpr int kWidth = 852, kHeight = 640;

// Separate from TruckTest because it needs a harness at double scale, the matching "Scale2" sheet
// and an offscreen context to draw the scene into a picture.
class TruckPictures : public ::testing::Test {
protected:
    void SetUp() override {
        harness = std::make_unique<engine::testing::Harness>(engine::Size(kWidth, kHeight), kScale);
        ManagerHeroes::_CURRENT = HERO_G;
        Product::savedDataInited = false;
        ASSERT_TRUE(testframes::loadGameSheet("Scale2")) << "the built sprite sheet is missing: build the assets target";
        scene = engine::Scene::create();
        ASSERT_NE(scene, nullptr);
        background = engine::LayerColor::create(VQColorManager::getColor4B(8));
        ASSERT_NE(background, nullptr);
        // Behind everything else, so that places no view covers still get a colour.
        scene->addChild(background, -10);
        harness->runScene(scene);
        context = engine::OffscreenContext::create(kWidth, kHeight);
        ASSERT_NE(context, nullptr);
    }
    // Takes things down in the reverse of the order in which SetUp made them: context, harness,
    // then the sheet's frames.
    void TearDown() override {
        context.reset();
        harness.reset();
        engine::SpriteFrameCache::getInstance().removeAll();
    }

    // Places the strip by its lower left corner. Width and height are cut to whole units, and a
    // negative tint leaves the picture's own colours. The check is a non-fatal one, since a fatal
    // one cannot be used in a function that returns a value; a failed build returns null.
    engine::Sprite* addRepeat(const char* file, float w, float h, engine::Vec2 at, int tint, int z) {
        engine::Sprite* s = VQSpriteRepeat::createWithFileNameWidthHeight(file, int(w), int(h), 0, 0);
        EXPECT_NE(s, nullptr) << file;
        if (!s) return nullptr;
        s->setAnchorPoint(engine::Vec2(0, 0));
        s->setPosition(at);
        if (tint >= 0) s->setColor(VQColorManager::getColor3B(tint));
        scene->addChild(s, z);
        return s;
    }

    // The views placed as the game scene places them on a 426 x 320 screen.
    void buildInterior() {
        const float w = 426.f, h = 320.f;
        table = Table::getInstance();
        ASSERT_NE(table, nullptr);
        table->setPosition(0.f, 5.f);
        scene->addChild(table, 20);
        // The height at which walls and window begin: 5 below the table, the table, and 5 for the
        // strip of square.png laid on top of it further down.
        const float ty = 5.f + table->getHeight() + 5.f;
        // Covers the right half, from x = 213 to 426. At z 19 it lies over the window (15) and the
        // awning (10), but under the table (20).
        engine::Sprite* wallRight = addRepeat("wall_tile.png", w - w / 2.f, h - ty, {w / 2.f, ty}, -1, 19);
        window = TruckWindow::getInstance();
        ASSERT_NE(window, nullptr);
        const float ww = window->getWidth(), wh = window->getHeight();
        // The centre is half a window left of mid-screen, so the window's right edge meets the
        // right wall at x = 213.
        window->setPosition(w / 2.f - ww / 2.f, ty + wh / 2.f);
        scene->addChild(window, 15);
        // Fills the space left of the window, rounded to the nearest whole unit because addRepeat
        // cuts fractions off. A window 200 wide has its centre at 113 and its left edge at 13, so
        // this wall is 13 wide.
        addRepeat("wall_tile.png", float(int(window->getPositionX() - ww / 2.f + 0.5f)), h - ty, {0.f, ty}, -1, 19);
        addRepeat("square.png", w, 5.f, {0.f, ty - 5.f}, 4, 19);
        addRepeat("square.png", w, 5.f, {0.f, 0.f}, 4, 0);
        CorkBoard* board = CorkBoard::create();
        ASSERT_NE(board, nullptr);
        // Half the board's size is added because its position is its centre: this leaves 3 units
        // to the wall's left edge and 4 to the strip below.
        board->setPosition(wallRight->getPositionX() + board->getWidth() / 2.f + 3.f,
                           ty + board->getHeight() / 2.f + 4.f);
        scene->addChild(board, 120);
        Order* note = engine::createWithInit<Order>();
        ASSERT_NE(note, nullptr);
        // Placed relative to the board but added to the scene, so it needs a z above the board's
        // 120 to show in front of it.
        note->setPosition(board->getPositionX() - 20.f, board->getPositionY() + 13.f);
        scene->addChild(note, 150);
        auto ball = [](int t) { return ProductScoopScoop::createWithProductType(PRODUCT_TYPE(t), false); };
        engine::RefVector<ProductScoopScoop> balls;
        for (int t : {203, 210}) balls.pushBack(ball(t));
        note->setOrder(ProductScoop::createWithScoops(balls, true));
        Marqueese* awning = Marqueese::createWithMarqueeseNumber(9);
        ASSERT_NE(awning, nullptr);
        // Starts 10 units in from the window's left edge, at the window's top. Its z of 10 puts it
        // behind both window and walls.
        awning->setPosition(window->getPositionX() - ww / 2.f + 10.f, window->getPositionY() + wh / 2.f);
        scene->addChild(awning, 10);
        // One frame of zero length: the new views are processed without any animation moving on.
        harness->step(1, 0.f);
    }

    // Draws the whole scene as it stands and saves it. A folder that cannot be made raises no
    // exception here; it shows up as a failed save. The result can be null after a failed draw, so
    // callers that read pixels must check it first.
    engine::RefPtr<engine::Image> render(const std::string& file) {
        engine::RefPtr<engine::Image> image(context->renderNode(scene));
        EXPECT_TRUE(image);
        std::filesystem::path dir = std::filesystem::path(PUDDLEMOOR_BINARY_DIR) / "test-pictures";
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        if (image) {
            EXPECT_TRUE(image->saveToPNG((dir / file).string()));
        }
        return image;
    }

    // Takes a point in screen units, with y upwards, and finds its pixel in rows that run from the
    // top: (100, 200) becomes column 200, row 640 - 400 = 240. Each pixel is 4 bytes. The point
    // must lie within the screen, with y above 0, since y = 0 would give row 640, one past the
    // last.
    static engine::Color4B pixelAt(const engine::Image* image, engine::Vec2 point) {
        int x = int(point.x * kScale), y = int(float(kHeight) - point.y * kScale);
        const uint8_t* p = &image->getData()[(size_t(y) * size_t(image->getWidth()) + size_t(x)) * 4];
        return engine::Color4B(p[0], p[1], p[2], p[3]);
    }
    // Allows 40 levels either way on each colour channel, for blending and shading: a wanted 200
    // accepts 160 to 240. Alpha is not compared.
    static bool near(const engine::Color4B& got, const engine::Color3B& want) {
        return std::abs(got.r - want.r) <= 40 && std::abs(got.g - want.g) <= 40 && std::abs(got.b - want.b) <= 40;
    }
    // A point on the sign's face, off its lock.
    engine::Vec2 signFace() const {
        // Needs buildInterior() first, which sets window. Converting through the sign's own layer
        // makes the point follow the sign as it swings and turns over, so the same call works for
        // both faces.
        OpenCloseBadge* sign = window->getOpenCloseBadge();
        return sign->getSignLayer()->convertToWorldSpace(engine::Vec2(-17.f, 0.f));
    }

    std::unique_ptr<engine::testing::Harness> harness;
    std::unique_ptr<engine::OffscreenContext> context;
    // Plain pointers to nodes that the scene tree keeps; table and window stay null until
    // buildInterior() runs.
    engine::Scene* scene = nullptr;
    engine::LayerColor* background = nullptr;
    Table* table = nullptr;
    TruckWindow* window = nullptr;
};

TEST_F(TruckPictures, TheInteriorWithTheWindowClosedAndOpen) {
    buildInterior();
    engine::RefPtr<engine::Image> closed = render("truck_interior_closed.png");
    ASSERT_TRUE(closed);
    EXPECT_TRUE(near(pixelAt(closed.get(), signFace()), VQColorManager::getColor3B(502))) << "closed is green";

    window->open();
    window->getOpenCloseBadge()->Open();
    // Long enough for both movements to finish: the sign is done within 0.3 s and the pane within
    // 0.5 s.
    harness->advance(0.5f);
    engine::RefPtr<engine::Image> open = render("truck_interior_open.png");
    ASSERT_TRUE(open);
    EXPECT_TRUE(near(pixelAt(open.get(), signFace()), VQColorManager::getColor3B(500))) << "open is red";
}

TEST_F(TruckPictures, BothHandsInEveryPose) {
    engine::Sprite* wall = VQSpriteRepeat::createWithFileNameWidthHeight("wall_tile.png", 426, 320, 0, 0);
    ASSERT_NE(wall, nullptr);
    wall->setAnchorPoint(engine::Vec2(0, 0));
    // Between the background at -10 and the hands at the default 0.
    scene->addChild(wall, -5);
    // The real hands for frame 0; the other poses as the hands show them.
    Hand* right = Hand::getInstanceRight();
    Hand* left = Hand::getInstanceLeft();
    ASSERT_NE(right, nullptr);
    ASSERT_NE(left, nullptr);
    right->setPosition(35.f, 220.f);
    left->setPosition(35.f, 100.f);
    scene->addChild(right);
    scene->addChild(left);
    // One column per pose, 58 units apart: pose 1 at x = 93, pose 6 at 383, with the real hands'
    // frame 0 at 35. The upper row is the right hand and the lower, mirrored one the left.
    for (int n = 1; n < 7; ++n) {
        for (bool mirrored : {false, true}) {
            engine::Sprite* pose =
                engine::Sprite::createWithSpriteFrameName("hand_g_" + std::to_string(n) + ".png");
            ASSERT_NE(pose, nullptr) << n;
            pose->setFlippedX(mirrored);
            pose->setPosition(35.f + 58.f * float(n), mirrored ? 100.f : 220.f);
            scene->addChild(pose);
        }
    }
    // No time passes, so the two real hands are drawn just as they were placed.
    harness->step(1, 0.f);
    render("truck_hands.png");
}

// Each part whole, away from the walls that hide some of it in the game.
TEST_F(TruckPictures, TheAwningTheBoardWithANoteAndBothFacesOfTheSign) {
    Marqueese* awning = Marqueese::createWithMarqueeseNumber(9);
    ASSERT_NE(awning, nullptr);
    awning->setPosition(30.f, 300.f);
    scene->addChild(awning, 10);
    CorkBoard* board = CorkBoard::create();
    ASSERT_NE(board, nullptr);
    board->setPosition(360.f, 170.f);
    scene->addChild(board, 120);
    Order* note = engine::createWithInit<Order>();
    ASSERT_NE(note, nullptr);
    note->setPosition(board->getPositionX() - 20.f, board->getPositionY() + 13.f);
    scene->addChild(note, 150);
    engine::RefVector<ProductScoopScoop> balls;
    for (int t : {201, 215, 207}) balls.pushBack(ProductScoopScoop::createWithProductType(PRODUCT_TYPE(t), false));
    note->setOrder(ProductScoop::createWithScoops(balls, true));
    // Built on their own here, without a window, so that both faces fit in one picture.
    OpenCloseBadge* closedSign = OpenCloseBadge::create();
    OpenCloseBadge* openSign = OpenCloseBadge::create();
    ASSERT_NE(closedSign, nullptr);
    ASSERT_NE(openSign, nullptr);
    closedSign->setPosition(80.f, 150.f);
    openSign->setPosition(190.f, 150.f);
    scene->addChild(closedSign, 20);
    scene->addChild(openSign, 20);
    // Only this sign is turned; the other keeps the closed look it was created with.
    openSign->Open();
    harness->advance(0.5f);
    render("truck_parts.png");
}

}  // namespace
