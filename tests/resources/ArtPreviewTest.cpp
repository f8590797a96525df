// Pictures put together as the layouts place them (mirrored halves, tints,
// stencils, fonts), drawn offscreen with the engine from the generated
// sheet, for a person to look at: <build>/art_preview_*.png.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/OffscreenContext.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/store/FileSystem.h"
#include "engine/testing/Harness.h"
#include "framework/buttons/ButtonPlay.h"
#include "framework/buttons/ButtonSoundMusic.h"
#include "framework/managers/ManagerHeroes.h"
#include "framework/managers/VQColorManager.h"
#include "framework/VQSpriteRepeat.h"
#include "people/hero/Hero.h"
#include "people/hero/HeroBody.h"

using engine::Color3B;
using engine::Node;
using engine::Vec2;

namespace {

// Where and how a sprite is placed; a field left out keeps a default that changes nothing in the
// picture. The order of the fields matters: plain lists such as {44, 241, 109} fill x, y and z,
// and named fields must be given in the order declared here.
struct Place {
    float x = 0, y = 0;
    int z = 0;
    // A fraction of the sprite's size: 0.5 is the middle, {1, 0.5f} the middle of the right edge.
    Vec2 anchor{0.5f, 0.5f};
    bool flipX = false, flipY = false;
    // White leaves the colours of the frame as they are.
    Color3B tint{255, 255, 255};
    float scaleX = 1, scaleY = 1, rotation = 0;
    int opacity = 255;
};

// A frame added to a parent; the test fails when the frame is missing.
engine::Sprite* put(Node* parent, const std::string& frame, const Place& p) {
    engine::Sprite* s = engine::Sprite::createWithSpriteFrameName(frame);
    // The failure is recorded but the test goes on, so the picture is still written with that one
    // part absent. An ASSERT could not be used here, as it needs a function that returns void.
    EXPECT_NE(s, nullptr) << frame;
    if (!s) return nullptr;
    s->setAnchorPoint(p.anchor);
    s->setPosition(p.x, p.y);
    s->setFlippedX(p.flipX);
    s->setFlippedY(p.flipY);
    s->setColor(p.tint);
    s->setScale(p.scaleX, p.scaleY);
    s->setRotation(p.rotation);
    s->setOpacity(p.opacity);
    // The z value orders a sprite among the children of the same parent only. Raising it does not
    // lift the sprite over parts that belong to another node.
    parent->addChild(s, p.z);
    // Most callers ignore the result; those that need the sprite's size must allow for null.
    return s;
}

// Looks the colour up at the moment of the call. The tests that use VQCOLOR_HERO_ ids call
// ManagerHeroes::setHero before asking for them, and that order should be kept.
Color3B color(VQColor id) { return VQColorManager::getColor3B(id); }

// SetUp starts the engine, loads the sheet and runs an empty scene; each test fills that scene and
// ends with save, which draws and writes it. Everything a test adds hangs below the scene member.
class ArtPreview : public ::testing::Test {
protected:
    // The order counts: the file paths are set before the sheet is looked up, and the sheet is
    // loaded before anything asks for a frame by name.
    void SetUp() override {
        harness = std::make_unique<engine::testing::Harness>(engine::Size(852, 640), 2.f);
        auto& files = engine::FileSystem::getInstance();
        // Resources are read from the build directory, the same place where save writes the
        // pictures.
        files.setDataRoot(PUDDLEMOOR_BINARY_DIR);
        files.setSearchPaths({"Resources"});
        files.setSearchResolutionsOrder({"audio", "language", "Scale2"});
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile("texture1.plist"));
        gl = engine::OffscreenContext::create(852, 640);
        // Skipping in SetUp keeps the test body from running, so the bodies may use gl and scene
        // without checking them. TearDown still runs, with scene null.
        if (!gl) GTEST_SKIP() << "no offscreen GL context";
        scene = engine::Scene::create();
        harness->runScene(scene);
    }
    void TearDown() override {
        // The chosen hero is static state that outlives the fixture, so it is set back for
        // whichever test comes next.
        ManagerHeroes::setHero(HERO_G);
        // The harness goes first, while the drawing context still exists; gl is released later,
        // with the fixture itself.
        harness.reset();
    }
    // The failed ASSERT leaves only this method, not the test that called it. The tests call it as
    // their last step, so nothing runs on after a picture that failed.
    void save(const std::string& name) {
        // Holds a reference to the picture until it has been written.
        engine::RefPtr<engine::Image> picture(gl->renderNode(scene));
        ASSERT_TRUE(picture);
        EXPECT_TRUE(picture->saveToPNG(std::string(PUDDLEMOOR_BINARY_DIR) + "/art_preview_" + name + ".png"));
    }
    VQSpriteRepeat* tiled(Node* parent, const std::string& file, int w, int h, int ty, float x, float y, int z,
                          Color3B tint = Color3B(255, 255, 255)) {
        // The w and h here are the parameters, the size of the tiled area, and hide the fixture's
        // members of the same names.
        VQSpriteRepeat* s = VQSpriteRepeat::createWithFileNameWidthHeight(file, w, h, 0, ty);
        EXPECT_NE(s, nullptr) << file;
        if (!s) return nullptr;
        // With the anchor in the corner, x and y give the lower left of the area. Callers that
        // want it centred pass minus half its size.
        s->setAnchorPoint(Vec2(0, 0));
        s->setPosition(x, y);
        s->setColor(tint);
        parent->addChild(s, z);
        return s;
    }

