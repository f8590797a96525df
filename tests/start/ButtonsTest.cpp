// Buttons: the kinds' looks, dimming, press animations and their guards,
// the sound and music switches, the play badge and the tiled sprite.

#include <optional>

#include "engine/audio/Audio.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/Texture.h"
#include "framework/buttons/ButtonBase.h"
#include "framework/buttons/ButtonPlay.h"
#include "framework/buttons/ButtonSoundMusic.h"
#include "framework/managers/ManagerHeroes.h"
#include "framework/managers/VQColorManager.h"
#include "framework/managers/VQSoundManager.h"
#include "framework/VQSpriteRepeat.h"
#include "tests/start/StartFixture.h"

using namespace engine;
using starttest::StartTest;

namespace {

// Looks the frame up in the shared cache, so the tests can compare it by pointer with the frame a
// sprite holds.
SpriteFrame* frame(const char* name) { return SpriteFrameCache::getInstance().getSpriteFrameByName(name); }

class Buttons : public StartTest {
protected:
    // A layer in the running scene holding the node, so its actions run.
    template <class T>
    T* onStage(T* node) {
        Layer* stage = Layer::create();
        stage->addChild(node);
        runLayer(stage);
        return node;
    }
};

// One row of expectations. A true caption means the label shows and the icon is hidden; the face's
// size is not stored because the test derives it from shadowSize.
struct KindLook {
    BUTTONBASE_TYPE kind;
    const char* icon;
    bool mirrored;
    bool caption;
    Color3B iconTint;
    Color3B face;
    Color3B shadow;
    Size shadowSize;
};

const Color3B kGrey(166, 166, 166);
const Color3B kLight(245, 245, 245);
const Color3B kLightShadow(225, 225, 225);
// Set before each kind, so a kind that keeps the tint shows it.
const Color3B kPreviousTint(0, 255, 0);

// The two caption kinds expect kPreviousTint because a fresh button's icon is already (0, 255, 0)
// and these kinds leave it alone. Their hidden icon must still hold btn_base_home.png.
const KindLook kKindLooks[] = {
    {BUTTONBASE_HOME, "btn_base_home.png", false, false, kGrey, kLight, kLightShadow, {25, 25}},
    {BUTTONBASE_ARROW, "btn_base_arrow.png", false, false, kGrey, kLight, kLightShadow, {25, 25}},
    {BUTTONBASE_ARROW_MIRRORED, "btn_base_arrow.png", true, false, kGrey, kLight, kLightShadow, {25, 25}},
    {BUTTONBASE_YES, "btn_yes.png", false, false, Color3B::WHITE, {0, 255, 0}, {0, 200, 0}, {50, 30}},
    {BUTTONBASE_NO, "btn_no.png", false, false, Color3B::WHITE, {255, 0, 0}, {200, 0, 0}, {50, 30}},
    {BUTTONBASE_TEXT, "btn_base_home.png", false, true, kPreviousTint, kLight, kLightShadow, {50, 25}},
    {BUTTONBASE_WWW, "ss_www.png", false, false, Color3B::WHITE, kLight, kLightShadow, {50, 30}},
    {BUTTONBASE_RATEUS, "ss_rateus.png", false, false, Color3B::WHITE, kLight, kLightShadow, {50, 30}},
    {BUTTONBASE_TEXT_ALT, "btn_base_home.png", false, true, kPreviousTint, kLight, kLightShadow, {50, 25}},
};

}  // namespace

