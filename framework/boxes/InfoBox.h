#pragma once
// The start menu's credits box: OK, the maker's web site and rating the
// game (the last two lead through the parent gate).

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "framework/buttons/ButtonBase.h"
#include "framework/boxes/ModalBox.h"
#include "framework/Singleton.h"

class InfoBox : public ModalBox, public Singleton<InfoBox> {
public:
    bool init() override;

    ButtonBase* getOkButton() const { return okButton; }
    ButtonBase* getWebButton() const { return webButton; }
    ButtonBase* getRateButton() const { return rateButton; }

    static const char* const kCredits;

private:
    engine::Sprite* headerPicture = nullptr;
    engine::Label* creditsLabel = nullptr;
    engine::Label* poweredByLabel = nullptr;
    engine::Sprite* engineLogo = nullptr;
    ButtonBase* okButton = nullptr;
    ButtonBase* webButton = nullptr;
    ButtonBase* rateButton = nullptr;
};
