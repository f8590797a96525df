// Touch moved and ended: the held product follows the finger, then is
// served, added to the stand, thrown away or given back; a swipe with empty
// hands changes station.

#include "engine/base/Log.h"
#include "engine/store/Settings.h"
#include "framework/managers/AchievementsManager.h"
#include "framework/managers/VQCoinManager.h"
#include "people/customers/CustomerFace.h"
#include "people/orders/OrderManager.h"
#include "scene/Catalogue.h"
#include "scene/CharWindow.h"
#include "scene/FingerPoints.h"
#include "scene/FlyingInfoManager.h"
#include "scene/Hand.h"
#include "scene/PopUpBox.h"
#include "scene/SceneGame.h"

using namespace engine;


void SceneGame::onTouchMoved(Touch* touch) {
    if (hints) hints->reset();
    const Vec2 at = touch->getLocation();
    if (!isDragging) return;
    const Vec2 held(at.x, at.y + fingerOffset);
    if (draggedProduct) draggedProduct->setPosition(held);
    if (handLeft) handLeft->setPosition(held);
    if (!trashCan || !trashCan->getTagPicture()) return;
    const bool onTag = FingerPoints::onTrashTag(trashCan, at);
    if (onTag && TrashCan::STATUS != TRASHCAN_SHOWN) trashcanShowAll();
    if (!onTag) trashcanShowIcon();
}

void SceneGame::onTouchEnded(Touch* touch) {
    const Vec2 at = touch->getLocation();
    if (!isDragging && !modalOpen()) swipe(at);
    if (isDragging) drop(at);
}

// Like a drop on nothing: the product goes home, so no portion is lost.
void SceneGame::onTouchCancelled(Touch*) {
    if (!isDragging) return;
    isDragging = false;
    dropPortion();
    trashcanHide();
}

// Only the horizontal distance counts; both comparisons are strict.
void SceneGame::swipe(const Vec2& at) {
    ActivityContainer* strip = carousel();
    if (!strip) return;
    const float d = touchStart.x - at.x;
    if (d > 0.2f * visibleSize.width) {
        engine::log("SWIPE LEFT");
        strip->MoveRight();
    } else if (d < -0.2f * visibleSize.width) {
        engine::log("SWIPE RIGHT");
        strip->MoveLeft();
    }
}

// A serve is saved whole: its coins, its level points, the portion used.
void SceneGame::drop(const Vec2& at) {
    engine::Settings::Transaction step;
    isDragging = false;
    // The finger decides, not the raised product.
    const bool overTrash = FingerPoints::onTrashTag(trashCan, at);
    bool served = false;
    bool paid = false;
    if (!overTrash && OrderManager::getInstance()->isOrderPlaced()) paid = served = serve(at);
    // The stand is tried whatever the serve did, over the trash too: a
    // served product is a whole one and fits no stand, while a part (a
    // scoop, a topping) is never served and goes onto its stand when held
    // over it.
    if (addToStand()) served = true;
    if (overTrash) served = true;
    const PORTION_SOURCE source = held.source;
    if (served) usePortion();
    else dropPortion();
    if (paid && source != SOURCE_NONE && portionSource(source).achievement >= 0)
        AchievementsManager::reportAchievement(portionSource(source).achievement, 1);
    trashcanHide();
}

bool SceneGame::serve(const Vec2& at) {
    if (!customerManager || !draggedProduct) return false;
    Customer* customer = customerManager->getFirstCustomerAtWindow();
    Sprite* face = customer && customer->getFace() ? customer->getFace()->getFacePicture() : nullptr;
    if (!FingerPoints::onFace(face, at)) return false;
    OrderManager* orders = OrderManager::getInstance();
    const OrderVerdict verdict = orders->analyzeOrder(draggedProduct);
    if (!verdict) return false;
    const int price = verdict.price;
    const int tip = verdict.tip;
    VQCoinManager::getInstance()->addCoins(unsigned(verdict.coins));
    engine::log("Product OK, price = %d, TIP? = %d, price tipped = %d", price, tip, verdict.coins);
    const Vec2 q = customerManager->getPosition() + Vec2(-250.f, 30.f);
    if (flyingInfoManager) flyingInfoManager->flyMoney(q, price);
    Hero* h = hero();
    if (tip <= 1) {
        if (h) h->showReaction(HERO_REACTION_SERVED);
    } else {
        if (flyingInfoManager) flyingInfoManager->flyTip(q, tip);
        if (h) h->showReaction(HERO_REACTION_SERVED_TIP);
    }
    customerManager->customerGoesAway();
    orders->removeOrder();
    return true;
}

// The stand target's place within its station is compared with the held
// product's place in the scene as they stand, unconverted.
bool SceneGame::addToStand() {
    ActivityContainer* strip = carousel();
    Product* d = draggedProduct;
    if (!d || !held.station || !strip || strip->getCurrentActivity() != held.station) return false;
    const PRODUCT_CATEGORY category = d->getProductCategory();
    const std::optional<Rect> target = FingerPoints::standTarget(held.station, category);
    if (!target || !target->intersectsRect(FingerPoints::heldRect(d))) return false;
    return held.station->takeOntoStand(d);
}