    std::unique_ptr<engine::testing::Harness> harness;
    std::unique_ptr<engine::OffscreenContext> gl;
    engine::Scene* scene = nullptr;
    // The layout area; the rendered picture is 852 x 640, twice this on each side.
    const float w = 426, h = 320;
};

TEST_F(ArtPreview, StartMenu) {
    scene->addChild(engine::LayerColor::create(VQColorManager::getColor4B(VQColor(8))), -10);
    tiled(scene, "ground.png", int(w), 65, 0, 0, 20, 10);
    // At 150 the fence covers the ground and the figures, which use 110 to 113, while the play
    // buttons at 160 stay in front of it.
    tiled(scene, "fence.png", int(w), 63, 1, 0, 0, 150);
    put(scene, "ss_truck.png", {w / 2 + 1, 140, 11});
    // The same frame mirrored, one point to the left of the first, completes the truck.
    put(scene, "ss_truck.png", {.x = w / 2, .y = 140, .z = 11, .flipX = true});
    put(scene, "ss_truck_plate.png", {w / 2 + 1, 140, 12});
    put(scene, "ss_logo.png", {w / 2, 280, 15});
    put(scene, "ss_logo_wex.png", {w / 2, 280, 16});
    // Hung by its top left corner one point outside the screen corner, at (-1, 321), so no gap can
    // show along the edges.
    put(scene, "ss_tree.png", {.x = -1, .y = h + 1, .z = 100, .anchor = {0, 1}});
    put(scene, "ss_bush.png", {w - 50, 100, 9});
    put(scene, "ss_info.png", {.x = 31, .y = h - 106, .z = 110, .anchor = {0, 0.5f}});
    put(scene, "ss_achi.png", {44, h - 79, 109});
    put(scene, "ss_ads.png", {w / 2, h - 20, 109});
    put(scene, "newappinfo.png", {w - 37, h - 25, 200});
    // One entry for each hero, indexed by type: 373, 283, 53 and 163.
    const float figureX[4] = {w / 2 + 160, w / 2 + 70, w / 2 - 160, w / 2 - 50};
    // A small correction for each hero, so the buttons stand at 370, 285, 56 and 164.
    const float buttonDx[4] = {-3, 2, 3, 1};
    for (HERO hero = 0; hero < 4; ++hero) {
        HeroBody* body = HeroBody::createWithHeroType(hero);
        ASSERT_NE(body, nullptr);
        body->setPosition(figureX[hero], 10);
        // A later hero is drawn in front of an earlier one where they overlap.
        scene->addChild(body, 110 + hero);
        ButtonPlay* play = ButtonPlay::create();
        ASSERT_NE(play, nullptr);
        play->setPosition(figureX[hero] + buttonDx[hero], 25);
        scene->addChild(play, 160);
    }
    for (auto [type, x, y] : {std::tuple{BUTTONSOUNDMUSIC_SOUND, 39.f, h - 24}, {BUTTONSOUNDMUSIC_MUSIC, 71.f, h - 44}}) {
        ButtonSoundMusic* b = ButtonSoundMusic::createWithButtonType(type);
        ASSERT_NE(b, nullptr);
        b->setPosition(x, y);
        scene->addChild(b, 110);
    }
    // Moves the clock on before drawing, so the picture shows the nodes half a second into their
    // run and not at their very first moment.
    harness->advance(0.5f);
    save("start");
}

