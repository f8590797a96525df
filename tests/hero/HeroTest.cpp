// The hero's head: assembly per hero, and its reactions to orders and
// level-ups.

#include <gtest/gtest.h>

#include "engine/base/Random.h"
#include "framework/managers/VQColorManager.h"
#include "people/hero/Hero.h"
#include "tests/hero/HeroFrames.h"

using engine::Vec2;
using herotest::expectNear;
using herotest::HeroScene;

namespace {

// Unlike a fixture with a ready head, this one lets each test build its own through makeHead(),
// because the hero, the current hero and the start screen flag differ. Tests mark the clock
// themselves when they need a timeline.
class HeroTest : public ::testing::Test {
protected:
    HeroScene world;
    // The portrait's holder stands in for the HUD window.
    engine::Node* portrait = nullptr;
    // The head made last. It lives in the scene under its portrait, so the pointer is not to be
    // used after the portrait is removed.
    Hero* head = nullptr;

    // Can be called repeatedly: it replaces both pointers but leaves the earlier portrait in the
    // scene, so loops that need a lone head remove it first. The current hero is not touched, and
    // no frame is run.
    void makeHead(HERO hero, bool startScreen = false) {
        portrait = engine::Node::create();
        portrait->setPosition(100, 50);
        world.scene()->addChild(portrait, 10);
        head = Hero::createWithHeroType(hero, startScreen);
        ASSERT_NE(head, nullptr);
        portrait->addChild(head);
    }
    Vec2 leftPupil() const { return head->getHeroEyes()->getLeftEye()->getPupil()->getPosition(); }
    std::string mouth() const { return world.frameName(head->getHeroMouth()->getMouthSprite()); }
};

TEST_F(HeroTest, AssemblesEveryHeroInItsLayers) {
    // Indexed by hero number: the headphones sit at a height of their own for heroes 2 and 3.
    const float headphonesY[] = {-5, -5, -2, 3};
    for (HERO hero = 0; hero < 4; ++hero) {
        SCOPED_TRACE(testing::Message() << "hero " << hero);
        // Needed besides the argument below, because the headphones go by the current hero and not
        // by the head's.
        ManagerHeroes::setHero(hero);
        makeHead(hero);
        const std::string tag = ManagerHeroes::getFileTag(hero);
        EXPECT_EQ(world.frameName(head->getFaceSprite()), "hero_" + tag + "_face.png");
        EXPECT_EQ(head->getFaceSprite()->getPosition(), Vec2(0, -3));
        EXPECT_EQ(head->getContentSize(), herotest::HeroFrames::kFace);
        EXPECT_EQ(head->getAnchorPoint(), Vec2(0, 0));

        // Draw order: face, brows, eyes, mouth, wand, headphones, paper, hair.
        const std::vector<std::pair<engine::Node*, int>> stack = {
            {head->getFaceSprite(), 1},  {head->getHeroBrows(), 10},  {head->getHeroEyes(), 15},
            {head->getHeroMouth(), 20},  {head->getStick(), 100},     {head->getHeadphones(), 110},
            {head->getNewspaper(), 115}, {head->getHeroHair(), 150},
        };
        // The count has to match exactly, so a new part of the head needs its row in the table
        // above, at its place in the draw order.
        ASSERT_EQ(head->getChildren().size(), stack.size());
        for (size_t i = 0; i < stack.size(); ++i) {
            EXPECT_EQ(head->getChildren()[i], stack[i].first) << "child " << i;
            EXPECT_EQ(stack[i].first->getLocalZOrder(), stack[i].second) << "child " << i;
        }
        for (engine::Node* part : {(engine::Node*)head->getHeroBrows(), (engine::Node*)head->getHeroEyes(),
                                   (engine::Node*)head->getHeroMouth(), (engine::Node*)head->getHeroHair()})
            EXPECT_EQ(part->getPosition(), Vec2(0, 0));

        // The rest pose of the props: wand and paper below the face, headphones 100 points to the
        // side. They are visible even now; being out of place is what keeps them out of the
        // picture.
        EXPECT_EQ(head->getStick()->getPosition(), Vec2(7, -70));
        EXPECT_EQ(head->getStick()->getRotation(), -50.f);
        EXPECT_EQ(head->getStick()->getAnchorPoint(), Vec2(0, 0));
        EXPECT_EQ(head->getStickBg()->getColor(), VQColorManager::getColor3B(VQCOLOR_HERO_1));
        EXPECT_EQ(head->getStickBorder()->getColor(), VQColorManager::getColor3B(VQCOLOR_HERO_0));
        EXPECT_EQ(head->getStickBg()->getLocalZOrder(), 1);
        EXPECT_EQ(head->getStickBorder()->getLocalZOrder(), 2);
        EXPECT_EQ(head->getHeadphones()->getPosition(), Vec2(100, headphonesY[hero]));
        EXPECT_EQ(head->getNewspaper()->getPosition(), Vec2(0, -100));
        for (engine::Node* prop : {(engine::Node*)head->getStick(), (engine::Node*)head->getHeadphones(),
                                   (engine::Node*)head->getNewspaper()})
            EXPECT_TRUE(prop->isVisible());
        EXPECT_FALSE(head->isIDLE());
        EXPECT_EQ(head->getIdleState(), HERO_IDLE_NONE);
        EXPECT_TRUE(head->isUpdateScheduled());
    }
}

// create() takes no hero and must use the current one.
TEST_F(HeroTest, GameModeHeadIsTheCurrentHeros) {
    ManagerHeroes::setHero(HERO_F);
    Hero* current = Hero::create();
    ASSERT_NE(current, nullptr);
    world.scene()->addChild(current);
    EXPECT_EQ(world.frameName(current->getFaceSprite()), "hero_f_face.png");
}

// Current hero and head differ on purpose. HERO_T gives height 3 and the "ft" set, where HERO_B
// would give -5 and "gb".
TEST_F(HeroTest, HeadphonesFollowTheCurrentHeroNotTheHead) {
    ManagerHeroes::setHero(HERO_T);
    makeHead(HERO_B);
    EXPECT_EQ(head->getHeadphones()->getPositionY(), 3.f);
    EXPECT_EQ(world.frameName(head->getHeadphones()->getPiece(0)), "hero_idle_4_ft_1.png");
}

TEST_F(HeroTest, StartScreenHeadHidesThePropsForGood) {
    makeHead(HERO_G, true);
    // Five seconds give an update or timer the chance to bring a prop back or start a show;
    // neither may happen.
    world.advance(5);
    EXPECT_FALSE(head->getStick()->isVisible());
    EXPECT_FALSE(head->getHeadphones()->isVisible());
    EXPECT_FALSE(head->getNewspaper()->isVisible());
    EXPECT_TRUE(head->getHeroEyes()->isVisible());
    EXPECT_EQ(head->getIdleState(), HERO_IDLE_NONE);
    EXPECT_EQ(world.fxLayer()->getChildrenCount(), 0u);
}

// Tries the numbers just outside the valid range 0 to 3, one on each side.
TEST_F(HeroTest, UnknownHeroMakesNoHead) {
    EXPECT_EQ(Hero::createWithHeroType(4, false), nullptr);
    EXPECT_EQ(Hero::createWithHeroType(-1, true), nullptr);
}

// Follows one reaction along its timeline: smile and lowered eyes at once, eyes centred again at
// about 1 s, neutral mouth at 2 s. The two reactions differ only in the mouth, 4 without a tip and
// 5 with one.
TEST_F(HeroTest, ServedOrdersLookDownSmileAndReturnOnce) {
    struct Case {
        HERO_REACTION_STATE reaction;
        const char* mouth;
    };
    for (const Case& c : {Case{HERO_REACTION_SERVED, "hero_b_mouth_4.png"},
                          Case{HERO_REACTION_SERVED_TIP, "hero_b_mouth_5.png"}}) {
        makeHead(HERO_B);
        world.advance(0.5f);
        world.mark();
        head->showReaction(c.reaction);
        world.runTo(0.5f);
        EXPECT_EQ(mouth(), c.mouth);
        expectNear(leftPupil(), Vec2(0, -2));
        // The clean-up of the ended show re-centres the eyes a second later.
        world.runTo(1.5f);
        expectNear(leftPupil(), Vec2(0, -0.5f));
        EXPECT_EQ(mouth(), c.mouth);
        world.runTo(1.95f);
        EXPECT_EQ(mouth(), c.mouth);
        world.runTo(2.05f);
        EXPECT_EQ(mouth(), "hero_b_mouth_3.png");
        // The neutral face schedules nothing more on the mouth.
        world.runTo(3.5f);
        EXPECT_EQ(head->getHeroMouth()->getNumberOfRunningActions(), 0u);
        EXPECT_EQ(head->getFaceSprite()->getNumberOfRunningActions(), 0u);
        EXPECT_EQ(mouth(), "hero_b_mouth_3.png");
        portrait->removeFromParent();
    }
}

// The eyes are first turned left, because from the centre an unwanted reset could not be seen.
// Their place is compared with the one read before the reaction, not with a fixed number.
TEST_F(HeroTest, FailedOrderChangesOnlyTheMouth) {
    makeHead(HERO_G);
    head->getHeroEyes()->look(EYES_LOOK_LEFT);
    world.advance(0.5f);
    const Vec2 before = leftPupil();
    world.mark();
    head->showReaction(HERO_REACTION_ORDER_FAILED);
    world.runTo(0.5f);
    EXPECT_EQ(mouth(), "hero_g_mouth_0.png");
    expectNear(leftPupil(), before);
    world.runTo(2.1f);
    EXPECT_EQ(mouth(), "hero_g_mouth_3.png");
}

TEST_F(HeroTest, LevelUpLooksUpWithTheWideSmile) {
    makeHead(HERO_F);
    head->showReaction(HERO_REACTION_LEVEL_UP);
    world.advance(0.5f);
    EXPECT_EQ(mouth(), "hero_f_mouth_5.png");
    // The pupil's x depends on the hero and is 2.5 for HERO_F; looking up shows in the y of 1.
    expectNear(leftPupil(), Vec2(2.5f, 1));
}

TEST_F(HeroTest, UnknownReactionShowsTheNeutralFace) {
    makeHead(HERO_T);
    // Starts from raised eyes and a wide smile, so that the neutral face is a real change.
    head->showReaction(HERO_REACTION_LEVEL_UP);
    world.advance(0.5f);
    head->showReaction(HERO_REACTION_STATE(9));
    world.advance(0.5f);
    EXPECT_EQ(mouth(), "hero_t_mouth_3.png");
    expectNear(leftPupil(), Vec2(0, -0.5f));
    // One second in, the level-up's return at 2 s would still be pending. No action on the mouth
    // means that the unknown reaction cancelled it and planned none of its own.
    EXPECT_EQ(head->getHeroMouth()->getNumberOfRunningActions(), 0u);
}

TEST_F(HeroTest, NeutralFaceComesTwoSecondsAfterTheLastReaction) {
    makeHead(HERO_B);
    world.mark();
    head->showReaction(HERO_REACTION_SERVED);
    world.runTo(1.5f);
    head->showReaction(HERO_REACTION_LEVEL_UP);
    world.runTo(2.5f);
    EXPECT_EQ(mouth(), "hero_b_mouth_5.png");
    world.runTo(3.45f);
    EXPECT_EQ(mouth(), "hero_b_mouth_5.png");
    world.runTo(3.55f);
    EXPECT_EQ(mouth(), "hero_b_mouth_3.png");
}

TEST_F(HeroTest, ReactionsEndEveryShowLikeATouch) {
    // Relies on the shows having consecutive values from bubbles to whistle; a show added outside
    // that range would not be covered.
    for (int show = HERO_IDLE_BUBBLES; show <= HERO_IDLE_WHISTLE; ++show) {
        SCOPED_TRACE(testing::Message() << "show " << show);
        makeHead(HERO_G);
        world.mark();
        head->showIDLE(HERO_IDLE_STATE(show));
        // Long enough for the slow starters: music has its state after about 0.75 s and bubbles
        // after about 1 s.
        world.runTo(3.5f);
        EXPECT_NE(head->getIdleState(), HERO_IDLE_NONE);
        head->showReaction(HERO_REACTION_SERVED);
        EXPECT_FALSE(head->isIDLE());
        EXPECT_EQ(head->getIdleState(), HERO_IDLE_NONE);
        // Notes are left out of the sum, as they stay until the clean-up.
        EXPECT_EQ(head->getBubbles().size() + head->getZzzs().size(), 0u);
        // The reaction came at 3.5 s, so the clean-up has run at 4.5 s and all props are back at
        // rest, while the served smile lasts until 5.5 s.
        world.runTo(4.6f);
        EXPECT_EQ(world.fxLayer()->getChildrenCount(), 0u);
        EXPECT_EQ(head->getStick()->getPosition(), Vec2(7, -70));
        EXPECT_EQ(head->getNewspaper()->getPosition(), Vec2(0, -100));
        EXPECT_EQ(head->getHeadphones()->getPositionX(), 100.f);
        expectNear(head->getPosition(), Vec2(0, 0));
        EXPECT_EQ(mouth(), "hero_g_mouth_4.png");
        world.runTo(5.6f);
        EXPECT_EQ(mouth(), "hero_g_mouth_3.png");
        EXPECT_FALSE(head->isIDLE());
        portrait->removeFromParent();
    }
}

// The return to the neutral face ends whatever show runs at that moment. Sleep starts at 0.5 s and
// outlasts the reaction's clean-up at about 1 s, but stops at 2 s, after only 1.5 s. A show meant
// to last has to start after the reaction is over.
TEST_F(HeroTest, ShowStartedRightAfterAReactionIsEndedByItsReturn) {
    makeHead(HERO_B);
    world.mark();
    head->showReaction(HERO_REACTION_SERVED_TIP);
    world.runTo(0.5f);
    head->showIDLE(HERO_IDLE_SLEEP);
    EXPECT_TRUE(head->isIDLE());
    world.runTo(1.9f);
    EXPECT_EQ(head->getIdleState(), HERO_IDLE_SLEEP);
    world.runTo(2.1f);
    EXPECT_FALSE(head->isIDLE());
    EXPECT_EQ(head->getIdleState(), HERO_IDLE_NONE);
}

}  // namespace
