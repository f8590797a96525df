/*
 * Shows one product with its price and an offer button, and can be given another product without
 * being rebuilt. Creation leaves the slot hidden; showProduct then swaps the product child,
 * chooses between the fill and the unlock offer and reveals the slot. The button's colour reflects
 * the balance at that call, so a later change of coins needs another call.
 */
#include "scene/CatalogueItem.h"

#include <cstdint>
#include <string>

#include "framework/managers/VQCoinManager.h"
#include "framework/managers/VQColorManager.h"

using namespace engine;

namespace {

const Vec2 kProductPlace(-50, 0);

}  // namespace

CatalogueItem* CatalogueItem::create() { return createWithInit<CatalogueItem>(); }

CatalogueItem::~CatalogueItem() = default;

bool CatalogueItem::init() {
    if (!Layer::init()) return false;
    button = CatalogueButton::create();
    questionMark = Sprite::createWithSpriteFrameName("question.png");
    priceLabel = Label::createWithBMFont("default_comic.fnt", "", TextHAlignment::RIGHT);
    coinIcon = Sprite::createWithSpriteFrameName("coin.png");
    if (!button || !questionMark || !priceLabel || !coinIcon) return false;

    button->setPosition(Vec2(-15, 0));
    addChild(button, 20);
    button->setButtonType(CATALOGUEBUTTON_PLUS_GREEN);
    coinIcon->setPosition(Vec2(60, 0));
    coinIcon->setScale(0.7f);
    addChild(coinIcon, 30);
    priceLabel->setColor(VQColorManager::getColor3B(VQCOLOR_UI_3));
    priceLabel->setAnchorPoint(Vec2(1, 0.5f));
    priceLabel->setPosition(Vec2(50, 0));
    addChild(priceLabel, 0);
    questionMark->setPosition(kProductPlace);
    addChild(questionMark, 10);
    hide();
    return true;
}

void CatalogueItem::showProduct(Product* p) {
    questionMark->setVisible(false);
    if (product) {
        removeChild(product, true);
        product = nullptr;
    }
    // A null product ends here: the old one is gone, but button, price and visibility stay as they
    // were.
    if (!p) return;
    product = p;
    product->setPosition(kProductPlace);
    product->setScale(0.6f);
    product->setRotation(-20);
    addChild(product, 10);
    product->setVisible(false);

    // Signed, so a price above the balance never looks affordable.
    const int64_t coins = VQCoinManager::getInstance()->getCoinsAvailable();
    const ProductPrices prices = Product::getProductPrices(p->getProductType());
    if (Product::isProductUnlocked(p->getProductType())) {
        product->setVisible(true);
        // A balance equal to the price is enough: a fill of 40 gives a green plus at 40 coins and
        // a red one at 39.
        button->setButtonType(coins >= p->getPriceFill() ? CATALOGUEBUTTON_PLUS_GREEN : CATALOGUEBUTTON_PLUS_RED);
        priceLabel->setString(std::to_string(prices.fill));
    } else {
        questionMark->setVisible(true);
        button->setButtonType(p->canUnlock() && coins >= p->getPriceUnlock() ? CATALOGUEBUTTON_LOCK_GREEN
                                                                             : CATALOGUEBUTTON_LOCK_RED);
        priceLabel->setString(std::to_string(prices.unlock));
    }
    setVisible(true);
    priceLabel->setVisible(true);
}

void CatalogueItem::hide() {
    setVisible(false);
    // Hidden by itself because putPriceOn may have taken the label out of this slot.
    priceLabel->setVisible(false);
}

void CatalogueItem::putPriceOn(Node* layer) {
    if (!layer || priceLabel->getParent() == layer) return;
    // Maps the label into the space of the slot's parent, which `layer` must share: in an unscaled
    // slot with its origin at (100, 200), the label's (50, 0) becomes (150, 200).
    const Vec2 at = getNodeToParentTransform().apply(priceLabel->getPosition());
    // Holds a reference while the label has no parent, or removing it could destroy it.
    RefPtr<Label> keep(priceLabel);
    priceLabel->removeFromParent();
    priceLabel->setPosition(at);
    layer->addChild(priceLabel);
}
