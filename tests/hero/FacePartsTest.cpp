// The hero's face parts: per-hero layout, gaze, lids, mouth pictures and
// their animations, the hair swing.

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "people/hero/HeroBrow.h"
#include "people/hero/HeroEyes.h"
#include "people/hero/HeroHair.h"
#include "people/hero/HeroMouth.h"
#include "tests/hero/HeroFrames.h"

using engine::Vec2;
using herotest::expectNear;
using herotest::HeroScene;

namespace {

// Builds the brows, eyes, mouth and hair of a hero one part at a time, lets scene time pass and
// compares what the sprites then show: position, picture name, rotation and running actions. The
// hero number given to a part's factory picks its layout and pictures, while the hair's swing
// follows the current hero held by ManagerHeroes. Parts join the scene through add before time is
// advanced. Timed tests call mark just before starting an animation, and runTo then counts from
// that moment. The random source and the log capture are shared state, so the tests that switch
// them on also switch them off.
struct EyesCase {
    HERO hero;
    Vec2 left, right;
    EYES_LOOK look;
    Vec2 leftPupil, rightPupil;
};

class FacePartsTest : public ::testing::Test {
protected:
    HeroScene world;
    template <class T>
    T* add(T* part) {
        // EXPECT and not ASSERT, because a fatal gtest check cannot stand in a function that
        // returns a value.
        EXPECT_NE(part, nullptr);
        if (part) world.scene()->addChild(part);
        return part;
    }
};

TEST_F(FacePartsTest, BrowsSitMirroredByHero) {
    // Only the left brow is listed; the right one is expected at the same height with x negated,
    // so hero 1 has brows at -7 and 7.
    const Vec2 left[] = {{-5, 3}, {-7, 4}, {-9.2f, 5.2f}, {-9, 5}};
    for (HERO hero = 0; hero < 4; ++hero) {
        HeroBrow* brows = add(HeroBrow::createWithHeroType(hero));
        expectNear(brows->getLeftBrow()->getPosition(), left[hero]);
        expectNear(brows->getRightBrow()->getPosition(), Vec2(-left[hero].x, left[hero].y));
        // The anchors are the inner bottom corners: a brow's position is the end nearest the
        // middle of the face, and its picture reaches outwards from there.
        EXPECT_EQ(brows->getLeftBrow()->getAnchorPoint(), Vec2(1, 0));
        EXPECT_EQ(brows->getRightBrow()->getAnchorPoint(), Vec2(0, 0));
        EXPECT_FALSE(brows->getLeftBrow()->isFlippedX());
        EXPECT_TRUE(brows->getRightBrow()->isFlippedX());
        EXPECT_EQ(world.frameName(brows->getRightBrow()),
                  "hero_" + ManagerHeroes::getFileTag(hero) + "_brow.png");
    }
}

TEST_F(FacePartsTest, EyesPlaceAndLookPerHero) {
    // Both eyes are listed because a face need not be symmetric: hero 1 has them at -12.2 and
    // 11.4. A sideways look shifts the pupils from their centre places, so hero 1's 1 and -1
    // become -0.5 and -2.5 when 1.5 is taken off for a look to the left.
    const EyesCase cases[] = {
        // Left and right move both pupils the same way on screen.
        {0, {-11, -2}, {11, -2}, EYES_LOOK_LEFT, {-1.5f, -0.5f}, {-1.5f, -0.5f}},
        {0, {-11, -2}, {11, -2}, EYES_LOOK_RIGHT, {1.5f, -0.5f}, {1.5f, -0.5f}},
        // Centre, down and up mirror about the face's middle.
        {1, {-12.2f, -0.3f}, {11.4f, -0.3f}, EYES_LOOK_CENTER, {1, -0.5f}, {-1, -0.5f}},
        {1, {-12.2f, -0.3f}, {11.4f, -0.3f}, EYES_LOOK_LEFT, {-0.5f, -0.5f}, {-2.5f, -0.5f}},
        {2, {-15, -0.8f}, {15, -0.8f}, EYES_LOOK_DOWN, {2.5f, -2}, {-2.5f, -2}},
        {2, {-15, -0.8f}, {15, -0.8f}, EYES_LOOK_RIGHT, {4.5f, -0.5f}, {-0.5f, -0.5f}},
        {3, {-13, 0}, {13, 0}, EYES_LOOK_UP, {0, 1}, {0, 1}},
    };
    for (const EyesCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "hero " << c.hero << " look " << c.look);
        HeroEyes* eyes = add(HeroEyes::createWithHeroType(c.hero));
        expectNear(eyes->getLeftEye()->getPosition(), c.left);
        expectNear(eyes->getRightEye()->getPosition(), c.right);
        world.advance(0.3f);
        eyes->look(c.look);
        // A look moves the pupils over time, so they are read after 0.3 s, when they are at rest.
        world.advance(0.3f);
        expectNear(eyes->getLeftEye()->getPupil()->getPosition(), c.leftPupil);
        expectNear(eyes->getRightEye()->getPupil()->getPosition(), c.rightPupil);
    }
}

