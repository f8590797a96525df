// The equipment contract on each piece kind of the first three stations:
// the locked, empty and filled looks, grab, give-back and use, and the badge
// bounce.

#include <functional>

#include "engine/base/Log.h"
#include "stations/candy/CandyTray.h"
#include "stations/icecream/Cage.h"
#include "stations/scoops/ScoopTray.h"
#include "tests/stations/StationsFixture.h"

namespace {

struct PieceKind {
    const char* name;
    int type;
    std::function<Equipment*()> make;
    std::function<void(Equipment*, int type, int n)> fill;
    std::function<Product*(Equipment*)> grab;
    std::function<void(Equipment*)> giveBack;
    std::function<void(Equipment*)> use;
    std::function<engine::Sprite*(Equipment*)> body;
    // Portion pictures shown.
    std::function<int(Equipment*)> shown;
    PRODUCT_CATEGORY portionCategory;
};

int visibleChildren(const engine::Node* node) {
    int n = 0;
    for (engine::Node* child : node->getChildren()) n += child->isVisible();
    return n;
}

const PieceKind kKinds[] = {
    {"Cage", ICECREAM_3, [] { return Cage::createWithCageName(CAGE_4); },
     [](Equipment* p, int t, int n) { static_cast<Cage*>(p)->fillWithIceCream(PRODUCT_TYPE(t), int16_t(n)); },
     [](Equipment* p) { return static_cast<Cage*>(p)->getProduct(); },
     [](Equipment* p) { static_cast<Cage*>(p)->giveProductBack(); },
     [](Equipment* p) { static_cast<Cage*>(p)->useIceCream(); },
     [](Equipment* p) { return static_cast<Cage*>(p)->getCageSprite(); },
     [](Equipment* p) { return visibleChildren(static_cast<Cage*>(p)->getIceCreamLayer()); }, CATEGORY_ICECREAM},
    {"ScoopTray", SCOOP_7, [] { return ScoopTray::createWithScoopTrayName(SCOOPTRAY_3); },
     [](Equipment* p, int t, int n) { static_cast<ScoopTray*>(p)->fillWithScoops(PRODUCT_TYPE(t), int16_t(n)); },
     [](Equipment* p) { return static_cast<ScoopTray*>(p)->getProduct(); },
     [](Equipment* p) { static_cast<ScoopTray*>(p)->giveProductBack(); },
     [](Equipment* p) { static_cast<ScoopTray*>(p)->useScoop(); },
     [](Equipment* p) { return static_cast<ScoopTray*>(p)->getTraySprite(); },
     [](Equipment* p) {
         ScoopFilling* filling = static_cast<ScoopTray*>(p)->getFilling();
         if (!filling || !filling->getClipper()->isVisible()) return 0;
         return int((filling->getFillingSprite()->getScale() - 0.9f) * 100.f + 0.5f);
     },
     CATEGORY_SCOOP_SCOOP},
    {"CandyTray", CANDY_7, [] { return CandyTray::createWithCandyTrayName(CANDYTRAY_7); },
     [](Equipment* p, int t, int n) { static_cast<CandyTray*>(p)->fillWithCandy(PRODUCT_TYPE(t), int16_t(n)); },
     [](Equipment* p) { return static_cast<CandyTray*>(p)->getProduct(); },
     [](Equipment* p) { static_cast<CandyTray*>(p)->giveProductBack(); },
     [](Equipment* p) { static_cast<CandyTray*>(p)->useCandy(); },
     [](Equipment* p) { return static_cast<CandyTray*>(p)->getTraySprite(); },
     [](Equipment* p) { return visibleChildren(static_cast<CandyTray*>(p)->getFilling()); }, CATEGORY_CANDY_CANDY},
};

class EquipmentTest : public StationsTest, public ::testing::WithParamInterface<int> {
protected:
    const PieceKind& kind() const { return kKinds[GetParam()]; }
    Equipment* make() {
        Equipment* piece = kind().make();
        if (piece) add(piece);
        return piece;
    }
    // Which of the badge pair, lock and plus badges are shown.
    struct Look {
        bool pair, lock, plus;
        int opacity;
        bool operator==(const Look&) const = default;
    };
    Look look(Equipment* piece) {
        Look seen{piece->getBadgeFlipped()->isVisible(), false, false, kind().body(piece)->getOpacity()};
        for (engine::Node* child : piece->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            if (showsFrame(sprite, "badge_lock.png")) seen.lock = sprite->isVisible();
            if (showsFrame(sprite, "badge_plus.png")) seen.plus = sprite->isVisible();
            if (showsFrame(sprite, "badge.png") && sprite != piece->getBadgeFlipped()) {
                EXPECT_EQ(sprite->isVisible(), seen.pair);
            }
        }
        return seen;
    }
};

std::string kindName(const ::testing::TestParamInfo<int>& info) { return kKinds[info.param].name; }
INSTANTIATE_TEST_SUITE_P(Pieces, EquipmentTest, ::testing::Values(0, 1, 2), kindName);

TEST_P(EquipmentTest, LooksFollowLockedEmptyAndFilled) {
    Equipment* piece = make();
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(look(piece), (Look{true, true, false, 55}));
    piece->setLocked(false);
    EXPECT_EQ(look(piece), (Look{true, false, true, 255}));
    kind().fill(piece, kind().type, 10);
    EXPECT_EQ(look(piece), (Look{false, false, false, 255}));
    EXPECT_TRUE(piece->isFilled());

    // Filled before it is unlocked, as a restore does: no plus on unlocking.
    Equipment* restored = make();
    kind().fill(restored, kind().type, 3);
    restored->setLocked(false);
    EXPECT_EQ(look(restored), (Look{false, false, false, 255}));
}

TEST_P(EquipmentTest, BadgePairSharesOneTurnAndTheMarksAreUpright) {
    Equipment* piece = make();
    float turn = piece->getBadgeFlipped()->getRotation();
    EXPECT_GE(turn, 0.f);
    EXPECT_LT(turn, 360.f);
    EXPECT_TRUE(piece->getBadgeFlipped()->isFlippedY());
    for (engine::Node* child : piece->getChildren()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        if (showsFrame(sprite, "badge.png")) {
            EXPECT_FLOAT_EQ(sprite->getRotation(), turn);
            EXPECT_EQ(sprite->getLocalZOrder(), 10);
        }
        if (showsFrame(sprite, "badge_lock.png") || showsFrame(sprite, "badge_plus.png")) {
            EXPECT_FLOAT_EQ(sprite->getRotation(), 0.f);
            EXPECT_EQ(sprite->getLocalZOrder(), 11);
        }
    }
    EXPECT_EQ(piece->getContentSize(), kind().body(piece)->getContentSize());
}

TEST_P(EquipmentTest, GrabHidesOnePortionUntilGivenBackOrUsed) {
    Equipment* piece = make();
    piece->setLocked(false);
    EXPECT_EQ(kind().grab(piece), nullptr);
    kind().fill(piece, kind().type, 2);
    EXPECT_EQ(kind().shown(piece), 2);

    engine::RefPtr<Product> portion(kind().grab(piece));
    ASSERT_TRUE(portion);
    EXPECT_EQ(portion->getProductType(), kind().type);
    EXPECT_EQ(portion->getProductCategory(), kind().portionCategory);
    EXPECT_EQ(kind().shown(piece), 1);
    EXPECT_EQ(piece->getFilledAmount(), 2);
    kind().giveBack(piece);
    EXPECT_EQ(kind().shown(piece), 2);

    for (int left = 1; left >= 0; --left) {
        engine::RefPtr<Product> next(kind().grab(piece));
        kind().use(piece);
        EXPECT_EQ(piece->getFilledAmount(), left);
        EXPECT_EQ(kind().shown(piece), left);
    }
    EXPECT_EQ(piece->getFilledType(), PRODUCT_NONE);
    EXPECT_FALSE(piece->isFilled());
    EXPECT_EQ(look(piece), (Look{true, false, true, 255}));

    // Used again while empty: nothing changes.
    kind().use(piece);
    kind().giveBack(piece);
    EXPECT_EQ(piece->getFilledAmount(), 0);
    EXPECT_EQ(look(piece), (Look{true, false, true, 255}));
}

TEST_P(EquipmentTest, AOnePortionGrabShowsNothingUntilReturned) {
    Equipment* piece = make();
    kind().fill(piece, kind().type, 1);
    engine::RefPtr<Product> portion(kind().grab(piece));
    EXPECT_EQ(kind().shown(piece), 0);
    kind().giveBack(piece);
    EXPECT_EQ(kind().shown(piece), 1);
}

TEST_P(EquipmentTest, RefillReplacesTheOldStock) {
    Equipment* piece = make();
    kind().fill(piece, kind().type, 4);
    engine::RefPtr<Product> held(kind().grab(piece));
    kind().fill(piece, kind().type + 1, 10);
    EXPECT_EQ(piece->getFilledType(), kind().type + 1);
    EXPECT_EQ(piece->getFilledAmount(), 10);
    EXPECT_EQ(kind().shown(piece), 10);
}

TEST_P(EquipmentTest, BadgeTapBouncesOnceAndEveryBadgeScales) {
    Equipment* piece = make();
    piece->badgeTap();
    piece->badgeTap();
    EXPECT_EQ(clicks(), 1);
    advance(0.1f);
    for (engine::Node* child : piece->getChildren()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        if (showsFrame(sprite, "badge.png") || showsFrame(sprite, "badge_lock.png") ||
            showsFrame(sprite, "badge_plus.png")) {
            EXPECT_NEAR(sprite->getScale(), 0.8f, 0.02f);
        }
    }
    piece->badgeTap();
    EXPECT_EQ(clicks(), 1);
    advance(0.15f);
    piece->badgeTap();
    EXPECT_EQ(clicks(), 2);
}

TEST_P(EquipmentTest, TheFlippedBadgeKeepsItsAreaWhileHidden) {
    Equipment* piece = make();
    engine::Rect shown = piece->getBadgeFlipped()->getBoundingBox();
    kind().fill(piece, kind().type, 10);
    EXPECT_FALSE(piece->getBadgeFlipped()->isVisible());
    EXPECT_EQ(piece->getBadgeFlipped()->getBoundingBox().size, shown.size);
}

TEST(EquipmentPrices, TablesAndTheirSafeLookup) {
    EXPECT_EQ(Equipment::priceAt(Cage::_unlockPrices, 9), 225);
    EXPECT_EQ(Equipment::priceAt(ScoopTray::_unlockPrices, 11), 550);
    EXPECT_EQ(Equipment::priceAt(CandyTray::_unlockPrices, 7), 700);
    EXPECT_EQ(Equipment::priceAt(CandyTray::_unlockPrices, 14), 1400);
    EXPECT_EQ(Equipment::priceAt(CandyTray::_unlockPrices, 15), 0);
    EXPECT_EQ(Equipment::priceAt(Cage::_unlockPrices, -1), 0);
}

}  // namespace
