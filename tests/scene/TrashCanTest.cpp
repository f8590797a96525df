// The trash can: where its three places are, and the three slides between
// them with their sounds.

#include "engine/scene/Sprite.h"
#include "tests/scene/GameSceneFixture.h"

namespace {

using engine::Vec2;

class TrashCanTest : public GameSceneTest {
protected:
    // Names the three slides so that a table row can hold one as data and run() can start it
    // later.
    enum Op { HIDE, SHOW_ALL, SHOW_ICON };
    void run(Op op) {
        switch (op) {
            case HIDE: game->trashcanHide(); break;
            case SHOW_ALL: game->trashcanShowAll(); break;
            case SHOW_ICON: game->trashcanShowIcon(); break;
        }
    }
    // Reads the places from the running game, so play() must come first. A status other than shown
    // or tag gives the hidden place.
    const Vec2& placeOf(int status) const {
        return status == TRASHCAN_SHOWN ? game->getTrashCanShownPos()
               : status == TRASHCAN_TAG ? game->getTrashCanIconPos()
                                        : game->getTrashCanHiddenPos();
    }
    // Brings the can to rest in a state the way touch moved does.
    void restIn(int status) {
        // Expects a can that is still hidden after play(). For TRASHCAN_HIDDEN neither call is
        // made and only the wait and the clearing remain.
        if (status == TRASHCAN_TAG) game->trashcanShowIcon();
        if (status == TRASHCAN_SHOWN) game->trashcanShowAll();
        // Longer than the slowest slide, 0.1 s, so the can is at rest. Sounds are cleared last, so
        // a test counts only those of its own step.
        advance(0.2f);
        clearSounds();
    }
};

TEST_F(TrashCanTest, WaitsOffTheLeftEdgeAndPeeksInByItsTag) {
    ASSERT_NE(play(), nullptr);
    TrashCan* can = game->getTrashCan();
    ASSERT_NE(can, nullptr);
    ASSERT_NE(can->getTagPicture(), nullptr);
    const float canWidth = can->getCanPicture()->getContentSize().width;
    const float h = 320;
    EXPECT_EQ(can->getContentSize(), can->getCanPicture()->getContentSize());
    EXPECT_EQ(can->getAnchorPoint(), Vec2(0, 0));
    EXPECT_EQ(can->getLocalZOrder(), 200);
    // The can is drawn over its tag, so only the part of the tag that sticks out past the can is
    // seen.
    EXPECT_EQ(can->getCanPicture()->getLocalZOrder(), 10);
    EXPECT_EQ(can->getTagPicture()->getLocalZOrder(), 5);
    // The position marks the middle of the can. For a can 60 wide the three x values are -30 (just
    // out of sight), -9 (21 units further in) and 30 (left edge on the screen's edge).
    EXPECT_EQ(game->getTrashCanHiddenPos(), Vec2(-canWidth / 2, h / 2));
    EXPECT_EQ(game->getTrashCanIconPos(), Vec2(21 - canWidth / 2, h / 2));
    EXPECT_EQ(game->getTrashCanShownPos(), Vec2(canWidth / 2, h / 2));
    EXPECT_EQ(can->getPosition(), game->getTrashCanHiddenPos());
    EXPECT_EQ(TrashCan::STATUS, TRASHCAN_HIDDEN);
    // Hidden, the can's right edge lies on the screen's left edge.
    EXPECT_EQ(can->convertToWorldSpace(Vec2(canWidth / 2, 0)).x, 0);
}

TEST_F(TrashCanTest, SlidesBetweenItsThreePlacesWithTheirSounds) {
    struct Case {
        const char* what;
        int from;
        Op op;
        int to;
        float seconds;  // 0: no slide starts
        int opens, closes;
    };
    const Case cases[] = {
        {"a held product moves: the tag peeks in, silently", TRASHCAN_HIDDEN, SHOW_ICON, TRASHCAN_TAG, 0.1f, 0, 0},
        {"the finger reaches the tag: it opens", TRASHCAN_TAG, SHOW_ALL, TRASHCAN_SHOWN, 0.05f, 1, 0},
        {"the finger leaves the tag: it closes", TRASHCAN_SHOWN, SHOW_ICON, TRASHCAN_TAG, 0.1f, 0, 1},
        {"thrown away: it closes and hides", TRASHCAN_SHOWN, HIDE, TRASHCAN_HIDDEN, 0.1f, 0, 1},
        {"the finger already on the tag: straight in, silently", TRASHCAN_HIDDEN, SHOW_ALL, TRASHCAN_SHOWN, 0.05f,
         0, 0},
        {"dropped elsewhere: it hides silently", TRASHCAN_TAG, HIDE, TRASHCAN_HIDDEN, 0.1f, 0, 0},
        {"a drop without a move", TRASHCAN_HIDDEN, HIDE, TRASHCAN_HIDDEN, 0, 0, 0},
        {"repeated moves on the tag", TRASHCAN_SHOWN, SHOW_ALL, TRASHCAN_SHOWN, 0, 0, 0},
        {"repeated moves off the tag", TRASHCAN_TAG, SHOW_ICON, TRASHCAN_TAG, 0, 0, 0},
    };
    // Each row plays a new game, so no row depends on where the one before it left the can.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(play(), nullptr);
        TrashCan* can = game->getTrashCan();
        restIn(c.from);
        ASSERT_EQ(TrashCan::STATUS, c.from);
        ASSERT_EQ(can->getPosition(), placeOf(c.from));

        run(c.op);
        // The status and the sounds change as soon as the call is made, before the can has moved
        // at all.
        EXPECT_EQ(TrashCan::STATUS, c.to);
        EXPECT_EQ(played("garbage_open.mp3"), c.opens);
        EXPECT_EQ(played("garbage_close.mp3"), c.closes);
        // When the can is already in the wanted state, no action may start. The row ends here
        // because there are no frames to count.
        if (c.seconds == 0) {
            EXPECT_EQ(can->getNumberOfRunningActions(), 0u);
            continue;
        }
        // Slides are counted in frames at 60 a second: 0.1 s is 6 and 0.05 s is 3. Adding 0.5
        // keeps a product just under a whole number from losing a frame.
        const int frames = int(c.seconds * 60 + 0.5f);
        // One frame short the can must still be on its way; the next one must put it exactly in
        // place.
        step(frames - 1);
        EXPECT_NE(can->getPosition(), placeOf(c.to)) << "arrived early";
        step();
        EXPECT_EQ(can->getPosition(), placeOf(c.to));
    }
}

