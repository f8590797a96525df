// The scoops station's grid, its cone on the holder, and the scoop filling.

#include "engine/app/Director.h"
#include "products/scoops/ProductScoopScoop.h"
#include "stations/scoops/ActivityScoops.h"
#include "tests/stations/StationsFixture.h"

namespace {

// W() reads the visible width afresh at each call, so the expected places follow the screen size
// instead of a fixed number. add, frameSize, showsFrame, typesOf and harness come from the base
// fixture.
class ScoopsStationTest : public StationsTest {
protected:
    // A null station skips add and is returned as it is, so a test can assert on it before using
    // it.
    ActivityScoops* build() {
        ActivityScoops* station = ActivityScoops::getInstance();
        if (station) add(station);
        return station;
    }
    float W() const { return engine::Director::getInstance().getVisibleSize().width; }
};

TEST_F(ScoopsStationTest, TraysStandInSixColumnsOfTwo) {
    ActivityScoops* station = build();
    ASSERT_NE(station, nullptr);
    const engine::Size tray = frameSize("sc_tray.png");
    for (int k = 0; k < ScoopTray::kCount; ++k) {
        ScoopTray* t = station->getScoopTray(SCOOPTRAY_NAME(k));
        // k / 2 must stay an integer division, as it picks the column, while k % 2 picks the row.
        // Tray 5 is in column 2, so its x is W/2 + 0.42 tray widths; being odd, it sits half a
        // tray height below 101.5.
        EXPECT_NEAR(t->getPositionX(), W() / 2 + (float(k / 2) - 1.58f) * tray.width, 1e-3) << k;
        EXPECT_FLOAT_EQ(t->getPositionY(), 101.5f + (k % 2 == 0 ? tray.height / 2 : -tray.height / 2)) << k;
        EXPECT_EQ(t->getLocalZOrder(), 10);
    }
    EXPECT_EQ(station->getHolder()->getPosition(), engine::Vec2(W() / 2 - 165, 41.5f));
    EXPECT_EQ(station->getStandProduct()->getPosition(), engine::Vec2(W() / 2 - 166, 71.5f));
    EXPECT_TRUE(station->getStandProduct()->getScoops().empty());
}

TEST_F(ScoopsStationTest, TheConeIsDraggedAsACopyAndReplacedWhenUsed) {
    ActivityScoops* station = build();
    ScoopTray* tray = station->getScoopTray(SCOOPTRAY_0);
    // Ten portions are more than the two that the loop takes, so the tray still has scoops on each
    // pass.
    station->fillScoopTray(tray, SCOOP_4, 10);
    for (int i = 0; i < 2; ++i) {
        // The RefPtr holds the ball while it is put on the cone and useScoop ends the drag, so the
        // pointer stays valid whoever else lets go of it.
        engine::RefPtr<Product> ball(tray->getProduct());
        station->getStandProduct()->addScoop(static_cast<ProductScoopScoop*>(ball.get()));
        station->useScoop(tray);
    }
    ProductScoop* cone = station->getStandProduct();
    // getProduct hands out a separate cone with the same scoops and hides the standing one.
    // giveProductBack must undo this by showing the standing cone again with both scoops still on
    // it.
    engine::RefPtr<Product> dragged(station->getProduct());
    ASSERT_TRUE(dragged);
    EXPECT_NE(dragged.get(), cone);
    EXPECT_FALSE(cone->isVisible());
    EXPECT_EQ(typesOf(static_cast<ProductScoop*>(dragged.get())->getScoops()), (std::vector<int>{204, 204}));
    station->giveProductBack();
    EXPECT_TRUE(cone->isVisible());
    EXPECT_EQ(cone->getScoops().size(), 2u);

    engine::Vec2 spot = cone->getPosition();
    // Without this reference the cone could be destroyed by useProduct, and reading its parent
    // would touch freed memory. It also keeps the old address taken, so the check that fresh
    // differs from cone cannot be upset by a new cone built in the same place.
    engine::RefPtr<ProductScoop> old(cone);
    station->useProduct();
    // The old cone is looked at only after one step, so its removal may happen within that step
    // and not just inside useProduct.
    harness->step();
    EXPECT_EQ(old->getParent(), nullptr);
    // Only this test holds the old cone now.
    EXPECT_EQ(old->getReferenceCount(), 1u);
    ProductScoop* fresh = station->getStandProduct();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, cone);
    EXPECT_EQ(fresh->getPosition(), spot);
    EXPECT_EQ(fresh->getParent(), station);
    EXPECT_TRUE(fresh->getScoops().empty());
}

