#pragma once
// The floating play badge in front of each hero on the start menu.

#include "engine/scene/Sprite.h"
#include "framework/buttons/VQButton.h"

class ButtonPlay : public VQButton {
public:
    ~ButtonPlay() override;
    // Null when a picture is missing from the sprite sheet.
    static ButtonPlay* create();
    bool init() override;
    void tap() override;

    // The hit part: its box is the axis-aligned box around the turned badge.
    engine::Sprite* getBadge() const { return badge; }
    engine::Sprite* getBadgeFlipped() const { return badgeFlipped; }
    engine::Sprite* getPlayIcon() const { return playIcon; }

private:
    engine::Sprite* badgeFlipped = nullptr;
    engine::Sprite* playIcon = nullptr;
    engine::Sprite* badge = nullptr;
};