TEST_F(TrashCanTest, ANewSlideStartsFromWhereTheCanIs) {
    ASSERT_NE(play(), nullptr);
    TrashCan* can = game->getTrashCan();
    game->trashcanShowAll();
    // Two of the three frames of the opening slide, so the can is caught between its places.
    step(2);
    const Vec2 midway = can->getPosition();
    game->trashcanHide();
    step(3);
    // Halfway through the 6-frame hide the can is already left of where it turned round, so it did
    // not finish opening first.
    EXPECT_LT(can->getPosition().x, midway.x);
    step(3);
    EXPECT_EQ(can->getPosition(), game->getTrashCanHiddenPos());
    // No action is left over: the hide replaced the opening slide instead of running beside it.
    EXPECT_EQ(can->getNumberOfRunningActions(), 0u);
}

TEST_F(TrashCanTest, ANewGameStartsWithTheCanHiddenWhateverTheLastOneLeft) {
    ASSERT_NE(play(), nullptr);
    game->trashcanShowAll();
    leave();
    EXPECT_EQ(TrashCan::existingInstance(), nullptr);
    // STATUS is static and outlives the can, so the finished game leaves "shown" behind for the
    // next one.
    ASSERT_EQ(TrashCan::STATUS, TRASHCAN_SHOWN);
    ASSERT_NE(play(), nullptr);
    EXPECT_EQ(TrashCan::STATUS, TRASHCAN_HIDDEN);
    // With the old status still in force this call would count as a repeat and start no slide, so
    // reaching the shown place proves the reset took effect.
    game->trashcanShowAll();
    advance(0.1f);
    EXPECT_EQ(game->getTrashCan()->getPosition(), game->getTrashCanShownPos());
}

}  // namespace
