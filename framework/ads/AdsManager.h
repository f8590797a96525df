#pragma once
// The ad overlay: openings of the catalogue and dialogs alternate between a
// banner and an interstitial, which is announced by a dimmed screen with
// "Please wait..." while the game ignores touches.

#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "framework/Singleton.h"

class AdsManager : public engine::LayerColor, public Singleton<AdsManager> {
public:
    bool init() override;
    void show();
    // Hides the banner and flips the turn; pairs with every show.
    void hide();
    // While the label is fully opaque.
    bool isShowing() const;

    engine::Label* getPleaseWaitLabel() const { return pleaseWaitLabel; }

    // The next show is an interstitial turn.
    static bool _adInter;

private:
    void startInterstitial();

    engine::Label* pleaseWaitLabel = nullptr;
};
