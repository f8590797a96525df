#include "app/GameApplication.h"

#include "engine/base/Log.h"
#include "platform/ads/AdKit.h"

using platform::AdKit;

namespace {
const char* const kBannerUnit = "banner";
const char* const kInterstitialUnit = "inter";
const char* const kChartboostLocation = "Default";
}  // namespace

int GameApplication::adCount = 0;
bool GameApplication::adShowed = false;
bool GameApplication::EU_COOKIE = false;

GameApplication::GameApplication() = default;
GameApplication::~GameApplication() = default;

// --- launch and lifecycle -------------------------------------------------

void GameApplication::initGLContextAttrs() {}

bool GameApplication::applicationDidFinishLaunching() { return true; }

void GameApplication::applicationDidEnterBackground() {}

void GameApplication::applicationWillEnterForeground() {}

// --- ads ------------------------------------------------------------------

void GameApplication::showAdBanner() {
    engine::log("GameApplication::showAdBanner()");
    engine::log("GameApplication::showAdBanner() inside");
    if (AdKit::admobIsAvailable(kBannerUnit)) AdKit::admobShow(kBannerUnit);
    AdKit::admobCache(kBannerUnit);
}

void GameApplication::hideAdBanner() {
    AdKit::admobHide(kBannerUnit);
    adShowed = false;
}

void GameApplication::showAdFullscreen() {
    engine::log("GameApplication::showAdFullscreen()");
    engine::log("GameApplication::showAdFullscreen() inside");
    if (adShowed) return;
    if (adCount % 2 == 0) {
        if (AdKit::admobIsAvailable(kInterstitialUnit)) AdKit::admobShow(kInterstitialUnit);
        AdKit::admobCache(kInterstitialUnit);
    } else {
        AdKit::chartboostShow(kChartboostLocation);
    }
    adShowed = true;
    ++adCount;
}
