// The start menu: layout, first and later menus, the EU notice, touch
// routing between the menu and its boxes, and the delayed actions.

#include <algorithm>
#include <cmath>

#include "app/GameApplication.h"
#include "app/SceneStart.h"
#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/physics/Physics.h"
#include "engine/render/OffscreenContext.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/store/Settings.h"
#include "framework/managers/ManagerHeroes.h"
#include "framework/ads/VQNewAppInfo.h"
#include "framework/managers/VQSoundManager.h"
#include "platform/ads/AdKit.h"
#include "platform/services/Deployment.h"
#include "platform/services/GameServices.h"
#include "scene/SceneGame.h"
#include "tests/start/StartFixture.h"

using namespace engine;
using platform::AdKit;
using platform::GameServices;
using starttest::effectsPlayed;
using starttest::openedLinks;
using starttest::StartTest;
using starttest::worldCentre;

namespace {

class Menu : public StartTest {
protected:
    explicit Menu(Size frame = Size(426, 320)) : StartTest(frame) {}

    // Goes through createScene, then searches the running tree for the menu itself. Returns null
    // after a recorded failure if no scene was made, so callers assert on the result before using
    // it.
    SceneStart* open() {
        Scene* scene = SceneStart::createScene();
        EXPECT_NE(scene, nullptr);
        if (!scene) return nullptr;
        harness->runScene(scene);
        return harness->find<SceneStart>();
    }
    // A menu after the first one of the run, with the notice already seen.
    SceneStart* openLater() {
        // Both flags have to be set before open(), because the menu reads them while it is being
        // built.
        SceneStart::justLaunched = false;
        GameApplication::EU_COOKIE = true;
        return open();
    }
    // Leaves justLaunched as the reset put it, so in a fresh test this is the first menu of the
    // run, only without the notice on top.
    SceneStart* openQuiet() {
        GameApplication::EU_COOKIE = true;
        return open();
    }
    // A press and a release, two frames: 1/30 s of the control's timeline.
    void tapOn(const Node* part) { harness->tap(worldCentre(part)); }
    // Time already spent when tapOn returns. A test that wants the state 0.1 s after the press
    // advances by 0.1 - kTapTime, about 0.067 s.
    static constexpr float kTapTime = 2.f / 60;
    bool onGame() const { return harness->find<SceneGame>() != nullptr; }
    // Counts from the start of the recording, so tests with several taps take a value beforehand
    // and compare the difference.
    int clicks() const { return effectsPlayed("buttonclick.mp3"); }
};

class MenuLayout : public Menu, public ::testing::WithParamInterface<float> {
protected:
    // The width has to be known at construction, since SetUp builds the harness from frameSize.
    // GetParam() is static and its value is set before the test object is made, so it can be used
    // here.
    MenuLayout() : Menu(Size(GetParam(), 320)) {}
};

}  // namespace