// A customer assembled from its parts: mirrored pairs, skin and hair tints.
Node* customer(int face, int skin, int eyes, int iris, int nose, int brow, int hair, bool male, int beard, int hairColour,
               int mood) {
    // The parts are placed around this node's origin, so the caller can move the finished figure
    // with one setPosition.
    Node* c = engine::Layer::create();
    // Colour ids come in groups of ten: skin from 600, iris from 610, hair from 620. Skin 2 with
    // hair colour 4 gives 602 and 624.
    Color3B skinTint = color(VQColor(600 + skin)), hairTint = color(VQColor(620 + hairColour));
    const std::string f = "cst_face_" + std::to_string(face) + ".png";
    put(c, f, {.z = 5, .tint = skinTint});
    // Both halves keep the middle anchor, so they mirror about the middle of the frame. The
    // cheeks, brows and most hair use opposite edge anchors instead and meet at the edge.
    put(c, f, {.z = 5, .flipX = true, .tint = skinTint});
    for (bool right : {false, true}) {
        const std::string bg = "cst_eye_bg_" + std::to_string(eyes) + ".png";
        // The eye's background is used twice: this sprite only marks where the clip lets pixels
        // through, and the copy put inside the clip is the one that is seen.
        engine::Sprite* stencil = engine::Sprite::createWithSpriteFrameName(bg);
        EXPECT_NE(stencil, nullptr);
        // Returns the unfinished figure and not null, so callers can place the result without a
        // check.
        if (!stencil) return c;
        stencil->setFlippedX(right);
        engine::ClippingNode* clip = engine::ClippingNode::create(stencil);
        c->addChild(clip, 10);
        put(clip, bg, {.z = 5, .flipX = right});
        // Inside the clip, so the iris and the dot are cut off at the outline of the eye. The
        // offsets of 10 and -11 are not exact mirrors of each other.
        put(clip, "cst_eye_circle.png", {.x = right ? 10.f : -11.f, .y = -1, .z = 10, .tint = color(VQColor(610 + iris))});
        put(clip, "cst_eye_dot.png", {.x = right ? 10.f : -11.f, .y = -1, .z = 15});
        // Added to the figure and not to the clip, so the outline is not cut. Its 50 puts it above
        // the nose, the hair and the beard.
        put(c, "cst_eye_border_" + std::to_string(eyes) + ".png", {.z = 50, .flipX = right});
    }
    put(c, "cst_nose_" + std::to_string(nose) + ".png", {.z = 15, .tint = skinTint});
    put(c, "cst_cheek.png", {.z = 20, .anchor = {1, 0.5f}});
    put(c, "cst_cheek.png", {.z = 20, .anchor = {0, 0.5f}, .flipX = true});
    put(c, "cst_mouth_" + std::to_string(mood) + ".png", {.z = 25});
    put(c, "cst_brow_" + std::to_string(brow) + ".png", {.z = 30, .anchor = {1, 0.5f}, .tint = hairTint});
    put(c, "cst_brow_" + std::to_string(brow) + ".png", {.z = 30, .anchor = {0, 0.5f}, .flipX = true, .tint = hairTint});
    const std::string hr = "cst_hair_" + std::to_string(hair) + (male ? "_m.png" : "_f.png");
    // These hair numbers are a single picture of the whole head; the others hold one half and are
    // drawn twice. A new style has to be sorted into one group or the other here, or it will come
    // out halved or doubled.
    bool whole = hair == 5 || (male && (hair == 2 || hair == 6 || hair == 7));
    if (whole) {
        put(c, hr, {.z = 35, .tint = hairTint});
    } else {
        // Each half reaches 0.2 past the middle, and the overlap of 0.4 hides the seam between
        // them.
        put(c, hr, {.x = 0.2f, .z = 35, .anchor = {1, 0.5f}, .tint = hairTint});
        put(c, hr, {.x = -0.2f, .z = 35, .anchor = {0, 0.5f}, .flipX = true, .tint = hairTint});
    }
    // A beard of -1 means none, and the value is ignored for women.
    if (male && beard >= 0) put(c, "cst_beard_" + std::to_string(beard) + ".png", {.z = 40, .tint = hairTint});
    return c;
}

TEST_F(ArtPreview, Customers) {
    scene->addChild(engine::LayerColor::create(VQColorManager::getColor4B(VQColor(4))), -10);
    // Counts on across the rows, from 0 to 17, and picks every feature, so the same faces appear
    // in each run.
    int i = 0;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 6; ++col, ++i) {
            bool male = i % 2 == 0;
            // Different remainders mix the features. Number 7 is a woman with face 1, skin 2, eyes
            // 1, iris 2, nose 2, brow 1, hair 7 and mood 4. Men have even numbers, so i / 2 takes
            // them through beards 0 to 5, and in this picture they only get even hair numbers.
            Node* c = customer(i % 3, (i / 3) % 3, i % 3, i % 5, (i + 1) % 3, i % 3, i % 8, male, male ? (i / 2) % 6 : -1,
                               i % 5, 5 - (i % 6));
            // Columns run from x = 40 to 390, rows from y = 270 down to 70.
            c->setPosition(40 + col * 70, 270 - row * 100);
            scene->addChild(c, 10);
        }
    save("customers");
}

