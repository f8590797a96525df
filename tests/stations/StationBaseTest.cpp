// The station base, its badges and the carousel, on stand-in stations.

#include "engine/base/Log.h"
#include "engine/app/Director.h"
#include "framework/Singleton.h"
#include "framework/managers/VQColorManager.h"
#include "stations/Activity.h"
#include "stations/ActivityContainer.h"
#include "tests/stations/StationsFixture.h"

namespace {

// A bare station whose init can be counted, watched and made to fail. The counter and the switch
// are static because they must be set before an instance exists and read after it has gone, so
// they also outlive each test and SetUp has to reset them.
class PlainStation : public Activity, public Singleton<PlainStation> {
public:
    bool init() override {
        // Counted before anything can fail, so a refused init is counted as well.
        ++inits;
        // existingInstance only looks and does not create, so it can be asked from inside init. It
        // equals this only if the singleton stores its pointer before it calls init.
        seenDuringInit = existingInstance() == this;
        if (failInit || !Activity::init()) return false;
        activityType = ACTIVITY_TYPE(nextType);
        locked = false;
        return true;
    }
    static inline int inits = 0;
    static inline bool failInit = false;
    static inline int nextType = 100;
    bool seenDuringInit = false;
};

// Stations that are not singletons, for carousels of any length.
class StripStation : public Activity {
public:
    static StripStation* make(int type) {
        auto* station = engine::createWithInit<StripStation>();
        // The type is written after init has succeeded; a failed creation passes its null on to
        // the caller.
        if (station) station->activityType = ACTIVITY_TYPE(type);
        return station;
    }
};

class StationBaseTest : public StationsTest {
protected:
    void SetUp() override {
        // The base fixture is set up first. Clearing failInit here matters because a test that
        // stopped early could leave it on and make the next one fail.
        StationsTest::SetUp();
        PlainStation::inits = 0;
        PlainStation::failInit = false;
    }
    ActivityContainer* carousel(int count) {
        engine::RefVector<Activity> list;
        // Types run in hundreds from 100, so a carousel of 6 holds 100 to 600 and the station at
        // index i has type 100 * (i + 1).
        for (int i = 0; i < count; ++i) list.pushBack(StripStation::make(100 * (i + 1)));
        ActivityContainer* container = ActivityContainer::createWithActivities(list);
        // A refused list gives null, which is returned without being added to the scene.
        if (container) add(container);
        return container;
    }
};

TEST_F(StationBaseTest, NewStationIsScreenWideWithHiddenBadgesTurnedAlike) {
    PlainStation* station = PlainStation::getInstance();
    ASSERT_NE(station, nullptr);
    float width = engine::Director::getInstance().getVisibleSize().width;
    EXPECT_FLOAT_EQ(station->getContentSize().width, width);
    EXPECT_FLOAT_EQ(station->getContentSize().height, 203.f);
    engine::Sprite* flipped = station->getBadgeFlipped();
    ASSERT_NE(flipped, nullptr);
    EXPECT_TRUE(flipped->isFlippedY());
    EXPECT_FALSE(flipped->isVisible());
    EXPECT_EQ(flipped->getPosition(), engine::Vec2(width / 2, 101.5f));
    int badges = 0;
    for (engine::Node* child : station->getChildren()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        // Other kinds of children are passed over; a sprite must be either a badge or the lock.
        if (!sprite) continue;
        EXPECT_EQ(sprite->getPosition(), flipped->getPosition());
        if (showsFrame(sprite, "badge.png")) {
            // Both badges must share one angle. That angle is not fixed, so they are compared with
            // each other here and the angle itself is only held to the range from 0 up to, but not
            // including, 360.
            EXPECT_FLOAT_EQ(sprite->getRotation(), flipped->getRotation());
            EXPECT_EQ(sprite->getLocalZOrder(), 500);
            ++badges;
        } else {
            EXPECT_TRUE(showsFrame(sprite, "badge_lock.png"));
            EXPECT_FLOAT_EQ(sprite->getRotation(), 0.f);
            EXPECT_EQ(sprite->getLocalZOrder(), 501);
        }
    }
    EXPECT_EQ(badges, 2);
    EXPECT_GE(flipped->getRotation(), 0.f);
    EXPECT_LT(flipped->getRotation(), 360.f);
}

TEST_F(StationBaseTest, SingletonIsSeenDuringInitAndRebuiltAfterItsScene) {
    PlainStation* first = PlainStation::getInstance();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->seenDuringInit);
    // The second call must return the same station without another init, which the count of 1
    // proves.
    EXPECT_EQ(PlainStation::getInstance(), first);
    EXPECT_EQ(PlainStation::inits, 1);
    // Once in the scene, the station goes away with it. The check after endScene uses
    // existingInstance, since getInstance would build a new station and hide the result.
    add(first);
    endScene();
    EXPECT_EQ(PlainStation::existingInstance(), nullptr);
    ASSERT_NE(PlainStation::getInstance(), nullptr);
    EXPECT_EQ(PlainStation::inits, 2);
}

