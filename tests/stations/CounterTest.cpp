// The counter in the game scene: the carousel of the stations in order, and
// the owned-container counts copied into the products' counters every frame.

#include "engine/app/Director.h"
#include "scene/SceneGame.h"
#include "scene/Table.h"
#include "stations/candy/ActivityCandy.h"
#include "stations/icecream/ActivityIceCream.h"
#include "stations/scoops/ActivityScoops.h"
#include "tests/stations/StationsFixture.h"

namespace {

// Runs the whole game scene instead of a single station and checks what the counter makes of it.
// Stored counts are written before playScene(), since the stations read them while the scene is
// built. The checks use existingInstance(), so that looking for a station cannot create one.
class CounterTest : public StationsTest {
protected:
    void playScene() {
        engine::Scene* game = SceneGame::createScene();
        ASSERT_NE(game, nullptr);
        harness->runScene(game);
        // One frame has to pass before the per-frame copying of counts can be seen.
        harness->step();
    }
};

TEST_F(CounterTest, TheGameSceneShowsTheStationsInCarouselOrder) {
    playScene();
    ASSERT_NE(Table::existingInstance(), nullptr);
    EXPECT_EQ(Table::existingInstance()->getPosition(), engine::Vec2(0, 5));
    EXPECT_EQ(Table::existingInstance()->getLocalZOrder(), 20);
    ActivityContainer* carousel = Table::existingInstance()->getActivityContainer();
    ASSERT_NE(carousel, nullptr);
    EXPECT_EQ(carousel->getLocalZOrder(), 100);
    EXPECT_EQ(carousel->getCurrentActivity(), ActivityIceCream::existingInstance());
    carousel->MoveRight();
    EXPECT_EQ(carousel->getCurrentActivity(), ActivityScoops::existingInstance());
    harness->advance(0.3f);
    carousel->MoveRight();
    // The current station changes at once with MoveRight(); time is let pass only between the two
    // moves.
    EXPECT_EQ(carousel->getCurrentActivity(), ActivityCandy::existingInstance());
    EXPECT_EQ(carousel->GetCurrentActivityType(), ACTIVITY_CANDY);
}

TEST_F(CounterTest, EachFrameCopiesTheContainersOwned) {
    storeInt("ActivityIceCream_CurrentContainers", 4);
    storeInt("ActivityScoops_CurrentTrays", 99);
    storeInt("ActivityCandy_CurrentTrays", 7);
    playScene();
    EXPECT_EQ(Product::_A_ICECREAM_CONTAINERS, 4);
    // A count the store cannot mean counts as the one the station shows.
    EXPECT_EQ(Product::_A_SCOOPS_CONTAINERS, 1);
    EXPECT_EQ(Product::_A_CANDY_CONTAINERS, 7);
    ActivityIceCream::existingInstance()->unlockCage(ActivityIceCream::existingInstance()->getCage(CAGE_4));
    // The unlock raises the station's own count from 4 to 5, but the product counter follows only
    // with the next frame.
    harness->step();
    EXPECT_EQ(Product::_A_ICECREAM_CONTAINERS, 5);
}

TEST_F(CounterTest, LeavingTheGameFreesTheStationsAndTheNextGameBuildsThemAfresh) {
    playScene();
    ActivityIceCream::existingInstance()->fillCage(ActivityIceCream::existingInstance()->getCage(CAGE_0), ICECREAM_2, 10);
    endScene();
    EXPECT_EQ(Table::existingInstance(), nullptr);
    EXPECT_EQ(ActivityIceCream::existingInstance(), nullptr);
    EXPECT_EQ(ActivityScoops::existingInstance(), nullptr);
    EXPECT_EQ(ActivityCandy::existingInstance(), nullptr);
    playScene();
    ASSERT_NE(ActivityIceCream::existingInstance(), nullptr);
    // The cage belongs to a newly built station, so its 10 portions can only have come back
    // through the store.
    EXPECT_EQ(ActivityIceCream::existingInstance()->getCage(CAGE_0)->getFilledAmount(), 10);
}

}  // namespace