TEST_F(ArtPreview, HudWindowAndHeads) {
    scene->addChild(engine::LayerColor::create(VQColorManager::getColor4B(VQColor(8))), -10);
    for (HERO hero = 0; hero < 4; ++hero) {
        // Has to come before the tints and before Hero::create below, which takes no argument to
        // say which hero is meant.
        ManagerHeroes::setHero(hero);
        Node* win = engine::Layer::create();
        // Three windows in a row at x = 72, 213 and 354, and the fourth below the first, which
        // leaves room for the text on its right.
        win->setPosition(hero < 3 ? 72.f + hero * 141.f : 72.f, hero < 3 ? 262.f : 150.f);
        scene->addChild(win, 10);
        for (bool right : {false, true}) {
            // The left half hangs by its right edge and the mirrored half by its left edge, so
            // both meet in the middle of the window.
            Vec2 anchor(right ? 0.f : 1.f, 0.5f);
            put(win, "char_window_back.png", {.x = right ? -0.2f : 0.2f, .z = 1, .anchor = anchor, .flipX = right, .tint = color(VQCOLOR_HERO_3)});
            // This layer overlaps by a full point on each side, the two others by only 0.2.
            put(win, "char_window_bg.png", {.x = right ? -1.f : 1.f, .z = 10, .anchor = anchor, .flipX = right, .tint = color(VQCOLOR_HERO_2)});
            put(win, "char_window_up.png", {.x = right ? -0.2f : 0.2f, .z = 11, .anchor = anchor, .flipX = right, .tint = color(VQCOLOR_HERO_1)});
        }
        put(win, "char_window_lvl_bg.png", {.x = 1, .z = 2, .anchor = {1, 0.5f}, .tint = color(VQCOLOR_HERO_1)});
        put(win, "char_window_lvl_num.png", {.x = 0.1f, .z = 3, .anchor = {1, 0.5f}, .tint = color(VQCOLOR_HERO_2)});
        put(win, "char_window_lvl_progress.png", {.x = 1, .z = 4, .anchor = {1, 0.5f}});
        put(win, "char_window_lvl_star.png", {-53, 42, 4});
        for (int k = 1; k <= 4; ++k) put(win, "char_window_blik" + std::to_string(k) + ".png", {0, 0, 12});
        put(win, "coin.png", {33, -39, 13});
        engine::Sprite* stencilL = engine::Sprite::createWithSpriteFrameName("char_window_back.png");
        ASSERT_NE(stencilL, nullptr);
        stencilL->setAnchorPoint(Vec2(1, 0.5f));
        // A clip takes a single stencil node, so the two halves are gathered under a plain one.
        engine::Node* stencil = engine::Node::create();
        stencil->addChild(stencilL);
        engine::Sprite* stencilR = engine::Sprite::createWithSpriteFrameName("char_window_back.png");
        stencilR->setAnchorPoint(Vec2(0, 0.5f));
        stencilR->setFlippedX(true);
        stencil->addChild(stencilR);
        engine::ClippingNode* clip = engine::ClippingNode::create(stencil);
        // The head lies above the window's back at 1 and below the frame layers at 10 and 11, and
        // is cut to the outline of the back.
        win->addChild(clip, 3);
        Hero* head = Hero::create();
        ASSERT_NE(head, nullptr);
        clip->addChild(head, 3);
        for (auto [font, text, x, y, scale] : {std::tuple{"charwindow_coins.fnt", "1234", 23.f, -39.f, 0.8f},
                                               {"charwindow_coins.fnt", "7", -30.f, 39.f, 0.55f}}) {
            engine::Label* label = engine::Label::createWithBMFont(font, text);
            ASSERT_NE(label, nullptr);
            // Held by its right edge, so a longer number grows to the left and its last digit
            // stays in place.
            label->setAnchorPoint(Vec2(1, 0.5f));
            label->setPosition(x, y);
            label->setScale(scale);
            label->setColor(color(VQColor(7)));
            win->addChild(label, 14);
        }
    }
    // One text with Latin and Cyrillic letters, digits, signs, double spaces and a line break, so
    // a glyph missing from the font can be seen at once.
    engine::Label* text = engine::Label::createWithBMFont(
        "default_comic.fnt", "Please wait...  Powered by  MORE  42 + 43 = ?\nКупить ещё одну ячейку?  +1000",
        engine::TextHAlignment::CENTER);
    ASSERT_NE(text, nullptr);
    text->setPosition(w / 2 + 60, 160);
    text->setColor(Color3B(166, 166, 166));
    scene->addChild(text, 20);
    engine::Label* fly = engine::Label::createWithBMFont("fi_comic.fnt", "25 x3");
    ASSERT_NE(fly, nullptr);
    fly->setPosition(w / 2 + 60, 110);
    fly->setColor(Color3B(255, 255, 0));
    scene->addChild(fly, 20);
    harness->advance(0.3f);
    save("hud");
}