TEST_F(ScoopsStationTest, AFillingShowsItsCountAndRefusesOthers) {
    ScoopFilling* filling = ScoopFilling::createWithFilling(SCOOP_3, 10);
    ASSERT_NE(filling, nullptr);
    add(filling);
    // The count shows as a scale: 10 portions give 1.0 and 5 give 0.95.
    EXPECT_FLOAT_EQ(filling->getFillingSprite()->getScale(), 1.f);
    EXPECT_TRUE(filling->setFilled(5));
    EXPECT_FLOAT_EQ(filling->getFillingSprite()->getScale(), 0.95f);
    // The filling was created for 10, so 11 and -1 fall outside its range. A refused count must
    // leave the drawing as it was, hence the second check for 0.95.
    EXPECT_FALSE(filling->setFilled(11));
    EXPECT_FALSE(filling->setFilled(-1));
    EXPECT_FLOAT_EQ(filling->getFillingSprite()->getScale(), 0.95f);
    EXPECT_TRUE(showsFrame(filling->getStencilSprite(), "sc_filling.png"));

    EXPECT_TRUE(filling->setFilled(1));
    std::string mask;
    // The choice among the three masks and between the two turns is left open, so the test accepts
    // each of them instead of one fixed picture.
    for (int m = 0; m < 3; ++m)
        if (showsFrame(filling->getStencilSprite(), "sc_filling_mask_" + std::to_string(m) + ".png")) mask = "ok";
    EXPECT_EQ(mask, "ok");
    float turn = filling->getStencilSprite()->getRotation();
    EXPECT_TRUE(turn == 0.f || turn == 180.f);
    EXPECT_TRUE(filling->getClipper()->isVisible());
    // Zero hides the clipper instead of drawing an empty mask, and the next count above zero must
    // show it again.
    EXPECT_TRUE(filling->setFilled(0));
    EXPECT_FALSE(filling->getClipper()->isVisible());
    EXPECT_TRUE(filling->setFilled(2));
    EXPECT_TRUE(filling->getClipper()->isVisible());
    EXPECT_FALSE(showsFrame(filling->getStencilSprite(), "sc_filling.png"));
}

TEST_F(ScoopsStationTest, FlavoursDrawTheirOwnSprinkles) {
    // flavour, sprinkle picture, count
    const std::tuple<int, std::string, int> cases[] = {
        {SCOOP_0, "sc_fars_0.png", 7}, {SCOOP_1, "sc_fars_1.png", 25}, {SCOOP_21, "sc_fars_21.png", 7},
        {SCOOP_22, "sc_fars_5.png", 16}, {SCOOP_23, "sc_fars_22.png", 1}, {999, "sc_fars_0.png", 7},
    };
    // The picture number does not always follow the flavour: SCOOP_22 draws sc_fars_5 and SCOOP_23
    // draws sc_fars_22. The unlisted flavour 999 falls back to the picture and count of SCOOP_0.
    for (const auto& [flavour, picture, count] : cases) {
        SCOPED_TRACE(flavour);
        ScoopFilling* filling = ScoopFilling::createWithFilling(PRODUCT_TYPE(flavour), 10);
        ASSERT_NE(filling, nullptr);
        int sprinkles = 0, waves = 0;
        for (engine::Node* child : filling->getClipper()->getChildren()) {
            // Children that are not sprites become null here. showsFrame is handed that null too,
            // while the wave check tests for it first.
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            if (showsFrame(sprite, picture)) ++sprinkles;
            // Waves are told apart by their z-order of 2, and sprinkles are drawn above them at 3.
            if (sprite && sprite->getLocalZOrder() == 2) ++waves;
        }
        EXPECT_EQ(sprinkles, count);
        EXPECT_EQ(waves, 6);
    }
}

TEST_F(ScoopsStationTest, TheLastFlavoursOneSprinkleSitsCentredAndUnturned) {
    ScoopFilling* filling = ScoopFilling::createWithFilling(SCOOP_23, 10);
    // Heights are measured from the filling's picture, so the expected spot, 5 below this line,
    // moves with the art.
    const float top = 0.35f * frameSize("sc_filling.png").height;
    for (engine::Node* child : filling->getClipper()->getChildren()) {
        if (!showsFrame(dynamic_cast<engine::Sprite*>(child), "sc_fars_22.png")) continue;
        EXPECT_EQ(child->getPosition(), engine::Vec2(0, top - 5));
        EXPECT_FLOAT_EQ(child->getRotation(), 0.f);
    }
}

TEST_F(ScoopsStationTest, SmallSprinklesAreDrawnAtHalfSize) {
    for (int flavour : {SCOOP_2, SCOOP_5, SCOOP_22}) {
        ScoopFilling* filling = ScoopFilling::createWithFilling(PRODUCT_TYPE(flavour), 10);
        for (engine::Node* child : filling->getClipper()->getChildren()) {
            if (child->getLocalZOrder() != 3) continue;
            // The half-open range from 0.5 to 0.55 lets the scale vary by up to a tenth above half
            // size.
            EXPECT_GE(child->getScale(), 0.5f);
            EXPECT_LT(child->getScale(), 0.55f);
        }
    }
}

}  // namespace
