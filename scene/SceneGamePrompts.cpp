// Purchases: the prompts record what the dialog asks about, YES buys it,
// NO lets it be; the catalogue's slots and the home button.

#include "engine/app/Director.h"
#include "engine/base/Log.h"
#include "engine/store/Settings.h"
#include "framework/managers/VQCoinManager.h"
#include "framework/managers/VQLevelManager.h"
#include "framework/managers/VQSoundManager.h"
#include "products/candy/ProductCandy.h"
#include "products/cottoncandy/ProductCottonCandy.h"
#include "products/froyo/ProductFroyo.h"
#include "products/popcorn/ProductPopcorn.h"
#include "scene/Catalogue.h"
#include "scene/CatalogueButton.h"
#include "scene/CatalogueItem.h"
#include "scene/PopUpBox.h"
#include "scene/SceneGame.h"
#include "stations/candy/ActivityCandy.h"
#include "stations/cottoncandy/ActivityCottonCandy.h"
#include "stations/froyo/ActivityFroyo.h"
#include "stations/popcorn/ActivityPopcorn.h"

using namespace engine;

// Null until something assigns it a function that makes the start scene. homeAction tests it first
// and only logs while it is null.
engine::Scene* (*SceneGame::_homeScene)() = nullptr;

namespace {

// The cast is unchecked: S has to be the station's real class. That holds because activityUnlock
// calls it through the row saleOf matched by activity type, so a row that pairs a type with
// another class would read the wrong object.
template <class S>
int32_t priceOf(Activity* a) {
    return static_cast<S*>(a)->getUnlockPrice();
}
template <class S>
int32_t levelOf(Activity* a) {
    return static_cast<S*>(a)->getUnlockLevel();
}

// Builds a fresh product at each call, as do the three samples after it. The type numbers only
// choose how the picture in the unlock dialog looks; what is sold is the station.
Product* candySample() {
    RefVector<ProductCandyCandy> candys;
    candys.pushBack(ProductCandyCandy::createWithProductType(PRODUCT_TYPE(300), false));
    return ProductCandy::createWithCandys(candys, false);
}

Product* froyoSample() {
    RefVector<ProductFroyoTopping> toppings;
    toppings.pushBack(ProductFroyoTopping::createWithProductType(PRODUCT_TYPE(501), false));
    return ProductFroyo::createWithYoghurtAndToppings(PRODUCT_TYPE(408), PRODUCT_TYPE(406), toppings, false);
}

Product* popcornSample() {
    RefVector<ProductPopcornTopping> sauces;
    sauces.pushBack(ProductPopcornTopping::createWithProductType(PRODUCT_TYPE(604), false, -1));
    return ProductPopcorn::createWithPopcornTypeAndToppings(PRODUCT_TYPE(710), sauces, false);
}

Product* cottonSample() {
    RefVector<ProductCottonCandyCandy> floss;
    floss.pushBack(ProductCottonCandyCandy::createWithProductType(PRODUCT_TYPE(807), false));
    floss.pushBack(ProductCottonCandyCandy::createWithProductType(PRODUCT_TYPE(801), false));
    return ProductCottonCandy::createWithCottonCandys(floss, false);
}

// The stations sold for coins and a level.
struct StationSale {
    // The key saleOf compares with the station's own type; the casts behind price and level rely
    // on it.
    ACTIVITY_TYPE type;
    POP_UP_BOX_KIND kind;
    int32_t (*price)(Activity*);
    int32_t (*level)(Activity*);
    // A function rather than a ready product, so a sample is built only when the unlock dialog is
    // really shown.
    Product* (*sample)();
};

const StationSale kStationSales[] = {
    {ACTIVITY_CANDY, POPUP_CANDY_ACTIVITY_UNLOCK, priceOf<ActivityCandy>, levelOf<ActivityCandy>, candySample},
    {ACTIVITY_FROYO, POPUP_FROYO_ACTIVITY_UNLOCK, priceOf<ActivityFroyo>, levelOf<ActivityFroyo>, froyoSample},
    {ACTIVITY_POPCORN, POPUP_POPCORN_ACTIVITY_UNLOCK, priceOf<ActivityPopcorn>, levelOf<ActivityPopcorn>,
     popcornSample},
    {ACTIVITY_COTTONCANDY, POPUP_COTTONCANDY_ACTIVITY_UNLOCK, priceOf<ActivityCottonCandy>,
     levelOf<ActivityCottonCandy>, cottonSample},
};

// Null for a null station and for a type without a row, such as ACTIVITY_ICECREAM or
// ACTIVITY_SCOOPS; activityUnlock then opens no dialog.
const StationSale* saleOf(const Activity* station) {
    for (const StationSale& sale : kStationSales)
        if (station && sale.type == station->getActivityType()) return &sale;
    return nullptr;
}

// The sign is tested before the cast: -1 turned into uint32_t would be 4294967295. A negative
// price therefore counts as not affordable.
bool affordable(int price) { return price >= 0 && VQCoinManager::getInstance()->coinsEnoughtToBuy(uint32_t(price)); }

// Asks unlockKindOf for each family in turn, so a new family's dialog is recognised by popUpYes
// without a case of its own there.
bool isContainerUnlock(POP_UP_BOX_KIND kind) {
    for (int f = 0; f < FAMILY_COUNT; ++f)
        if (unlockKindOf(CONTAINER_FAMILY(f)) == kind) return true;
    return false;
}

}  // namespace

