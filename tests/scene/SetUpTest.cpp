// The game scene's set-up: where every view stands at the two phone sizes,
// the one touch listener, the level read before the first frame and the
// gameplay theme.

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/app/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/store/Settings.h"
#include "framework/managers/VQColorManager.h"
#include "scene/Catalogue.h"
#include "scene/CharWindow.h"
#include "scene/CorkBoard.h"
#include "scene/ExtraMoneyManager.h"
#include "scene/FlyingInfoManager.h"
#include "scene/Hand.h"
#include "scene/Marqueese.h"
#include "scene/PopUpBox.h"
#include "scene/TruckWindow.h"
#include "tutorial/TutorialManager.h"
#include "tests/scene/GameSceneFixture.h"

namespace {

using engine::Size;
using engine::Vec2;

class SetUpTest : public GameSceneTest {
protected:
    // Works for any node type that has these getters. The ASSERT leaves only this helper when the
    // node is null, so the test goes on to the next view, and the label says which one failed.
    // Positions are compared exactly, not within a tolerance.
    template <class T>
    void expectAt(T* node, const Vec2& at, int z, const char* what) {
        ASSERT_NE(node, nullptr) << what;
        EXPECT_EQ(node->getParent(), game) << what;
        EXPECT_EQ(node->getPosition(), at) << what;
        EXPECT_EQ(node->getLocalZOrder(), z) << what;
    }
};

// Expected places are rebuilt from the sizes the views report, so a new picture size moves the
// expectation with it. Only the numbers written out here, such as margins, z-orders and the
// counter height, are fixed.
TEST_F(SetUpTest, EveryViewStandsInItsPlaceAtBothPhoneSizes) {
    struct Case {
        Size frame;
        float w;
        float leftWall;  // int(window x - window width / 2 + 0.5)
    };
    // Frame pixels are halved: 852 x 640 gives 426 x 320 units. The left walls fit a window about
    // 200 wide whose right edge is on the middle line: 213 - 200 = 13 and 284 - 200 = 84.
    for (const Case& c : {Case{{852, 640}, 426, 13}, Case{{1136, 640}, 568, 84}}) {
        SCOPED_TRACE(c.w);
        startHarness(c.frame);
        ASSERT_NE(play(), nullptr);
        const float w = c.w, h = 320;
        // std::to_string prints a float with six decimals, so the line looked for is "426.000000 x
        // 320.000000" at the smaller size.
        EXPECT_EQ(logged(std::to_string(w) + " x " + std::to_string(h)), 1);
        EXPECT_EQ(game->getColor(), VQColorManager::getColor3B(8));

        // Both hands wait 100 units outside their own edge, at x = 526 and x = -100 on the smaller
        // screen.
        expectAt(Hand::existingInstance(false), Vec2(w + 100, 100), 3500, "right hand");
        expectAt(Hand::existingInstance(true), Vec2(-100, 100), 3500, "left hand");
        expectAt(game->getTable(), Vec2(0, 5), 20, "counter");
        expectAt(TutorialManager::existingInstance(), Vec2(0, 0), 1, "hint engine");
        // Fatal, because ty below is built from this height and would throw off nearly every later
        // place.
        ASSERT_EQ(game->getTable()->getHeight(), 203);
        // Floor strip 5, counter 203 and wall strip 5 stack up to 213, the line on which the
        // walls, the window and the cork board stand.
        const float ty = 5 + 203 + 5;

        expectAt(game->getWallRight(), Vec2(w / 2, ty), 19, "right wall");
        // Wall sizes are cut to whole units: on the smaller screen 426 - 213 = 213 wide and 320 -
        // 213 = 107 high.
        EXPECT_EQ(game->getWallRight()->getContentSize(), Size(float(int(w - w / 2)), float(int(h - ty))));
        EXPECT_EQ(game->getWallRight()->getAnchorPoint(), Vec2(0, 0));

        TruckWindow* window = TruckWindow::existingInstance();
        ASSERT_NE(window, nullptr);
        const float ww = window->getWidth(), wh = window->getHeight();
        // Half a window left of the middle puts the window's right edge on w / 2, exactly where
        // the right wall begins.
        const Vec2 windowAt(w / 2 - ww / 2, ty + wh / 2);
        expectAt(window, windowAt, 15, "serving window");

        expectAt(game->getWallLeft(), Vec2(0, ty), 19, "left wall");
        // The left wall fills only the gap between the screen's edge and the window's left edge,
        // so its width is what differs most between the two sizes.
        EXPECT_EQ(game->getWallLeft()->getContentSize(), Size(c.leftWall, float(int(h - ty))));
        expectAt(game->getWallBaseStrip(), Vec2(0, ty - 5), 19, "wall strip");
        expectAt(game->getFloorStrip(), Vec2(0, 0), 0, "floor strip");
        for (VQSpriteRepeat* strip : {game->getWallBaseStrip(), game->getFloorStrip()}) {
            EXPECT_EQ(strip->getContentSize(), Size(w, 5));
            EXPECT_EQ(strip->getColor(), VQColorManager::getColor3B(4));
        }

        CorkBoard* cork = nullptr;
        // The board is picked out of the scene's children by its type; the cast gives null for
        // every other view.
        for (engine::Node* child : game->getChildren())
            if (auto* board = dynamic_cast<CorkBoard*>(child)) cork = board;
        ASSERT_NE(cork, nullptr);
        // With half its own size taken off, the board begins 3 units right of the middle line and
        // 4 above ty.
        const Vec2 corkAt(w / 2 + cork->getWidth() / 2 + 3, ty + cork->getHeight() / 2 + 4);
        expectAt(cork, corkAt, 120, "cork board");
        // Hidden, the note is 200 units past the right edge and a little lower than when shown, so
        // it travels both sideways and up to reach the board.
        EXPECT_EQ(game->getNoteHiddenPos(), Vec2(w + 200, corkAt.y - 30));
        EXPECT_EQ(game->getNoteShownPos(), Vec2(corkAt.x - 20, corkAt.y + 13));
        expectAt(Order::getInstance(), game->getNoteHiddenPos(), 150, "order note");
        expectAt(harness->find<Marqueese>(), Vec2(windowAt.x - ww / 2 + 10, windowAt.y + wh / 2), 10, "awning");

        CharWindow* hud = CharWindow::existingInstance();
        ASSERT_NE(hud, nullptr);
        expectAt(hud, Vec2(w - hud->getWidth() / 2 - 3, h - hud->getHeight() / 2 - 3), 3600, "HUD window");
        expectAt(HeroIdleFXLayer::getInstance(), Vec2(0, 0), 3601, "hero idle effects");
        expectAt(AdsManager::getInstance(), Vec2(0, 0), 7000, "ad overlay");
        // The z-orders here build the depth of the truck: awning 10, customers 14, window 15,
        // walls 19, counter 20. Customers therefore appear behind the window, and the counter
        // covers the foot of all of them.
        expectAt(CustomerManager::existingInstance(), Vec2(w / 2 + 100, windowAt.y - 50), 14, "customer queue");
        expectAt(game->getTrashCan(), game->getTrashCanHiddenPos(), 200, "trash can");
        expectAt(ExtraMoneyManager::existingInstance(), Vec2(0, 0), 210, "rescue cheque");
        expectAt(FlyingInfoManager::getInstance(), Vec2(0, 0), 2000, "flying labels");
        expectAt(game->getButtonHome(), Vec2(15, h - 14), 3000, "home button");
        expectAt(game->getButtonLeft(), Vec2(15, 19), 3000, "left arrow");
        expectAt(game->getButtonRight(), Vec2(w - 15, 19), 3000, "right arrow");
        EXPECT_EQ(game->getButtonHome()->getButtonType(), BUTTONBASE_HOME);
        EXPECT_EQ(game->getButtonLeft()->getButtonType(), BUTTONBASE_ARROW);
        EXPECT_EQ(game->getButtonRight()->getButtonType(), BUTTONBASE_ARROW_MIRRORED);
        expectAt(Catalogue::getInstance(), Vec2(0, 0), 5000, "catalogue");
        expectAt(PopUpBox::getInstance(), Vec2(0, 0), 6000, "pop-up dialog");

        // Same z-order: drawn in the order added.
        const auto& children = game->getChildren();
        // std::find returns the end for a node that is not a child, which would count as the
        // highest index. The parent checks above cover that case for the nodes compared here.
        auto indexOf = [&](engine::Node* n) {
            return std::find(children.begin(), children.end(), n) - children.begin();
        };
        EXPECT_LT(indexOf(game->getWallRight()), indexOf(game->getWallLeft()));
        EXPECT_LT(indexOf(game->getWallLeft()), indexOf(game->getWallBaseStrip()));
        EXPECT_LT(indexOf(Hand::existingInstance(false)), indexOf(Hand::existingInstance(true)));
    }
}

// The window keeps its right edge on the middle line, so on a screen narrower than twice its width
// its left edge passes x = 0 and the gap for the left wall becomes negative.
TEST_F(SetUpTest, ANarrowScreenLeavesNoLeftWallRatherThanANegativeOne) {
    startHarness(Size(300, 640));
    ASSERT_NE(play(), nullptr);
    // Proves that this frame really is narrow enough; otherwise the zero width below would show
    // nothing.
    ASSERT_LT(TruckWindow::existingInstance()->getPositionX() - TruckWindow::existingInstance()->getWidth() / 2, 0);
    ASSERT_NE(game->getWallLeft(), nullptr);
    EXPECT_EQ(game->getWallLeft()->getContentSize().width, 0);
}

// Set-up clears listeners left by earlier scenes but must spare those added through
// addEngineListener, or the host would lose its input once a game starts.
TEST_F(SetUpTest, TheHostsInputStillReachesTheSceneAfterSetUp) {
    engine::EventDispatcher& events = engine::Director::getInstance().getEventDispatcher();
    int engineTouches = 0, staleTouches = 0;
    engine::RefPtr<engine::TouchListener> own(engine::TouchListener::create());
    // Returning false leaves the touch unclaimed, so it goes on to the scene's own listener, which
    // getTouchStart() confirms below.
    own->onTouchBegan = [&](engine::Touch*) { ++engineTouches; return false; };
    events.addEngineListener(own.get(), -10);
    engine::RefPtr<engine::TouchListener> stale(engine::TouchListener::create());
    stale->onTouchBegan = [&](engine::Touch*) { ++staleTouches; return false; };
    // An ordinary listener added before play(). Its count must stay at zero, since set-up removes
    // it.
    events.addEventListenerWithFixedPriority(stale.get(), 1);

    ASSERT_NE(play(), nullptr);
    harness->press(Vec2(200, 150));
    EXPECT_EQ(engineTouches, 1);
    EXPECT_EQ(staleTouches, 0);
    EXPECT_EQ(game->getTouchStart(), Vec2(200, 150));
    harness->release(Vec2(200, 150));
    // The callback refers to counters on this test's stack, so the listener must be gone before
    // they are.
    events.removeEventListener(own.get());
}

TEST_F(SetUpTest, TheLevelIsReadBeforeTheFirstFrameAndTheThemePlays) {
    // Stored before play(), because set-up reads it. 6000 points is 1000 + 2000 + 3000, the exact
    // start of level 4.
    engine::Settings::getInstance().setIntegerForKey("VQLevelManager_Points", 6000);
    ASSERT_NE(play(), nullptr);
    EXPECT_EQ(game->getLevelNumber(), 4);
    // Starting at level 4 is not a gain during play, so no level-up sound may be heard.
    EXPECT_EQ(played("levelup.mp3"), 0);
    engine::AudioRecorder* recorder = engine::AudioEngine::getInstance().getRecorder();
    ASSERT_NE(recorder, nullptr);
    // The checks inside the loop pass unnoticed when no call matches, so this flag makes a missing
    // theme fail.
    bool theme = false;
    for (const auto& call : recorder->calls())
        if (call.what == "playMusic" && call.path.ends_with("theme_gameplay.mp3")) {
            theme = true;
            EXPECT_TRUE(call.loop);
            EXPECT_FLOAT_EQ(call.musicVolume, 0.1f);
        }
    EXPECT_TRUE(theme);
}

}  // namespace
