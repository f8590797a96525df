#pragma once
// The EU data-use notice, shown once per installation: OK, and "MORE",
// which opens the maker's privacy page directly.

#include "engine/scene/Label.h"
#include "framework/buttons/ButtonBase.h"
#include "framework/boxes/ModalBox.h"
#include "framework/Singleton.h"

class CookieEUBox : public ModalBox, public Singleton<CookieEUBox> {
public:
    bool init() override;

    ButtonBase* getOkButton() const { return okButton; }
    ButtonBase* getMoreButton() const { return moreButton; }

    static const char* const kTitle;
    static const char* const kNotice;

private:
    engine::Label* titleLabel = nullptr;
    engine::Label* bodyLabel = nullptr;
    ButtonBase* okButton = nullptr;
    ButtonBase* moreButton = nullptr;
};
