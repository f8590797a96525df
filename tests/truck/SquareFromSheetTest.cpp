// The one-colour square the counter, the awning, the napkin, the sign and
// the strips are cut from: a solid frame of the built sheet, stretched from
// a pixel inside its edges, so the sheet's clear padding never bleeds into a
// band's edges, and its quads batch with the sheet's other pictures.

#include <gtest/gtest.h>

#include <memory>

#include "engine/render/OffscreenContext.h"
#include "engine/scene/Image.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/testing/Harness.h"
#include "framework/VQSpriteRepeat.h"
#include "tests/support/GameSheet.h"

namespace {

TEST(SquareFromSheet, BandsOfAnySizeAreTheirTintToTheEdgeInOneBatchWithTheSheet) {
    testframes::atEverySheetScale([](float factor) {
        engine::Sprite* coin = engine::Sprite::createWithSpriteFrameName("coin.png");
        ASSERT_NE(coin, nullptr);
        engine::Layer* root = engine::Layer::create();
        root->addChild(coin);
        // Thin, wide, tall and smaller than the frame; at odd places.
        const struct {
            int width, height;
            float x, y;
        } bands[] = {{400, 2, 3.5f, 10.25f}, {9, 280, 300.f, 20.f}, {3, 3, 200.f, 300.f}, {120, 41, 50.f, 150.5f}};
        std::vector<VQSpriteRepeat*> made;
        for (const auto& b : bands) {
            VQSpriteRepeat* band = VQSpriteRepeat::createWithFileNameWidthHeight("square.png", b.width, b.height, 0, 0);
            ASSERT_NE(band, nullptr);
            EXPECT_TRUE(band->isFromSheet());
            EXPECT_EQ(band->getTexture(), coin->getTexture());
            EXPECT_EQ(band->getContentSize(), engine::Size(float(b.width), float(b.height)));
            band->setAnchorPoint(engine::Vec2::ZERO);
            band->setPosition(b.x, b.y);
            band->setColor(engine::Color3B(40, 160, 90));
            root->addChild(band);
            made.push_back(band);
        }
        auto context = engine::OffscreenContext::create(int(426 * factor), int(320 * factor));
        ASSERT_NE(context, nullptr);
        engine::RefPtr<engine::Image> picture(context->renderNode(root));
        ASSERT_TRUE(picture);
        EXPECT_EQ(context->getRenderer().getDrawCalls(), 1u);
        // Every pixel whose centre lies inside a band is exactly the tint.
        const std::vector<uint8_t>& rgba = picture->getData();
        const int w = picture->getWidth(), h = picture->getHeight();
        int inside = 0, wrong = 0;
        for (const auto& b : bands)
            for (int py = 0; py < h; ++py)
                for (int px = 0; px < w; ++px) {
                    const float x = (float(px) + 0.5f) / factor, y = (float(h - 1 - py) + 0.5f) / factor;
                    if (x <= b.x || x >= b.x + float(b.width) || y <= b.y || y >= b.y + float(b.height)) continue;
                    ++inside;
                    const uint8_t* p = &rgba[(size_t(py) * size_t(w) + size_t(px)) * 4];
                    wrong += p[0] != 40 || p[1] != 160 || p[2] != 90 || p[3] != 255;
                }
        EXPECT_GT(inside, 0);
        EXPECT_EQ(wrong, 0);
    });
}

}  // namespace