TEST_P(MenuLayout, StandsWhereTheVisibleWidthPutsIt) {
    const float w = GetParam(), h = 320;
    SceneStart* menu = openQuiet();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(Director::getInstance().getVisibleSize(), Size(w, h));

    // Both tables are indexed by hero. The first holds offsets from the middle of the screen, the
    // second how far the play button stands from its figure: at width 426, hero 0 stands at 213 +
    // 160 = 373 and its button at 373 - 3 = 370.
    const float heroX[] = {w / 2 + 160, w / 2 + 70, w / 2 - 160, w / 2 - 50};
    const float playDx[] = {-3, 2, 3, 1};
    for (int hero = 0; hero < SceneStart::kHeroCount; ++hero) {
        SCOPED_TRACE(hero);
        ASSERT_NE(menu->getHeroFigure(hero), nullptr);
        EXPECT_EQ(menu->getHeroFigure(hero)->getPosition(), Vec2(heroX[hero], 10));
        EXPECT_EQ(menu->getHeroFigure(hero)->getLocalZOrder(), 110 + hero);
        ASSERT_NE(menu->getPlayButton(hero), nullptr);
        EXPECT_EQ(menu->getPlayButton(hero)->getPosition(), Vec2(heroX[hero] + playDx[hero], 25));
        // Play buttons share one order above the figures' 110 + hero, so a neighbouring figure
        // cannot cover a button.
        EXPECT_EQ(menu->getPlayButton(hero)->getLocalZOrder(), 160);
    }
    // Plain numbers check the formula above independently: 213 + 160 = 373, 213 + 70 = 283, 213 -
    // 160 = 53 and 213 - 50 = 163.
    if (w == 426) {
        const float atWidth426[] = {373, 283, 53, 163};
        for (int hero = 0; hero < SceneStart::kHeroCount; ++hero)
            EXPECT_EQ(menu->getHeroFigure(hero)->getPositionX(), atWidth426[hero]);
    }

    // These buttons hang from the top left corner, so their y is measured down from the height
    // (320 - 24 = 296) and their x does not depend on the width.
    EXPECT_EQ(menu->getSoundButton()->getPosition(), Vec2(39, h - 24));
    EXPECT_EQ(menu->getMusicButton()->getPosition(), Vec2(71, h - 44));
    EXPECT_EQ(menu->getInfoButton()->getPosition(), Vec2(31, h - 106));
    EXPECT_EQ(menu->getInfoButton()->getAnchorPoint(), Vec2(0, 0.5f));
    EXPECT_EQ(menu->getAchievementsButton()->getPosition(), Vec2(44, h - 79));
    EXPECT_EQ(menu->getEditionButton()->getPosition(), Vec2(w / 2, h - 20));
    EXPECT_FALSE(menu->getEditionButton()->isVisible());

    VQNewAppInfo* tile = menu->getNewAppInfo();
    ASSERT_NE(tile, nullptr);
    const Size tileSize = tile->getContentSize();
    // The tile waits just off screen: with its centre half a tile beyond the right edge, its left
    // side lies exactly on that edge. The next check confirms in world space that the picture does
    // not peek in.
    EXPECT_EQ(tile->getPosition(), Vec2(w + tileSize.width / 2, h - tileSize.height / 2 - 5));
    EXPECT_GE(tile->convertToWorldSpace(tile->getPicture()->getBoundingBox().origin).x, w);

    std::vector<VQSpriteRepeat*> strips = harness->findAll<VQSpriteRepeat>();
    ASSERT_EQ(strips.size(), 2u);
    // Both tested widths are whole numbers, so the strips must span the full screen without a gap.
    for (VQSpriteRepeat* strip : strips) EXPECT_EQ(strip->getContentSize().width, std::floor(w));
}

TEST_P(MenuLayout, TheTruckIsItsPictureAndTheMirroredCopySideBySide) {
    const float w = GetParam();
    SceneStart* menu = openQuiet();
    ASSERT_NE(menu, nullptr);
    // The menu is searched for children that use this very frame object; a copy made from another
    // frame would not be counted.
    SpriteFrame* truck = SpriteFrameCache::getInstance().getSpriteFrameByName("ss_truck.png");
    std::vector<Sprite*> halves;
    for (Node* child : menu->getChildren())
        if (auto* sprite = dynamic_cast<Sprite*>(child); sprite && sprite->getSpriteFrame() == truck)
            halves.push_back(sprite);
    ASSERT_EQ(halves.size(), 2u);
    // False sorts before true, so the plain picture comes first and the mirrored one second,
    // whatever order the menu added them in.
    std::sort(halves.begin(), halves.end(), [](Sprite* a, Sprite* b) { return a->isFlippedX() < b->isFlippedX(); });
    EXPECT_EQ(halves[0]->getPosition(), Vec2(w / 2 + 1, 140));
    EXPECT_EQ(halves[1]->getPosition(), Vec2(w / 2, 140));
    ASSERT_TRUE(halves[1]->isFlippedX());
    // The picture is the left half; its mirror image must stand on the right.
    const Rect left = halves[0]->getNodeToParentTransform().apply(halves[0]->getQuadRect());
    const Rect right = halves[1]->getNodeToParentTransform().apply(halves[1]->getQuadRect());
    // Each half may reach past the middle by the same amount. The plain half stands one unit
    // further right than its mirror image, so the two sides differ by 1, which the tolerance of
    // 1.01 lets through.
    EXPECT_NEAR(left.getMaxX() - w / 2, w / 2 - right.getMinX(), 1.01f);
    EXPECT_LT(right.getMinX(), w / 2 + 2);
    // Outer edges mirrored about w / 2 add up to w; the same one-unit shift explains the
    // tolerance.
    EXPECT_NEAR(left.getMinX() + right.getMaxX(), w, 1.01f);
}

