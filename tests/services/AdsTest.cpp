/*
 * Opens and closes the ad overlay on a scene of its own and checks which ad each opening requests,
 * using the ad kit's record of calls. The result depends on what came before: hide() flips the
 * turn between banner and interstitial, adCount picks the network for a full-screen ad, and a
 * full-screen request blocks the next one until something is hidden. The order of calls inside a
 * test is therefore part of what it checks. Reading the record through shows() also empties it, so
 * each check sees only what happened since the last.
 */
#include "ServicesFixture.h"
#include "app/GameApplication.h"
#include "engine/scene/Scene.h"
#include "framework/ads/AdsManager.h"
#include "platform/ads/AdKit.h"

namespace {

using platform::AdKit;
using Call = AdKit::Call;

class AdsTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        writeFont();
        useDataRoot();
        // As at launch.
        AdKit::admobInit();
        AdKit::admobCache("inter");
        AdKit::admobCache("banner");
        AdKit::chartboostInit();
        // Drops the calls made by the launch steps above, so the tests see only their own.
        AdKit::clearCalls();
        scene = engine::Scene::create();
        overlay = AdsManager::getInstance();
        ASSERT_NE(overlay, nullptr);
        overlay->setPosition(0, 0);
        scene->addChild(overlay, 7000);
        harness().runScene(scene);
    }
    // The ad kit's show calls since the last check.
    std::vector<Call> shows() {
        std::vector<Call> out;
        // Availability and cache calls are left out of the result but are wiped with the rest, so
        // a test that needs them must read AdKit::calls() directly.
        for (const Call& c : AdKit::calls())
            if (c.what == "admobShow" || c.what == "chartboostShow") out.push_back(c);
        AdKit::clearCalls();
        return out;
    }
    // One dialog opened and closed again after the announcement is over.
    std::vector<Call> openAndClose() {
        overlay->show();
        // Covers a whole interstitial turn: dimming, the ad request, the wait of about two seconds
        // and the fade back. A banner turn needs none of it.
        harness().advance(2.5f);
        overlay->hide();
        return shows();
    }
    engine::Scene* scene = nullptr;
    AdsManager* overlay = nullptr;
};

TEST_F(AdsTest, OverlayStartsInvisibleOverTheVisibleArea) {
    EXPECT_EQ(overlay->getOpacity(), 0);
    EXPECT_EQ(overlay->getColor(), engine::Color3B(0, 0, 0));
    EXPECT_EQ(overlay->getContentSize(), engine::Size(426, 320));
    ASSERT_NE(overlay->getPleaseWaitLabel(), nullptr);
    EXPECT_EQ(overlay->getPleaseWaitLabel()->getString(), "Please wait...");
    EXPECT_EQ(overlay->getPleaseWaitLabel()->getPosition(), engine::Vec2(213, 160));
    EXPECT_EQ(overlay->getPleaseWaitLabel()->getLocalZOrder(), 10);
    EXPECT_FALSE(overlay->isShowing());
}

TEST_F(AdsTest, OpeningsAlternateBannerAndInterstitialAndNetworksAlternate) {
    const std::vector<Call> expected[] = {
        {{"admobShow", "banner"}},
        {{"admobShow", "inter"}},
        {{"admobShow", "banner"}},
        {{"chartboostShow", "Default"}},
        {{"admobShow", "banner"}},
        {{"admobShow", "inter"}},
    };
    // Odd openings show a banner and even ones a full-screen ad. The full-screen ads take turns
    // too: AdMob at count 0, Chartboost at 1, AdMob again at 2.
    for (size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(openAndClose(), expected[i]);
    }
    // Only the three full-screen requests are counted, not the three banners.
    EXPECT_EQ(GameApplication::adCount, 3);
}

TEST_F(AdsTest, BannerTurnNeitherDimsNorBlocksTouches) {
    overlay->show();
    // Half a second, well past the 0.2 s an interstitial turn needs to dim.
    for (int frame = 0; frame < 30; ++frame) {
        harness().step();
        EXPECT_FALSE(overlay->isShowing());
        EXPECT_EQ(overlay->getOpacity(), 0);
    }
    // The banner unit is cached again after every banner request.
    EXPECT_EQ(AdKit::calls().back(), (Call{"admobCache", "banner"}));
}

