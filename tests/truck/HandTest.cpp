// The two pointer hands: one hand per side, five frame animations that set
// the hand's state only when they run to their end, with the pictures of the
// hero current when each animation is built.

#include "engine/actions/Move.h"
#include "framework/managers/ManagerHeroes.h"
#include "scene/Hand.h"
#include "tests/truck/TruckFixture.h"

namespace {

// Shared by the tests below. Each test takes its hand from here, so the hand hangs on the
// fixture's running scene, is animated by advance() and goes away with endScene().
class HandTest : public TruckTest {
protected:
    // The getters give back the side's current hand, so a hand that already has a parent is left
    // where it is. That lets a test ask for the same side again without adding the node twice.
    Hand* addHand(bool left) {
        Hand* hand = left ? Hand::getInstanceLeft() : Hand::getInstanceRight();
        if (hand && !hand->getParent()) add(hand);
        return hand;
    }
    // frame("g", 4) gives "hand_g_4.png"; the tag in the middle is the hero's.
    static std::string frame(const char* tag, int n) {
        return std::string("hand_") + tag + "_" + std::to_string(n) + ".png";
    }
};

TEST_F(HandTest, OneHandPerSideTheLeftOneMirrored) {
    Hand* right = addHand(false);
    Hand* left = addHand(true);
    ASSERT_NE(right, nullptr);
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(Hand::getInstanceRight(), right);
    EXPECT_EQ(Hand::getInstance(false), right);
    EXPECT_EQ(Hand::getInstanceLeft(), left);
    EXPECT_NE(left, right);
    EXPECT_TRUE(left->getHandPicture()->isFlippedX());
    EXPECT_FALSE(right->getHandPicture()->isFlippedX());
    EXPECT_EQ(right->getHandState(), HAND_OPEN);
    EXPECT_TRUE(showsFrame(right->getHandPicture(), frame("g", 0)));
    // The picture's centre on the hand's position; the hand turns about it.
    EXPECT_EQ(right->getAnchorPoint(), engine::Vec2(0, 0));
    EXPECT_EQ(right->getContentSize(), right->getHandPicture()->getContentSize());
    EXPECT_EQ(right->getHandPicture()->getPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(right->getHandPicture()->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
}

TEST_F(HandTest, DestroyingEitherHandClearsBothAndTheNextSceneBuildsThemWithTheNewHero) {
    addHand(false);
    addHand(true);
    endScene();
    // existingInstance is used because the getInstance calls would build a new hand and hide
    // whether the old one is gone.
    EXPECT_EQ(Hand::existingInstance(true), nullptr);
    EXPECT_EQ(Hand::existingInstance(false), nullptr);
    // The hero must change while no hand exists: frame 0 is chosen when the hand is built.
    ManagerHeroes::_CURRENT = HERO_T;
    Hand* right = addHand(false);
    Hand* left = addHand(true);
    EXPECT_TRUE(showsFrame(right->getHandPicture(), frame("t", 0)));
    EXPECT_TRUE(showsFrame(left->getHandPicture(), frame("t", 0)));
}

// One animation and what it should show: the frame numbers in order, the seconds each one stays,
// and the state reached at the end.
struct AnimationCase {
    const char* name;
    void (Hand::*run)();
    std::vector<int> frames;
    float frameTime;
    int endState;
};

const AnimationCase kAnimations[] = {
    {"aOpen2Grab", &Hand::aOpen2Grab, {4, 5, 6}, 0.015f, HAND_GRAB},
    {"aGrab2Open", &Hand::aGrab2Open, {6, 5, 4}, 0.015f, HAND_OPEN},
    {"aOpen2Finger", &Hand::aOpen2Finger, {1}, 0.015f, HAND_FINGER},
    {"aFinger2Open", &Hand::aFinger2Open, {4}, 0.015f, HAND_OPEN},
    {"aClick", &Hand::aClick, {1, 2, 3, 2, 1}, 0.05f, HAND_OPEN},
};

// Each frame is shown in turn after a 0.05 s lead-in on the old picture,
// the last one stays, and the state is set at the very end.
TEST_F(HandTest, EachAnimationShowsItsFramesAndEndsInItsState) {
    // Steps of 1 ms, because the fixture's default step of 1/60 s is longer than a 15 ms frame and
    // would skip pictures.
    constexpr float dt = 0.001f;
    for (const AnimationCase& c : kAnimations) {
        SCOPED_TRACE(c.name);
        Hand* hand = addHand(false);
        // Start from a state the animation does not end in.
        const int before = c.endState == HAND_FINGER ? HAND_OPEN : HAND_FINGER;
        // A new hand is open, so only the cases that do not end in HAND_FINGER need this.
        // aOpen2Finger takes 0.065 s, well inside the 0.1 s.
        if (before == HAND_FINGER) {
            hand->aOpen2Finger();
            advance(0.1f, dt);
        }
        ASSERT_EQ(hand->getHandState(), before);
        // No case lists frame 0, so seeing it during the lead-in proves that the animation has not
        // yet changed the picture.
        hand->getHandPicture()->setSpriteFrame(frame("g", 0));
        (hand->*c.run)();
        advance(0.045f, dt);
        EXPECT_TRUE(showsFrame(hand->getHandPicture(), frame("g", 0))) << "lead-in";
        for (size_t i = 0; i < c.frames.size(); ++i) {
            // Each check lands in the middle of a frame. With 15 ms frames the first comes at
            // 0.045 + 0.0125 = 0.0575 s, halfway between 0.05 and 0.065, and the next ones at
            // 0.0725 and 0.0875 s.
            advance(i == 0 ? 0.005f + c.frameTime / 2.f : c.frameTime, dt);
            EXPECT_TRUE(showsFrame(hand->getHandPicture(), frame("g", c.frames[i]))) << "frame " << i;
            EXPECT_EQ(hand->getHandState(), before);
        }
        // The second half of the last frame plus 3 ms, to be just past the end: 0.0875 + 0.0105 =
        // 0.098 s against a length of 0.095 s.
        advance(c.frameTime / 2.f + 0.003f, dt);
        EXPECT_EQ(hand->getHandState(), c.endState);
        EXPECT_TRUE(showsFrame(hand->getHandPicture(), frame("g", c.frames.back())));
        // The next case needs a new, open hand, not one left in this case's end state.
        endScene();
    }
}

TEST_F(HandTest, AnAnimationCutShortNeverSetsItsState) {
    Hand* hand = addHand(false);
    hand->aOpen2Grab();
    // The grab is 0.07 s into its 0.095 s, already showing frames but with its state not yet set.
    advance(0.07f, 0.01f);
    hand->aOpen2Finger();
    // Now 0.1 s after the grab began, past the 0.095 s at which it would have set HAND_GRAB, yet
    // only 0.03 s into the second call's lead-in.
    advance(0.03f, 0.01f);
    EXPECT_EQ(hand->getHandState(), HAND_OPEN);
    // The new frames start only 0.05 s after the new call.
    EXPECT_FALSE(showsFrame(hand->getHandPicture(), frame("g", 1)));
    advance(0.05f, 0.01f);
    EXPECT_EQ(hand->getHandState(), HAND_FINGER);
    EXPECT_TRUE(showsFrame(hand->getHandPicture(), frame("g", 1)));
}

TEST_F(HandTest, AfterAClickTheHandIsOpenButStillPoints) {
    Hand* hand = addHand(false);
    hand->aOpen2Finger();
    advance(0.1f);
    hand->aClick();
    // The click's last frame is 1, the pointing picture, so state and picture disagree once its
    // 0.3 s are over.
    advance(0.35f);
    EXPECT_EQ(hand->getHandState(), HAND_OPEN);
    EXPECT_TRUE(showsFrame(hand->getHandPicture(), frame("g", 1)));
}

TEST_F(HandTest, TheHeroTagIsReadWhenEachAnimationIsBuilt) {
    Hand* hand = addHand(true);
    ManagerHeroes::_CURRENT = HERO_F;
    hand->aOpen2Grab();
    // Changed after the grab is built but before its first frame shows; the frames must still be
    // those of HERO_F.
    ManagerHeroes::_CURRENT = HERO_B;
    advance(0.2f);
    EXPECT_TRUE(showsFrame(hand->getHandPicture(), frame("f", 6)));
    hand->aGrab2Open();
    advance(0.2f);
    EXPECT_TRUE(showsFrame(hand->getHandPicture(), frame("b", 4)));
    EXPECT_TRUE(hand->getHandPicture()->isFlippedX());
}

TEST_F(HandTest, AMovingHandKeepsMovingWhileItsPictureAnimates) {
    Hand* hand = addHand(false);
    hand->setPosition(0.f, 100.f);
    hand->runAction(engine::MoveTo::create(0.5f, engine::Vec2(200.f, 100.f)));
    advance(0.1f);
    hand->aOpen2Grab();
    // 0.55 s in all, past the end of the 0.5 s move. Had the grab stopped the hand's own actions,
    // the hand would have stayed short of x = 200.
    advance(0.45f);
    EXPECT_EQ(hand->getPosition(), engine::Vec2(200.f, 100.f));
    EXPECT_EQ(hand->getHandState(), HAND_GRAB);
}

}  // namespace
