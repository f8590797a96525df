/*
 * Shows a placeholder sprite and swaps it for the house-ad picture once VQAdsHome has one.
 * update() polls the ready flag, so the download needs no pointer to a tile that may be gone by
 * then. The layer keeps the placeholder's content size after the swap, and that size limits the
 * picture.
 */
#include "framework/ads/VQNewAppInfo.h"

#include <algorithm>

#include "engine/actions/Composition.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Scale.h"
#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "framework/ads/VQAdsHome.h"

namespace {
const int kPlaceholderZ = 1;
const int kPictureZ = 15;
// Outside data may not cover more than twice the placeholder's box.
const float kMaxBoxOverPlaceholder = 2.f;
}  // namespace

VQNewAppInfo* VQNewAppInfo::create() { return engine::createWithInit<VQNewAppInfo>(); }

bool VQNewAppInfo::init() {
    if (!Layer::init()) return false;
    picture = engine::Sprite::createWithSpriteFrameName("newappinfo.png");
    if (!picture) return false;
    picture->setPosition(0, 0);
    addChild(picture, kPlaceholderZ);
    setAnchorPoint(engine::Vec2(0, 0));
    setContentSize(picture->getContentSize());
    scheduleUpdate();
    return true;
}

void VQNewAppInfo::update(float) {
    if (!VQAdsHome::AD_READY || !VQAdsHome::_adTexture) return;
    showDownloadedPicture();
    // Polling ends even when no sprite could be made; the placeholder then stays.
    unscheduleUpdate();
}

void VQNewAppInfo::showDownloadedPicture() {
    engine::Sprite* downloaded = engine::Sprite::createWithTexture(VQAdsHome::_adTexture);
    if (!downloaded) {
        engine::log("House ad: picture not shown");
        return;
    }
    float scale = engine::Director::getInstance().getContentScaleFactor() * 0.25f;
    engine::Size box = downloaded->getContentSize() * scale;
    engine::Size limit = getContentSize() * kMaxBoxOverPlaceholder;
    bool limited = limit.width > 0 && limit.height > 0;
    // Taking the smaller ratio keeps the proportions and fits both sides: a 100x100 placeholder
    // allows 200x200, so a 400x300 box has its scale halved and becomes 200x150.
    if (limited && (box.width > limit.width || box.height > limit.height))
        scale *= std::min(limit.width / box.width, limit.height / box.height);
    if (picture) picture->removeFromParentAndCleanup(true);
    downloaded->setPosition(0, 0);
    downloaded->setScale(scale);
    addChild(downloaded, kPictureZ);
    picture = downloaded;
    restScale = scale;
}

void VQNewAppInfo::tap() {
    if (!picture) return;
    // The dip's scales are absolute, so a tap that interrupts another still ends at restScale.
    picture->stopAllActions();
    picture->runAction(engine::Sequence::create({
        engine::ScaleTo::create(0.1f, restScale - 0.05f),
        engine::DelayTime::create(0.1f),
        engine::ScaleTo::create(0.1f, restScale),
    }));
}
