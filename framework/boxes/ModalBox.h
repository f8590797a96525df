#pragma once
// What the modal boxes share: a dimming colour layer over the screen, a
// container for the contents, and (for the boxes with a card) a white card
// that grows in and shrinks out. The hosting scene routes touches to an open
// box's buttons.

#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/NineSliceSprite.h"
#include "framework/buttons/ButtonBase.h"

class ModalBox : public engine::LayerColor {
public:
    ~ModalBox() override;

    void show();
    void hide();
    // True only from the end of the opening to the end of the closing.
    bool isOpened() const { return opened; }

    engine::Layer* getContainer() const { return container; }
    engine::NineSliceSprite* getPanel() const { return panel; }

protected:
    // The dimming, the container and the card; the box then adds its
    // contents to the container and calls startClosed().
    bool initBox();
    // The dimming and the container alone, for a box that draws its own card.
    bool initVeil();
    void startClosed();
    // Adds a node made by a factory to the container; false for null.
    bool addToContainer(engine::Node* node, const engine::Vec2& position, int zOrder);
    engine::Vec2 panelTop() const;
    // Where a bottom-row button of the given height sits.
    float bottomRowY(float buttonHeight) const;
    // Centred text in the boxes' font; null when the font is missing.
    static engine::Label* boxText(const char* text, const engine::Color3B& color, float scale);
    // A button of the given kind; null when it cannot be made.
    static ButtonBase* boxButton(BUTTONBASE_TYPE kind);

    // Body text on the light card: dark enough to read at the boxes' small
    // scales (tinting darkens the font's outline with its fill).
    static const engine::Color3B kBodyText;

    engine::Size visibleSize;
    engine::Layer* container = nullptr;
    engine::NineSliceSprite* panel = nullptr;
    bool opened = false;
};