// The play screen's truck interior, laid out as the scene's set-up places it.
TEST_F(ArtPreview, TruckInterior) {
    // Chosen before the first VQCOLOR_HERO_ tint is asked for.
    ManagerHeroes::setHero(HERO_B);
    scene->addChild(engine::LayerColor::create(VQColorManager::getColor4B(VQColor(8))), -10);
    Node* table = engine::Layer::create();
    table->setPosition(0, 5);
    scene->addChild(table, 20);
    tiled(table, "square.png", int(w), 203, 0, 0, 0, 1, color(VQColor(5)));
    // The angle grows with x, 70 for the first screw and 245 for the second, so neighbouring
    // screws do not look alike.
    for (float x = 10; x < w; x += 25) put(table, "table_screw.png", {.x = x, .y = 188, .z = 5, .rotation = x * 7});
    const float blikX[5] = {w / 2 - 15, w / 2 + 140, w / 2 - 35, w / 2 - 140, w / 2 + 300};
    const char* blik[5] = {"table_blik1.png", "table_blik2.png", "table_blik3.png", "table_blik4.png", "table_blik4.png"};
    // Pinned by the top right corner to y = 203, the upper edge of the table top.
    for (int i = 0; i < 5; ++i) put(table, blik[i], {.x = blikX[i], .y = 203, .z = 3, .anchor = {1, 1}, .rotation = 45});
    put(table, "table_scratch.png", {.x = w / 2, .y = 101.5f, .z = 32, .rotation = -45});
    // Napkin at the frozen-yoghurt station's spot.
    Node* napkin = engine::Layer::create();
    napkin->setPosition(w / 2 - 190, 101.5f - 70);
    table->addChild(napkin, 30);
    Node* cloth = engine::Layer::create();
    // Makes the cloth turn about its own origin, where the two squares below are centred, so it
    // becomes a diamond around the napkin's position.
    cloth->setAnchorPoint(Vec2(0, 0));
    cloth->setRotation(45);
    napkin->addChild(cloth, 1);
    tiled(cloth, "square.png", 105, 105, 0, -52.5f, -52.5f, 1, color(VQCOLOR_HERO_2));
    // A 100 square over a 105 one leaves a rim of 2.5 on every side.
    tiled(cloth, "square.png", 100, 100, 0, -50, -50, 2, color(VQCOLOR_HERO_1));
    // Added to the napkin and not to the cloth, so the decoration stays upright.
    put(napkin, "decor_b.png", {.y = 50, .z = 3, .tint = color(VQCOLOR_HERO_2)});
    put(napkin, "napkin_shadow.png", {.z = 2});
    // Walls, window, awning.
    const float ty = 5 + 203 + 5, ww = 200, wh = 128, g = 56;
    // ty is 213, the table's 5 + 203 plus a strip of 5. The right wall therefore fills 213 x 107
    // points, from the middle of the screen to its upper right corner.
    tiled(scene, "wall_tile.png", int(w - w / 2), int(h - ty), 0, w / 2, ty, 19);
    const float wx = w / 2 - ww / 2, wy = ty + wh / 2;
    // Adding 0.5 before the cut to a whole number rounds to the nearest. The wall is 13 wide, and
    // the opening from 13 to 213 is the window's width of 200.
    tiled(scene, "wall_tile.png", int(wx - ww / 2 + 0.5f), int(h - ty), 0, 0, ty, 19);
    // Covers the 5 points between the table's top at 208 and the foot of the walls.
    tiled(scene, "square.png", int(w), 5, 0, 0, ty - 5, 19, color(VQColor(4)));
    tiled(scene, "square.png", int(w), 5, 0, 0, 0, 0, color(VQColor(4)));
    Node* window = engine::Layer::create();
    window->setPosition(wx, wy);
    // Depth in the scene makes the view: awning at 10, customers at 14, window at 15 and walls at
    // 19, each in front of the one before.
    scene->addChild(window, 15);
    put(window, "window_side.png", {.z = 100});
    put(window, "window_mid.png", {.z = 90});
    put(window, "window_down.png", {.z = 90});
    put(window, "window_side.png", {.z = 100, .flipX = true});
    put(window, "window_glass.png", {.y = g / 2, .z = 80});
    Node* pane = engine::Layer::create();
    pane->setPosition(0, 38);  // most of the way open
    window->addChild(pane, 79);
    // The movable half of the glass, turned both ways. Its 80 counts only within the pane, which
    // as a whole lies at 79, just under the fixed glass.
    put(pane, "window_glass.png", {.y = -g / 2, .z = 80, .flipX = true, .flipY = true});
    put(pane, "window_handle.png", {.y = 10 - g, .z = 81});
    Node* sign = engine::Layer::create();
    sign->setPosition(0, 42 - g / 2);
    window->addChild(sign, 102);
    // The board of the sign has its own node so that it can be tilted without turning the two
    // cords.
    Node* swing = engine::Layer::create();
    swing->setRotation(-10);
    sign->addChild(swing, 10);
    put(swing, "open_bg.png", {.z = 10});
    put(swing, "open_bg.png", {.z = 10, .flipX = true});
    // A slightly smaller tinted copy over the plain one leaves the plain colour showing as a
    // border.
    put(swing, "open_bg.png", {.z = 11, .tint = color(VQColor(502)), .scaleX = 0.94f, .scaleY = 0.9f});
    put(swing, "open_bg.png", {.z = 11, .flipX = true, .tint = color(VQColor(502)), .scaleX = 0.94f, .scaleY = 0.9f});
    engine::Sprite* lock = put(swing, "badge_lock_open.png", {.z = 12});
    float lockH = lock ? lock->getContentSize().height : 20;
    for (float r : {30.f, -30.f}) {
        VQSpriteRepeat* s = VQSpriteRepeat::createWithFileNameWidthHeight("square.png", 2, 40, 0, 0);
        ASSERT_NE(s, nullptr);
        // Both cords hang from the same point by their upper end and spread 30 degrees to either
        // side.
        s->setAnchorPoint(Vec2(0.5f, 1));
        s->setPosition(0, lockH / 2 + 30);
        s->setRotation(r);
        sign->addChild(s, 9);
    }
    Node* awning = engine::Layer::create();
    // At y = 341 the awning starts above the top of the 320 high picture, so only its hanging
    // lower part is seen.
    awning->setPosition(wx - ww / 2 + 10, wy + wh / 2);
    scene->addChild(awning, 10);
    for (int i = 0; i < 9; ++i) {
        bool first = i % 2 == 0;
        Node* part = engine::Layer::create();
        part->setPosition(30.f * i, 0);
        awning->addChild(part, 1);
        // Neighbouring pieces swap the two colours, which gives the stripes.
        VQColor a = first ? VQCOLOR_HERO_2 : VQCOLOR_HERO_0, b = first ? VQCOLOR_HERO_0 : VQCOLOR_HERO_2;
        tiled(part, "square.png", 30, 51, 0, -15, -51, 1, color(a));
        // 26 wide over 30 leaves an edge of 2 in the other colour on both sides.
        tiled(part, "square.png", 26, 51, 0, -13, -51, 2, color(b));
        tiled(part, "square.png", 31, 2, 0, -15.5f, -52, 5, color(VQCOLOR_HERO_0));
        put(part, "markis_down_bg.png", {.y = 2, .z = 3, .anchor = {0.5f, 1}, .tint = color(b)});
        put(part, "markis_down_bg.png", {.y = -9, .z = 4, .anchor = {0.5f, 1}, .tint = color(a), .scaleX = 0.8f, .scaleY = 0.8f});
        put(part, "decor_b.png", {.y = -54, .z = 6, .anchor = {0.5f, 1}, .tint = color(b), .scaleX = 0.7f, .scaleY = 0.7f});
    }
    // Customers behind the window.
    const float places[3] = {-250, -180, -110};
    for (int i = 0; i < 3; ++i) {
        // The middle one is a woman and only the last has a beard.
        Node* c = customer(i, i, (i + 1) % 3, i + 1, i, (i + 2) % 3, 3 + i, i != 1, i == 2 ? 5 : -1, i + 1, 5 - i);
        // At x = 63, 133 and 203 all three stand within the window opening, each 3 points higher
        // than the one before.
        c->setPosition(w / 2 + 100 + places[i], wy - 50 + 7 + 3 * i);
        scene->addChild(c, 14);
    }
    // Cork board with its note, pins and the order note.
    const float cw = 112, ch = 125, cx = w / 2 + cw / 2 + 3, cy = ty + ch / 2 + 4;
    Node* board = engine::Layer::create();
    board->setPosition(cx, cy);
    scene->addChild(board, 120);
    tiled(board, "cork.png", 100, 113, 0, -50, -56.5f, 15);
    // The cork's own size, moved 10 right and 10 down and nearly clear, serves as the shadow.
    // tiled may return null, so the opacity is set only when there is a sprite.
    if (auto* shadow = tiled(board, "square.png", 100, 113, 0, -40, -66.5f, 5, Color3B(0, 0, 0))) shadow->setOpacity(12);
    // Three ever larger squares behind the cork form its frame, with rims of 1.5, 3 and 1.5
    // points. Each is centred by starting at minus half its size, and the outermost gives the full
    // 112 x 125.
    tiled(board, "square.png", 103, 116, 0, -51.5f, -58, 12, color(VQCOLOR_HERO_2));
    tiled(board, "square.png", 109, 122, 0, -54.5f, -61, 11, color(VQCOLOR_HERO_0));
    tiled(board, "square.png", 112, 125, 0, -56, -62.5f, 10, color(VQCOLOR_HERO_1));
    put(board, "note.png", {.x = 40, .y = -10, .z = 20});
    put(board, "note_text_b.png", {.x = 40, .y = -10, .z = 21});
    Node* order = engine::Layer::create();
    order->setPosition(cx - 20, cy + 13);
    scene->addChild(order, 150);
    // Hung by the middle of its top edge, so everything on the note is measured downwards from the
    // node.
    engine::Sprite* note = put(order, "order.png", {.z = 1, .anchor = {0.5f, 1}});
    for (int k = 0; k < 5; ++k) put(order, "order_bar.png", {.x = -16.f + 8 * k, .y = -15, .z = 2, .tint = color(VQColor(525))});
    for (const char* pin : {"pin_bg.png", "pin_mid.png", "pin_up.png", "pin_blik.png"}) {
        // Only two layers of the pin take the hero's colours; the others keep their own.
        Color3B tint = std::string(pin) == "pin_mid.png" ? color(VQCOLOR_HERO_2)
                       : std::string(pin) == "pin_up.png" ? color(VQCOLOR_HERO_1) : Color3B(255, 255, 255);
        put(order, pin, {.y = -6, .z = 10, .anchor = {0, 1}, .tint = tint, .rotation = 20});
    }
    float noteH = note ? note->getContentSize().height : 84;
    // Just below the middle of the note, found from its real height or from 84 when the note's
    // frame is missing.
    put(order, "ic_3.png", {.y = -noteH / 2 - 5, .z = 5, .scaleX = 0.7f, .scaleY = 0.7f});
    // HUD window, buttons and the trash can's tag peeking in.
    put(scene, "trash_can.png", {21 - 22, h / 2, 200});
    // The centre is at x = -1, so about half of the tag shows at the screen's left edge. At 199 it
    // lies behind the can.
    put(scene, "trash_can_tag.png", {21 - 22, h / 2, 199});
    save("truck");
}

