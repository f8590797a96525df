// The ice-cream fridge: its growth with the cages bought, the cages' places
// and the heap of ice creams in a cage.

#include "engine/app/Director.h"
#include "engine/base/Random.h"
#include "engine/scene/SpriteFrame.h"
#include "stations/icecream/ActivityIceCream.h"
#include "tests/stations/StationsFixture.h"

namespace {

// Fixture for the fridge tests. They store a cage count, build the station from it, and compare
// its nodes and saved keys with values worked out from the frame sizes.
class IceCreamStationTest : public StationsTest {
protected:
    // The count goes into storage before getInstance is asked for the station, so the fridge can
    // start from it. A null station is returned without being added, which lets the caller assert
    // on it.
    ActivityIceCream* build(int containers) {
        storeInt("ActivityIceCream_CurrentContainers", containers);
        ActivityIceCream* station = ActivityIceCream::getInstance();
        if (station) add(station);
        return station;
    }
    float W() const { return engine::Director::getInstance().getVisibleSize().width; }
};

// One locked cage is shown beyond those bought, and a segment holds two cages. With 4 bought, 5
// cages show and need 3 segments; with 10 bought there is no further cage, so it stays at 5.
// Counts outside the range, 0 and 11, fall back to one segment.
TEST_F(IceCreamStationTest, TheFridgeGrowsWithTheCagesBought) {
    const float w = frameSize("fridge_mid.png").width;
    // cages bought, segments shown
    const std::pair<int, int> cases[] = {{1, 1}, {2, 2},  {3, 2},  {4, 3}, {7, 4},
                                         {8, 5}, {9, 5}, {10, 5}, {0, 1}, {11, 1}};
    for (auto [bought, segments] : cases) {
        SCOPED_TRACE(bought);
        ActivityIceCream* station = build(bought);
        ASSERT_NE(station, nullptr);
        for (int j = 0; j < ActivityIceCream::kSegments; ++j)
            EXPECT_EQ(station->getSegment(j)->isVisible(), j < segments) << j;
        engine::Sprite* last = station->getSegment(segments - 1);
        EXPECT_FLOAT_EQ(station->getWallRight()->getPositionX(), last->getPositionX() + w / 2 - 0.4f);
        // The next case needs a fridge of its own, so the scene changes before the next count is
        // stored.
        newScene();
    }
}

TEST_F(IceCreamStationTest, SegmentsAndCagesStandInTheirCells) {
    ActivityIceCream* station = build(10);
    ASSERT_NE(station, nullptr);
    const float w = frameSize("fridge_mid.png").width;
    const float ch = frameSize("fridge_cage.png").height;
    EXPECT_FLOAT_EQ(station->getSegment(0)->getPositionX(), W() / 2 - w - 5);
    EXPECT_FLOAT_EQ(station->getSegment(0)->getPositionY(), 101.5f);
    // Neighbouring segments overlap by 0.4, so the step is w - 0.4 and segment 4 stands four steps
    // from segment 0.
    EXPECT_FLOAT_EQ(station->getSegment(4)->getPositionX(), W() / 2 - w - 5 + 4 * (w - 0.4f));
    EXPECT_FLOAT_EQ(station->getWallLeft()->getPositionX(), W() / 2 - w - 5 - w / 2 + 0.4f);
    EXPECT_TRUE(station->getWallRight()->isFlippedX());
    for (int k = 0; k < Cage::kCount; ++k) {
        Cage* cage = station->getCage(CAGE_NAME(k));
        // k / 2 picks the segment and k % 2 the row: cage 5 stands in segment 2, half a cage
        // height below the centre line.
        EXPECT_FLOAT_EQ(cage->getPositionX(), station->getSegment(k / 2)->getPositionX()) << k;
        EXPECT_FLOAT_EQ(cage->getPositionY(), 101.5f + (k % 2 == 0 ? ch / 2 : -ch / 2)) << k;
        EXPECT_FALSE(cage->isLocked()) << k;
    }
}

// Cage 2 is the first of segment 1, so buying cage 1 opens that segment and moves the wall. Cage 3
// shares the segment with cage 2, so the next purchase leaves the wall in place.
TEST_F(IceCreamStationTest, BuyingCagesOpensSegmentsOnTheRight) {
    ActivityIceCream* station = build(1);
    float wallAtOne = station->getWallRight()->getPositionX();
    station->unlockCage(station->getCage(CAGE_1));
    EXPECT_TRUE(station->getSegment(1)->isVisible());
    EXPECT_TRUE(station->getCage(CAGE_2)->isVisible() && station->getCage(CAGE_2)->isLocked());
    EXPECT_GT(station->getWallRight()->getPositionX(), wallAtOne);
    float wallAtTwo = station->getWallRight()->getPositionX();
    station->unlockCage(station->getCage(CAGE_2));
    EXPECT_FALSE(station->getSegment(2)->isVisible());
    EXPECT_TRUE(station->getCage(CAGE_3)->isVisible() && station->getCage(CAGE_3)->isLocked());
    EXPECT_FLOAT_EQ(station->getWallRight()->getPositionX(), wallAtTwo);
}

TEST_F(IceCreamStationTest, ServingTheLastIceCreamOfCageFourSavesItEmpty) {
    ActivityIceCream* station = build(5);
    Cage* cage = station->getCage(CAGE_4);
    station->fillCage(cage, ICECREAM_5, 1);
    engine::RefPtr<Product> iceCream(cage->getProduct());
    station->useIceCream(cage);
    // Cage 4 is the upper cage of segment 2 (4 / 2 = 2, 4 % 2 = 0), which is the 2u in its keys.
    EXPECT_EQ(storedInt("ActivityIceCream_Cage2u_Type"), 0);
    EXPECT_EQ(storedInt("ActivityIceCream_Cage2u_Num"), 0);
}

TEST_F(IceCreamStationTest, IceCreamsLieScatteredAroundTheCageCentre) {
    Cage* cage = Cage::createWithCageName(CAGE_0);
    add(cage);
    cage->fillWithIceCream(ICECREAM_0, 10);
    // The height left over in the cage is shared above and below the centre: an ice cream 52 high
    // would leave 40, so 20 either way.
    const float spread = 92.f - frameSize("ic_0.png").height;
    const auto& heap = cage->getIceCreamLayer()->getChildren();
    ASSERT_EQ(heap.size(), 10u);
    for (engine::Node* iceCream : heap) {
        EXPECT_GE(iceCream->getPositionX(), -12.f);
        EXPECT_LE(iceCream->getPositionX(), 12.f);
        EXPECT_LE(std::abs(iceCream->getPositionY()), spread / 2);
        EXPECT_LE(std::abs(iceCream->getRotation()), 20.f);
        EXPECT_FLOAT_EQ(iceCream->getScale(), 0.8f);
    }
}

TEST_F(IceCreamStationTest, AnIceCreamTallerThanTheCageIsNotScatteredUpOrDown) {
    // At 120 high the leftover is 92 - 120 = -28. A negative spread must give no vertical offset
    // at all.
    engine::SpriteFrame* tall = engine::SpriteFrame::create(
        engine::SpriteFrameCache::getInstance().getSpriteFrameByName("ic_0.png")->getTexture(),
        engine::Rect(0, 0, 20, 120));
    engine::SpriteFrameCache::getInstance().addSpriteFrame(tall, "ic_6.png");
    Cage* cage = Cage::createWithCageName(CAGE_0);
    add(cage);
    cage->fillWithIceCream(ICECREAM_6, 10);
    for (engine::Node* iceCream : cage->getIceCreamLayer()->getChildren())
        EXPECT_FLOAT_EQ(iceCream->getPositionY(), 0.f);
}

TEST_F(IceCreamStationTest, OfferedIceCreamsFollowTheCagePairs) {
    ActivityIceCream* station = build(2);
    station->fillCage(station->getCage(CAGE_0), ICECREAM_4, 3);
    station->fillCage(station->getCage(CAGE_1), ICECREAM_0, 2);
    // Within the pair, cage 1 comes before cage 0, with one entry per portion: two of 100, then
    // three of 104.
    EXPECT_EQ(typesOf(station->getAvailableProducts()), (std::vector<int>{100, 100, 104, 104, 104}));
}

}  // namespace
