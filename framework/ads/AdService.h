#pragma once
// The banner and interstitial calls of the whole process, over the ad kit.
// The application delegate forwards its ad statics here, so the overlays
// below the app need not know the delegate.

namespace AdService {

extern const char* const kBannerUnit;
extern const char* const kInterstitialUnit;
extern const char* const kChartboostLocation;

// Interstitial requests so far: even picks AdMob, odd Chartboost.
extern int adCount;
// An interstitial was requested since the banner was last hidden.
extern bool adShowed;

void showAdBanner();
void hideAdBanner();
void showAdFullscreen();

}  // namespace AdService
