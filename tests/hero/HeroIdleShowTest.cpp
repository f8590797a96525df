// The hero's five idle shows, their start and end, the effects they emit
// and the hand-over calls the game scene makes.

#include <gtest/gtest.h>

#include "engine/base/Random.h"
#include "people/hero/Hero.h"
#include "tests/hero/HeroFrames.h"

using engine::Vec2;
using herotest::expectNear;
using herotest::HeroScene;

namespace {

// Holds one HERO_G head in a portrait at (100, 50). The clock is marked at the end of SetUp, so
// times passed to runTo() count from the moment a test begins, until the test marks again.
class HeroIdleShowTest : public ::testing::Test {
protected:
    HeroScene world;
    engine::Node* portrait = nullptr;
    Hero* head = nullptr;

    void SetUp() override {
        portrait = engine::Node::create();
        portrait->setPosition(100, 50);
        world.scene()->addChild(portrait, 10);
        head = Hero::createWithHeroType(HERO_G, false);
        ASSERT_NE(head, nullptr);
        portrait->addChild(head);
        // Lets the new head settle for half a second; mark() then leaves that time out of the
        // tests' timelines.
        world.advance(0.5f);
        world.mark();
    }
    std::string mouth() const { return world.frameName(head->getHeroMouth()->getMouthSprite()); }
    std::string lid() const { return world.frameName(head->getHeroEyes()->getLeftEye()->getLid()); }
    // Measured within the eye, so moving the head or the portrait does not change it.
    Vec2 leftPupil() const { return head->getHeroEyes()->getLeftEye()->getPupil()->getPosition(); }
    // Counts whatever hangs in the effect layer, while getBubbles(), getZzzs() and getNotes() are
    // the head's own lists; the tests compare the two to see that both are emptied.
    size_t effects() const { return world.fxLayer()->getChildrenCount(); }
    // The face picture's place in the world: the portrait plus (0, -3).
    static Vec2 face() { return Vec2(100, 47); }
};

// isIDLE() is true from the call on, but getIdleState() stays at none until the wand has arrived
// after about one second. The first puff follows at about 3 s and the next at about 5 s.
TEST_F(HeroIdleShowTest, BubblesComeTwoSecondsAfterTheWandArrives) {
    head->showIDLE(HERO_IDLE_BUBBLES);
    EXPECT_TRUE(head->isIDLE());
    world.runTo(0.9f);
    EXPECT_EQ(head->getIdleState(), HERO_IDLE_NONE);
    expectNear(leftPupil(), Vec2(1, -2));
    world.runTo(1.05f);
    EXPECT_EQ(head->getIdleState(), HERO_IDLE_BUBBLES);
    expectNear(head->getStick()->getPosition(), Vec2(3, -33));
    EXPECT_NEAR(head->getStick()->getRotation(), -18, 0.01f);

    world.runTo(2.95f);
    EXPECT_EQ(effects(), 0u);
    // The wait is limited to 30 frames, so a puff that fails to come ends in a failed check
    // instead of an endless loop. It stops on the frame the bubbles appear, while they are still
    // near the wand, hence the tolerance of 1.5 points. These steps count on the marked clock too.
    int frames = 0;
    while (effects() == 0 && frames++ < 30) world.step();
    const size_t count = head->getBubbles().size();
    EXPECT_GE(count, 1u);
    EXPECT_LE(count, 10u);
    EXPECT_EQ(effects(), count);
    for (HeroIdleBubble* bubble : head->getBubbles())
        expectNear(bubble->getPosition(), face() + Vec2(2, -22), 1.5f);
    world.step(6);
    EXPECT_EQ(mouth(), "hero_g_blow_4.png");

    // The next puff two seconds later.
    world.runTo(4.9f);
    EXPECT_EQ(mouth(), "hero_g_mouth_3.png");
    world.runTo(5.2f);
    EXPECT_NE(mouth().find("_blow_"), std::string::npos);
    EXPECT_GE(head->getBubbles().size(), 1u);

    // Bubbles and state go at once, before another frame runs; the wand and the eyes take about a
    // second to return.
    head->hideIDLE();
    EXPECT_FALSE(head->isIDLE());
    EXPECT_EQ(head->getIdleState(), HERO_IDLE_NONE);
    EXPECT_EQ(head->getBubbles().size(), 0u);
    EXPECT_EQ(effects(), 0u);
    world.mark();
    world.runTo(1.05f);
    expectNear(head->getStick()->getPosition(), Vec2(7, -70));
    EXPECT_NEAR(head->getStick()->getRotation(), -50, 0.01f);
    expectNear(leftPupil(), Vec2(1, -0.5f));
}

// Ends the show while the wand is still on its way. An arrival or puff left pending would show up
// well within the 8 s.
TEST_F(HeroIdleShowTest, BubblesEndedEarlyDoNotComeBack) {
    head->showIDLE(HERO_IDLE_BUBBLES);
    world.runTo(0.5f);
    head->hideIDLE();
    world.runTo(8.f);
    EXPECT_EQ(head->getIdleState(), HERO_IDLE_NONE);
    EXPECT_EQ(effects(), 0u);
    EXPECT_EQ(head->getBubbles().size(), 0u);
    EXPECT_EQ(mouth(), "hero_g_mouth_3.png");
    EXPECT_EQ(head->getStick()->getPosition(), Vec2(7, -70));
}

// Sleep sets its state and mouth at once, then emits one Z per second, the first at 1 s. The
// head's breathing runs beside that on its own 6 s cycle.
TEST_F(HeroIdleShowTest, SleepShutsTheEyesBreathesAndEmitsZ) {
    head->showIDLE(HERO_IDLE_SLEEP);
    EXPECT_EQ(head->getIdleState(), HERO_IDLE_SLEEP);
    EXPECT_EQ(mouth(), "hero_g_mouth_2.png");
    world.runTo(0.3f);
    EXPECT_EQ(lid(), "hero_g_eye_lid_2.png");
    world.runTo(1.0f);
    EXPECT_EQ(head->getZzzs().size(), 0u);
    world.runTo(1.05f);
    ASSERT_EQ(head->getZzzs().size(), 1u);
    expectNear(head->getZzzs().at(0)->getPosition(), face() + Vec2(10, 22), 1.f);
    world.runTo(1.5f);
    EXPECT_NEAR(head->getPositionY(), 0, 0.01f);
    world.runTo(2.1f);
    EXPECT_EQ(effects(), 2u);
    // One breath: rest 1.5 s, up to y 1 by 3 s, down again by 6 s.
    world.runTo(3.f);
    EXPECT_NEAR(head->getPositionY(), 1, 0.02f);
    world.runTo(3.3f);
    EXPECT_NE(head->getHeroHair()->getHairMain()->getRotation(), 0.f);
    world.runTo(6.f);
    EXPECT_NEAR(head->getPositionY(), 0, 0.02f);
    // The second peak comes one full cycle after the first: 3 + 6 = 9 s.
    world.runTo(9.f);
    EXPECT_NEAR(head->getPositionY(), 1, 0.02f);
    // Every Z rises, and the ones off the top are swept at the next one.
    for (HeroIdleZzz* z : head->getZzzs()) EXPECT_GE(z->getPositionY(), face().y + 22);
    // One Z per second for nine seconds makes nine at most, fewer once some have been swept.
    EXPECT_LE(head->getZzzs().size(), 9u);

    // The Zs vanish with the call itself and the mouth changes at once, while the lids need some
    // frames to open.
    head->hideIDLE();
    EXPECT_EQ(head->getZzzs().size(), 0u);
    EXPECT_EQ(effects(), 0u);
    EXPECT_EQ(mouth(), "hero_g_mouth_5.png");
    world.mark();
    world.runTo(0.3f);
    EXPECT_EQ(lid(), "hero_g_eye_lid_0.png");
    expectNear(head->getPosition(), Vec2(0, 0));
}

TEST_F(HeroIdleShowTest, ReadingHoldsUpThePaperAndTurnsPages) {
    // Fixes the random page interval so that the times below are exact. The source is shared by
    // all random draws, so it is cleared again before the test goes on.
    engine::Random::setFloatSource([](float, float) { return 1.f; });
    head->showIDLE(HERO_IDLE_READ);
    EXPECT_EQ(head->getIdleState(), HERO_IDLE_READ);
    world.runTo(0.45f);
    expectNear(head->getNewspaper()->getPosition(), Vec2(0, -23));
    EXPECT_EQ(lid(), "hero_g_eye_lid_1.png");
    engine::Sprite* page = head->getNewspaper()->getSheetMirror();
    // A page turn every 1 s here: at 1.4 s, then 0.05 s still.
    world.runTo(1.43f);
    EXPECT_EQ(world.frameName(page), "hero_idle_3_0.png");
    world.runTo(1.5f);
    EXPECT_EQ(world.frameName(page), "hero_idle_3_1.png");
    world.runTo(1.9f);
    EXPECT_EQ(world.frameName(page), "hero_idle_3_0.png");
    world.runTo(2.5f);
    EXPECT_EQ(world.frameName(page), "hero_idle_3_1.png");
    engine::Random::clearSources();

    // Hides the paper in the middle of a page turn; it still has to reach its rest place below the
    // head.
    head->hideIDLE();
    EXPECT_EQ(head->getIdleState(), HERO_IDLE_NONE);
    world.mark();
    world.runTo(0.45f);
    expectNear(head->getNewspaper()->getPosition(), Vec2(0, -100));
    expectNear(leftPupil(), Vec2(1, -0.5f));
    EXPECT_EQ(lid(), "hero_g_eye_lid_0.png");
}

// The head slides 100 points aside, where the headphones wait, and returns wearing them. The state
// changes only once both are back and upright, so it is still none during the ride.
TEST_F(HeroIdleShowTest, MusicDucksOutAndComesBackWithHeadphones) {
    head->showIDLE(HERO_IDLE_MUSIC);
    EXPECT_EQ(head->getIdleState(), HERO_IDLE_NONE);
    HeroHeadphones* phones = head->getHeadphones();
    expectNear(phones->getPosition(), Vec2(100, -5));
    world.runTo(0.35f);
    expectNear(head->getPosition(), Vec2(100, 0));
    EXPECT_NEAR(head->getRotation(), 5, 0.01f);
    world.runTo(0.65f);
    expectNear(head->getPosition(), Vec2(0, 0));
    expectNear(phones->getPosition(), Vec2(0, -5));
    world.runTo(0.75f);
    EXPECT_EQ(head->getIdleState(), HERO_IDLE_MUSIC);
    EXPECT_NEAR(head->getRotation(), 0, 0.01f);
    EXPECT_NEAR(phones->getRotation(), 0, 0.01f);
    EXPECT_EQ(mouth(), "hero_g_mouth_5.png");
    // Bobbing: up to y 1 in 0.3 s, down in 0.5 s, again and again.
    world.runTo(1.0f);
    EXPECT_NEAR(head->getPositionY(), 1, 0.05f);
    world.runTo(1.5f);
    EXPECT_NEAR(head->getPositionY(), 0, 0.05f);
    world.runTo(4.0f);
    EXPECT_EQ(effects(), 0u);

    // Interrupts a bob, since 4.0 s is 0.1 s into the fifth one. The head goes out, leaves the
    // headphones at x 100 and comes back alone.
    head->hideIDLE();
    world.mark();
    world.runTo(0.35f);
    expectNear(head->getPosition(), Vec2(100, 0), 0.05f);
    expectNear(phones->getPosition(), Vec2(100, -5));
    world.runTo(0.75f);
    expectNear(head->getPosition(), Vec2(0, 0));
    EXPECT_EQ(head->getIdleState(), HERO_IDLE_NONE);
}

// Notes come one per second, like the Zs. Unlike bubbles and Zs they outlive hideIDLE() and go
// only with the clean-up one second later, so both sides of that second are checked.
TEST_F(HeroIdleShowTest, WhistleLooksUpAndLeavesItsNotesForTheCleanUp) {
    head->showIDLE(HERO_IDLE_WHISTLE);
    EXPECT_EQ(head->getIdleState(), HERO_IDLE_WHISTLE);
    world.runTo(0.3f);
    expectNear(leftPupil(), Vec2(1, 1));
    EXPECT_NE(mouth().find("_blow_"), std::string::npos);
    world.runTo(1.05f);
    EXPECT_EQ(head->getNotes().size(), 1u);
    world.runTo(2.1f);
    EXPECT_EQ(head->getNotes().size(), 2u);

    head->hideIDLE();
    EXPECT_EQ(mouth(), "hero_g_mouth_3.png");
    world.mark();
    world.runTo(0.9f);
    EXPECT_EQ(effects(), 2u);
    world.runTo(1.05f);
    EXPECT_EQ(effects(), 0u);
    EXPECT_EQ(head->getNotes().size(), 0u);
}

TEST_F(HeroIdleShowTest, RandomShowPicksOneToFive) {
    // The source checks each range it is asked for, so the call may draw no integer from a range
    // other than 1 to 5. The 2 it returns stands for the sleep show.
    engine::Random::setIntSource([](int low, int high) {
        EXPECT_EQ(low, 1);
        EXPECT_EQ(high, 5);
        return 2;
    });
    head->showIDLERandom();
    engine::Random::clearSources();
    EXPECT_TRUE(head->isIDLE());
    EXPECT_EQ(head->getIdleState(), HERO_IDLE_SLEEP);
}

// The note left by the whistle would normally wait for the clean-up. Asking for a show that does
// not exist removes it in the same call, with no frame between, and leaves the head idle-free.
TEST_F(HeroIdleShowTest, UnknownShowOnlyResetsThePose) {
    head->showIDLE(HERO_IDLE_WHISTLE);
    world.runTo(1.5f);
    EXPECT_EQ(effects(), 1u);
    head->hideIDLE();
    head->showIDLE(HERO_IDLE_STATE(9));
    EXPECT_FALSE(head->isIDLE());
    EXPECT_EQ(effects(), 0u);
    EXPECT_EQ(head->getNotes().size(), 0u);
    expectNear(head->getPosition(), Vec2(0, 0));
}

TEST_F(HeroIdleShowTest, HideWithoutAShowStillCleansUp) {
    // Puts the mouth on another picture first, so that the return to picture 3 can be seen.
    head->getHeroMouth()->setMood(0);
    head->hideIDLE();
    EXPECT_EQ(mouth(), "hero_g_mouth_3.png");
    // The pending clean-up is an action on the face sprite, which makes it countable here.
    EXPECT_EQ(head->getFaceSprite()->getNumberOfRunningActions(), 1u);
    // Two calls within a second give two clean-ups, each a second after its call.
    world.runTo(0.5f);
    head->hideIDLE();
    world.runTo(1.05f);
    // Moves the paper by hand as a marker. The first clean-up, at 1.0 s, is past; the paper stays
    // put at 1.45 s and jumps back at 1.5 s, a second after the second call.
    head->getNewspaper()->setPosition(5, 5);
    world.runTo(1.45f);
    EXPECT_EQ(head->getNewspaper()->getPosition(), Vec2(5, 5));
    world.runTo(1.55f);
    EXPECT_EQ(head->getNewspaper()->getPosition(), Vec2(0, -100));
}

TEST_F(HeroIdleShowTest, GameSceneHandOver) {
    // The scene's minute counts only while no show runs; a touch ends one.
    EXPECT_FALSE(head->isIDLE());
    // Which show runs is left to chance, so the checks hold for all five.
    head->showIDLERandom();
    EXPECT_TRUE(head->isIDLE());
    world.runTo(4.f);
    if (head->isIDLE()) head->hideIDLE();
    EXPECT_FALSE(head->isIDLE());
    // This is 1.5 s after the hide, so the one-second clean-up is over and notes are gone too.
    world.runTo(5.5f);
    EXPECT_EQ(effects(), 0u);
    EXPECT_EQ(head->getIdleState(), HERO_IDLE_NONE);
    // A new show after the clean-up starts from the rest pose.
    head->showIDLE(HERO_IDLE_WHISTLE);
    EXPECT_TRUE(head->isIDLE());
    EXPECT_EQ(head->getIdleState(), HERO_IDLE_WHISTLE);
}

}  // namespace