TEST_F(AdsTest, InterstitialTurnDimsAnnouncesThenClearsOnTime) {
    // Uses up the banner turn, so the next opening is an interstitial one.
    openAndClose();
    overlay->show();
    EXPECT_TRUE(overlay->isShowing());
    EXPECT_TRUE(shows().empty());  // the ad comes after the dimming
    harness().advance(0.2f);
    // The ad is requested once the dimming has ended, so one more frame is allowed for it.
    harness().step();
    EXPECT_EQ(overlay->getOpacity(), 225);
    EXPECT_EQ(shows(), (std::vector<Call>{{"admobShow", "inter"}}));
    harness().advance(1.9f);
    EXPECT_TRUE(overlay->isShowing());
    harness().advance(0.15f);
    // The overlay stops counting as showing before it has faded, so isShowing() is false while
    // some darkness is left.
    EXPECT_FALSE(overlay->isShowing());
    EXPECT_GT(overlay->getOpacity(), 0);
    harness().advance(0.2f);
    EXPECT_EQ(overlay->getOpacity(), 0);
    EXPECT_FALSE(overlay->isShowing());
}

TEST_F(AdsTest, StartMenuRequestBlocksTheNextInterstitialTurn) {
    EXPECT_EQ(openAndClose(), (std::vector<Call>{{"admobShow", "banner"}}));
    GameApplication::showAdFullscreen();  // the start menu
    EXPECT_EQ(shows(), (std::vector<Call>{{"admobShow", "inter"}}));
    EXPECT_EQ(GameApplication::adCount, 1);

    // Opened with no hide since the start menu's request, so the block still holds and the count
    // stays at 1.
    overlay->show();  // an interstitial turn: dims, but requests nothing
    EXPECT_TRUE(overlay->isShowing());
    harness().advance(0.3f);
    EXPECT_EQ(overlay->getOpacity(), 225);
    harness().advance(2.2f);
    overlay->hide();
    EXPECT_TRUE(shows().empty());
    EXPECT_EQ(GameApplication::adCount, 1);
}

TEST_F(AdsTest, ADialogClosedAfterTheStartMenuRequestLiftsTheBlock) {
    GameApplication::showAdFullscreen();  // the start menu, AdMob
    // Called only to empty the record of the start menu's request.
    shows();
    EXPECT_EQ(openAndClose(), (std::vector<Call>{{"admobShow", "banner"}}));
    // Closing the banner dialog lifted the block. The start menu's ad had raised the count to 1,
    // so this turn goes to Chartboost.
    EXPECT_EQ(openAndClose(), (std::vector<Call>{{"chartboostShow", "Default"}}));
    EXPECT_EQ(GameApplication::adCount, 2);
}

TEST_F(AdsTest, HideWithoutShowStillFlipsTheTurn) {
    // Without this call the first opening would be a banner turn and would not dim.
    overlay->hide();
    overlay->show();
    EXPECT_TRUE(overlay->isShowing());
}

TEST_F(AdsTest, UnavailableInterstitialIsNotShownButCachedAgainAndCounted) {
    AdKit::setAvailable("inter", false);
    // Caching again must not make the unit available, or the later request would find an ad.
    AdKit::setFills("inter", false);
    GameApplication::showAdFullscreen();
    EXPECT_TRUE(shows().empty());
    EXPECT_EQ(GameApplication::adCount, 1);
    // The request sets the flag and the count even though no ad appeared, so an empty network
    // still uses up its turn.
    EXPECT_TRUE(GameApplication::adShowed);

    AdKit::setFills("inter", true);
    // Lifts the block left by the request above; otherwise the next one would be ignored.
    GameApplication::hideAdBanner();
    GameApplication::showAdFullscreen();  // Chartboost's turn
    GameApplication::hideAdBanner();
    AdKit::clearCalls();
    // At count 2 it is AdMob's turn again. The unit now fills, but nothing has cached it since the
    // failed try, so it is still unavailable and is only cached.
    GameApplication::showAdFullscreen();
    EXPECT_EQ(AdKit::calls(), (std::vector<Call>{{"admobIsAvailable", "inter"}, {"admobCache", "inter"}}));
}

TEST_F(AdsTest, UnavailableBannerIsCachedAgain) {
    AdKit::setAvailable("banner", false);
    AdKit::setFills("banner", false);
    GameApplication::showAdBanner();
    EXPECT_EQ(AdKit::calls(), (std::vector<Call>{{"admobIsAvailable", "banner"}, {"admobCache", "banner"}}));
}

TEST_F(AdsTest, OverlayLivesWithItsSceneAndTheNextOneIsFresh) {
    harness().runScene(engine::Scene::create());
    // Gives the scene change time to happen. The old overlay goes with its scene, so only the new
    // one is used from here on.
    harness().step(2);
    AdsManager* next = AdsManager::getInstance();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->getOpacity(), 0);
    EXPECT_FALSE(next->isShowing());
}

}  // namespace
