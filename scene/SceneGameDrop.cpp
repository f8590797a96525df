// Touch moved and ended: the held product follows the finger, then is
// served, added to the stand, thrown away or given back; a swipe with empty
// hands changes station.

#include "engine/base/Log.h"
#include "framework/managers/AchievementsManager.h"
#include "framework/managers/VQCoinManager.h"
#include "people/customers/CustomerFace.h"
#include "people/orders/OrderManager.h"
#include "scene/Catalogue.h"
#include "scene/CharWindow.h"
#include "scene/FlyingInfoManager.h"
#include "scene/Hand.h"
#include "scene/PopUpBox.h"
#include "scene/SceneGame.h"
#include "stations/candy/ActivityCandy.h"
#include "stations/cottoncandy/ActivityCottonCandy.h"
#include "stations/froyo/ActivityFroyo.h"
#include "stations/popcorn/ActivityPopcorn.h"
#include "stations/scoops/ActivityScoops.h"

using namespace engine;

namespace {

// A node's rectangle from its position and content size.
Rect rectOf(const Node* n, float left, float below, float width, float height) {
    const Vec2 p = n->getPosition();
    return Rect(p.x - left, p.y - below, width, height);
}

Rect centred(const Node* n) {
    const Size s = n->getContentSize();
    return rectOf(n, s.width / 2.f, s.height / 2.f, s.width, s.height);
}

// The small square a dropped part is tested with.
Rect fingertip(const Node* n) { return Rect(n->getPositionX() - 10.f, n->getPositionY() - 10.f, 20.f, 20.f); }

}  // namespace

void SceneGame::onTouchMoved(Touch* touch) {
    if (hints) hints->reset();
    const Vec2 at = touch->getLocation();
    if (!isDragging) return;
    const Vec2 held(at.x, at.y + fingerOffset);
    if (draggedProduct) draggedProduct->setPosition(held);
    if (handLeft) handLeft->setPosition(held);
    if (!trashCan || !trashCan->getTagPicture()) return;
    const bool onTag = trashCan->getTagPicture()->getBoundingBox().containsPoint(trashCan->convertToNodeSpace(at));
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

void SceneGame::drop(const Vec2& at) {
    isDragging = false;
    // The finger decides, not the raised product.
    const bool overTrash = trashCan && trashCan->getTagPicture() &&
                           trashCan->getTagPicture()->getBoundingBox().containsPoint(trashCan->convertToNodeSpace(at));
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

// The face picture stands unscaled at its customer's origin: the held
// product's point lies on it.
bool SceneGame::serve(const Vec2& at) {
    if (!customerManager || !draggedProduct) return false;
    Customer* customer = customerManager->getFirstCustomerAtWindow();
    Sprite* face = customer && customer->getFace() ? customer->getFace()->getFacePicture() : nullptr;
    if (!face) return false;
    const Vec2 p = face->convertToNodeSpaceAR(at);
    if (!face->getBoundingBox().containsPoint(Vec2(p.x, p.y + fingerOffset))) return false;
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
    switch (d->getProductCategory()) {
        case CATEGORY_SCOOP_SCOOP: {
            ProductScoop* cone = static_cast<ActivityScoops*>(held.station)->getStandProduct();
            if (!cone) return false;
            const Size s = cone->getContentSize();
            if (!rectOf(cone, s.width / 2.f, cone->getWaffleHeight(), s.width, s.height).intersectsRect(centred(d)))
                return false;
            cone->addScoop(static_cast<ProductScoopScoop*>(d));
            return true;
        }
        case CATEGORY_CANDY_CANDY: {
            ProductCandy* bag = static_cast<ActivityCandy*>(held.station)->getStandProduct();
            if (!bag || !centred(bag).intersectsRect(fingertip(d))) return false;
            bag->addCandy(static_cast<ProductCandyCandy*>(d));
            return true;
        }
        case CATEGORY_FROYO_TOPPING: {
            auto* froyo = static_cast<ActivityFroyo*>(held.station);
            ProductFroyo* cup = froyo->getStandProduct();
            if (!cup || froyo->isCupAtMachine() || !centred(cup).intersectsRect(fingertip(d))) return false;
            cup->addTopping(static_cast<ProductFroyoTopping*>(d));
            return true;
        }
        case CATEGORY_POPCORN_POPCORN:
        case CATEGORY_POPCORN_TOPPING: {
            ProductPopcorn* cup = static_cast<ActivityPopcorn*>(held.station)->getStandProduct();
            const bool heap = d->getProductCategory() == CATEGORY_POPCORN_POPCORN;
            if (!cup || cup->isFilled() == heap || !centred(cup).intersectsRect(fingertip(d))) return false;
            if (heap) cup->fillPopcorn(d->getProductType());
            else cup->addTopping(static_cast<ProductPopcornTopping*>(d));
            return true;
        }
        case CATEGORY_COTTONCANDY_SUGAR: {
            CottonCandyMachine* machine = static_cast<ActivityCottonCandy*>(held.station)->getMachine();
            if (!machine || machine->isFarOnMachine()) return false;
            const Size s = machine->getContentSize();
            // The centre quarter of the machine.
            if (!rectOf(machine, s.width / 8.f, s.height / 8.f, s.width / 4.f, s.height / 4.f)
                     .intersectsRect(fingertip(d)))
                return false;
            machine->fillMachine(d->getProductType());
            return true;
        }
        case CATEGORY_COTTONCANDY_CANDY: {
            ProductCottonCandy* stick = static_cast<ActivityCottonCandy*>(held.station)->getStandProduct();
            if (!stick || !centred(stick).intersectsRect(centred(d))) return false;
            stick->addCottonCandy(static_cast<ProductCottonCandyCandy*>(d));
            return true;
        }
        default: return false;
    }
}
