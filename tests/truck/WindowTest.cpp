// The serving window and its open/closed sign: the sign's timing and looks,
// and the pane's slides, of which the last one called decides where it ends.

#include "framework/managers/VQColorManager.h"
#include "scene/OpenCloseBadge.h"
#include "scene/TruckWindow.h"
#include "tests/truck/TruckFixture.h"

namespace {

// Fine enough to check just before and just after a moment: the sign's state changes at 0.09 s and
// is looked at after 0.08 and 0.1 s.
constexpr float kDt = 0.01f;

class WindowTest : public TruckTest {
protected:
    // Hangs the window on the scene the first time; later calls in the same scene give back the
    // same window without adding it again.
    TruckWindow* addWindow() {
        TruckWindow* window = TruckWindow::getInstance();
        if (window && !window->getParent()) add(window);
        return window;
    }
    // The sign is the window's own, so asking for it also brings the window into the scene.
    OpenCloseBadge* addSign() {
        TruckWindow* window = addWindow();
        return window ? window->getOpenCloseBadge() : nullptr;
    }
};

// The whole resting look of the closed sign. Angles and scales are compared exactly, so a closing
// animation has to land on these values and not merely near them.
void expectClosedLook(OpenCloseBadge* sign) {
    EXPECT_FALSE(sign->isOpened());
    EXPECT_EQ(sign->getFaceLeft()->getColor(), VQColorManager::getColor3B(502));
    EXPECT_EQ(sign->getFaceRight()->getColor(), VQColorManager::getColor3B(502));
    EXPECT_TRUE(showsFrame(sign->getLockPicture(), "badge_lock_open.png"));
    EXPECT_EQ(sign->getLockPicture()->getScaleX(), 1.f);
    EXPECT_EQ(sign->getSignLayer()->getScaleX(), 1.f);
    EXPECT_EQ(sign->getSignLayer()->getScaleY(), 1.f);
    EXPECT_EQ(sign->getSignLayer()->getRotation(), -10.f);
    EXPECT_EQ(sign->getStringLeft()->getRotation(), 30.f);
    EXPECT_EQ(sign->getStringRight()->getRotation(), -30.f);
}

// The closed look turned over: horizontal scale and all three angles change sign, while the
// vertical scale stays 1.
void expectOpenLook(OpenCloseBadge* sign) {
    EXPECT_TRUE(sign->isOpened());
    EXPECT_EQ(sign->getFaceLeft()->getColor(), VQColorManager::getColor3B(500));
    EXPECT_EQ(sign->getFaceRight()->getColor(), VQColorManager::getColor3B(500));
    EXPECT_TRUE(showsFrame(sign->getLockPicture(), "badge_lock.png"));
    // Mirrored inside the mirrored sign: the lock never shows mirrored.
    EXPECT_EQ(sign->getLockPicture()->getScaleX(), -1.f);
    EXPECT_EQ(sign->getSignLayer()->getScaleX(), -1.f);
    EXPECT_EQ(sign->getSignLayer()->getScaleY(), 1.f);
    EXPECT_EQ(sign->getSignLayer()->getRotation(), 10.f);
    EXPECT_EQ(sign->getStringLeft()->getRotation(), -30.f);
    EXPECT_EQ(sign->getStringRight()->getRotation(), 30.f);
}

TEST_F(WindowTest, TheSignStartsClosedGreenWithTheOpenLock) {
    OpenCloseBadge* sign = addSign();
    ASSERT_NE(sign, nullptr);
    expectClosedLook(sign);
    EXPECT_TRUE(sign->CanTap());
    EXPECT_EQ(sign->getAnchorPoint(), engine::Vec2(0, 0));
    EXPECT_EQ(sign->getContentSize(), sign->getRimLeft()->getContentSize());
    EXPECT_EQ(sign->getRimLeft()->getParent(), sign->getSignLayer());
    EXPECT_TRUE(showsFrame(sign->getRimLeft(), "open_bg.png"));
    EXPECT_TRUE(sign->getRimRight()->isFlippedX());
    EXPECT_TRUE(sign->getFaceRight()->isFlippedX());
    EXPECT_FALSE(sign->getLockPicture()->isFlippedX());
    EXPECT_EQ(sign->getFaceLeft()->getScaleX(), 0.94f);
    EXPECT_EQ(sign->getFaceLeft()->getScaleY(), 0.9f);
    // The hanger's strings behind the sign, from above the lock.
    EXPECT_EQ(sign->getStringLeft()->getParent(), sign);
    EXPECT_EQ(sign->getStringLeft()->getLocalZOrder(), 9);
    EXPECT_EQ(sign->getStringLeft()->getPositionY(), sign->getLockPicture()->getContentSize().height / 2.f + 30.f);
    EXPECT_EQ(sign->getStringLeft()->getContentSize(), engine::Size(2, 40));
}

TEST_F(WindowTest, ATapFlipsTheStateAfterNineHundredthsAndTakesTheNextTapAfterTwentyNine) {
    OpenCloseBadge* sign = addSign();
    // The call starts the turn but leaves isOpened() as it was; only CanTap() changes at once.
    sign->Open();
    EXPECT_FALSE(sign->CanTap()) << "refused from the tap on";
    EXPECT_FALSE(sign->isOpened());
    advance(0.08f, kDt);
    EXPECT_FALSE(sign->isOpened());
    advance(0.02f, kDt);
    EXPECT_TRUE(sign->isOpened());
    // 0.2 s after the call the state has flipped, but the sign is still busy until 0.29 s.
    advance(0.1f, kDt);
    EXPECT_FALSE(sign->CanTap()) << "a tap at 0.2 s is refused";
    advance(0.1f, kDt);
    EXPECT_TRUE(sign->CanTap()) << "a tap at 0.3 s is taken";
    expectOpenLook(sign);

    // Closing keeps the same times: the state flips between 0.08 and 0.1 s, and by 0.3 s the sign
    // takes taps again.
    sign->Close();
    advance(0.08f, kDt);
    EXPECT_TRUE(sign->isOpened());
    advance(0.02f, kDt);
    EXPECT_FALSE(sign->isOpened());
    advance(0.2f, kDt);
    EXPECT_TRUE(sign->CanTap());
    expectClosedLook(sign);
}

TEST_F(WindowTest, ClosingAClosedSignReplaysTheMovesAndStaysClosed) {
    OpenCloseBadge* sign = addSign();
    // There is no shortcut for a sign already closed: the call still blocks taps for the full
    // time.
    sign->Close();
    advance(0.05f, kDt);
    EXPECT_FALSE(sign->isOpened());
    // 0.05 + 0.23 = 0.28 s, just short of 0.29; the next 0.02 s go past it.
    advance(0.23f, kDt);
    EXPECT_FALSE(sign->CanTap()) << "refused for 0.29 s all the same";
    advance(0.02f, kDt);
    EXPECT_TRUE(sign->CanTap());
    expectClosedLook(sign);
}

TEST_F(WindowTest, TheFrameAndPanesAreCentredOnTheWindowAndTheSignStaysWhileThePaneMoves) {
    TruckWindow* window = addWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(TruckWindow::getInstance(), window);
    // All the positions below follow from the glass height. With g = 100 the upper glass is
    // centred at 50 and the lower at -50, so they meet at the window's origin, and the handle sits
    // at -90, 10 above the lower glass's bottom edge.
    const float g = window->getGlassUpper()->getContentSize().height;
    EXPECT_EQ(window->getGlassUpper()->getPosition(), engine::Vec2(0, g / 2));
    EXPECT_EQ(window->getGlassUpper()->getLocalZOrder(), 80);
    EXPECT_EQ(window->getPane()->getLocalZOrder(), 79);
    EXPECT_EQ(window->getGlassLower()->getParent(), window->getPane());
    EXPECT_EQ(window->getGlassLower()->getPosition(), engine::Vec2(0, -g / 2));
    EXPECT_TRUE(window->getGlassLower()->isFlippedX());
    EXPECT_TRUE(window->getGlassLower()->isFlippedY());
    EXPECT_EQ(window->getWindowHandle()->getPosition(), engine::Vec2(0, 10 - g));
    OpenCloseBadge* sign = window->getOpenCloseBadge();
    // A child of the window and not of the pane; together with its unchanged position after
    // open(), this shows that the sliding pane does not carry it along.
    EXPECT_EQ(sign->getParent(), window);
    EXPECT_EQ(sign->getLocalZOrder(), 102);
    EXPECT_EQ(sign->getPosition(), engine::Vec2(0, 42 - g / 2));
    // The frame is at most half the screen wide, so the wall left of it is
    // never negative.
    EXPECT_GT(window->getWidth(), 0.f);
    // Half of the 426 units that frameSize() gives.
    EXPECT_LE(window->getWidth(), 213.f);
    EXPECT_GT(window->getHeight(), 0.f);
    window->open();
    advance(0.5f);
    EXPECT_EQ(sign->getPosition(), engine::Vec2(0, 42 - g / 2));
}

// A series of calls on one window and the height at which the pane must come to rest: 0 when
// closed, 50 when open.
struct PaneCase {
    const char* name;
    // Calls, each with the time waited before it: 'o' open, 'c' close.
    std::vector<std::pair<float, char>> calls;
    float endY;
};

// The calls that overlap matter most. "open twice" calls again 0.1 s into the first slide and must
// still end at 50, not at 100 as two added moves would. "close during open" turns back a pane that
// is only part of the way up.
const PaneCase kPaneCases[] = {
    {"open", {{0.f, 'o'}}, 50.f},
    {"open then close", {{0.f, 'o'}, {0.5f, 'c'}}, 0.f},
    {"close during open", {{0.f, 'o'}, {0.2f, 'c'}}, 0.f},
    {"open twice", {{0.f, 'o'}, {0.1f, 'o'}}, 50.f},
    {"open during close", {{0.f, 'o'}, {0.5f, 'c'}, {0.3f, 'o'}}, 50.f},
};

TEST_F(WindowTest, ThePaneEndsWhereTheLastCallSendsIt) {
    for (const PaneCase& c : kPaneCases) {
        SCOPED_TRACE(c.name);
        TruckWindow* window = addWindow();
        // Each round starts with a new window, since the previous one went with its scene; a pane
        // left at 50 would spoil the next case.
        EXPECT_EQ(window->getPane()->getPosition(), engine::Vec2(0, 0)) << "closed at creation";
        for (const auto& [wait, call] : c.calls) {
            // The wait comes before its call, so {0.2, 'c'} closes 0.2 s after the previous call.
            advance(wait);
            if (call == 'o') window->open();
            else window->close();
        }
        // 0.2 s after the last call the pane must be on its way, neither shut nor fully up; a jump
        // straight to the end would fail here. The next 0.3 s must finish the slide.
        advance(0.2f);
        const float midway = window->getPane()->getPositionY();
        EXPECT_GT(midway, 0.f);
        EXPECT_LT(midway, 50.f);
        advance(0.3f);
        EXPECT_EQ(window->getPane()->getPosition(), engine::Vec2(0, c.endY));
        // Nothing left running pulls it elsewhere.
        advance(0.5f);
        // Checked a second time because an earlier slide still running could reach its own end
        // later and move the pane from where the last call put it.
        EXPECT_EQ(window->getPane()->getPosition(), engine::Vec2(0, c.endY));
        endScene();
    }
}

}  // namespace