TEST_F(StationBaseTest, FailedInitLeavesNoInstance) {
    PlainStation::failInit = true;
    EXPECT_EQ(PlainStation::getInstance(), nullptr);
    // The pointer is already stored while init runs, so a failed init has to clear it. Otherwise
    // the next getInstance would return the failed station instead of trying again.
    EXPECT_EQ(PlainStation::existingInstance(), nullptr);
    PlainStation::failInit = false;
    EXPECT_NE(PlainStation::getInstance(), nullptr);
}

TEST_F(StationBaseTest, BaseOffersNothingAndLogsEachCall) {
    PlainStation* station = PlainStation::getInstance();
    engine::Log::startCapture();
    Activity* base = station;
    // The qualified name skips virtual dispatch, so the base version runs even if the station
    // overrides it. It is called twice to show that every call writes its own line, not just the
    // first.
    EXPECT_TRUE(base->Activity::getAvailableProducts().empty());
    EXPECT_TRUE(base->Activity::getAvailableProducts().empty());
    int lines = 0;
    // Each comparison adds 0 or 1, so unrelated lines in the capture do not disturb the count.
    for (const auto& line : engine::Log::capturedLines()) lines += line == "Activity::getAvailableProducts()";
    engine::Log::stopCapture();
    EXPECT_EQ(lines, 2);
}

TEST_F(StationBaseTest, BadgeTapBouncesOnceWithinItsFifthOfASecond) {
    PlainStation* station = PlainStation::getInstance();
    add(station);
    station->badgeTap();
    // This tap falls inside the bounce begun by the one before, so it makes no click.
    station->badgeTap();
    EXPECT_EQ(clicks(), 1);
    // Halfway through the 0.2 seconds the badge is at its smallest, about 0.8. The tap that
    // follows is still ignored.
    advance(0.1f);
    EXPECT_NEAR(station->getBadgeFlipped()->getScale(), 0.8f, 0.02f);
    station->badgeTap();
    EXPECT_EQ(clicks(), 1);
    // This brings the total to 0.25 seconds, past the end of the bounce, so the scale is back at 1
    // and a new tap clicks again.
    advance(0.15f);
    EXPECT_FLOAT_EQ(station->getBadgeFlipped()->getScale(), 1.f);
    station->badgeTap();
    EXPECT_EQ(clicks(), 2);
}

TEST_F(StationBaseTest, CarouselStartsOnTheFirstStationWithItsDotLit) {
    ActivityContainer* container = carousel(6);
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->GetCurrentActivityType(), 100);
    EXPECT_EQ(container->getCurrentActivity()->getActivityType(), 100);
    EXPECT_EQ(container->getStrip()->getPosition(), engine::Vec2(0, 0));
    const auto& dots = container->getDots();
    ASSERT_EQ(dots.size(), 6u);
    EXPECT_EQ(dots.at(0)->getColor(), VQColorManager::getColor3B(VQCOLOR_HERO_3));
    for (size_t i = 1; i < dots.size(); ++i)
        EXPECT_EQ(dots.at(i)->getColor(), VQColorManager::getColor3B(VQCOLOR_HERO_1));
}