// With the height of 320 these give a narrow and a wide screen, with ratios of about 1.33 and
// 1.78.
INSTANTIATE_TEST_SUITE_P(Widths, MenuLayout, ::testing::Values(426.f, 569.f));

TEST_F(Menu, TheFirstMenuOfARunHidesTheEditionAndAsksNoAd) {
    SceneStart* menu = openQuiet();
    ASSERT_NE(menu, nullptr);
    // Building the first menu clears the flag, which is what makes the next menu a later one.
    EXPECT_FALSE(SceneStart::justLaunched);
    EXPECT_FALSE(menu->getEditionButton()->isVisible());
    EXPECT_EQ(GameApplication::adCount, 0);

    const int before = clicks();
    tapOn(menu->getEditionButton());
    // Longer than the 0.4 s delay of the button, so a gate that was wrongly scheduled would have
    // begun to open by now.
    harness->advance(0.6f);
    EXPECT_EQ(clicks(), before);
    EXPECT_FALSE(VQParentGate::getInstance()->isOpened());
}

TEST_F(Menu, ALaterMenuShowsTheEditionAndAsksForAnInterstitial) {
    SceneStart* menu = openLater();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->getEditionButton()->isVisible());
    EXPECT_EQ(GameApplication::adCount, 1);
    EXPECT_TRUE(GameApplication::adShowed);
    bool askedInter = false;
    // Other ad calls may be in the log, so one matching entry anywhere in it is enough.
    for (const AdKit::Call& call : AdKit::calls()) askedInter = askedInter || (call.name == "inter");
    EXPECT_TRUE(askedInter);

    tapOn(menu->getEditionButton());
    EXPECT_EQ(clicks(), 1);
    // With the two frames of the tap this is about 0.38 s after the press, just short of the 0.4 s
    // delay: the click has sounded but the gate is still fully transparent. The next 0.3 s covers
    // the delay and the opening.
    harness->advance(0.35f);
    EXPECT_EQ(VQParentGate::getInstance()->getOpacity(), 0);
    harness->advance(0.3f);
    EXPECT_TRUE(VQParentGate::getInstance()->isOpened());
    EXPECT_EQ(VQParentGate::getInstance()->getTarget(), VQPG_ALLOW_HD);
}

// The HD button of a later menu lies over the logo's picture: no letter of
// the logo may be drawn where it stands. The logo's pixels are told by
// drawing the same frame with and without it.
TEST_F(Menu, TheLogoKeepsClearOfTheEditionButton) {
    SceneStart* menu = openLater();
    ASSERT_NE(menu, nullptr);
    Sprite* logo = menu->getLogo();
    Sprite* edition = menu->getEditionButton();
    ASSERT_TRUE(logo && edition && edition->isVisible());
    // The picture has the size of the frame, so one pixel stands for one unit of the layout and
    // the button's box can be compared with pixel positions directly.
    std::unique_ptr<OffscreenContext> gl = OffscreenContext::create(int(frameSize.width), int(frameSize.height));
    ASSERT_NE(gl, nullptr);
    // The button stays hidden in both pictures. Drawn, it could cover letters of the logo, and
    // those pixels would then not differ.
    edition->setVisible(false);
    logo->setVisible(false);
    RefPtr<Image> without(gl->renderNode(harness->scene()));
    logo->setVisible(true);
    RefPtr<Image> with(gl->renderNode(harness->scene()));
    ASSERT_TRUE(without && with);
    const Rect button = edition->getBoundingBox();
    const int w = with->getWidth(), h = with->getHeight();
    int letters = 0, drawn = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Four bytes per pixel, row after row: at width 426, pixel (3, 2) starts at byte (2 *
            // 426 + 3) * 4 = 3420.
            const size_t at = (size_t(y) * size_t(w) + size_t(x)) * 4;
            // Only the three colour bytes are compared; a difference in the fourth does not count
            // as a drawn pixel.
            const bool logoHere = !std::equal(&with->getData()[at], &with->getData()[at] + 3, &without->getData()[at]);
            if (!logoHere) continue;
            ++drawn;
            // Rows count down from the top while the layout's y grows upwards, hence h - y. The
            // half moves the point to the middle of the pixel: row 0 of 320 becomes y = 319.5.
            if (button.containsPoint(Vec2(float(x) + 0.5f, float(h - y) - 0.5f))) ++letters;
        }
    // Without this check a logo that failed to draw would pass, since it would have no pixels
    // under the button either.
    EXPECT_GT(drawn, 1000) << "the logo was not drawn";
    EXPECT_EQ(letters, 0) << "pixels of the logo under the HD button";
}