TEST_F(Buttons, EveryKindHasItsLook) {
    for (const KindLook& look : kKindLooks) {
        // All rows share the same expectation lines, so the trace is what tells which kind failed.
        SCOPED_TRACE(look.kind);
        // A new button for each row keeps one kind's mirroring, tint or caption from reaching the
        // next.
        ButtonBase* button = ButtonBase::create();
        ASSERT_NE(button, nullptr);
        button->setButtonType(look.kind);
        EXPECT_EQ(button->getButtonType(), look.kind);
        EXPECT_EQ(button->getIcon()->getSpriteFrame(), frame(look.icon));
        EXPECT_EQ(button->getIcon()->isFlippedX(), look.mirrored);
        EXPECT_EQ(button->getIcon()->isVisible(), !look.caption);
        EXPECT_EQ(button->getTextLabel()->isVisible(), look.caption);
        EXPECT_EQ(button->getIcon()->getColor(), look.iconTint);
        EXPECT_EQ(button->getFaceSlice()->getColor(), look.face);
        EXPECT_EQ(button->getShadowSlice()->getColor(), look.shadow);
        EXPECT_EQ(button->getShadowSlice()->getContentSize(), look.shadowSize);
        // The face is half a unit wider than its shadow and equally high: a shadow of 25 by 25
        // gives a face of 25.5 by 25. The button's own content size must equal the face, not the
        // shadow.
        const Size face(look.shadowSize.width + 0.5f, look.shadowSize.height);
        EXPECT_EQ(button->getFaceSlice()->getContentSize(), face);
        EXPECT_EQ(button->getContentSize(), face);
        // The 5 units between shadow and face are also the distance a press moves the face down.
        EXPECT_EQ(button->getShadowSlice()->getPosition(), Vec2(0, -5));
        EXPECT_EQ(button->getFaceSlice()->getPosition(), Vec2(0, 0));
    }
}

TEST_F(Buttons, AnUntypedButtonIsAGreenTickOnTheHeroColours) {
    // The hero is set before the button is created, so that the button's colours and the expected
    // ones below are taken under the same hero.
    ManagerHeroes::setHero(HERO_F);
    ButtonBase* button = ButtonBase::create();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getButtonType(), BUTTONBASE_NONE);
    EXPECT_EQ(button->getIcon()->getSpriteFrame(), frame("btn_yes.png"));
    EXPECT_EQ(button->getIcon()->getColor(), Color3B(0, 255, 0));
    EXPECT_EQ(button->getFaceSlice()->getColor(), VQColorManager::getColor3B(VQCOLOR_HERO_1));
    EXPECT_EQ(button->getShadowSlice()->getColor(), VQColorManager::getColor3B(VQCOLOR_HERO_3));
    EXPECT_EQ(button->getContentSize(), Size(50.5f, 30));
    EXPECT_FALSE(button->getTextLabel()->isVisible());
}

TEST_F(Buttons, ChangingKindUndoesMirrorAndCaption) {
    ButtonBase* button = ButtonBase::create();
    ASSERT_NE(button, nullptr);
    // Each pair goes from a kind that sets something to one that must clear it: first the mirrored
    // icon, then the caption that hides the icon. A fresh button would pass these checks even if
    // nothing were cleared.
    button->setButtonType(BUTTONBASE_ARROW_MIRRORED);
    button->setButtonType(BUTTONBASE_ARROW);
    EXPECT_FALSE(button->getIcon()->isFlippedX());

    button->setButtonType(BUTTONBASE_TEXT);
    button->setButtonType(BUTTONBASE_WWW);
    EXPECT_TRUE(button->getIcon()->isVisible());
    EXPECT_FALSE(button->getTextLabel()->isVisible());
}

TEST_F(Buttons, AnUnknownKindKeepsTheLookButShowsTheIconPlainly) {
    // Covers both a number cast to the enum and the named BUTTONBASE_NONE. Setting NONE later is
    // not the same as never setting a kind: the look of the kind before it stays, and the hero
    // colours do not come back.
    for (BUTTONBASE_TYPE unknown : {BUTTONBASE_TYPE(9), BUTTONBASE_NONE}) {
        ButtonBase* button = ButtonBase::create();
        ASSERT_NE(button, nullptr);
        // The mirrored arrow leaves traces that a fresh button lacks: its 25 by 25 shadow differs
        // from the untyped 50 by 30. The unknown kind must keep picture, colours and size, yet
        // reset the mirroring.
        button->setButtonType(BUTTONBASE_ARROW_MIRRORED);
        button->setButtonType(unknown);
        EXPECT_EQ(button->getButtonType(), unknown);
        EXPECT_EQ(button->getIcon()->getSpriteFrame(), frame("btn_base_arrow.png"));
        EXPECT_FALSE(button->getIcon()->isFlippedX());
        EXPECT_TRUE(button->getIcon()->isVisible());
        EXPECT_EQ(button->getFaceSlice()->getColor(), kLight);
        EXPECT_EQ(button->getShadowSlice()->getContentSize(), Size(25, 25));

        // The same from a caption kind: the 50 by 25 size stays, but the label is hidden.
        button->setButtonType(BUTTONBASE_TEXT);
        button->setButtonType(unknown);
        EXPECT_FALSE(button->getTextLabel()->isVisible());
        EXPECT_EQ(button->getShadowSlice()->getContentSize(), Size(50, 25));
    }
}

