// The start menu's hero figure: layout per hero, feet on its position, the
// wave, and a head without props.

#include <gtest/gtest.h>

#include <set>

#include "people/hero/HeroBody.h"
#include "tests/hero/HeroFrames.h"

using engine::Vec2;
using herotest::expectNear;
using herotest::HeroFrames;
using herotest::HeroScene;

namespace {

// Builds whole hero figures and checks how their sprites are stacked and placed, that the head
// stays bare and idle-free, and how the hand waves. The place helper creates a figure, positions
// it and adds it to the scene, and the tests then read its parts or let time pass. The wave needs
// no call to start, so its timing is counted from a mark set just before the figure is placed. Its
// speed is the figure's own, and the tests scale their times by getWaveQuarter.
class HeroBodyTest : public ::testing::Test {
protected:
    HeroScene world;
    HeroBody* place(HERO hero, const Vec2& at) {
        HeroBody* figure = HeroBody::createWithHeroType(hero);
        EXPECT_NE(figure, nullptr);
        if (!figure) return nullptr;
        figure->setPosition(at);
        world.scene()->addChild(figure, 110 + hero);
        return figure;
    }
};

TEST_F(HeroBodyTest, LaysOutEachHeroAroundTheBody) {
    // Lifts are measured from the top edge of the body and not from the feet: hero 0's hand is
    // expected 11 below that edge and its head 33 above it.
    struct Row {
        int elbowZ, handZ;
        float handX, handLift, headX, headLift;
    };
    // The z values are read against the body's 10. Hero 0 is stacked head 5, elbow 9, body 10,
    // hand 12; hero 2 is head 5, hand 8, body 10, elbow 11.
    const Row rows[] = {
        {9, 12, 33, -11, -6, 33},
        {11, 12, -28, -8, 2.5f, 23},
        {11, 8, -36, -3, 3, 23},
        {9, 12, -42, -14, 1, 23},
    };
    const float top = HeroFrames::kBody.height;
    for (HERO hero = 0; hero < 4; ++hero) {
        SCOPED_TRACE(testing::Message() << "hero " << hero);
        HeroBody* figure = place(hero, Vec2(200, 10));
        ASSERT_NE(figure, nullptr);
        const std::string tag = ManagerHeroes::getFileTag(hero);
        const Row& row = rows[hero];
        EXPECT_EQ(world.frameName(figure->getBodySprite()), "ss_" + tag + "_body.png");
        EXPECT_EQ(world.frameName(figure->getElbowSprite()), "ss_" + tag + "_elbow.png");
        EXPECT_EQ(world.frameName(figure->getHandSprite()), "ss_" + tag + "_hand.png");
        EXPECT_EQ(figure->getBodySprite()->getLocalZOrder(), 10);
        EXPECT_EQ(figure->getElbowSprite()->getLocalZOrder(), row.elbowZ);
        EXPECT_EQ(figure->getHandSprite()->getLocalZOrder(), row.handZ);
        EXPECT_EQ(figure->getHead()->getLocalZOrder(), 5);
        EXPECT_EQ(figure->getElbowSprite()->getAnchorPoint(), Vec2(0.5f, 0));
        EXPECT_EQ(figure->getElbowSprite()->getPosition(), Vec2(0, 0));
        EXPECT_EQ(figure->getHandSprite()->getAnchorPoint(), Vec2(0.5f, 0.05f));
        expectNear(figure->getHandSprite()->getPosition(), Vec2(row.handX, top + row.handLift));
        expectNear(figure->getHead()->getPosition(), Vec2(row.headX, top + row.headLift));
        EXPECT_EQ(world.frameName(figure->getHead()->getFaceSprite()), "hero_" + tag + "_face.png");

        // Hero 0 waves to the right, the others to the left; only hero 2's
        // hand is behind the body, and every head is under it.
        EXPECT_EQ(row.handX > 0, hero == 0);
        EXPECT_EQ(figure->getHandSprite()->getLocalZOrder() < 10, hero == 2);

        // The figure's position is the middle of its feet.
        const engine::Rect body = figure->getBodySprite()->getBoundingBox();
        // The bounding box is in the figure's own space, so its bottom middle goes through the
        // figure to become a scene position.
        expectNear(figure->convertToWorldSpace(Vec2(body.getMidX(), body.getMinY())), Vec2(200, 10));
        // All four heroes are tried on the same spot, so each figure is taken away before the next
        // is built.
        figure->removeFromParent();
    }
}

TEST_F(HeroBodyTest, HeadShowsNoPropsAndNeverIdles) {
    for (HERO hero = 0; hero < 4; ++hero) {
        HeroBody* figure = place(hero, Vec2(60 + 100 * hero, 10));
        ASSERT_NE(figure, nullptr);
        Hero* head = figure->getHead();
        EXPECT_FALSE(head->getStick()->isVisible());
        EXPECT_FALSE(head->getHeadphones()->isVisible());
        EXPECT_FALSE(head->getNewspaper()->isVisible());
    }
    // Ten seconds give an idle routine time to begin; none may, and nothing may appear on the
    // effects layer either.
    world.advance(10);
    for (HeroBody* figure : world.harness().findAll<HeroBody>()) {
        EXPECT_FALSE(figure->getHead()->isIDLE());
        EXPECT_EQ(figure->getHead()->getIdleState(), HERO_IDLE_NONE);
    }
    EXPECT_EQ(world.fxLayer()->getChildrenCount(), 0u);
}

TEST_F(HeroBodyTest, HandWavesFiveDegreesEachWayForEver) {
    world.mark();
    HeroBody* figure = place(HERO_G, Vec2(200, 10));
    ASSERT_NE(figure, nullptr);
    const float d = figure->getWaveQuarter();
    // A quarter of 0.5 s, for example, puts the peaks at 0.5 s and 1.5 s and the end of the wave
    // at 2 s.
    EXPECT_GE(d, 0.2f);
    EXPECT_LT(d, 1.5f);
    engine::Sprite* hand = figure->getHandSprite();
    // +5 a quarter in, -5 three quarters in, at rest after each wave of 4d.
    world.runTo(d);
    EXPECT_NEAR(hand->getRotation(), 5, 0.3f);
    world.runTo(3 * d);
    EXPECT_NEAR(hand->getRotation(), -5, 0.3f);
    world.runTo(4 * d);
    EXPECT_NEAR(hand->getRotation(), 0, 0.3f);
    // And again, never past five degrees either way.
    float low = 0, high = 0;
    // Runs from the end of the first wave to the end of the third at 60 frames a second: with a
    // quarter of 0.5 s, frames 120 to 360, which are two whole waves.
    for (int frame = int(4 * d * 60); frame < int(12 * d * 60); ++frame) {
        world.step();
        low = std::min(low, hand->getRotation());
        high = std::max(high, hand->getRotation());
    }
    EXPECT_NEAR(high, 5, 0.3f);
    EXPECT_NEAR(low, -5, 0.3f);
    // The repeated wave is one action, so nothing piles up on the hand as it goes on.
    EXPECT_EQ(hand->getNumberOfRunningActions(), 1u);
}

TEST_F(HeroBodyTest, FiguresWaveOutOfStep) {
    std::set<float> quarters;
    // A set drops equal values, so four entries mean that no two heroes share a wave speed.
    for (HERO hero = 0; hero < 4; ++hero) quarters.insert(place(hero, Vec2(100 * hero, 10))->getWaveQuarter());
    EXPECT_EQ(quarters.size(), 4u);
}

TEST_F(HeroBodyTest, UnknownHeroMakesNoFigure) {
    // Calls the factory directly, since place would report the null as a failure.
    EXPECT_EQ(HeroBody::createWithHeroType(4), nullptr);
    EXPECT_EQ(HeroBody::createWithHeroType(-1), nullptr);
}

}  // namespace
