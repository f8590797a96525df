#pragma once
// The cork board right of the serving window, where the order note is carried:
// tiled cork with a faint shadow, a three-ring frame in the hero's colours, a
// decorative note and three push pins along the top edge. Its origin is the
// cork's centre. It never changes after creation.

#include "engine/base/Color.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "people/orders/Pin.h"

class CorkBoard : public engine::Layer {
public:
    static CorkBoard* create();
    bool init() override;

    // The outer frame's size: the cork's plus 12 each way.
    float getWidth() const;
    float getHeight() const;

    engine::Sprite* getCork() const { return cork; }
    engine::Sprite* getCorkShadow() const { return corkShadow; }
    engine::Sprite* getFrameInner() const { return frameInner; }
    engine::Sprite* getFrameMiddle() const { return frameMiddle; }
    engine::Sprite* getFrameOuter() const { return frameOuter; }
    engine::Sprite* getBoardNote() const { return boardNote; }
    engine::Sprite* getBoardNoteText() const { return boardNoteText; }
    Pin* getPinLeft() const { return pinLeft; }
    Pin* getPinCentre() const { return pinCentre; }
    Pin* getPinRight() const { return pinRight; }

private:
    engine::Sprite* addFrame(float grow, const engine::Color3B& color, float z);
    Pin* addPin(float x, float side, float sideSpread, float top);

    engine::Sprite* cork = nullptr;
    engine::Sprite* corkShadow = nullptr;
    engine::Sprite* frameInner = nullptr;
    engine::Sprite* frameMiddle = nullptr;
    engine::Sprite* frameOuter = nullptr;
    engine::Sprite* boardNote = nullptr;
    engine::Sprite* boardNoteText = nullptr;
    float frameInnerZ = 0.f;
    float frameMiddleZ = 0.f;
    float frameOuterZ = 0.f;
    engine::Color3B frameInnerColor;
    engine::Color3B frameMiddleColor;
    engine::Color3B frameOuterColor;
    Pin* pinLeft = nullptr;
    Pin* pinCentre = nullptr;
    Pin* pinRight = nullptr;
};