TEST_F(Buttons, ADisabledButtonDimsFromTheNextFrameButStillPressesWhenAsked) {
    ButtonBase* button = onStage(ButtonBase::create());
    button->setButtonType(BUTTONBASE_TEXT);
    // 200 is neither the dimmed 50 nor the full 255, so it shows whether dimming touches the label
    // at all.
    button->getTextLabel()->setOpacity(200);
    button->disable();
    // disable() blocks taps at once, but the opacity changes only when a frame runs, so the face
    // is still at 255 here.
    EXPECT_EQ(button->getFaceSlice()->getOpacity(), 255);
    EXPECT_FALSE(button->canTap());

    harness->step();
    EXPECT_EQ(button->getShadowSlice()->getOpacity(), 50);
    EXPECT_EQ(button->getFaceSlice()->getOpacity(), 50);
    EXPECT_EQ(button->getIcon()->getOpacity(), 50);
    EXPECT_EQ(button->getTextLabel()->getOpacity(), 200);

    // Counted beforehand, so the check below measures only what this tap adds.
    const int clicks = starttest::effectsPlayed("buttonclick.mp3");
    // tap() runs the press and its sound even though canTap() is false, so a caller that wants to
    // respect the disabled state has to ask canTap() first.
    button->tap();
    harness->advance(0.1f);
    EXPECT_LT(button->getFaceSlice()->getPositionY(), -4.f);
    EXPECT_EQ(starttest::effectsPlayed("buttonclick.mp3"), clicks + 1);

    button->enable();
    harness->step();
    EXPECT_EQ(button->getFaceSlice()->getOpacity(), 255);
}

TEST_F(Buttons, APressDipsTheFaceOntoItsShadowForTwoTenthsOfASecond) {
    ButtonBase* button = onStage(ButtonBase::create());
    button->setButtonType(BUTTONBASE_YES);
    button->tap();
    // A running press also makes canTap() false, with no frame needed in between.
    EXPECT_FALSE(button->canTap());
    EXPECT_EQ(starttest::effectsPlayed("buttonclick.mp3"), 1);

    harness->step(6);  // 0.1 s
    // Halfway through, the face has gone from 0 to -5 and lies level with the shadow, which does
    // not move. The icon travels with it.
    EXPECT_NEAR(button->getFaceSlice()->getPositionY(), -5.f, 0.01f);
    EXPECT_NEAR(button->getIcon()->getPositionY(), -5.f, 0.01f);
    EXPECT_EQ(button->getShadowSlice()->getPosition(), Vec2(0, -5));
    EXPECT_FALSE(button->canTap());

    // Six and seven frames make thirteen, one more than the twelve in 0.2 s, so a frame-time sum
    // that rounds slightly low cannot leave the press unfinished.
    harness->step(7);
    EXPECT_EQ(button->getFaceSlice()->getPosition(), Vec2(0, 0));
    EXPECT_TRUE(button->canTap());
}

TEST_F(Buttons, QuickPressesComeToRestOnTheFace) {
    ButtonBase* button = onStage(ButtonBase::create());
    button->setButtonType(BUTTONBASE_TEXT);
    // A tap every two frames falls well inside the twelve-frame press, so the presses overlap.
    // Moves measured from wherever the last press had got to would add up to an offset; the exact
    // zeros below rule that out for face, icon and label.
    for (int i = 0; i < 6; ++i) {
        button->tap();
        harness->step(2);
    }
    harness->advance(0.5f);
    EXPECT_EQ(button->getFaceSlice()->getPosition(), Vec2(0, 0));
    EXPECT_EQ(button->getIcon()->getPosition(), Vec2(0, 0));
    EXPECT_EQ(button->getTextLabel()->getPosition(), Vec2(0, 0));
    EXPECT_TRUE(button->canTap());
}