// The three machines put together from their halves and parts, with some
// stock, as their stations place them.
TEST_F(ArtPreview, Machines) {
    ManagerHeroes::setHero(HERO_F);
    scene->addChild(engine::LayerColor::create(VQColorManager::getColor4B(VQColor(5))), -10);
    // Frozen-yoghurt machine.
    Node* fm = engine::Layer::create();
    fm->setPosition(80, 160);
    scene->addChild(fm, 10);
    put(fm, "fm_side.png", {.z = 10, .anchor = {1, 0.5f}});
    // Shifted 0.4 to the left and one step higher, the mirrored half covers the seam. The other
    // mirrored parts of this machine use the same shift to stay in line with it.
    put(fm, "fm_side.png", {.x = -0.4f, .z = 11, .anchor = {0, 0.5f}, .flipX = true});
    put(fm, "fm_handle_bg.png", {.z = 20});
    put(fm, "fm_handle_bg.png", {.x = -0.4f, .z = 20, .flipX = true});
    put(fm, "fm_crate.png", {.y = -55, .z = 30});
    put(fm, "fm_crate.png", {.x = -0.4f, .y = -55, .z = 30, .flipX = true});
    for (float x : {-50.f, 50.f}) put(fm, "fm_lid.png", {.x = x, .y = 64, .z = 150});
    for (float x : {-53.f, 53.f}) {
        put(fm, "fm_lcd_bg.png", {.x = x, .y = 1, .z = 160});
        put(fm, x < 0 ? "fm_lcd_7.png" : "fm_lcd_plus.png", {.x = x, .y = 1, .z = 165});
        // Only the left display has dots: seven of them, 2 apart, from x = -53 to -41. For the
        // right one the loop's limit is 0.
        for (int k = 0; k < (x < 0 ? 7 : 0); ++k) put(fm, "fm_lcd_dot.png", {.x = x + 2 * k, .y = 1, .z = 167});
        put(fm, "fm_lcd_top.png", {.x = x, .y = 1, .z = 170});
    }
    put(fm, "fm_handle_1.png", {.x = -13.5f, .z = 200});
    put(fm, "fm_handle_3.png", {.x = 18.1f, .z = 200, .flipY = true});
    put(fm, "fr_yo_cup.png", {.y = -50, .z = 90});
    // The yoghurt lies above the cup at 90 and behind the tap at 100.
    put(fm, "fr_yo_0.png", {.y = -50, .z = 91, .tint = color(VQColor(152)), .rotation = 40});
    put(fm, "fr_yo_1.png", {.y = -50, .z = 92, .tint = color(VQColor(158)), .rotation = 200});
    put(fm, "fm_kran.png", {.y = -34, .z = 100});
    // Two popcorn machines with popped kernels at the bottom of the glass.
    for (int m = 0; m < 2; ++m) {
        Node* pcm = engine::Layer::create();
        pcm->setPosition(200 + 85 * m, 160);
        scene->addChild(pcm, 10);
        put(pcm, "pcm_bg.png", {.x = 0.2f, .z = 1});
        put(pcm, "pcm_bowl.png", {.x = 0.2f, .z = 2});
        // Gives 40 kernels for the first machine and none for the second.
        for (int k = 0; k < 40 * (1 - m); ++k) {
            int shape = k % 5;
            // The remainders scatter the kernels without random numbers, so the picture is the
            // same each time. Kernel 3 lands at x = -28 + 55 = 27 and y = -58 + 15 + 3 = -40. The
            // heights stay between -58 and -29.
            float x = -28 + float((k * 37) % 56), y = -58 + float((k * 13) % 24) + float(k % 7);
            put(pcm, "pc_corn_" + std::to_string(shape) + ".png", {.x = x, .y = y, .z = 4, .rotation = float(k * 53)});
            // The same kernel at the same place and angle, tinted and partly clear, colours the
            // one beneath it without hiding its shading.
            put(pcm, "pc_corn_" + std::to_string(shape) + ".png",
                {.x = x, .y = y, .z = 4, .tint = color(VQColor(193)), .rotation = float(k * 53), .opacity = 100});
            put(pcm, "pc_corn_" + std::to_string(shape) + "_spice.png", {.x = x, .y = y, .z = 4, .rotation = float(k * 53)});
        }
        put(pcm, "pcm_glass.png", {.z = 5});
        put(pcm, "pcm_up.png", {.x = 0.2f, .z = 10, .opacity = m ? 55 : 255});
        if (m) {
            put(pcm, "badge.png", {.z = 10, .rotation = 30});
            put(pcm, "badge_lock.png", {.z = 11});
        }
    }
    // Cotton-candy machine with floss on its spinner, and a sauce bowl.
    Node* cc = engine::Layer::create();
    // Keeps the scaling centred on the node's origin, where the machine's halves meet.
    cc->setAnchorPoint(Vec2(0, 0));
    cc->setPosition(375, 215);
    cc->setScale(0.55f);
    scene->addChild(cc, 10);
    put(cc, "cc_machine_bg.png", {.x = 0.2f, .z = 1, .anchor = {1, 0.5f}});
    put(cc, "cc_machine_bg.png", {.x = -0.2f, .z = 1, .anchor = {0, 0.5f}, .flipX = true});
    // The floss goes between the back of the machine at 1 and its front at 5.
    put(cc, "cc_0.png", {.x = 28, .y = 12 + 12, .z = 3, .tint = color(VQColor(211)), .rotation = 20});
    put(cc, "cc_machine_up.png", {.x = 0.05f, .z = 5, .anchor = {1, 0.5f}});
    put(cc, "cc_machine_up.png", {.x = -0.05f, .z = 5, .anchor = {0, 0.5f}, .flipX = true});
    Node* bowl = engine::Layer::create();
    bowl->setPosition(370, 60);
    scene->addChild(bowl, 10);
    put(bowl, "pc_bowl.png", {.z = 1});
    // Anchored at the bottom, so scaling the filling keeps its base at y = -9.
    put(bowl, "pc_bowl_fill.png", {.y = -9, .z = 5, .anchor = {0.5f, 0}, .tint = color(VQColor(171)), .scaleX = 0.96f, .scaleY = 0.96f});
    put(bowl, "pc_bowl_blik.png", {.z = 6, .scaleX = 0.96f, .scaleY = 0.96f});
    for (int k = 0; k < 3; ++k) put(bowl, "pc_bowl_bubble.png", {.x = -5.f + 5 * k, .y = 1.f - k, .z = 7});
    save("machines");
}