TEST_F(Menu, TheEuNoticeShowsOnceAndIsStoredWhenShown) {
    SceneStart* menu = open();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(GameApplication::EU_COOKIE);
    // The default is false, so true can only come from a stored value. It is there before any
    // button is pressed: showing the notice is enough, not answering it.
    EXPECT_TRUE(Settings::getInstance().getBoolForKey("PuddlemoorEuCookie", false));
    harness->advance(0.3f);
    CookieEUBox* notice = CookieEUBox::getInstance();
    ASSERT_TRUE(notice->isOpened());

    // Only the notice's buttons take touches while it is open.
    tapOn(menu->getPlayButton(1)->getBadge());
    tapOn(menu->getMusicButton()->getPictureSprite());
    // Half a second is well past the 0.2 s delay of a play tap, so a tap that got through would
    // have opened the game.
    harness->advance(0.5f);
    EXPECT_FALSE(onGame());
    EXPECT_FALSE(VQSoundManager::getInstance()->isMusicOff());

    tapOn(notice->getOkButton()->getFaceSlice());
    // About 0.33 s after the press the notice still counts as open, and 0.2 s later it must be
    // closed.
    harness->advance(0.3f);
    EXPECT_TRUE(notice->isOpened());
    harness->advance(0.2f);
    EXPECT_FALSE(notice->isOpened());
    EXPECT_TRUE(openedLinks().empty());

    // The next menu of the run shows no notice.
    menu = open();
    // open() leaves EU_COOKIE alone, so the missing notice rests on the flag the first menu set.
    // The wait is longer than the 0.3 s that was enough for the first notice to open.
    harness->advance(0.5f);
    EXPECT_FALSE(CookieEUBox::getInstance()->isOpened());
}

TEST_F(Menu, WhileTheNoticeGrowsInTheMenuStillReacts) {
    SceneStart* menu = open();
    ASSERT_NE(menu, nullptr);
    CookieEUBox* notice = CookieEUBox::getInstance();
    // No time is advanced between opening the menu and this tap, so the notice is still growing.
    // It does not hold back touches yet, and the music button, dead under the full notice,
    // answers.
    tapOn(notice->getOkButton()->getFaceSlice());
    tapOn(menu->getMusicButton()->getPictureSprite());
    harness->advance(0.3f);
    EXPECT_TRUE(VQSoundManager::getInstance()->isMusicOff());
    EXPECT_TRUE(notice->isOpened());
}

TEST_F(Menu, MoreOpensThePrivacyPageWithoutTheGate) {
    open();
    harness->advance(0.3f);
    CookieEUBox* notice = CookieEUBox::getInstance();
    tapOn(notice->getMoreButton()->getFaceSlice());
    // The link is opened roughly 0.28 s after the press, before the closing of the notice is
    // checked.
    harness->advance(0.25f);
    ASSERT_EQ(openedLinks().size(), 1u);
    EXPECT_EQ(openedLinks()[0], platform::Deployment::privacyPageUrl());
    harness->advance(0.3f);
    EXPECT_FALSE(notice->isOpened());
    EXPECT_FALSE(VQParentGate::getInstance()->isOpened());
}

TEST_F(Menu, APlayTapChoosesTheHeroAndOpensTheGameAfterTwoTenths) {
    SceneStart* menu = openQuiet();
    ASSERT_NE(menu, nullptr);
    ButtonPlay* play = menu->getPlayButton(HERO_F);
    tapOn(play->getBadge());
    EXPECT_EQ(clicks(), 1);
    EXPECT_LT(play->getBadge()->getScale(), 1.0f);
    // About 0.18 s after the press neither the scene nor the hero has changed; HERO_G is the value
    // from the reset. The choice is made by the delayed action, not by the touch itself.
    harness->advance(0.15f);
    EXPECT_FALSE(onGame());
    EXPECT_EQ(ManagerHeroes::getHero(), HERO_G);
    harness->advance(0.1f);
    ASSERT_TRUE(onGame());
    EXPECT_EQ(ManagerHeroes::getHero(), HERO_F);
    // From here on the test looks only at the new scene; menu and play belong to the one that was
    // replaced.
    Scene* game = Director::getInstance().getRunningScene();
    ASSERT_NE(game->getPhysicsWorld(), nullptr);
    EXPECT_EQ(game->getPhysicsWorld()->getGravity(), Vec2(0, -98));
    ASSERT_EQ(game->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<SceneGame*>(game->getChildren()[0]), nullptr);
}