TEST_F(Buttons, SwitchesShowTheirStateWithTheOverlay) {
    // The two kinds use the overlay in opposite ways: the sound switch shows it while sound is on,
    // the music switch while music is off.
    struct Case {
        BUTTONSOUNDMUSIC_TYPE kind;
        bool off;
        bool overlayShown;
    } cases[] = {
        {BUTTONSOUNDMUSIC_SOUND, false, true},
        {BUTTONSOUNDMUSIC_SOUND, true, false},
        {BUTTONSOUNDMUSIC_MUSIC, false, false},
        {BUTTONSOUNDMUSIC_MUSIC, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.kind << " off " << c.off);
        ButtonSoundMusic* button = ButtonSoundMusic::createWithButtonType(c.kind);
        ASSERT_NE(button, nullptr);
        button->setOffState(c.off);
        EXPECT_EQ(button->getOverlaySprite()->isVisible(), c.overlayShown);
    }
    // A value outside the two kinds makes the factory return null rather than a button with a
    // default look, so callers with a computed kind must check the result.
    EXPECT_EQ(ButtonSoundMusic::createWithButtonType(BUTTONSOUNDMUSIC_TYPE(3)), nullptr);
}

TEST_F(Buttons, SwitchesStartFromTheStoredSwitches) {
    // The switches live in a shared manager. They are put back right after both buttons exist and
    // before the first assertion, so a failure cannot leave them off for later tests. The buttons
    // must still show the values they read on creation.
    VQSoundManager::getInstance()->setMusicOff(true);
    VQSoundManager::getInstance()->setSoundOff(true);
    ButtonSoundMusic* music = ButtonSoundMusic::createWithButtonType(BUTTONSOUNDMUSIC_MUSIC);
    ButtonSoundMusic* sound = ButtonSoundMusic::createWithButtonType(BUTTONSOUNDMUSIC_SOUND);
    VQSoundManager::getInstance()->setMusicOff(false);
    VQSoundManager::getInstance()->setSoundOff(false);
    ASSERT_TRUE(music && sound);
    EXPECT_TRUE(music->getOverlaySprite()->isVisible());
    // With sound off the overlay is hidden, the reverse of music, so false is the off state here.
    EXPECT_FALSE(sound->getOverlaySprite()->isVisible());
}

TEST_F(Buttons, SwitchAndPlayPressesIgnoreTapsWhileTheyRun) {
    Layer* stage = Layer::create();
    ButtonSoundMusic* music = ButtonSoundMusic::createWithButtonType(BUTTONSOUNDMUSIC_MUSIC);
    ButtonPlay* play = ButtonPlay::create();
    ASSERT_TRUE(music && play);
    stage->addChild(music);
    stage->addChild(play);
    runLayer(stage);

    // Pairs each button with the node its press scales: the picture for the switch, the badge for
    // the play button.
    struct Case {
        VQButton* button;
        Node* pulsing;
    } cases[] = {{music, music->getPictureSprite()}, {play, play->getBadge()}};
    for (const Case& c : cases) {
        const int clicks = starttest::effectsPlayed("buttonclick.mp3");
        c.button->tap();
        harness->step(3);
        EXPECT_FALSE(c.button->canTap());
        // This second tap comes three frames into the press and must neither click nor restart it.
        // The press reaches its smallest scale, 0.8, at frame six; a restart at frame three would
        // put the node elsewhere at that moment.
        c.button->tap();
        EXPECT_EQ(starttest::effectsPlayed("buttonclick.mp3"), clicks + 1);
        harness->step(3);
        EXPECT_NEAR(c.pulsing->getScale(), 0.8f, 0.01f);
        // 0.15 s outlasts the remaining half of the press, so the scale is back at exactly 1 and
        // taps are accepted again.
        harness->advance(0.15f);
        EXPECT_FLOAT_EQ(c.pulsing->getScale(), 1.0f);
        EXPECT_TRUE(c.button->canTap());
    }
}