TEST_F(FacePartsTest, EyesLogTheirPlaces) {
    // The places are logged while the eyes are being built, so capturing has to start before the
    // factory call.
    engine::Log::startCapture();
    add(HeroEyes::createWithHeroType(0));
    engine::Log::stopCapture();
    EXPECT_TRUE(engine::Log::captured("_eyeL x: -11.000000 y: -2.000000"));
    EXPECT_TRUE(engine::Log::captured("_eyeR x: 11.000000 y: -2.000000"));
}

TEST_F(FacePartsTest, EyeIsClippedToItsShapeAndMirroredOnTheRight) {
    HeroEyes* eyes = add(HeroEyes::createWithHeroType(2));
    for (HeroEye* eye : {eyes->getLeftEye(), eyes->getRightEye()}) {
        EXPECT_EQ(eye->getContentSize(), herotest::HeroFrames::kEyeBg);
        EXPECT_EQ(eye->getAnchorPoint(), Vec2(0, 0));
        // The pupil hangs under the clipper, so whatever part of it moves outside the eye's shape
        // is not drawn.
        EXPECT_EQ(eye->getPupil()->getParent(), eye->getClipper());
        EXPECT_FALSE(eye->getPupil()->isFlippedX());
        // The lid is turned over with a mirrored eye but the pupil never is.
        EXPECT_EQ(eye->getLid()->isFlippedX(), eye->isMirrored());
        ASSERT_NE(eye->getClipper()->getStencil(), nullptr);
        EXPECT_EQ(eye->getClipper()->getAlphaThreshold(), 0.f);
        // Not inverted means that the inside of the stencil is kept and the outside cut away.
        EXPECT_FALSE(eye->getClipper()->isInverted());
    }
    EXPECT_TRUE(eyes->getRightEye()->isMirrored());
}

TEST_F(FacePartsTest, UnknownGazeOnlyOpensTheLid) {
    HeroEyes* eyes = add(HeroEyes::createWithHeroType(0));
    HeroEye* eye = eyes->getLeftEye();
    world.advance(0.3f);
    // Looking right first takes the pupil off its centre, so staying put can be told from going
    // back to (0, -0.5).
    eyes->look(EYES_LOOK_RIGHT);
    world.advance(0.3f);
    eyes->shut();
    world.advance(0.3f);
    EXPECT_EQ(world.frameName(eye->getLid()), "hero_b_eye_lid_2.png");
    // 7 names no gaze: the lid still opens, but the pupil keeps the place the look to the right
    // gave it.
    eyes->look(EYES_LOOK(7));
    world.advance(0.3f);
    EXPECT_EQ(world.frameName(eye->getLid()), "hero_b_eye_lid_0.png");
    expectNear(eye->getPupil()->getPosition(), Vec2(1.5f, -0.5f));
}

TEST_F(FacePartsTest, LidsBlinkThroughHalfClosed) {
    HeroEye* eye = add(HeroEyes::createWithHeroType(1))->getLeftEye();
    // The mark comes before shut, so the times below count from the start of the closing: open at
    // 0.033 s, half closed at 0.1 s and shut at 0.183 s.
    world.mark();
    eye->shut();
    world.runTo(0.033f);
    EXPECT_EQ(world.frameName(eye->getLid()), "hero_g_eye_lid_0.png");
    world.runTo(0.1f);
    EXPECT_EQ(world.frameName(eye->getLid()), "hero_g_eye_lid_1.png");
    world.runTo(0.183f);
    EXPECT_EQ(world.frameName(eye->getLid()), "hero_g_eye_lid_2.png");
    // A look right after shutting stops the lid and opens it.
    eye->shut();
    eye->look(EYES_LOOK_CENTER);
    // Longer than a whole closing, so a lid animation that had survived the look would have
    // reached picture 2 by now.
    world.advance(0.3f);
    EXPECT_EQ(world.frameName(eye->getLid()), "hero_g_eye_lid_0.png");
    // Opening a lid that is already open must leave it on picture 0.
    eye->open();
    world.advance(0.3f);
    EXPECT_EQ(world.frameName(eye->getLid()), "hero_g_eye_lid_0.png");
}