TEST_F(Menu, ASecondPlayTapOnAnotherHeroIsDroppedWithTheMenu) {
    SceneStart* menu = openQuiet();
    ASSERT_NE(menu, nullptr);
    tapOn(menu->getPlayButton(HERO_B)->getBadge());
    // The second tap begins about 0.13 s after the first. The first fires at 0.2 s and replaces
    // the menu; the second would be due near 0.33 s but goes with the menu, so the hero stays
    // HERO_B.
    harness->advance(0.1f);
    tapOn(menu->getPlayButton(HERO_T)->getBadge());
    harness->advance(0.5f);
    EXPECT_TRUE(onGame());
    EXPECT_EQ(ManagerHeroes::getHero(), HERO_B);
}

TEST_F(Menu, TwoFingersOnTwoPlayButtonsBuildOneGame) {
    SceneStart* menu = openQuiet();
    ASSERT_NE(menu, nullptr);
    Director& director = Director::getInstance();
    director.queueTouchBegan(1, worldCentre(menu->getPlayButton(HERO_B)->getBadge()));
    director.queueTouchBegan(2, worldCentre(menu->getPlayButton(HERO_T)->getBadge()));
    // One frame delivers both presses, so the two buttons are held down together before either
    // finger lifts.
    harness->step();
    director.queueTouchEnded(1, worldCentre(menu->getPlayButton(HERO_B)->getBadge()));
    director.queueTouchEnded(2, worldCentre(menu->getPlayButton(HERO_T)->getBadge()));
    // The releases are only queued at this point, so this is still the menu's scene.
    Scene* before = director.getRunningScene();
    harness->advance(0.4f);
    ASSERT_TRUE(onGame());
    EXPECT_NE(director.getRunningScene(), before);
    EXPECT_EQ(harness->findAll<SceneGame>().size(), 1u);
    EXPECT_FALSE(Log::captured("Director: a scene switch is already pending; the later request is dropped"));
    // Which of the two simultaneous taps wins is left open; only a single game with one of their
    // heroes is required.
    EXPECT_TRUE(ManagerHeroes::getHero() == HERO_B || ManagerHeroes::getHero() == HERO_T);
}

TEST_F(Menu, QuickSwitchTapsToggleTwiceWithOnePress) {
    SceneStart* menu = openQuiet();
    ASSERT_NE(menu, nullptr);
    struct Case {
        ButtonSoundMusic* button;
        std::function<bool()> off;
    } cases[] = {
        {menu->getMusicButton(), [] { return VQSoundManager::getInstance()->isMusicOff(); }},
        {menu->getSoundButton(), [] { return VQSoundManager::getInstance()->isSoundOff(); }},
    };
    // Each round leaves its switch on again, so the second button starts from the same state as
    // the first.
    for (const Case& c : cases) {
        const int before = clicks();
        tapOn(c.button->getPictureSprite());
        harness->advance(0.25f);
        EXPECT_TRUE(c.off());
        // The overlay means opposite things on the two buttons: in the off state the music button
        // shows it and the sound button hides it.
        EXPECT_EQ(c.button->getOverlaySprite()->isVisible(), c.button == menu->getMusicButton());

        tapOn(c.button->getPictureSprite());
        tapOn(c.button->getPictureSprite());
        harness->advance(0.3f);
        EXPECT_TRUE(c.off());  // toggled twice
        // One click belongs to the first tap and one to the quick pair, although the pair toggled
        // the switch twice.
        EXPECT_EQ(clicks(), before + 2);
        tapOn(c.button->getPictureSprite());
        harness->advance(0.3f);
        EXPECT_FALSE(c.off());
    }
    // The default is true, so false proves that the last switch-on was stored.
    EXPECT_FALSE(Settings::getInstance().getBoolForKey("VQSoundManager_MusicOff", true));
}

