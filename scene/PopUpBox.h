#pragma once
// The play screen's one dialog: every purchase offer, refusal and money gift.
// It only draws; the game scene hit-tests its two buttons and acts on the
// open kind.

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "framework/boxes/ModalBox.h"
#include "framework/buttons/ButtonBase.h"
#include "products/Product.h"
#include "framework/Singleton.h"

enum POP_UP_BOX_KIND : int {
    POPUP_NONE = 0,
    POPUP_NO_COINS = 1,
    POPUP_PRODUCT_UNLOCK = 2,
    POPUP_PRODUCT_FILL = 3,
    POPUP_NO_CONTAINERS = 4,
    POPUP_CAGE_UNLOCK = 5,
    POPUP_SCOOPTRAY_UNLOCK = 6,
    POPUP_CANDYTRAY_UNLOCK = 7,
    POPUP_NO_LEVEL = 8,
    POPUP_CANDY_ACTIVITY_UNLOCK = 9,
    POPUP_FROYOMACHINETRAY_UNLOCK = 10,
    POPUP_FROYOTOPTRAY_UNLOCK = 11,
    POPUP_FROYO_ACTIVITY_UNLOCK = 12,
    POPUP_POPCORN_ACTIVITY_UNLOCK = 13,
    POPUP_POPCORNMACHINE_UNLOCK = 14,
    POPUP_POPCORNTOPBOWL_UNLOCK = 15,
    POPUP_COTTONCANDY_ACTIVITY_UNLOCK = 16,
    POPUP_COTTONCANDYTRAY_UNLOCK = 17,
    POPUP_MONEY_GRANDMA = 18,
    POPUP_MONEY_BANK = 19,
    POPUP_MONEY_LOTTERY = 20,
};

class PopUpBox : public ModalBox, public Singleton<PopUpBox> {
public:
    bool init() override;

    // amount: the price, the level required (kind 8) or the coins given
    // (18-20); product: the offered product or a station sample, may be null.
    // A show while an answer is on its way keeps the dialog answered.
    void show(POP_UP_BOX_KIND kind, int amount, Product* product);
    void hide();
    // True for the first YES or NO of the open dialog only: the question is
    // closed for good from that press until hide, whatever arrives meanwhile.
    bool takeAnswer();
    bool isAnswered() const { return answered; }
    // 0 from the moment hide is called.
    POP_UP_BOX_KIND getKind() const { return kind; }

    // The shown button a finger presses, YES before NO; null for none.
    ButtonBase* buttonAt(const engine::Vec2& finger) const;
    ButtonBase* getButtonYes() const { return buttonYes; }
    ButtonBase* getButtonNo() const { return buttonNo; }
    engine::Label* getLabelCount() const { return labelCount; }
    engine::Label* getLabelAmount() const { return labelAmount; }
    engine::Sprite* getIconCoin() const { return iconCoin; }
    engine::Sprite* getIconLevel() const { return iconLevel; }
    engine::Sprite* getIconPicture() const { return iconPicture; }
    engine::Sprite* getBadgeLock() const { return badgeLock; }
    engine::Sprite* getBadgePlus() const { return badgePlus; }
    engine::Sprite* getBadgeWarning() const { return badgeWarning; }
    Product* getProductCopy() const { return productCopy; }
    engine::Layer* getContentLayer() const { return container; }

private:
    void resetParts();
    void setCopy(Product* product);
    void applyKind(int amount);
    void showNumber(const std::string& text, bool red, engine::Sprite* icon);
    void showPicture(const char* frame, float scale);
    void showAlone();

    engine::Label* labelCount = nullptr;
    engine::Label* labelAmount = nullptr;
    engine::Sprite* iconCoin = nullptr;
    engine::Sprite* iconPicture = nullptr;
    engine::Sprite* badgeLock = nullptr;
    engine::Sprite* badgePlus = nullptr;
    engine::Sprite* badgeWarning = nullptr;
    engine::Sprite* iconLevel = nullptr;
    Product* productCopy = nullptr;
    POP_UP_BOX_KIND kind = POPUP_NONE;
    ButtonBase* buttonYes = nullptr;
    ButtonBase* buttonNo = nullptr;
    // This dialog showed the ad and owes its hide.
    bool adShown = false;
    bool answered = false;
};