TEST_F(FacePartsTest, ReadingSweepsTheLoweredLineUntilALook) {
    HeroEyes* eyes = add(HeroEyes::createWithHeroType(0));
    world.advance(0.3f);
    eyes->read();
    HeroEye* left = eyes->getLeftEye();
    HeroEye* right = eyes->getRightEye();
    // No time has passed since read, so the half-closed lid is set by the call itself.
    EXPECT_EQ(world.frameName(left->getLid()), "hero_b_eye_lid_1.png");
    world.advance(0.1f);
    // The pupils first jump to the right end of a line at y -2, lower than the -0.5 of a level
    // gaze. Both eyes use the same x, so they follow one line together.
    expectNear(left->getPupil()->getPosition(), Vec2(1.5f, -2));
    expectNear(right->getPupil()->getPosition(), Vec2(1.5f, -2));
    world.advance(1.2f);  // 1.3 s: resting at the line's left end
    expectNear(left->getPupil()->getPosition(), Vec2(-1.5f, -2));
    expectNear(right->getPupil()->getPosition(), Vec2(-1.5f, -2));
    world.advance(0.4f);  // 1.7 s: the next sweep began at 1.6 s
    EXPECT_GT(left->getPupil()->getPositionX(), 0.f);
    eyes->look(EYES_LOOK_CENTER);
    // Two seconds are more than one 1.6 s sweep, so a reading loop that was still running would
    // show in the position or the action count.
    world.advance(2.f);
    expectNear(left->getPupil()->getPosition(), Vec2(0, -0.5f));
    EXPECT_EQ(left->getPupil()->getNumberOfRunningActions(), 0u);
}

TEST_F(FacePartsTest, MoodsPickTheirPictures) {
    HeroMouth* mouth = add(HeroMouth::createWithHeroType(3));
    // Checked before any setMood: a new mouth starts on picture 3, the neutral one that blowing
    // and whistling return to.
    EXPECT_EQ(world.frameName(mouth->getMouthSprite()), "hero_t_mouth_3.png");
    EXPECT_EQ(mouth->getMouthSprite()->getPosition(), Vec2(0, -3));
    // Moods outside 0 to 5 are accepted and end on picture 5, as 6 and -1 show.
    const std::pair<int, const char*> moods[] = {
        {0, "hero_t_mouth_0.png"}, {2, "hero_t_mouth_2.png"}, {4, "hero_t_mouth_4.png"},
        {5, "hero_t_mouth_5.png"}, {6, "hero_t_mouth_5.png"}, {-1, "hero_t_mouth_5.png"},
    };
    for (const auto& [mood, picture] : moods) {
        mouth->setMood(mood);
        EXPECT_EQ(world.frameName(mouth->getMouthSprite()), picture) << "mood " << mood;
    }
}

TEST_F(FacePartsTest, BlowPlaysBackwardsAndEndsNeutral) {
    HeroMouth* mouth = add(HeroMouth::createWithHeroType(0));
    // Starts from a picture other than 3, so the return to neutral at the end is a visible change.
    mouth->setMood(5);
    world.mark();
    mouth->blow();
    // A 0.05 s pause, then 0.08 s per frame.
    const std::pair<float, const char*> timeline[] = {
        {0.033f, "hero_b_mouth_5.png"}, {0.1f, "hero_b_blow_4.png"}, {0.167f, "hero_b_blow_3.png"},
        {0.4f, "hero_b_blow_0.png"},    {0.5f, "hero_b_mouth_3.png"},
    };
    // The pause holds picture 5 until 0.05 s, then blow_4 runs to 0.13 s, blow_3 to 0.21 s and
    // blow_0 from 0.37 s to 0.45 s. The sample times fall inside these spans, clear of the
    // changes.
    for (const auto& [at, picture] : timeline) {
        world.runTo(at);
        EXPECT_EQ(world.frameName(mouth->getMouthSprite()), picture) << "at " << at;
    }
}