// The catalogue book open on a page of ice creams, over the dimmed screen,
// and a pop-up dialog's panel beside it.
TEST_F(ArtPreview, CatalogueBook) {
    ManagerHeroes::setHero(HERO_G);
    scene->addChild(engine::LayerColor::create(VQColorManager::getColor4B(VQColor(5))), -10);
    // Black at roughly half opacity, above the background at -10 and below the book at 10, dims
    // only what lies behind the book.
    scene->addChild(engine::LayerColor::create(engine::Color4B(0, 0, 0, 125)), -5);
    Node* book = engine::Layer::create();
    book->setPosition(0, 30);
    scene->addChild(book, 10);
    const float cx = w / 2, cy = h / 2;
    // The left page is held by its right edge at the spine, and the mirrored right page by its
    // left edge at the same point.
    engine::Sprite* left = put(book, "book_6.png", {.x = cx, .y = cy, .z = 10, .anchor = {1, 0.5f}});
    put(book, "book_6.png", {.x = cx, .y = cy, .z = 11, .anchor = {0, 0.5f}, .flipX = true});
    // The page's size places the corners below, so a missing page has to end the test here.
    ASSERT_NE(left, nullptr);
    const engine::Size page = left->getContentSize();
    put(book, "book_corner_2.png", {.x = cx - page.width, .y = cy - page.height / 2, .z = 20, .anchor = {0, 0}});
    put(book, "book_corner_0.png",
        {.x = cx + page.width, .y = cy - page.height / 2, .z = 20, .anchor = {1, 0}, .flipX = true});
    put(book, "book_x.png", {cx + 140, cy + 100, 30});
    for (int i = 0; i < 6; ++i) {
        Node* item = engine::Layer::create();
        // Items 0 to 2 go down the left page and 3 to 5 down the right, 70 points apart.
        item->setPosition(i < 3 ? cx - 75 : cx + 70, cy + 70 - 70 * (i % 3));
        book->addChild(item, 30);
        // The last item shows the locked state: a question mark for its picture and a padlock on
        // its button.
        if (i == 5) {
            put(item, "question.png", {-50, 0, 10});
        } else {
            put(item, "ic_" + std::to_string(i * 3) + ".png", {.x = -50, .z = 10, .scaleX = 0.6f, .scaleY = 0.6f, .rotation = -20});
        }
        Node* button = engine::Layer::create();
        button->setPosition(-15, 0);
        item->addChild(button, 20);
        // A full size slice with a 0.9 copy on top makes a border of 1.5 points around the button.
        // Item 4 gets another colour from the rest.
        for (auto [z, tint, scale] : {std::tuple{10, color(VQCOLOR_HERO_3), 1.f}, {11, color(VQColor(i == 4 ? 500 : 502)), 0.9f}}) {
            engine::NineSliceSprite* slice = engine::NineSliceSprite::createWithSpriteFrameName("9slicebg.png");
            ASSERT_NE(slice, nullptr);
            // The size is set through the content size and not the scale, so that the slice's
            // corners are not stretched.
            slice->setContentSize(engine::Size(30, 30));
            slice->setColor(tint);
            slice->setScale(scale);
            button->addChild(slice, z);
        }
        put(button, i == 5 ? "badge_lock.png" : "badge_plus.png", {0, 0, 12});
        engine::Label* price = engine::Label::createWithBMFont("default_comic.fnt", std::to_string(10 + i * 15));
        ASSERT_NE(price, nullptr);
        // Prices run from 10 to 85 and all end at x = 50, beside the coin at 60.
        price->setAnchorPoint(Vec2(1, 0.5f));
        price->setPosition(50, 0);
        price->setColor(color(VQColor(7)));
        item->addChild(price, 0);
        put(item, "coin.png", {.x = 60, .z = 30, .scaleX = 0.7f, .scaleY = 0.7f});
    }
    save("catalogue");
}

}  // namespace
