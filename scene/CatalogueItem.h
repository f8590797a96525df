#pragma once
// One product slot of the catalogue: the product (or a question mark while
// it is locked), its price with a coin, and the offer button.

#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "products/Product.h"
#include "scene/CatalogueButton.h"

class CatalogueItem : public engine::Layer {
public:
    static CatalogueItem* create();
    ~CatalogueItem() override;
    bool init() override;

    // Shows a product of the book's list with its price and offer, priced
    // against the coins at this moment, and makes the slot visible.
    void showProduct(Product* p);
    void hide();
    // Moves the price into `layer` (one above every slot: the book's prices
    // then draw together from their font, one batch instead of one a slot),
    // where it showed in the slot; it still shows and hides with the slot.
    // Once the slot is placed.
    void putPriceOn(engine::Node* layer);

    CatalogueButton* getButton() const { return button; }
    Product* getProduct() const { return product; }
    engine::Sprite* getQuestionMark() const { return questionMark; }
    engine::Label* getPriceLabel() const { return priceLabel; }
    engine::Sprite* getCoinIcon() const { return coinIcon; }

private:
    CatalogueButton* button = nullptr;
    // A child while shown; the book's list keeps it alive.
    Product* product = nullptr;
    engine::Sprite* questionMark = nullptr;
    engine::Label* priceLabel = nullptr;
    engine::Sprite* coinIcon = nullptr;
};
