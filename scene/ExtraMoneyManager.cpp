/*
 * Draws a random coin gift, slides a wiggling cheque in from the right edge and pays the gift out
 * once. A call to notify picks the kind and amount and hands over to checkShow; giveMoney later
 * sends the cheque away, shows the gift in the dialog and adds the coins. The flag chequeShown
 * ties these together: it blocks a second slide-in and a second payment. init has to succeed
 * first, since the other steps use chequeLayer unchecked.
 */
#include "scene/ExtraMoneyManager.h"

#include "engine/actions/Composition.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Move.h"
#include "engine/actions/Rotate.h"
#include "engine/app/Director.h"
#include "engine/base/Random.h"
#include "framework/managers/VQCoinManager.h"
#include "framework/Singleton.h"

using namespace engine;

namespace {

// Off screen and in: the cheque's centre this far beyond or inside the edge.
const float kEdgeOffset = 50;

struct Gift {
    int drawFrom;  // the lowest draw of 0..99 that gives this gift
    POP_UP_BOX_KIND kind;
    int least, most;
};
// Ordered from the highest drawFrom down, because notify takes the first row the draw reaches; the
// 0 row catches the rest. A draw of 97 gives the lottery, 85 the bank and 40 grandma.
const Gift kGifts[] = {
    {95, POPUP_MONEY_LOTTERY, 70, 100},
    {81, POPUP_MONEY_BANK, 21, 50},
    {0, POPUP_MONEY_GRANDMA, 10, 20},
};

}  // namespace

bool ExtraMoneyManager::init() {
    if (!Layer::init()) return false;
    visibleSize = Director::getInstance().getVisibleSize();
    chequeLayer = Layer::create();
    chequePicture = Sprite::createWithSpriteFrameName("money_check.png");
    grandmaPicture = Sprite::createWithSpriteFrameName("money_check_grandma.png");
    if (!chequeLayer || !chequePicture || !grandmaPicture) return false;
    chequeLayer->setPosition(Vec2(visibleSize.width + kEdgeOffset, visibleSize.height - 120));
    addChild(chequeLayer, 10);
    chequePicture->setPosition(Vec2::ZERO);
    chequeLayer->addChild(chequePicture, 1);
    grandmaPicture->setPosition(Vec2::ZERO);
    chequeLayer->addChild(grandmaPicture, 2);
    // Turns about the pictures' centre, the layer's origin.
    chequeLayer->setContentSize(chequePicture->getContentSize());
    chequeLayer->setAnchorPoint(Vec2::ZERO);
    return true;
}

void ExtraMoneyManager::notify() {
    const int draw = randomInt(0, 99);
    for (const Gift& gift : kGifts) {
        if (draw < gift.drawFrom) continue;
        giftKind = gift.kind;
        giftAmount = randomInt(gift.least, gift.most);
        break;
    }
    checkShow();
}

void ExtraMoneyManager::checkShow() {
    if (chequeShown) return;
    chequeShown = true;
    chequeLayer->runAction(
        MoveTo::create(0.1f, Vec2(visibleSize.width - kEdgeOffset, chequeLayer->getPositionY())));
    // Runs beside the slide: one round is a 0.5 s rest and 0.7 s of turning, ending at angle 0 so
    // rounds join smoothly.
    chequeLayer->runAction(RepeatForever::create(Sequence::create(
        {DelayTime::create(0.5f), RotateTo::create(0.1f, -5), RotateTo::create(0.2f, 5), RotateTo::create(0.1f, -5),
         RotateTo::create(0.2f, 5), RotateTo::create(0.1f, 0)})));
}

void ExtraMoneyManager::checkHide() {
    if (!chequeShown) return;
    // The wiggle repeats forever, so it must be stopped here; that can leave the cheque tilted,
    // hence the turn back to 0 first.
    chequeLayer->stopAllActions();
    chequeLayer->runAction(Sequence::create(
        {RotateTo::create(0.05f, 0),
         MoveTo::create(0.1f, Vec2(visibleSize.width + kEdgeOffset, chequeLayer->getPositionY()))}));
    chequeShown = false;
}

void ExtraMoneyManager::giveMoney() {
    if (!chequeShown) return;
    // Clears chequeShown at once, so a second tap during the slide-out pays nothing.
    checkHide();
    // The dialog only tells of the gift; the coins are paid here at once.
    if (PopUpBox* popUp = PopUpBox::existingInstance()) popUp->show(giftKind, giftAmount, nullptr);
    VQCoinManager::getInstance()->addCoins(uint32_t(giftAmount));
}
