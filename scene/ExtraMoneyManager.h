#pragma once
// The rescue cheque: for a broke player with nothing to sell it slides in at
// the right edge and wiggles; a tap pays a gift drawn when it slid in and
// tells of it in the pop-up dialog.

#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "scene/PopUpBox.h"
#include "framework/Singleton.h"

class ExtraMoneyManager : public engine::Layer, public Singleton<ExtraMoneyManager> {
public:
    bool init() override;

    // Draws a gift (every call) and slides the cheque in.
    void notify();
    // Pays the gift once per showing: nothing while the cheque is away.
    void giveMoney();
    bool isShown() const { return chequeShown; }
    void checkShow();
    void checkHide();

    // The scene's touch handler hit-tests this picture.
    engine::Sprite* getChequePicture() const { return chequePicture; }
    engine::Layer* getChequeLayer() const { return chequeLayer; }
    POP_UP_BOX_KIND getGiftKind() const { return giftKind; }
    int getGiftAmount() const { return giftAmount; }

private:
    engine::Size visibleSize;
    engine::Layer* chequeLayer = nullptr;
    engine::Sprite* grandmaPicture = nullptr;
    bool chequeShown = false;
    POP_UP_BOX_KIND giftKind = POPUP_NONE;
    int giftAmount = 0;
    engine::Sprite* chequePicture = nullptr;
};
