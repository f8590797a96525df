/*
 * Puts the game's static state back to launch values, so that one process can act out several
 * launches. resetGameStatics() works through products, people and ads, then the remaining single
 * values and the platform services. It does not touch the plain managers; dropGameManagers()
 * deletes those, and a full fresh start needs both calls.
 */
#include "app/GameStatics.h"

#include "app/GameApplication.h"
#include "app/SceneStart.h"
#include "engine/net/Links.h"
#include "framework/ads/AdsManager.h"
#include "framework/ads/VQAdsHome.h"
#include "framework/managers/ManagerHeroes.h"
#include "framework/managers/VQCoinManager.h"
#include "framework/managers/VQLanguageManager.h"
#include "framework/managers/VQLevelManager.h"
#include "framework/managers/VQSoundManager.h"
#include "people/customers/CustomerManager.h"
#include "people/orders/Order.h"
#include "platform/ads/AdKit.h"
#include "platform/services/Deployment.h"
#include "platform/services/GameServices.h"
#include "products/Product.h"
#include "stations/ContainerFamily.h"

namespace {

void resetProducts() {
    Product::savedDataInited = false;
    // Each family keeps its counter elsewhere and hands out a pointer to it, so the loop zeroes
    // the counters in place.
    for (int f = 0; f < FAMILY_COUNT; ++f) *containerFamily(CONTAINER_FAMILY(f)).counter = 0;
}

void resetPeople() {
    Order::_status = ORDER_STATUS_5;
    Order::statusNeedShow = Order::statusNeedHide = false;
    Order::_timerStarted = Order::_orderFailed = false;
    CustomerManager::_IS_OPENED = false;
    CustomerManager::_CUSTOMERS_AT_WINDOW_NOW = 0;
}

void resetAds() {
    GameApplication::adCount = 0;
    GameApplication::adShowed = false;
    GameApplication::EU_COOKIE = false;
    AdsManager::_adInter = false;
    // Gives up the reference held by the static pointer. Clearing the pointer afterwards keeps a
    // second reset from releasing the texture again.
    if (VQAdsHome::_adTexture) VQAdsHome::_adTexture->release();
    VQAdsHome::_adTexture = nullptr;
    VQAdsHome::_adId.clear();
    VQAdsHome::AD_READY = false;
}

}  // namespace

void resetGameStatics() {
    resetProducts();
    resetPeople();
    resetAds();
    ManagerHeroes::_CURRENT = HERO_G;
    // These two match the initial values in SceneStart.cpp: the next menu counts as the first,
    // shows no full-screen ad and waits two seconds for its tile. Change them together.
    SceneStart::justLaunched = true;
    SceneStart::appInfoCountdown = 2.0f;
    platform::AdKit::reset();
    platform::GameServices::reset();
    platform::Deployment::reset();
    engine::Links::clearOpener();
}

// Deleting a null pointer does nothing, so the results need no check. Delayed taps in SceneStart
// hold the sound manager's pointer, so call this when no such tap is pending.
void dropGameManagers() {
    delete VQCoinManager::existingInstance();
    delete VQLevelManager::existingInstance();
    delete VQSoundManager::existingInstance();
    delete VQLanguageManager::existingInstance();
}