TEST_F(Buttons, PlayBadgesTurnAndBobIndependently) {
    Layer* stage = Layer::create();
    ButtonPlay* first = ButtonPlay::create();
    ButtonPlay* second = ButtonPlay::create();
    ASSERT_TRUE(first && second);
    // Both buttons get the same height, so a later difference in y can come only from their
    // bobbing.
    first->setPosition(Vec2(100, 25));
    second->setPosition(Vec2(200, 25));
    stage->addChild(first);
    stage->addChild(second);
    runLayer(stage);

    // The badges already stand at different angles before the loop runs a frame. Within one button
    // the flipped badge shares the angle, while the play icon stays upright.
    EXPECT_NE(first->getBadge()->getRotation(), second->getBadge()->getRotation());
    EXPECT_EQ(first->getBadgeFlipped()->getRotation(), first->getBadge()->getRotation());
    EXPECT_TRUE(first->getBadgeFlipped()->isFlippedY());
    EXPECT_EQ(first->getPlayIcon()->getRotation(), 0.f);

    // The start values lie outside the expected range of 25 to 30, so the first frame replaces
    // both.
    float low = 100, high = -100;
    bool apart = false;
    for (int frame = 0; frame < 600; ++frame) {
        harness->step();
        low = std::min(low, first->getPositionY());
        high = std::max(high, first->getPositionY());
        apart = apart || std::abs(first->getPositionY() - second->getPositionY()) > 1.f;
    }
    // These two show that the bob reaches both ends of its range, 25 and 30; the next two show
    // that it does not go past them.
    EXPECT_NEAR(low, 25.f, 0.1f);
    EXPECT_NEAR(high, 30.f, 0.1f);
    EXPECT_GE(low, 25.f - 0.001f);
    EXPECT_LE(high, 30.f + 0.001f);
    EXPECT_TRUE(apart);
}

TEST_F(Buttons, ThePlayBadgeHitBoxIsTheBoxAroundTheTurnedBadge) {
    ButtonPlay* play = ButtonPlay::create();
    ASSERT_NE(play, nullptr);
    play->getBadge()->setRotation(45);
    const Size size = play->getBadge()->getContentSize();
    const Rect box = play->getBadge()->getBoundingBox();
    // At 45 degrees a box of w by h spans w·cos 45 + h·sin 45, that is (w + h) · 0.7071. A 40 by
    // 40 badge would give about 56.57.
    const float side = (size.width + size.height) * 0.70710678f;
    EXPECT_NEAR(box.size.width, side, 0.01f);
    EXPECT_NEAR(box.getMidX(), 0.f, 0.01f);
}

TEST_F(Buttons, ATiledSpriteRepeatsItsPictureAtNaturalSize) {
    // The numbers are width and height, then the x and y where the texture rectangle starts: 10,
    // 10, 0, 1 gives Rect(0, 1, 10, 10).
    VQSpriteRepeat* ground = VQSpriteRepeat::createWithFileNameWidthHeight("ground.png", 426, 65, 0, 0);
    VQSpriteRepeat* again = VQSpriteRepeat::createWithFileNameWidthHeight("ground.png", 10, 10, 0, 1);
    ASSERT_TRUE(ground && again);
    EXPECT_EQ(ground->getContentSize(), Size(426, 65));
    EXPECT_EQ(ground->getTextureRect(), Rect(0, 0, 426, 65));
    EXPECT_EQ(again->getTextureRect(), Rect(0, 1, 10, 10));
    // A rectangle wider than the texture makes the picture repeat instead of stretch, which
    // depends on the Repeat wrap mode checked below.
    EXPECT_GT(ground->getTextureRect().size.width, ground->getTexture()->getContentSize().width);
    // Both sprites share one texture object, so a change to its wrap or filter reaches every
    // sprite that uses it.
    EXPECT_EQ(ground->getTexture(), again->getTexture());
    EXPECT_EQ(ground->getTexture()->getWrap(), Texture2D::Wrap::Repeat);
    EXPECT_EQ(ground->getTexture()->getFilter(), Texture2D::Filter::Linear);
    EXPECT_EQ(VQSpriteRepeat::createWithFileNameWidthHeight("no_such_picture.png", 10, 10, 0, 0), nullptr);
}