// Records a piece's sale and opens its dialog. If the coins do not cover a price of 500, the kind
// recorded is POPUP_NO_COINS instead of the family's unlock kind, and popUpYes goes by that kind.
void SceneGame::containerUnlock(CONTAINER_FAMILY family, Equipment* piece, int price) {
    if (!piece || family <= FAMILY_NONE || family >= FAMILY_COUNT) return;
    piece->badgeTap();
    // Starts from an empty record, so a station or product type left by an earlier prompt cannot
    // mix with this piece.
    purchase = Purchase{};
    purchase.family = family;
    purchase.container = piece;
    purchase.price = price;
    purchase.kind = affordable(price) ? unlockKindOf(family) : POPUP_NO_COINS;
    if (popUpBox) popUpBox->show(purchase.kind, price, nullptr);
}

void SceneGame::containerOpenCatalogue(CONTAINER_FAMILY family, Equipment* piece) {
    if (!piece || family <= FAMILY_NONE || family >= FAMILY_COUNT) return;
    piece->badgeTap();
    // One piece is kept per family: tapping the badge of a second piece of the same family
    // replaces the first. cataloguePurchase reads it later to know which piece to fill, and the
    // range check above keeps the index inside the array.
    catalogueContainers[family] = piece;
    if (catalogue) catalogue->show(containerFamily(family).category);
}

// The level is asked before the coins.
void SceneGame::activityUnlock(Activity* station) {
    const StationSale* sale = saleOf(station);
    if (!sale) return;
    purchase = Purchase{};
    purchase.station = station;
    // Recorded before the level test, so the purchase holds the coin price even when the dialog
    // shows a level.
    purchase.price = sale->price(station);
    const int level = sale->level(station);
    // Reaching the level exactly is enough: with level 5 asked, a player at 4 is refused and a
    // player at 5 goes on to the coin test.
    if (VQLevelManager::getInstance()->getLevelNumber() < level) {
        purchase.kind = POPUP_NO_LEVEL;
        // The number handed to the dialog here is the level needed, not a price.
        if (popUpBox) popUpBox->show(POPUP_NO_LEVEL, level, nullptr);
        return;
    }
    if (!affordable(purchase.price)) {
        purchase.kind = POPUP_NO_COINS;
        if (popUpBox) popUpBox->show(POPUP_NO_COINS, purchase.price, nullptr);
        return;
    }
    purchase.kind = sale->kind;
    if (popUpBox) popUpBox->show(sale->kind, purchase.price, sale->sample());
}

// The family is the catalogue's page at this moment: a book already closed
// (page 0) leaves the purchase without a container.
static Purchase cataloguePurchase(const Catalogue* book, Equipment* const (&containers)[FAMILY_COUNT],
                                  Product* product, int price) {
    Purchase p;
    p.family = book ? familyOfCategory(book->getCurrentProductCategory()) : FAMILY_NONE;
    // The piece last stored by containerOpenCatalogue for the family on the page. If it is null
    // the dialog still opens, but popUpYes buys nothing.
    p.container = p.family != FAMILY_NONE ? containers[p.family] : nullptr;
    p.productType = product->getProductType();
    p.price = price;
    return p;
}

void SceneGame::catalogueFillProduct(Product* product, int price) {
    if (!product) return;
    purchase = cataloguePurchase(catalogue, catalogueContainers, product, price);
    purchase.kind = affordable(price) ? POPUP_PRODUCT_FILL : POPUP_NO_COINS;
    // The product is pictured only when it can be bought; the dialog for missing coins gets null.
    if (popUpBox) popUpBox->show(purchase.kind, price, purchase.kind == POPUP_PRODUCT_FILL ? product : nullptr);
}

// Missing containers are told before missing coins.
void SceneGame::catalogueUnlockProduct(Product* product, int price) {
    if (!product) return;
    purchase = cataloguePurchase(catalogue, catalogueContainers, product, price);
    if (!product->canUnlock()) purchase.kind = POPUP_NO_CONTAINERS;
    else purchase.kind = affordable(price) ? POPUP_PRODUCT_UNLOCK : POPUP_NO_COINS;
    // Unlike the fill prompt, this one also pictures the product when containers are missing; only
    // the coin dialog goes without it.
    if (popUpBox) popUpBox->show(purchase.kind, price, purchase.kind == POPUP_NO_COINS ? nullptr : product);
}

