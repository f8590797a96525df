/*
 * Runs a pop-up book that offers the products of one category, six to a spread. show builds the
 * product list and plays the opening, whose last step fills the slots; a page turn empties them
 * and fills them again when its animation ends; hide closes and shrinks the book. The list and the
 * current page decide what the slots show. Because these steps finish in action callbacks, show
 * and hide both stop the running actions before they start their own.
 */
#include "scene/Catalogue.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/actions/Animate.h"
#include "engine/actions/Composition.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Ease.h"
#include "engine/actions/Fade.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Scale.h"
#include "engine/base/Log.h"
#include "framework/ads/AdsManager.h"
#include "framework/managers/VQSoundManager.h"
#include "framework/Singleton.h"
#include "scene/CatalogueButton.h"
#include "scene/CatalogueItem.h"
#include "scene/FingerPoints.h"
#include "stations/ContainerFamily.h"

using namespace engine;

namespace {

const int kDimmed = 125;
const float kVeilFade = 0.2f;
const float kZoom = 0.2f;
const float kFrame = 0.015f;
const float kContentFade = 0.05f;
const char* const kOpenSheet = "book_6.png";

std::vector<std::string> bookFrames(std::initializer_list<int> numbers) {
    std::vector<std::string> names;
    for (int n : numbers) names.push_back("book_" + std::to_string(n) + ".png");
    return names;
}

// Picture 1 is the closed page and 6 the open one, so {2, 3, 4, 5, 6} opens a page and {5, 4, 3,
// 2, 1} closes it. Five pictures at kFrame take 0.075 seconds. Null when the animation cannot be
// made.
Animate* play(std::initializer_list<int> numbers, float delay = kFrame) {
    Animation* animation = Animation::createWithFrameNames(bookFrames(numbers), delay);
    return animation ? Animate::create(animation) : nullptr;
}

}  // namespace

bool Catalogue::init() {
    if (!initVeil()) return false;
    container->setPosition(Vec2(0, 30));
    if (!addBookParts()) return false;
    container->setScale(1.0f);
    startClosed();
    return true;
}

bool Catalogue::addBookParts() {
    pageLeft = Sprite::createWithSpriteFrameName("book_1.png");
    pageRight = Sprite::createWithSpriteFrameName("book_1.png");
    sheetLeft = Sprite::createWithSpriteFrameName(kOpenSheet);
    sheetRight = Sprite::createWithSpriteFrameName(kOpenSheet);
    cornerPrev = Sprite::createWithSpriteFrameName("book_corner_0.png");
    cornerNext = Sprite::createWithSpriteFrameName("book_corner_0.png");
    closeButton = Sprite::createWithSpriteFrameName("book_x.png");
    if (!pageLeft || !pageRight || !sheetLeft || !sheetRight || !cornerPrev || !cornerNext || !closeButton)
        return false;
    // The loop variable refers to the array element itself, so the assignment in the test fills
    // the slot.
    for (CatalogueItem*& item : items)
        if (!(item = CatalogueItem::create())) return false;

    const Vec2 c(visibleSize.width * 0.5f, visibleSize.height * 0.5f);
    // Both halves are placed at the same centre point, the left one held by its right edge and the
    // right one by its left edge, so they meet at the spine.
    const Vec2 leftEdge(1, 0.5f), rightEdge(0, 0.5f);
    pageLeft->setAnchorPoint(leftEdge);
    addToContainer(pageLeft, c, 10);
    pageRight->setAnchorPoint(rightEdge);
    pageRight->setFlippedX(true);
    addToContainer(pageRight, c, 11);
    sheetLeft->setAnchorPoint(leftEdge);
    addToContainer(sheetLeft, c, 12);
    sheetRight->setAnchorPoint(rightEdge);
    sheetRight->setFlippedX(true);
    addToContainer(sheetRight, c, 13);
    // The sheets lie over the pages and carry the page turns; they appear only when the opening
    // has finished.
    sheetLeft->setVisible(false);
    sheetRight->setVisible(false);

    // The corners sit on the closed pages' outer lower corners.
    const Size left = pageLeft->getContentSize(), right = pageRight->getContentSize();
    cornerPrev->setAnchorPoint(Vec2::ZERO);
    addToContainer(cornerPrev, Vec2(c.x - left.width, c.y - left.height * 0.5f), 20);
    cornerNext->setAnchorPoint(Vec2(1, 0));
    cornerNext->setFlippedX(true);
    addToContainer(cornerNext, Vec2(c.x + right.width, c.y - right.height * 0.5f), 20);
    addToContainer(closeButton, c + Vec2(140, 100), 30);
    // Transparent until showContent fades them in.
    for (Sprite* part : {cornerPrev, cornerNext, closeButton}) part->setOpacity(0);
    for (int i = 0; i < kItems; ++i) {
        // Slots 0 to 2 run down the left column and 3 to 5 down the right: slot 4 lands at c.x +
        // 70, c.y.
        const float x = i < 3 ? c.x - 75 : c.x + 70;
        addToContainer(items[i], Vec2(x, c.y + 70 - 70 * (i % 3)), 30);
    }
    // Above every slot, so the prices draw together from their font.
    Node* prices = Node::create();
    if (!prices) return false;
    addToContainer(prices, Vec2::ZERO, 31);
    for (CatalogueItem* item : items) item->putPriceOn(prices);

    // The curl plays from set-up on; it shows only while a corner does.
    if (Animation* curl = Animation::createWithFrameNames(
            {"book_corner_0.png", "book_corner_1.png", "book_corner_2.png", "book_corner_3.png", "book_corner_4.png",
             "book_corner_3.png", "book_corner_2.png", "book_corner_1.png", "book_corner_0.png"},
            0.05f))
        for (Sprite* corner : {cornerPrev, cornerNext})
            corner->runAction(RepeatForever::create(Sequence::create({DelayTime::create(1.0f), Animate::create(curl)})));
    return true;
}

