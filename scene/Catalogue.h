#pragma once
// The product book: opened on the page key of a tapped empty container, it
// lists every product such a container holds, six to a double page, with
// animated page turns.

#include <functional>

#include "engine/base/Ref.h"
#include "engine/scene/Sprite.h"
#include "framework/boxes/ModalBox.h"
#include "products/Product.h"
#include "scene/CatalogueItem.h"
#include "framework/Singleton.h"

class Catalogue : public ModalBox, public Singleton<Catalogue> {
public:
    // The lowest price the book asks on that page: the fill of a kind the
    // player has, or failing any, the cheapest unlock.
    static int cheapestOffer(PRODUCT_CATEGORY key);
    bool init() override;

    // key: the PRODUCT_CATEGORY of the container kind (14 for the
    // cotton-candy trays, whose sugars carry 16).
    void show(PRODUCT_CATEGORY key);
    void hide();
    void nextPage();
    void prevPage();
    void actionBtnClose();
    // An open book answers a finger itself: the close button, then the page
    // corners (whatever their opacity), each while the book is still open;
    // then each shown slot whose button takes the tap is tapped and handed
    // to `slotPressed`.
    void press(const engine::Vec2& finger, const std::function<void(int)>& slotPressed);
    PRODUCT_CATEGORY getCurrentProductCategory() const { return currentCategory; }

    void getContentFor(PRODUCT_CATEGORY key);
    void fillCurrentPageWithContent();
    void showContent();
    void hideContent();
    void updatePageCorners();

    engine::Layer* getContentLayer() const { return container; }
    engine::Sprite* getCloseButton() const { return closeButton; }
    engine::Sprite* getCornerNext() const { return cornerNext; }
    engine::Sprite* getCornerPrev() const { return cornerPrev; }
    engine::Sprite* getPageLeft() const { return pageLeft; }
    engine::Sprite* getPageRight() const { return pageRight; }
    engine::Sprite* getSheetLeft() const { return sheetLeft; }
    engine::Sprite* getSheetRight() const { return sheetRight; }
    CatalogueItem* getItem(int i) const { return i >= 0 && i < kItems ? items[i] : nullptr; }
    const engine::RefVector<Product>& getProducts() const { return products; }
    int getLastPage() const { return lastPage; }
    int getCurrentPage() const { return currentPage; }

    static const int kItems = 6;

private:
    bool addBookParts();
    // Starts a turn: `first` plays the closing half, `second` the opening
    // half and then refills the page.
    void turn(engine::Sprite* first, engine::Sprite* second);
    void resetSheets();

    engine::Sprite* closeButton = nullptr;
    engine::Sprite* pageRight = nullptr;
    engine::Sprite* pageLeft = nullptr;
    engine::Sprite* cornerNext = nullptr;
    engine::Sprite* cornerPrev = nullptr;
    CatalogueItem* items[kItems] = {};
    bool closeTappable = true;
    engine::Sprite* sheetRight = nullptr;
    engine::Sprite* sheetLeft = nullptr;
    engine::RefVector<Product> products;
    int lastPage = 0;
    int currentPage = 0;
    PRODUCT_CATEGORY currentCategory = CATEGORY_NONE;
    // This book showed the ad and owes its hide.
    bool adShown = false;
};