// Read when the action runs, 0.25 s after the press.
void SceneGame::catalogueItemAction(int slot) {
    CatalogueItem* item = catalogue ? catalogue->getItem(slot) : nullptr;
    CatalogueButton* button = item ? item->getButton() : nullptr;
    Product* product = item ? item->getProduct() : nullptr;
    if (!button || !product) return;
    const CATALOGUEBUTTONTYPE type = button->getButtonType();
    // Green and red lead to the same call: the prompt tests the coins itself and does not trust
    // the button's colour.
    if (type == CATALOGUEBUTTON_PLUS_GREEN || type == CATALOGUEBUTTON_PLUS_RED)
        catalogueFillProduct(product, product->getPriceFill());
    if (type == CATALOGUEBUTTON_LOCK_GREEN || type == CATALOGUEBUTTON_LOCK_RED)
        catalogueUnlockProduct(product, product->getPriceUnlock());
}

// A purchase whose price is no longer covered buys nothing: nothing is
// handed over unpaid. What it buys and its payment are saved as one.
void SceneGame::popUpYes(const Purchase& asked) {
    // Lives until the function returns, so the goods handed over and the spendCoins after them
    // fall inside it on each path.
    engine::Settings::Transaction step;
    if (popUpBox) popUpBox->hide();
    // Tested again because the coins may have changed since the prompt. Each branch looks at it
    // before handing anything over.
    const bool paid = affordable(asked.price);
    switch (asked.kind) {
        case POPUP_PRODUCT_UNLOCK:
        case POPUP_PRODUCT_FILL: {
            // All conditions come before unlockProduct, so a product is not left unlocked without
            // a container to fill or coins to pay for it.
            if (asked.family == FAMILY_NONE || !asked.container || !paid) return;
            engine::log(asked.kind == POPUP_PRODUCT_UNLOCK ? "UNLOCK PRODUCT" : "FILL PRODUCT");
            if (asked.kind == POPUP_PRODUCT_UNLOCK) Product::unlockProduct(asked.productType);
            // Both kinds end in a fill: unlocking a product also puts it in the container, for the
            // one price.
            containerFamily(asked.family).fill(asked.container, asked.productType, 10);
            if (catalogue) catalogue->hide();
            VQCoinManager::getInstance()->spendCoins(uint32_t(asked.price));
            return;
        }
        case POPUP_CANDY_ACTIVITY_UNLOCK:
        case POPUP_FROYO_ACTIVITY_UNLOCK:
        case POPUP_POPCORN_ACTIVITY_UNLOCK:
        case POPUP_COTTONCANDY_ACTIVITY_UNLOCK:
            if (!asked.station || !paid) return;
            asked.station->unlockActivity();
            VQCoinManager::getInstance()->spendCoins(uint32_t(asked.price));
            return;
        default: break;
    }
    // Each kind without a case above arrives here. One that is no family's unlock dialog has
    // merely been closed.
    if (!isContainerUnlock(asked.kind) || asked.family == FAMILY_NONE || !asked.container || !paid) return;
    const ContainerFamily& family = containerFamily(asked.family);
    engine::log("%s", family.unlockLog);
    family.unlock(asked.container);
    VQCoinManager::getInstance()->spendCoins(uint32_t(asked.price));
}

// The catalogue stays open after NO.
void SceneGame::popUpNo(POP_UP_BOX_KIND kind) {
    if (popUpBox) popUpBox->hide();
    // A kind without a line closes silently. The stored purchase is left as it is until the next
    // prompt overwrites it.
    static const struct {
        POP_UP_BOX_KIND kind;
        const char* line;
    } kLines[] = {
        {POPUP_PRODUCT_UNLOCK, "DO NOT WANT UNLOCK THE PRODUCT"},
        {POPUP_PRODUCT_FILL, "DO NOT WANT TO FILL THE PRODUCT"},
        {POPUP_CAGE_UNLOCK, "DO NOT WANT CAGE TO BE UNLOCKED"},
        {POPUP_SCOOPTRAY_UNLOCK, "DO NOT WANT SCOOP TRAY TO BE UNLOCKED"},
    };
    for (const auto& l : kLines)
        if (l.kind == kind) engine::log("%s", l.line);
}

void SceneGame::homeAction() {
    if (!_homeScene) {
        engine::log("SceneGame: no start menu to go home to");
        return;
    }
    // If the function returns null, this scene stays on screen.
    if (Scene* start = _homeScene()) Director::getInstance().replaceScene(start);
    VQSoundManager::getInstance()->setMusicVolume(0.5f);
    VQSoundManager::getInstance()->playBackgroundMusic(MUSIC_START, true);
}
