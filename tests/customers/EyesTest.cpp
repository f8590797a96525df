// The customer's eyes: how they are built, where a glance sends the irises,
// single and double blinks, and the random timers of both.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "framework/managers/VQColorManager.h"
#include "people/customers/CustomerEyes.h"
#include "tests/customers/CustomerFrames.h"

using customertest::CustomerWorld;
using customertest::expectNear;
using engine::Vec2;

namespace {

// Holds one pair of eyes, type 1 and colour 2, in a running scene. The expected picture
// "cst_eye_bg_1.png" and colour id 612 in the tests follow from these two choices.
class EyesTest : public ::testing::Test {
protected:
    CustomerWorld world;
    CustomerEyes* eyes = nullptr;

    void SetUp() override {
        eyes = CustomerEyes::createWithEyes(CUSTOMER_EYES_1, CUSTOMER_EYES_COLOR_2);
        ASSERT_NE(eyes, nullptr);
        world.scene()->addChild(eyes);
    }
    // Timers drawn long and glances drawn short, so a test's own calls run
    // alone once the first frame's glance and blink are over.
    void quietTimers() {
        // A range starting below 1 yields its low end and the others nearly their high end: 1 to
        // 10 would give 9.5. The 40 frames after it, about 0.67 s, let the opening glance and
        // blink run out.
        engine::Random::setFloatSource([](float low, float high) { return low < 1 ? low : high - 0.5f; });
        world.step(40);
    }
    // Reads the left lid after checking that the right one agrees. The check is an EXPECT because
    // an ASSERT cannot be used in a function that returns a value.
    bool lidsShut() const {
        EXPECT_EQ(eyes->getLidLeft()->isVisible(), eyes->getLidRight()->isVisible());
        return eyes->getLidLeft()->isVisible();
    }
};

TEST_F(EyesTest, EachEyeIsItsWhiteClippingIrisAndPupilUnderLidAndOutline) {
    EXPECT_EQ(world.frameName(eyes->getIrisLeft()), "cst_eye_circle.png");
    EXPECT_EQ(world.frameName(eyes->getPupilLeft()), "cst_eye_dot.png");
    // Iris colours start at id 610, so eye colour 2 is 612.
    EXPECT_EQ(eyes->getIrisLeft()->getColor(), VQColorManager::getColor3B(612));
    EXPECT_EQ(eyes->getIrisRight()->getColor(), VQColorManager::getColor3B(612));
    EXPECT_EQ(eyes->getIrisLeft()->getPosition(), Vec2(-10, 0));
    EXPECT_EQ(eyes->getIrisRight()->getPosition(), Vec2(10, 0));
    for (bool right : {false, true}) {
        SCOPED_TRACE(right ? "right" : "left");
        engine::ClippingNode* clip = right ? eyes->getClipRight() : eyes->getClipLeft();
        engine::Sprite* lid = right ? eyes->getLidRight() : eyes->getLidLeft();
        EXPECT_FALSE(clip->isInverted());
        EXPECT_EQ(clip->getAlphaThreshold(), 0.f);
        EXPECT_EQ(clip->getLocalZOrder(), 1);
        // Must stop the test when it fails, since the next line reads the first child.
        ASSERT_EQ(clip->getStencil()->getChildrenCount(), 1u);
        auto* stencil = dynamic_cast<engine::Sprite*>(clip->getStencil()->getChildren()[0]);
        ASSERT_NE(stencil, nullptr);
        EXPECT_EQ(world.frameName(stencil), "cst_eye_bg_1.png");
        EXPECT_EQ(stencil->isFlippedX(), right);
        // White, iris and pupil, in that order, inside the clip.
        std::vector<std::string> inside;
        for (engine::Node* child : clip->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            ASSERT_NE(sprite, nullptr);
            EXPECT_EQ(sprite->isFlippedX(), right);
            inside.push_back(world.frameName(sprite));
        }
        EXPECT_EQ(inside, (std::vector<std::string>{"cst_eye_bg_1.png", "cst_eye_circle.png", "cst_eye_dot.png"}));
        EXPECT_EQ(world.frameName(lid), "cst_eye_bg_1.png");
        EXPECT_EQ(lid->getLocalZOrder(), 10);
        EXPECT_FALSE(lid->isVisible());
        EXPECT_EQ(lid->isFlippedX(), right);
    }
    // The outlines are on top of everything.
    int outlines = 0;
    // The outlines are found by picture among the direct children. Children that are not sprites
    // fail the cast and are passed over, and the count at the end catches a loop that matched
    // nothing.
    for (engine::Node* child : eyes->getChildren())
        if (auto* sprite = dynamic_cast<engine::Sprite*>(child); sprite && world.frameName(sprite) == "cst_eye_border_1.png") {
            EXPECT_EQ(sprite->getLocalZOrder(), 50);
            ++outlines;
        }
    EXPECT_EQ(outlines, 2);
}

TEST_F(EyesTest, LidsTakeTheSkinColour) {
    // Skins 0 to 2 map to 600 to 602. The case 5 follows 602 on purpose: it shows that an unknown
    // skin sets the lids back to 600 instead of leaving the last colour.
    const std::pair<int, int> cases[] = {{0, 600}, {1, 601}, {2, 602}, {5, 600}, {-1, 600}};
    for (const auto& [skin, color] : cases) {
        eyes->setLidColor(CUSTOMER_FACE_COLOR(skin));
        EXPECT_EQ(eyes->getLidLeft()->getColor(), VQColorManager::getColor3B(color)) << "skin " << skin;
        EXPECT_EQ(eyes->getLidRight()->getColor(), VQColorManager::getColor3B(color)) << "skin " << skin;
    }
}

TEST_F(EyesTest, AGlanceMovesBothIrisesAndThePupilsFollow) {
    struct Case {
        int x, y;
        Vec2 left, right;
    };
    // From the rest positions (-10, 0) and (10, 0), x shifts by -1.5, 0 or 1.5 and y by -0.5, -1
    // or -1.5. Look (0, 0) thus puts the left iris at (-11.5, -0.5). The values 3 lie outside the
    // scale and move both irises 10 to the left. Each row differs from the one before, or the
    // check halfway through the glance would fail.
    const Case cases[] = {
        {1, 1, {-10, -1}, {10, -1}},      {0, 0, {-11.5f, -0.5f}, {8.5f, -0.5f}},
        {2, 2, {-8.5f, -1.5f}, {11.5f, -1.5f}}, {3, 3, {-20, 0}, {0, 0}},
    };
    quietTimers();
    for (const Case& c : cases) {
        SCOPED_TRACE("look " + std::to_string(c.x) + "," + std::to_string(c.y));
        eyes->look(CUSTOMER_EYES_LOOK_X(c.x), CUSTOMER_EYES_LOOK_Y(c.y));
        world.step(3);  // half of the 0.1 s glance
        EXPECT_NE(eyes->getIrisLeft()->getPosition(), c.left);
        // Seven frames in all, about 0.117 s, so the 0.1 s glance is over.
        world.step(4);
        expectNear(eyes->getIrisLeft()->getPosition(), c.left);
        expectNear(eyes->getIrisRight()->getPosition(), c.right);
        // The pupils are read one frame later than the irises, which leaves them a frame to catch
        // up.
        world.step();
        expectNear(eyes->getPupilLeft()->getPosition(), c.left);
        expectNear(eyes->getPupilRight()->getPosition(), c.right);
    }
}

TEST_F(EyesTest, OneBlinkInTenIsDouble) {
    quietTimers();
    // Lids per frame after blink(); 6 frames are 0.1 s.
    struct Case {
        int draw;
        std::vector<std::pair<int, bool>> shutAt;
    };
    // Of the draws 0 to 99, 90 and above give a double blink, and 89 and 90 test both sides of
    // that limit. A double blink is shut, open and shut for 6 frames each, so frame 13 tells the
    // two apart. The probes keep off frames 6, 12 and 18, where the lids change.
    const Case cases[] = {
        {89, {{0, true}, {5, true}, {7, false}, {13, false}, {19, false}}},
        {90, {{0, true}, {5, true}, {7, false}, {11, false}, {13, true}, {17, true}, {19, false}, {30, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("draw " + std::to_string(c.draw));
        // The upper bound 99 marks the draw that decides between single and double; other integer
        // draws get their lowest value.
        engine::Random::setIntSource([&c](int low, int high) { return high == 99 ? c.draw : low; });
        eyes->blink();
        int frame = 0;
        for (const auto& [at, shut] : c.shutAt) {
            // The frames in shutAt count from blink(), so only the difference is stepped: 0, then
            // 5, then 2. The first probe looks at the lids before a frame has passed.
            world.step(at - frame);
            frame = at;
            EXPECT_EQ(lidsShut(), shut) << "frame " << at;
        }
    }
}

TEST_F(EyesTest, GlancesAndBlinksComeOnTheirTimers) {
    const float dt = 1.f / 60.f;
    std::vector<float> glances, blinks, shutSpans;
    float lastLook = 0, lastBlink = 0, shutFor = 0;
    for (int frame = 0; frame < 60 * 90; ++frame) {
        world.step();
        // Both last values start at 0, so the draw made in the very first frame already counts as
        // a rise and is recorded at time 0.
        const float now = float(frame) * dt;
        // A timer that went up was just drawn again: a glance or a blink began.
        if (eyes->getLookTimer() > lastLook) glances.push_back(now);
        if (eyes->getBlinkTimer() > lastBlink) blinks.push_back(now);
        lastLook = eyes->getLookTimer();
        lastBlink = eyes->getBlinkTimer();
        // Adds up the time the lids stay shut and stores it once they open. A closing still under
        // way when the loop ends is not stored, which is why one span fewer than blinks is
        // accepted below. A double blink stores two.
        if (lidsShut()) shutFor += dt;
        else if (shutFor > 0) shutSpans.push_back(shutFor), shutFor = 0;
    }
    ASSERT_FALSE(glances.empty());
    ASSERT_FALSE(blinks.empty());
    EXPECT_EQ(glances.front(), 0.f);
    EXPECT_EQ(blinks.front(), 0.f);
    for (size_t i = 1; i < glances.size(); ++i) {
        EXPECT_GE(glances[i] - glances[i - 1], 1.f);
        EXPECT_LE(glances[i] - glances[i - 1], 10.f + 2 * dt);
    }
    for (size_t i = 1; i < blinks.size(); ++i) {
        EXPECT_GE(blinks[i] - blinks[i - 1], 2.f);
        EXPECT_LE(blinks[i] - blinks[i - 1], 10.f + 2 * dt);
    }
    // Ninety seconds give several of each; every closing is one short blink.
    EXPECT_GE(glances.size(), 9u);
    // Even with the longest gap of 10 s, starts at 0, 10 and so on up to 80 make nine.
    EXPECT_GE(blinks.size(), 9u);
    EXPECT_GE(shutSpans.size(), blinks.size() - 1);
    for (float span : shutSpans) EXPECT_LE(span, 0.1f + 2 * dt);
}

}  // namespace
