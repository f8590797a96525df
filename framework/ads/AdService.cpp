/*
 * Passes banner and interstitial requests to AdKit, with adCount and adShowed as state shared by
 * the whole process. After one full-screen request, further ones are dropped until hideAdBanner()
 * clears adShowed.
 */
#include "framework/ads/AdService.h"

#include "engine/base/Log.h"
#include "platform/ads/AdKit.h"

using platform::AdKit;

namespace AdService {

const char* const kBannerUnit = "banner";
const char* const kInterstitialUnit = "inter";
const char* const kChartboostLocation = "Default";

int adCount = 0;
bool adShowed = false;

void showAdBanner() {
    engine::log("GameApplication::showAdBanner()");
    engine::log("GameApplication::showAdBanner() inside");
    if (AdKit::admobIsAvailable(kBannerUnit)) AdKit::admobShow(kBannerUnit);
    AdKit::admobCache(kBannerUnit);
}

void hideAdBanner() {
    AdKit::admobHide(kBannerUnit);
    adShowed = false;
}

void showAdFullscreen() {
    engine::log("GameApplication::showAdFullscreen()");
    engine::log("GameApplication::showAdFullscreen() inside");
    if (adShowed) return;
    // adCount moves only for requests that get past the adShowed test, so accepted ones alternate:
    // 0 AdMob, 1 Chartboost, 2 AdMob.
    if (adCount % 2 == 0) {
        if (AdKit::admobIsAvailable(kInterstitialUnit)) AdKit::admobShow(kInterstitialUnit);
        AdKit::admobCache(kInterstitialUnit);
    } else {
        AdKit::chartboostShow(kChartboostLocation);
    }
    adShowed = true;
    ++adCount;
}

}  // namespace AdService
