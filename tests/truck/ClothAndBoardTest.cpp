// The napkin's bands, the cork board's rings, note and pins, and the awning's
// alternating stripes, each in the current hero's colours and pictures.

#include <vector>

#include "engine/scene/SpriteFrame.h"
#include "framework/managers/ManagerHeroes.h"
#include "framework/managers/VQColorManager.h"
#include "scene/CorkBoard.h"
#include "scene/Marqueese.h"
#include "scene/MarqueesePart.h"
#include "scene/Napkin.h"
#include "tests/truck/TruckFixture.h"

namespace {

using ClothAndBoardTest = TruckTest;

// Asked anew at each call, so an expectation written after _CURRENT has changed goes through the
// same lookup again instead of holding an earlier colour.
engine::Color3B hero(int id) { return VQColorManager::getColor3B(id); }

// The bands are the holder's children above the cloth.
std::vector<engine::Sprite*> bands(Napkin* napkin) {
    // Layer 5 is what tells a band from the cloth and its shadow, and the cast relies on sprites
    // alone lying there. Child order is kept: the columns come first, then the rows, which the
    // index arithmetic of the first test needs.
    std::vector<engine::Sprite*> out;
    for (engine::Node* child : napkin->getHolder()->getChildren())
        if (child->getLocalZOrder() == 5) out.push_back(static_cast<engine::Sprite*>(child));
    return out;
}

// Seven columns and seven rows, 5 points thick, at opacity 128, both directions in the same
// colour. Two tests share it, so a change of these numbers has to be carried into the gap and the
// counts they expect.
Napkin* counterNapkin() {
    engine::Color3B band = hero(0);
    return Napkin::createWithParams(band, band, 7, 7, 5.f, 5.f, 128, 128);
}

TEST_F(ClothAndBoardTest, TheCountersNapkinIsATurnedBorderedSquareWithSevenBandsEachWay) {
    Napkin* napkin = counterNapkin();
    ASSERT_NE(napkin, nullptr);
    add(napkin);
    // The holder is turned, so every position below it is in the holder's own unturned axes: the
    // bands are checked as upright columns and level rows although they show as diagonals.
    EXPECT_EQ(napkin->getHolder()->getRotation(), 45.f);
    EXPECT_EQ(napkin->getHolder()->getAnchorPoint(), engine::Vec2(0, 0));
    EXPECT_EQ(napkin->getClothBase()->getContentSize(), engine::Size(105, 105));
    EXPECT_EQ(napkin->getClothBase()->getColor(), hero(2));
    EXPECT_EQ(napkin->getClothInner()->getContentSize(), engine::Size(100, 100));
    EXPECT_EQ(napkin->getClothInner()->getColor(), hero(1));
    // The shadow hangs from its top left corner at (-52.5, 52.5), half of the base's 105. Being
    // 108 wide and high it reaches 55.5 to the right and -55.5 at the bottom, 3 points beyond 52.5
    // on those two sides.
    engine::Sprite* shadow = napkin->getClothShadow();
    EXPECT_EQ(shadow->getContentSize(), engine::Size(108, 108));
    EXPECT_EQ(shadow->getAnchorPoint(), engine::Vec2(0, 1));
    EXPECT_EQ(shadow->getPosition(), engine::Vec2(-52.5f, 52.5f));
    EXPECT_EQ(shadow->getOpacity(), 15);
    EXPECT_EQ(shadow->getColor(), engine::Color3B(0, 0, 0));
    EXPECT_EQ(shadow->getLocalZOrder(), 0);

    std::vector<engine::Sprite*> all = bands(napkin);
    ASSERT_EQ(all.size(), 14u);
    // Seven bands of 5 take 35 of the inner square's 100 points, and the remaining 65 are split
    // over 8 gaps, one before each band and one after the last: 65 / 8 = 8.125.
    const float gap = 8.125f;
    for (int i = 0; i < 7; ++i) {
        engine::Sprite* column = all[size_t(i)];
        EXPECT_EQ(column->getContentSize(), engine::Size(5, 100));
        EXPECT_EQ(column->getAnchorPoint(), engine::Vec2(0, 0.5f));
        // A column is anchored at its left edge, so band i starts after i + 1 gaps and i bands:
        // the first at -50 + 8.125 = -41.875, the last at -50 + 56.875 + 30 = 36.875.
        EXPECT_FLOAT_EQ(column->getPositionX(), -50.f + float(i + 1) * gap + 5.f * float(i));
        EXPECT_EQ(column->getPositionY(), 0.f);
        EXPECT_EQ(column->getOpacity(), 128);
        EXPECT_EQ(column->getColor(), hero(0));
        // Rows follow the seven columns in the list, at indices 7 to 13. They are anchored at
        // their top edge and counted downwards from 50, so the first starts at 41.875.
        engine::Sprite* row = all[size_t(7 + i)];
        EXPECT_EQ(row->getContentSize(), engine::Size(100, 5));
        EXPECT_EQ(row->getAnchorPoint(), engine::Vec2(0.5f, 1));
        EXPECT_EQ(row->getPositionX(), 0.f);
        EXPECT_FLOAT_EQ(row->getPositionY(), 50.f - float(i + 1) * gap - 5.f * float(i));
    }
    // The last band leaves the same gap before the inner square's edge.
    EXPECT_FLOAT_EQ(all[6]->getPositionX() + 5.f + gap, 50.f);
    // Emblem and shading on the napkin itself, not turned.
    EXPECT_EQ(napkin->getEmblem()->getParent(), napkin);
    EXPECT_EQ(napkin->getEmblem()->getPosition(), engine::Vec2(0, 50));
    // The "g" picture belongs to hero 1 in the tag table of
    // EachHeroGivesTheBoardItsRingsAndNoteText, so this line depends on the hero that is current
    // when the test starts.
    EXPECT_TRUE(showsFrame(napkin->getEmblem(), "decor_g.png"));
    EXPECT_EQ(napkin->getEmblem()->getColor(), hero(2));
    EXPECT_EQ(napkin->getEmblem()->getLocalZOrder(), 3);
    EXPECT_TRUE(showsFrame(napkin->getNapkinShadow(), "napkin_shadow.png"));
    EXPECT_EQ(napkin->getNapkinShadow()->getLocalZOrder(), 2);
}

// Each case goes through the same factory, with one thickness and one opacity used for both
// directions. The expected band count is columns plus rows.
TEST_F(ClothAndBoardTest, NapkinPatternEdgeCases) {
    struct Case {
        const char* name;
        int columns, rows;
        float thickness;
        int opacity;
        size_t bands;
        int shownOpacity;
    };
    // An opacity of 256 + 7 = 263 keeps its low byte, 7. Thirty columns of 5 need 150 points where
    // there are 100, so the gap becomes (100 - 150) / 31, about -1.61. A count of zero must still
    // give a napkin, not null.
    const Case cases[] = {
        {"columns only", 3, 0, 5.f, 100, 3, 100},
        {"plain cloth", 0, 0, 5.f, 100, 0, 100},
        {"opacity keeps its low 8 bits", 2, 2, 5.f, 256 + 7, 4, 7},
        {"bands that do not fit overlap", 30, 0, 5.f, 100, 30, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Napkin* napkin = Napkin::createWithParams(hero(0), hero(3), c.columns, c.rows, c.thickness, c.thickness,
                                                  c.opacity, c.opacity);
        ASSERT_NE(napkin, nullptr);
        std::vector<engine::Sprite*> found = bands(napkin);
        ASSERT_EQ(found.size(), c.bands);
        for (engine::Sprite* band : found) EXPECT_EQ(band->getOpacity(), c.shownOpacity);
        // Kept to the one crowded case, since front() and back() need a band and the plain cloth
        // has none.
        if (c.columns == 30) {
            // A negative gap: the first band starts left of the inner edge.
            EXPECT_LT(found.front()->getPositionX(), -50.f);
            // The overhang is the same at both ends: the first band starts at about -51.61 and the
            // last one ends at about 51.61.
            EXPECT_GT(found.back()->getPositionX() + 5.f, 50.f);
        }
    }
}

// The rings are whole rectangles stacked behind the cork, not hollow frames. Since all are placed
// at (0, 0), a ring shows as far as it is larger than what covers it: the sizes exceed the cork by
// 3, 9 and 12 points, thus by 1.5, 4.5 and 6 on a side. The board reports the outermost size, 112
// x 125, not the cork's 100 x 113.
TEST_F(ClothAndBoardTest, TheCorkBoardIsTheOuterFramesSize) {
    CorkBoard* board = CorkBoard::create();
    ASSERT_NE(board, nullptr);
    add(board);
    EXPECT_EQ(board->getWidth(), 112.f);
    EXPECT_EQ(board->getHeight(), 125.f);
    EXPECT_EQ(board->getCork()->getContentSize(), engine::Size(100, 113));
    EXPECT_EQ(board->getCork()->getPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(board->getCork()->getLocalZOrder(), 15);
    engine::Sprite* shadow = board->getCorkShadow();
    EXPECT_EQ(shadow->getContentSize(), engine::Size(100, 113));
    EXPECT_EQ(shadow->getPosition(), engine::Vec2(10, -10));
    EXPECT_EQ(shadow->getOpacity(), 12);
    EXPECT_EQ(shadow->getColor(), engine::Color3B(0, 0, 0));
    EXPECT_EQ(shadow->getLocalZOrder(), 5);
    struct Ring {
        engine::Sprite* frame;
        engine::Size size;
        int z;
    };
    // The larger the ring, the lower its layer. Were the outer one above the others, it would
    // cover them.
    const Ring rings[] = {{board->getFrameInner(), {103, 116}, 12},
                          {board->getFrameMiddle(), {109, 122}, 11},
                          {board->getFrameOuter(), {112, 125}, 10}};
    for (const Ring& r : rings) {
        EXPECT_EQ(r.frame->getContentSize(), r.size);
        EXPECT_EQ(r.frame->getPosition(), engine::Vec2(0, 0));
        EXPECT_EQ(r.frame->getLocalZOrder(), r.z);
        EXPECT_LT(r.z, board->getCork()->getLocalZOrder()) << "the rings lie under the cork";
    }
    EXPECT_EQ(board->getBoardNote()->getPosition(), engine::Vec2(40, -10));
    EXPECT_EQ(board->getBoardNote()->getLocalZOrder(), 20);
    EXPECT_EQ(board->getBoardNoteText()->getPosition(), engine::Vec2(40, -10));
    EXPECT_EQ(board->getBoardNoteText()->getLocalZOrder(), 21);
    // Pins along the top edge, each within its own band.
    struct PinPlace {
        Pin* pin;
        float minX, maxX;
    };
    // Places are checked as ranges, not exact points. The three bands do not overlap, with at
    // least 5 points between neighbours, so the pins keep their order from left to right. The
    // height runs from 56.5, half of the cork's 113, down to 26.6.
    const PinPlace pins[] = {{board->getPinLeft(), -50.f, -21.f},
                             {board->getPinCentre(), -15.f, 14.9f},
                             {board->getPinRight(), 20.1f, 50.f}};
    for (const PinPlace& p : pins) {
        ASSERT_NE(p.pin, nullptr);
        EXPECT_EQ(p.pin->getLocalZOrder(), 23);
        EXPECT_GE(p.pin->getPositionX(), p.minX);
        EXPECT_LE(p.pin->getPositionX(), p.maxX);
        EXPECT_LE(p.pin->getPositionY(), 56.5f);
        EXPECT_GE(p.pin->getPositionY(), 56.5f - 29.9f);
    }
}

TEST_F(ClothAndBoardTest, EachHeroGivesTheBoardItsRingsAndNoteText) {
    // Indexed by hero number, so the order matters: 0 is "b", 1 is "g", 2 is "f" and 3 is "t".
    const char* tags[] = {"b", "g", "f", "t"};
    for (int h = 0; h < 4; ++h) {
        SCOPED_TRACE(tags[h]);
        // Set before anything is created, because the board, the awning and the napkin are built
        // afresh in each round and must take their colours and pictures from this hero.
        ManagerHeroes::_CURRENT = h;
        CorkBoard* board = CorkBoard::create();
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(board->getFrameInner()->getColor(), hero(2));
        EXPECT_EQ(board->getFrameMiddle()->getColor(), hero(0));
        EXPECT_EQ(board->getFrameOuter()->getColor(), hero(1));
        EXPECT_TRUE(showsFrame(board->getBoardNoteText(), std::string("note_text_") + tags[h] + ".png"));
        Marqueese* awning = Marqueese::createWithMarqueeseNumber(1);
        ASSERT_NE(awning, nullptr);
        // An awning of one part has just a first stripe, the one whose border is colour 2 and
        // whose middle is colour 0.
        auto* part = static_cast<MarqueesePart*>(awning->getChildren().front());
        EXPECT_TRUE(showsFrame(part->getEmblem(), std::string("decor_") + tags[h] + ".png"));
        EXPECT_EQ(part->getStripe()->getColor(), hero(2));
        Napkin* napkin = counterNapkin();
        EXPECT_TRUE(showsFrame(napkin->getEmblem(), std::string("decor_") + tags[h] + ".png"));
        EXPECT_EQ(napkin->getClothInner()->getColor(), hero(1));
    }
}

TEST_F(ClothAndBoardTest, TheAwningsStripesAlternateTheirColours) {
    Marqueese* awning = Marqueese::createWithMarqueeseNumber(9);
    ASSERT_NE(awning, nullptr);
    add(awning);
    EXPECT_EQ(awning->getWidth(), 270.f);
    EXPECT_EQ(awning->getHeight(), 51.f);
    const std::vector<engine::Node*>& parts = awning->getChildren();
    ASSERT_EQ(parts.size(), 9u);
    for (size_t i = 0; i < parts.size(); ++i) {
        SCOPED_TRACE(i);
        auto* part = static_cast<MarqueesePart*>(parts[i]);
        // Parts are set 30 points apart, one stripe's width, so the ninth is at 240 and nine of
        // them make the width of 270.
        EXPECT_EQ(part->getPosition(), engine::Vec2(30.f * float(i), 0));
        // Even parts are of the first kind, and odd ones swap colours 0 and 2 in the border, the
        // middle, both hem backs and the emblem. The hem line does not swap: it is colour 0 on
        // every part.
        const bool first = i % 2 == 0;
        const int border = first ? 2 : 0, middle = first ? 0 : 2;
        EXPECT_EQ(part->getStripe()->getColor(), hero(border));
        EXPECT_EQ(part->getStripeInner()->getColor(), hero(middle));
        EXPECT_EQ(part->getHemLine()->getColor(), hero(0));
        EXPECT_EQ(part->getHemBack()->getColor(), hero(first ? 0 : 2));
        EXPECT_EQ(part->getHemBackSmall()->getColor(), hero(first ? 2 : 0));
        EXPECT_EQ(part->getEmblem()->getColor(), hero(first ? 0 : 2));
    }
}

TEST_F(ClothAndBoardTest, AnAwningStripeIsLaidOutFromItsTopMiddle) {
    MarqueesePart* part = MarqueesePart::createWithMarqueesePartIsFirst(true);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->getWidth(), 30.f);
    EXPECT_EQ(part->getHeight(), 51.f);
    struct Piece {
        engine::Sprite* sprite;
        float y;
        int z;
        float scale;
    };
    // With the anchor at the top middle, y is where a piece's top edge lies, and going down is
    // negative. The layers 1 to 6 are all different, so the stacking does not depend on the order
    // of adding: stripe, inner stripe, large hem back, small hem back, hem line, emblem.
    const Piece pieces[] = {{part->getStripe(), 0.f, 1, 1.f},       {part->getStripeInner(), 0.f, 2, 1.f},
                            {part->getHemLine(), -50.f, 5, 1.f},    {part->getHemBack(), 2.f, 3, 1.f},
                            {part->getHemBackSmall(), -9.f, 4, 0.8f}, {part->getEmblem(), -54.f, 6, 0.7f}};
    for (const Piece& p : pieces) {
        EXPECT_EQ(p.sprite->getAnchorPoint(), engine::Vec2(0.5f, 1));
        EXPECT_EQ(p.sprite->getPosition(), engine::Vec2(0, p.y));
        EXPECT_EQ(p.sprite->getLocalZOrder(), p.z);
        EXPECT_EQ(p.sprite->getScaleX(), p.scale);
    }
    // The inner stripe is 26 of the 30 points wide, which leaves 2 of the border on either side.
    // The hem line is 1 point wider than the part, half a point over each edge, and from -50 it
    // runs down to -52, just past the part's 51.
    EXPECT_EQ(part->getStripeInner()->getContentSize(), engine::Size(26, 51));
    EXPECT_EQ(part->getHemLine()->getContentSize(), engine::Size(31, 2));
    EXPECT_TRUE(showsFrame(part->getHemBack(), "markis_down_bg.png"));
}

TEST_F(ClothAndBoardTest, AnAwningOfNoPartsIsEmpty) {
    // Zero and a negative count both give a valid awning without children. Its height is 0 too,
    // not the 51 of a stripe.
    for (int count : {0, -3}) {
        Marqueese* awning = Marqueese::createWithMarqueeseNumber(count);
        ASSERT_NE(awning, nullptr);
        EXPECT_EQ(awning->getWidth(), 0.f);
        EXPECT_EQ(awning->getHeight(), 0.f);
        EXPECT_EQ(awning->getChildrenCount(), 0u);
    }
}

}  // namespace

namespace {

// A missing frame would leave an empty sprite: every one these views name
// is drawn by the art tool, the hero frames for all four heroes.
TEST_F(ClothAndBoardTest, EveryFrameTheViewsNameIsInTheBuiltSheet) {
    // Nineteen shared names, then nine for each hero (seven hands, the emblem, the note text), 55
    // in all. They are looked up in the frame cache as the fixture leaves it, and nothing is
    // loaded here. A view that starts using another frame needs its name added by hand.
    std::vector<std::string> names = {
        "table_screw.png", "table_blik1.png", "table_blik2.png", "table_blik3.png", "table_blik4.png",
        "table_scratch.png", "decor_0.png", "decor_1.png", "window_down.png", "window_mid.png",
        "window_side.png", "window_glass.png", "window_handle.png", "open_bg.png", "badge_lock.png",
        "badge_lock_open.png", "markis_down_bg.png", "napkin_shadow.png", "note.png",
    };
    for (const char* tag : {"b", "g", "f", "t"}) {
        for (int n = 0; n < 7; ++n) names.push_back(std::string("hand_") + tag + "_" + std::to_string(n) + ".png");
        names.push_back(std::string("decor_") + tag + ".png");
        names.push_back(std::string("note_text_") + tag + ".png");
    }
    // EXPECT rather than ASSERT, so one run names every missing frame.
    for (const std::string& name : names)
        EXPECT_NE(engine::SpriteFrameCache::getInstance().getSpriteFrameByName(name), nullptr) << name;
}

}  // namespace