void Catalogue::show(PRODUCT_CATEGORY key) {
    if (!adShown) {
        log("CATALOG ADSMANAGER::getInstance()->show()");
        if (AdsManager* ads = AdsManager::getInstance()) {
            ads->show();
            // Set only when there was a manager to call, so a reopened book does not show the ad
            // twice and hide knows whether to take it down.
            adShown = true;
        }
    }
    currentCategory = key;
    // Comes before updatePageCorners, which needs the new lastPage.
    getContentFor(key);
    currentPage = 0;
    updatePageCorners();

    // A book reopened while open or opening starts its opening afresh: no
    // slot of the previous key stays tappable, no earlier turn lands.
    opened = false;
    hideContent();
    resetSheets();
    pageLeft->stopAllActions();
    pageRight->stopAllActions();

    stopAllActions();
    // Also drops a closing still under way, whose last steps would hide the container and clear
    // opened.
    container->stopAllActions();
    runAction(FadeTo::create(kVeilFade, kDimmed));
    // A finished closing leaves the container hidden at half scale, so it is shown first and then
    // grows back to 1.
    container->runAction(Sequence::create({Show::create(), EaseBackOut::create(ScaleTo::create(kZoom, 1.0f))}));
    // The delay lets the 0.2 second zoom finish before the pages open. Both pages run the same
    // timing, but only the left one has the callback, so the content is shown once.
    pageLeft->runAction(Sequence::create({DelayTime::create(0.3f), play({2, 3, 4, 5, 6}), CallFunc::create([this] {
                                              opened = true;
                                              showContent();
                                              sheetLeft->setVisible(true);
                                              sheetRight->setVisible(true);
                                          })}));
    pageRight->runAction(Sequence::create({DelayTime::create(0.3f), play({2, 3, 4, 5, 6})}));
}

void Catalogue::getContentFor(PRODUCT_CATEGORY key) {
    products.clear();
    currentPage = 0;
    lastPage = 0;
    // The products each container kind can hold, in type order.
    const CONTAINER_FAMILY f = familyOfCategory(key);
    if (f != FAMILY_NONE) {
        const ContainerFamily& page = containerFamily(f);
        // A kind for which nothing is made is skipped, so a position in the list need not equal
        // the kind's offset.
        for (int i = 0; i < page.kinds; ++i)
            if (Product* product = page.make(PRODUCT_TYPE(page.firstKind + i))) products.pushBack(product);
    }
    // The index of the last page: 13 products give 3 - 1 = 2 and 6 give 0. An empty list gives -1,
    // which is raised to 0 below.
    lastPage = int(std::ceil(float(products.size()) / 6.0f)) - 1;
    if (lastPage < 0) lastPage = 0;
}

int Catalogue::cheapestOffer(PRODUCT_CATEGORY key) {
    // INT32_MAX stands for no price found yet.
    int fill = INT32_MAX, unlock = INT32_MAX;
    const CONTAINER_FAMILY f = familyOfCategory(key);
    for (int i = 0; f != FAMILY_NONE && i < containerFamily(f).kinds; ++i) {
        const PRODUCT_TYPE type = PRODUCT_TYPE(containerFamily(f).firstKind + i);
        const ProductPrices prices = Product::getProductPrices(type);
        if (Product::isProductUnlocked(type)) fill = std::min(fill, int(prices.fill));
        else unlock = std::min(unlock, int(prices.unlock));
    }
    // A fill price wins over unlock prices, even lower ones: fills of 30 and 20 with an unlock of
    // 5 give 20. Without a family or kinds, INT32_MAX is returned.
    return fill != INT32_MAX ? fill : unlock;
}

void Catalogue::fillCurrentPageWithContent() {
    for (int i = 0; i < kItems; ++i) {
        const size_t index = size_t(6 * currentPage + i);
        // Page 1 starts at product 6. Slots past the end of the list are left alone, so
        // hideContent must have emptied them before this runs.
        if (index < products.size()) items[i]->showProduct(products.at(index));
    }
}

