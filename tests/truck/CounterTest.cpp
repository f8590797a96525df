// The counter face: its size and tint, the screws along its top, the glare
// streaks and scratch, the napkin, and the five decorations drawn from the
// seeded generator in a fixed order, which fall off a 426-point screen.

#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "framework/managers/VQColorManager.h"
#include "scene/Table.h"
#include "stations/icecream/ActivityIceCream.h"
#include "tests/truck/TruckFixture.h"

namespace {

// One request to the generator: which kind was asked for and its bounds. Integer bounds are held
// as floats too, so that both kinds fit one list in the order they were made.
struct Draw {
    char kind;  // 'i' integer, 'f' float
    float low, high;
};

class CounterTest : public TruckTest {
protected:
    // Every draw is recorded; integers answer their upper bound, floats
    // count up 1, 2, 3, ... so each rotation tells its place in the order.
    Table* buildRecorded() {
        // The sources must be in place before getInstance, since the table makes its draws while
        // it is being built.
        engine::Random::setIntSource([this](int low, int high) {
            draws.push_back({'i', float(low), float(high)});
            return high;
        });
        engine::Random::setFloatSource([this](float low, float high) {
            draws.push_back({'f', low, high});
            return float(++floats);
        });
        Table* table = Table::getInstance();
        // Cleared before the null check, so the lambdas, which hold this fixture's pointer, are
        // gone whether or not a table came back. Draws made after this point are not recorded.
        engine::Random::clearSources();
        if (table) add(table);
        return table;
    }
    // Looks at the table's direct children, in child order, so sprites inside the napkin are not
    // counted. The tests use that order to match a sprite with its draw.
    std::vector<engine::Sprite*> showing(Table* table, const std::string& frameName) const {
        std::vector<engine::Sprite*> out;
        for (engine::Node* child : table->getChildren())
            if (auto* sprite = dynamic_cast<engine::Sprite*>(child); showsFrame(sprite, frameName))
                out.push_back(sprite);
        return out;
    }
    std::vector<Draw> draws;
    // Raised before it is returned, so the first rotation is 1, not 0.
    int floats = 0;
};

TEST_F(CounterTest, TheFaceSpansTheScreenUnderTheCarousel) {
    Table* table = buildRecorded();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->getWidth(), 426.f);
    EXPECT_EQ(table->getHeight(), 203.f);
    engine::Sprite* face = table->getBackground();
    EXPECT_EQ(face->getAnchorPoint(), engine::Vec2(0, 0));
    EXPECT_EQ(face->getPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(face->getColor(), VQColorManager::getColor3B(5));
    EXPECT_EQ(face->getLocalZOrder(), 1);
    ASSERT_NE(table->getActivityContainer(), nullptr);
    EXPECT_EQ(table->getActivityContainer()->getLocalZOrder(), 100);
    EXPECT_EQ(table->getActivityContainer()->getCurrentActivity(), ActivityIceCream::existingInstance());
    // The layer keeps the screen's size for the walls above it.
    EXPECT_EQ(table->getContentSize(), engine::Size(426, 320));
}

// Screws stand 25 points apart from x = 10: the seventeenth is at 410, and the next would be at
// 435, past the screen's 426. Each takes one float for its rotation, so they use up floats 1 to 17
// and draws 0 to 16, which the decoration test counts on.
TEST_F(CounterTest, SeventeenScrewsAlongTheTopTurnedByTheFirstDraws) {
    Table* table = buildRecorded();
    std::vector<engine::Sprite*> screws = showing(table, "table_screw.png");
    ASSERT_EQ(screws.size(), 17u);
    for (size_t i = 0; i < screws.size(); ++i) {
        EXPECT_EQ(screws[i]->getPosition(), engine::Vec2(10.f + 25.f * float(i), 188.f)) << i;
        EXPECT_EQ(screws[i]->getRotation(), float(i + 1)) << i;
        EXPECT_EQ(screws[i]->getLocalZOrder(), 5);
    }
    for (size_t i = 0; i < 17; ++i) {
        EXPECT_EQ(draws[i].kind, 'f');
        EXPECT_EQ(draws[i].low, 0.f);
        EXPECT_EQ(draws[i].high, 360.f);
    }
}

TEST_F(CounterTest, GlareStreaksAndTheScratchAreFixed) {
    Table* table = buildRecorded();
    struct Streak {
        const char* frame;
        std::vector<float> xs;
    };
    // Written as offsets from 213, the middle of a 426-point screen, with the top right corner on
    // the counter's top edge at 203. The second table_blik4 is at 513, beyond the right edge of
    // this screen. Several places for one frame must be listed in child order.
    const Streak streaks[] = {
        {"table_blik1.png", {213.f - 15.f}},
        {"table_blik2.png", {213.f + 140.f}},
        {"table_blik3.png", {213.f - 35.f}},
        {"table_blik4.png", {213.f - 140.f, 213.f + 300.f}},
    };
    for (const Streak& s : streaks) {
        std::vector<engine::Sprite*> found = showing(table, s.frame);
        ASSERT_EQ(found.size(), s.xs.size()) << s.frame;
        for (size_t i = 0; i < found.size(); ++i) {
            EXPECT_EQ(found[i]->getPosition(), engine::Vec2(s.xs[i], 203.f)) << s.frame;
            EXPECT_EQ(found[i]->getAnchorPoint(), engine::Vec2(1, 1));
            EXPECT_EQ(found[i]->getRotation(), 45.f);
            EXPECT_EQ(found[i]->getLocalZOrder(), 3);
        }
    }
    std::vector<engine::Sprite*> scratch = showing(table, "table_scratch.png");
    ASSERT_EQ(scratch.size(), 1u);
    // The centre of the 426 x 203 face. Its layer, 32, puts the scratch above the napkin at 30 and
    // the sprinkles at 31.
    EXPECT_EQ(scratch[0]->getPosition(), engine::Vec2(213.f, 101.5f));
    EXPECT_EQ(scratch[0]->getRotation(), -45.f);
    EXPECT_EQ(scratch[0]->getLocalZOrder(), 32);
    ASSERT_NE(table->getNapkin(), nullptr);
    EXPECT_EQ(table->getNapkin()->getPosition(), engine::Vec2(213.f - 190.f, 101.5f - 70.f));
    EXPECT_EQ(table->getNapkin()->getLocalZOrder(), 30);
}

// Inside one decoration: x offset, y offset, rotation; the sprinkles first,
// then the stickers.
TEST_F(CounterTest, DecorationsDrawTheirPlacesInOrderAndFallOffANarrowScreen) {
    Table* table = buildRecorded();
    // Three draws for one decoration, five times over. Adding, dropping or swapping a draw shifts
    // all that follow it, so a seeded counter would look different even if each range stayed the
    // same.
    const std::vector<Draw> expected = {
        {'i', 0, 9}, {'i', 0, 49}, {'f', 0, 360},  {'i', 0, 9},  {'i', 0, 99}, {'f', 0, 360},
        {'i', 0, 9}, {'i', 0, 149}, {'f', 0, 360}, {'i', 0, 19}, {'i', 0, 79}, {'f', 0, 360},
        {'i', 0, 19}, {'i', 0, 79}, {'f', 0, 360},
    };
    // A lower bound, so further draws may follow the decorations. The first 17 belong to the
    // screws.
    ASSERT_GE(draws.size(), 17u + expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        const Draw& got = draws[17 + i];
        EXPECT_EQ(got.kind, expected[i].kind) << i;
        EXPECT_EQ(got.low, expected[i].low) << i;
        EXPECT_EQ(got.high, expected[i].high) << i;
    }
    std::vector<engine::Sprite*> sprinkles = showing(table, "decor_1.png");
    std::vector<engine::Sprite*> stickers = showing(table, "decor_0.png");
    ASSERT_EQ(sprinkles.size(), 3u);
    ASSERT_EQ(stickers.size(), 2u);
    // Integers answer their upper bound, so the largest offsets show: 49, 99 and 149 below 173
    // give 124, 74 and 24. The x is 213 - 250 - 9 = -46, left of the screen.
    const float sprinkleY[] = {203.f - 30.f - 49.f, 203.f - 30.f - 99.f, 203.f - 30.f - 149.f};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(sprinkles[i]->getPosition(), engine::Vec2(213.f - 250.f - 9.f, sprinkleY[i]));
        // The screws took floats 1 to 17, so the sprinkles get 18 to 20 and the stickers 21 and
        // 22.
        EXPECT_EQ(sprinkles[i]->getRotation(), float(18 + i));
        EXPECT_EQ(sprinkles[i]->getLocalZOrder(), 31);
    }
    // The same x, 213 + 260 + 19 = 492, for both stickers. The first draw moves one up from the
    // middle height, the second moves the other down: 180.5 and 22.5.
    EXPECT_EQ(stickers[0]->getPosition(), engine::Vec2(213.f + 260.f + 19.f, 101.5f + 79.f));
    EXPECT_EQ(stickers[1]->getPosition(), engine::Vec2(213.f + 260.f + 19.f, 101.5f - 79.f));
    EXPECT_EQ(stickers[0]->getRotation(), 21.f);
    EXPECT_EQ(stickers[1]->getRotation(), 22.f);
}