TEST_F(Menu, TheInfoBoxLeadsToTheGateForTheWebSiteAndRating) {
    SceneStart* menu = openQuiet();
    ASSERT_NE(menu, nullptr);
    InfoBox* info = InfoBox::getInstance();
    VQParentGate* gate = VQParentGate::getInstance();
    // The lambdas bring buttons reached through different getters to one type, so a single loop
    // can run all three ways out of the box.
    const struct {
        std::function<ButtonBase*()> button;
        int target;  // 0: none
    } cases[] = {
        {[info] { return info->getOkButton(); }, 0},
        {[info] { return info->getWebButton(); }, VQPG_ALLOW_WEBSITE},
        {[info] { return info->getRateButton(); }, VQPG_ALLOW_RATE},
    };
    for (const auto& c : cases) {
        tapOn(menu->getInfoButton());
        EXPECT_LT(menu->getInfoButton()->getRotation(), 0.f);
        // Brings the time since the press to exactly 0.1 s, where the button's swing reaches -5
        // degrees.
        harness->advance(0.1f - kTapTime);
        EXPECT_NEAR(menu->getInfoButton()->getRotation(), -5.f, 0.01f);
        // Now 0.38 s after the press, still inside the 0.4 s delay, so the box must not show yet.
        harness->advance(0.28f);
        EXPECT_FALSE(info->getContainer()->isVisible());
        harness->advance(0.3f);
        ASSERT_TRUE(info->isOpened());

        tapOn(c.button()->getFaceSlice());
        // Long enough for the info box to close and, where a target is set, for the gate to open
        // after it.
        harness->advance(0.6f);
        EXPECT_FALSE(info->isOpened());
        EXPECT_EQ(gate->isOpened(), c.target != 0);
        if (c.target) {
            EXPECT_EQ(gate->getTarget(), c.target);
            // The gate has to be closed before the next round, or it would swallow the tap on the
            // info button.
            tapOn(gate->getCloseButton()->getFaceSlice());
            harness->advance(0.6f);
            EXPECT_FALSE(gate->isOpened());
        }
    }
    EXPECT_TRUE(openedLinks().empty());
}

// Info and edition tapped within their 0.4 s delays open both boxes; the
// one on top must still take touches, or the menu is dead for good.
TEST_F(Menu, TwoBoxesOpenedByQuickTapsCanBothBeClosed) {
    SceneStart* menu = openLater();
    ASSERT_NE(menu, nullptr);
    InfoBox* info = InfoBox::getInstance();
    VQParentGate* gate = VQParentGate::getInstance();
    // Both taps take four frames, about 0.07 s, so the second lands before the first box appears.
    // A later menu is needed here because the first one hides the edition button.
    tapOn(menu->getInfoButton());
    tapOn(menu->getEditionButton());
    harness->advance(1.f);
    ASSERT_TRUE(info->isOpened());
    ASSERT_TRUE(gate->isOpened());

    // The info box is closed while the gate is open too, and then the gate by itself.
    tapOn(info->getOkButton()->getFaceSlice());
    harness->advance(0.6f);
    EXPECT_FALSE(info->isOpened());
    tapOn(gate->getCloseButton()->getFaceSlice());
    harness->advance(0.6f);
    EXPECT_FALSE(gate->isOpened());
    // A play tap that leads to the game shows that neither closed box still holds back the menu's
    // touches.
    tapOn(menu->getPlayButton(0)->getBadge());
    harness->advance(0.3f);
    EXPECT_TRUE(onGame());
}

TEST_F(Menu, TheGateTakesOneAnswerPerQuestion) {
    SceneStart* menu = openLater();
    ASSERT_NE(menu, nullptr);
    VQParentGate* gate = VQParentGate::getInstance();
    auto openGate = [&] {
        tapOn(menu->getEditionButton());
        // Covers the 0.4 s delay of the edition button and the gate's opening.
        harness->advance(0.7f);
        ASSERT_TRUE(gate->isOpened());
    };
    auto answerButton = [&](int number) { return gate->getAnswerButton(number)->getFaceSlice(); };

    // Every answer tapped in quick succession: only the first one counts.
    openGate();
    const int right = gate->getCorrectButton();
    // Picks the next button and wraps around, so it never equals the right one: 3 gives 4, and 6
    // gives 1.
    const int wrong = right % 6 + 1;
    const int before = clicks();
    tapOn(answerButton(wrong));
    // The right answer is among these six taps, yet no link may open, because the wrong one before
    // them has already settled the question.
    for (int n = 1; n <= 6; ++n) tapOn(answerButton(n));
    harness->advance(0.6f);
    EXPECT_TRUE(openedLinks().empty());
    EXPECT_EQ(clicks(), before + 1);
    EXPECT_FALSE(gate->isOpened());

    // A double tap on the right answer opens the link once.
    openGate();
    // The correct button is asked for again, since the number read at the first opening belongs to
    // an earlier question.
    tapOn(answerButton(gate->getCorrectButton()));
    tapOn(answerButton(gate->getCorrectButton()));
    harness->advance(0.6f);
    ASSERT_EQ(openedLinks().size(), 1u);
    EXPECT_EQ(openedLinks()[0], platform::Deployment::appDetailsUrl("com.brindlewick.puddlemoorhd"));

    // While the gate is open the menu underneath takes nothing.
    openGate();
    tapOn(menu->getMusicButton()->getPictureSprite());
    harness->advance(0.3f);
    EXPECT_FALSE(VQSoundManager::getInstance()->isMusicOff());
}