TEST_F(StationBaseTest, CarouselLaysStationsAndDotsOut) {
    ActivityContainer* container = carousel(6);
    float width = engine::Director::getInstance().getVisibleSize().width;
    float d = frameSize("dot.png").width;
    const auto& dots = container->getDots();
    for (size_t i = 0; i < dots.size(); ++i) {
        EXPECT_FLOAT_EQ(dots.at(i)->getPositionX(), 1.5f * d * float(i));
        EXPECT_FLOAT_EQ(dots.at(i)->getPositionY(), 0.f);
    }
    engine::Layer* dotsLayer = container->getDotsLayer();
    // The layer spans from the first dot's position to the last one's: five gaps of 1.5 d make 7.5
    // d for six dots. Its middle must lie on the middle of the screen.
    EXPECT_FLOAT_EQ(dotsLayer->getContentSize().width, 7.5f * d);
    EXPECT_FLOAT_EQ(dotsLayer->getPositionX() + dotsLayer->getContentSize().width / 2, width / 2);
    const auto& strip = container->getStrip()->getChildren();
    ASSERT_EQ(strip.size(), 6u);
    for (size_t i = 0; i < strip.size(); ++i) EXPECT_FLOAT_EQ(strip[i]->getPositionX(), width * float(i));
}

TEST_F(StationBaseTest, SlideChangesStationAtOnceAndRefusesASecondSlide) {
    ActivityContainer* container = carousel(6);
    float width = engine::Director::getInstance().getVisibleSize().width;
    container->MoveRight();
    // Type, index and dots switch when the slide starts, while the strip is still on its way, so
    // callers must not take them as a sign that the movement is over.
    EXPECT_EQ(container->GetCurrentActivityType(), 200);
    EXPECT_EQ(container->getDots().at(1)->getColor(), VQColorManager::getColor3B(VQCOLOR_HERO_3));
    EXPECT_EQ(container->getDots().at(0)->getColor(), VQColorManager::getColor3B(VQCOLOR_HERO_1));
    EXPECT_TRUE(container->isMoving());
    // Both directions are refused while the strip moves, so the index stays at 1.
    container->MoveRight();
    container->MoveLeft();
    EXPECT_EQ(container->getCurrentIndex(), 1);
    advance(0.1f);
    // After half of the slide the strip is about half a screen along; the tolerance of 4 leaves
    // room for the size of the time steps.
    EXPECT_NEAR(container->getStrip()->getPositionX(), -width / 2, 4.f);
    container->MoveRight();
    // The refused move must not have restarted the slide: after 0.25 seconds in all, the strip
    // rests exactly one width to the left.
    advance(0.15f);
    EXPECT_FALSE(container->isMoving());
    EXPECT_FLOAT_EQ(container->getStrip()->getPositionX(), -width);
    EXPECT_EQ(container->getCurrentIndex(), 1);
}

TEST_F(StationBaseTest, CarouselStopsAtBothEnds) {
    ActivityContainer* container = carousel(6);
    float width = engine::Director::getInstance().getVisibleSize().width;
    EXPECT_FALSE(container->CanMoveLeft());
    container->MoveLeft();
    EXPECT_EQ(container->getCurrentIndex(), 0);
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(container->CanMoveRight());
        container->MoveRight();
        // Each slide needs time to finish, or the next MoveRight would be refused and the loop
        // would stop short of index 5.
        advance(0.25f);
    }
    EXPECT_EQ(container->getCurrentIndex(), 5);
    EXPECT_EQ(container->GetCurrentActivityType(), 600);
    EXPECT_FALSE(container->CanMoveRight());
    EXPECT_TRUE(container->CanMoveLeft());
    container->MoveRight();
    advance(0.25f);
    EXPECT_FLOAT_EQ(container->getStrip()->getPositionX(), -5 * width);
}

TEST_F(StationBaseTest, DirectMovesDuringASlideEndOnTheLastOnesPlace) {
    ActivityContainer* container = carousel(6);
    float width = engine::Director::getInstance().getVisibleSize().width;
    container->Move(3);
    advance(0.1f);
    // Unlike MoveRight, Move is accepted during a slide and replaces its target. Indexes 7 and -1
    // are outside the six stations and are ignored, so 1 remains the goal and the strip ends at
    // -width.
    container->Move(1);
    container->Move(7);
    container->Move(-1);
    advance(0.3f);
    EXPECT_EQ(container->getCurrentIndex(), 1);
    EXPECT_FLOAT_EQ(container->getStrip()->getPositionX(), -width);
    EXPECT_FALSE(container->isMoving());
}

TEST_F(StationBaseTest, EmptyCarouselIsRefused) {
    // Null is returned instead of a carousel that has no current station.
    EXPECT_EQ(ActivityContainer::createWithActivities(engine::RefVector<Activity>()), nullptr);
}

}  // namespace