TEST_F(CounterTest, AtTheSeedEveryDecorationIsOutsideANarrowScreen) {
    // The real generator is used here, not the recording sources, so this checks the places one
    // seed gives.
    engine::Random::seed(7);
    Table* table = Table::getInstance();
    add(table);
    for (const char* frame : {"decor_0.png", "decor_1.png"})
        for (engine::Sprite* d : showing(table, frame)) {
            // The bounding box, not the position, is compared, so the size of the picture counts.
            // A box that just touches an edge is accepted as outside.
            const engine::Rect box = d->getBoundingBox();
            EXPECT_TRUE(box.getMaxX() <= 0.f || box.getMinX() >= 426.f) << frame << " at " << d->getPositionX();
        }
}

class WideCounterTest : public CounterTest {
protected:
    // The same tests' tools on a wider screen: the middle moves from 213 to 320 while the
    // decorations keep their offsets from it.
    engine::Size frameSize() const override { return engine::Size(640, 320); }
};

TEST_F(WideCounterTest, AWiderScreenShowsTheDecorationsAndMoreScrews) {
    Table* table = buildRecorded();
    EXPECT_EQ(table->getWidth(), 640.f);
    EXPECT_EQ(showing(table, "table_screw.png").size(), 26u);  // 10 to 635
    // With the recorded draws the sprinkles land at 320 - 250 - 9 = 61 and the stickers at 320 +
    // 260 + 19 = 599, both between 0 and 640. The position is checked here, not the whole box.
    for (const char* frame : {"decor_0.png", "decor_1.png"})
        for (engine::Sprite* d : showing(table, frame)) {
            EXPECT_GT(d->getPositionX(), 0.f) << frame;
            EXPECT_LT(d->getPositionX(), 640.f) << frame;
        }
}

}  // namespace