void Catalogue::showContent() {
    for (Sprite* part : {closeButton, cornerNext, cornerPrev}) part->runAction(FadeTo::create(kContentFade, 255));
    fillCurrentPageWithContent();
}

void Catalogue::hideContent() {
    for (Sprite* part : {closeButton, cornerNext, cornerPrev}) part->runAction(FadeTo::create(kContentFade, 0));
    for (CatalogueItem* item : items) item->hide();
}

void Catalogue::updatePageCorners() {
    // Visibility follows the page, while showContent and hideContent change only the opacity; a
    // corner with no page to turn to thus stays out of sight when the others fade in.
    cornerPrev->setVisible(currentPage != 0);
    cornerNext->setVisible(currentPage != lastPage);
}

void Catalogue::nextPage() {
    if (currentPage >= lastPage) return;
    // The page number changes at once, but the slots follow only when the turn's callback runs.
    ++currentPage;
    updatePageCorners();
    turn(sheetRight, sheetLeft);
}

void Catalogue::prevPage() {
    if (currentPage <= 0) return;
    --currentPage;
    updatePageCorners();
    turn(sheetLeft, sheetRight);
}

void Catalogue::turn(Sprite* first, Sprite* second) {
    hideContent();
    // The first sheet folds up, then the second unfolds. After a delay of 0.015 seconds, five
    // pictures of 0.015 each end at 0.09, which is when the second starts; the final 6 lays the
    // first sheet open again.
    first->runAction(Sequence::create({DelayTime::create(kFrame), play({5, 4, 3, 2, 1, 6})}));
    // This sheet finishes last, at about 0.18 seconds, so the callback that refills the slots
    // belongs here.
    second->runAction(Sequence::create(
        {DelayTime::create(0.09f), play({1, 2, 3, 4, 5, 6}), CallFunc::create([this] { showContent(); })}));
    VQSoundManager::getInstance()->playSoundFX(SOUNDFX_CATALOGUE_PAGE_TURN);
}

void Catalogue::resetSheets() {
    for (Sprite* sheet : {sheetLeft, sheetRight}) {
        sheet->stopAllActions();
        sheet->setSpriteFrame(kOpenSheet);
        sheet->setVisible(false);
    }
}

void Catalogue::hide() {
    // Clearing the flag lets the next show bring the ad up again.
    if (adShown) {
        adShown = false;
        if (AdsManager* ads = AdsManager::getInstance()) ads->hide();
    }
    currentCategory = CATEGORY_NONE;
    hideContent();
    // A turn still running must not refill the closing book.
    resetSheets();

    stopAllActions();
    container->stopAllActions();
    runAction(FadeTo::create(kVeilFade, 0));
    for (Sprite* page : {pageLeft, pageRight}) {
        page->stopAllActions();
        // The sheets above are hidden by now, so the pages beneath are seen closing.
        page->runAction(Sequence::create({DelayTime::create(0.05f), play({5, 4, 3, 2, 1})}));
    }
    // opened turns false only after the shrinking ends, about 0.4 seconds in.
    container->runAction(Sequence::create({DelayTime::create(0.2f), EaseBackOut::create(ScaleTo::create(kZoom, 0.5f)),
                                           Hide::create(), CallFunc::create([this] { opened = false; })}));
}

void Catalogue::actionBtnClose() {
    // Ignores further taps while the button's 0.3 second bounce runs. The sequence clears the flag
    // in its first step and sets it again after hide.
    if (!closeTappable) return;
    VQSoundManager::getInstance()->playSoundFX(SOUNDFX_BUTTONCLICK);
    closeButton->runAction(Sequence::create({CallFunc::create([this] { closeTappable = false; }),
                                             ScaleTo::create(0.1f, 0.7f), ScaleTo::create(0.1f, 1.0f),
                                             DelayTime::create(0.1f), CallFunc::create([this] {
                                                 hide();
                                                 closeTappable = true;
                                             })}));
}

void Catalogue::press(const Vec2& finger, const std::function<void(int)>& slotPressed) {
    if (!isOpened()) return;
    if (FingerPoints::on(container, closeButton, finger) && isOpened()) actionBtnClose();
    if (FingerPoints::on(container, cornerNext, finger) && isOpened()) nextPage();
    if (FingerPoints::on(container, cornerPrev, finger) && isOpened()) prevPage();
    // The open state is tested anew for each slot, because slotPressed runs the caller's code,
    // which may close the book. A slot without a product is hidden but still in the array, so its
    // visibility is tested too.
    for (int slot = 0; slot < kItems; ++slot) {
        CatalogueItem* item = items[slot];
        CatalogueButton* button = item ? item->getButton() : nullptr;
        if (!button || !FingerPoints::on(button, button->getButtonShadow(), finger)) continue;
        if (!isOpened() || !item->isVisible() || !button->canTap()) continue;
        button->tap();
        slotPressed(slot);
    }
}
