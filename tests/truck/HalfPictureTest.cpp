// A picture drawn as its left half on its whole canvas (the serving window's
// side, mirrored for the other side) covers only that half: the same pixels
// as the whole canvas drawn, at either scale, mirrored or not, at the places
// the window puts it and between pixels, with about half the fragments.

#include <gtest/gtest.h>

#include <memory>

#include "engine/render/OffscreenContext.h"
#include "engine/scene/Image.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/testing/Harness.h"
#include "scene/ScenePictures.h"
#include "tests/support/GameSheet.h"

namespace {

TEST(HalfPicture, TheWindowSideDrawsTheSamePixelsFromHalfItsQuad) {
    testframes::atEverySheetScale([](float factor) {
        auto context = engine::OffscreenContext::create(int(426 * factor), int(320 * factor));
        ASSERT_NE(context, nullptr);
        // The renderer's own cuts around clear texels would halve the whole
        // canvas too: the half's fragments are compared with it uncut.
        context->getRenderer().setCutsUnseenParts(false);
        // Both sides of a window as TruckWindow places them, and a pair
        // between pixels; each drawn whole, then by half.
        auto draw = [&](bool half, double* fragments) {
            engine::Layer* root = engine::Layer::create();
            for (const engine::Vec2& at : {engine::Vec2(113, 277), engine::Vec2(250.25f, 120.5f)})
                for (bool mirrored : {false, true}) {
                    engine::Sprite* side = engine::Sprite::createWithSpriteFrameName("window_side.png");
                    if (!side) return engine::RefPtr<engine::Image>();
                    if (half) ScenePictures::showLeftHalfOnly(side);
                    side->setFlippedX(mirrored);
                    side->setPosition(at);
                    root->addChild(side);
                }
            engine::RefPtr<engine::Image> picture(context->renderNode(root));
            *fragments = context->getRenderer().getFragmentsBlended();
            return picture;
        };
        double wholeFragments = 0, halfFragments = 0;
        engine::RefPtr<engine::Image> whole = draw(false, &wholeFragments), half = draw(true, &halfFragments);
        ASSERT_TRUE(whole && half);
        EXPECT_TRUE(whole->getData() == half->getData());
        EXPECT_LT(halfFragments, wholeFragments * 0.52);
        EXPECT_GT(halfFragments, wholeFragments * 0.5);
    });
}

}  // namespace
