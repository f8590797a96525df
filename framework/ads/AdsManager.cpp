/*
 * Covers the visible area with a dark veil and a waiting label to announce full-screen ads. show()
 * reads _adInter: false asks AdService for a banner at once, true runs a timed sequence on this
 * layer. hide() flips _adInter, so the two kinds alternate only while each show() is followed by
 * one hide().
 */
#include "framework/ads/AdsManager.h"

#include "engine/actions/Composition.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Fade.h"
#include "engine/actions/Instant.h"
#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "framework/ads/AdService.h"
#include "framework/Singleton.h"

namespace {
const int kVeilOpacity = 225;
const float kFadeSeconds = 0.2f;
const float kWaitSeconds = 2.0f;
}  // namespace

// Static, so the turn outlives any one overlay instance; the first show is a banner.
bool AdsManager::_adInter = false;

bool AdsManager::init() {
    engine::Size visible = engine::Director::getInstance().getVisibleSize();
    if (!initWithColor(engine::Color4B(0, 0, 0, kVeilOpacity), visible.width, visible.height)) return false;
    pleaseWaitLabel = engine::Label::createWithBMFont("default_comic.fnt", "Please wait...",
                                                      engine::TextHAlignment::CENTER);
    if (!pleaseWaitLabel) {
        engine::log("AdsManager: no label font");
        return false;
    }
    pleaseWaitLabel->setPosition(visible.width / 2.f, visible.height / 2.f);
    pleaseWaitLabel->setColor(engine::Color3B(255, 255, 255));
    addChild(pleaseWaitLabel, 10);
    pleaseWaitLabel->setOpacity(0);
    setOpacity(0);
    return true;
}

void AdsManager::show() {
    engine::log("AdsManager::show()");
    engine::log("AdsManager::show() inside");
    if (!_adInter) {
        AdService::showAdBanner();
        return;
    }
    startInterstitial();
}

void AdsManager::startInterstitial() {
    // One announcement at a time: a new one starts from the beginning.
    stopAllActions();
    // Set in one go, not faded, because isShowing() tests for exactly 255.
    pleaseWaitLabel->setOpacity(255);
    engine::Label* label = pleaseWaitLabel;
    // The veil takes 0.2 s to darken, then the ad is requested and the label stays 2 s more, so
    // isShowing() holds for about 2.2 s.
    runAction(engine::Sequence::create({
        engine::FadeTo::create(kFadeSeconds, kVeilOpacity),
        engine::CallFunc::create([] { AdService::showAdFullscreen(); }),
        engine::DelayTime::create(kWaitSeconds),
        engine::CallFunc::create([label] { label->setOpacity(0); }),
        engine::FadeTo::create(kFadeSeconds, 0),
    }));
}

void AdsManager::hide() {
    AdService::hideAdBanner();
    _adInter = !_adInter;
}

bool AdsManager::isShowing() const { return pleaseWaitLabel && pleaseWaitLabel->getOpacity() == 255; }