TEST_F(FacePartsTest, WhistleCycleLengthFollowsHoldAndTail) {
    HeroMouth* mouth = add(HeroMouth::createWithHeroType(1));
    engine::Sprite* lips = mouth->getMouthSprite();
    // Tail 1 with one held frame: six frames, 0.6 s, ending on "_blow_1".
    engine::Random::setIntSource([](int low, int) { return low; });
    world.mark();
    // The cycle lasts 0.1 s a frame and its length is four frames plus the held ones plus the
    // tail: 4 + 1 + 1 = 6 here, and 4 + 10 + 4 = 18 in the second run.
    mouth->animWhistle(1);
    world.runTo(0.45f);
    EXPECT_EQ(world.frameName(lips), "hero_g_blow_0.png");
    world.runTo(0.55f);
    EXPECT_EQ(world.frameName(lips), "hero_g_blow_1.png");
    world.runTo(0.65f);  // the next cycle started again at frame 4
    EXPECT_EQ(world.frameName(lips), "hero_g_blow_4.png");

    // Tail 4 with ten held frames: eighteen frames, 1.8 s.
    engine::Random::setIntSource([](int, int high) { return high; });
    world.mark();
    // Called while the first whistle is still looping; the new cycle replaces it, otherwise the
    // picture at 1.75 s would not fit the longer one.
    mouth->animWhistle(4);
    world.runTo(1.75f);
    EXPECT_EQ(world.frameName(lips), "hero_g_blow_1.png");
    world.runTo(1.85f);
    EXPECT_EQ(world.frameName(lips), "hero_g_blow_4.png");
    // The fixed source would go on answering later draws, so it is removed as soon as the cycle is
    // built and checked.
    engine::Random::clearSources();

    mouth->whistle(false);
    // Longer than the 1.8 s cycle, so a loop that had not been stopped would have changed the
    // picture again.
    world.advance(2.f);
    EXPECT_EQ(world.frameName(lips), "hero_g_mouth_3.png");
    EXPECT_EQ(lips->getNumberOfRunningActions(), 0u);
}

TEST_F(FacePartsTest, HairLayoutPerHero) {
    struct HairCase {
        HERO hero;
        Vec2 anchor, position;
        bool second;
    };
    const HairCase cases[] = {
        {0, {1, 0}, {18, 10}, false},
        {1, {0, 1}, {-20.5f, 26.5f}, false},
        {2, {0.5f, 0.5f}, {-18.3f, 20}, true},
        {3, {0, 1}, {-2.5f, 30.5f}, false},
    };
    for (const HairCase& c : cases) {
        HeroHair* hair = add(HeroHair::createWithHeroType(c.hero));
        EXPECT_EQ(hair->getHairMain()->getAnchorPoint(), c.anchor);
        expectNear(hair->getHairMain()->getPosition(), c.position);
        // The second piece exists for all four heroes and is merely hidden, which is why it can be
        // asked for without a null check.
        EXPECT_EQ(hair->getHairSecond()->isVisible(), c.second);
        if (c.second) {
            // The second piece is the main one mirrored: x -18.3 becomes 18.3 at the same height,
            // with the picture flipped.
            expectNear(hair->getHairSecond()->getPosition(), Vec2(18.3f, 20));
            EXPECT_TRUE(hair->getHairSecond()->isFlippedX());
        }
    }
}

TEST_F(FacePartsTest, HairSwingsByTheCurrentHerosAngle) {
    const float swing[] = {1.5f, -1.5f, 6, -3};
    for (HERO current = 0; current < 4; ++current) {
        ManagerHeroes::setHero(current);
        // Built for hero 2, swung by whoever is current.
        HeroHair* hair = add(HeroHair::createWithHeroType(2));
        hair->move();
        world.advance(0.5f);
        EXPECT_NEAR(hair->getHairMain()->getRotation(), swing[current], 0.05f);
        // The second piece turns against the main one, 6 and -6, and does so only while hero 2 is
        // current. For the others it stays still, although this hair shows both pieces.
        const float second = current == 2 ? -6.f : 0.f;
        EXPECT_NEAR(hair->getHairSecond()->getRotation(), second, 0.05f);
        // By 0.85 s the swing is over and the hair is back upright; one move call gives one swing.
        world.advance(0.35f);
        EXPECT_NEAR(hair->getHairMain()->getRotation(), 0, 0.01f);
    }
}

TEST_F(FacePartsTest, UnknownCurrentHeroStopsTheHairWithoutSwinging) {
    HeroHair* hair = add(HeroHair::createWithHeroType(1));
    hair->move();
    // Stops in the middle of a swing, so the hair has a running action for the next move to end.
    world.advance(0.2f);
    ManagerHeroes::setHero(7);
    hair->move();
    const float rotation = hair->getHairMain()->getRotation();
    world.advance(0.5f);
    // An exact comparison: the hair freezes at the angle it had and is not brought back to 0.
    EXPECT_EQ(hair->getHairMain()->getRotation(), rotation);
    EXPECT_EQ(hair->getHairMain()->getNumberOfRunningActions(), 0u);
}

TEST_F(FacePartsTest, UnknownHeroMakesNoPart) {
    // Heroes run from 0 to 3, so 4 is the first number past the end and -1 the first below; the
    // factories answer with null, not with a default hero.
    EXPECT_EQ(HeroBrow::createWithHeroType(4), nullptr);
    EXPECT_EQ(HeroEyes::createWithHeroType(-1), nullptr);
    EXPECT_EQ(HeroHair::createWithHeroType(9), nullptr);
    EXPECT_EQ(HeroMouth::createWithHeroType(4), nullptr);
}

}  // namespace