TEST_F(Menu, TheTileSlidesInAfterTwoSecondsOnlyOnTheFirstMenu) {
    SceneStart* menu = openQuiet();
    ASSERT_NE(menu, nullptr);
    VQNewAppInfo* tile = menu->getNewAppInfo();
    // At rest the whole tile is on screen, 5 units from the right edge.
    const float w = 426, restX = w - tile->getContentSize().width / 2 - 5;
    // Just before two seconds the tile has not moved in; 0.4 s later it has already come to rest.
    harness->advance(1.9f);
    EXPECT_GT(tile->getPositionX(), w);
    harness->advance(0.4f);
    EXPECT_FLOAT_EQ(tile->getPositionX(), restX);

    // The tap bounces the tile and opens the gate for the house ad.
    const int before = clicks();
    tapOn(tile->getPicture());
    EXPECT_EQ(clicks(), before + 1);
    // About 0.38 s after the press the gate is still transparent, as with the edition button.
    harness->advance(0.35f);
    EXPECT_EQ(VQParentGate::getInstance()->getOpacity(), 0);
    harness->advance(0.3f);
    EXPECT_TRUE(VQParentGate::getInstance()->isOpened());
    EXPECT_EQ(VQParentGate::getInstance()->getTarget(), VQPG_ALLOW_HOUSE_AD);

    menu = openLater();
    tile = menu->getNewAppInfo();
    // Far less than two seconds: on a later menu the tile is in place without the long wait.
    harness->advance(0.25f);
    EXPECT_FLOAT_EQ(tile->getPositionX(), restX);
}

TEST_F(Menu, AchievementsSignInFirstThenShowTheList) {
    SceneStart* menu = openQuiet();
    ASSERT_NE(menu, nullptr);
    tapOn(menu->getAchievementsButton());
    harness->advance(0.1f - kTapTime);
    EXPECT_NEAR(menu->getAchievementsButton()->getScale(), 0.9f, 0.01f);
    // Without a sign-in the tap must ask for one instead of opening the list. The log is checked
    // for being empty first, because back() needs at least one entry.
    harness->advance(0.35f);
    ASSERT_FALSE(GameServices::calls().empty());
    EXPECT_EQ(GameServices::calls().back().what, "signIn");

    // Stands in for a successful sign-in, so the same button now takes the other path.
    GameServices::setSignedIn(true);
    tapOn(menu->getAchievementsButton());
    harness->advance(0.45f);
    EXPECT_EQ(GameServices::calls().back().what, "showAchievements");
    EXPECT_FLOAT_EQ(menu->getAchievementsButton()->getScale(), 1.0f);
}

TEST_F(Menu, EachMenuHasOneListenerAndFreshBoxes) {
    SceneStart* first = openQuiet();
    ASSERT_NE(first, nullptr);
    VQParentGate* oldGate = VQParentGate::getInstance();
    EXPECT_EQ(oldGate->getParent(), first);
    EXPECT_EQ(Director::getInstance().getEventDispatcher().getListenerCount(), 1u);
    SceneStart* second = openLater();
    // Once this frame has run the count must still be one: the first menu's listener has gone with
    // it and has not piled up beside the new one.
    harness->step();
    EXPECT_EQ(Director::getInstance().getEventDispatcher().getListenerCount(), 1u);
    // getInstance() follows the newest menu; a box kept from the first one would still have the
    // old parent.
    EXPECT_EQ(VQParentGate::getInstance()->getParent(), second);
    EXPECT_EQ(InfoBox::getInstance()->getParent(), second);
    EXPECT_EQ(CookieEUBox::getInstance()->getParent(), second);
}
