#pragma once
// The open/closed sign in the serving window, the only record of whether the
// truck is open. A flip swings it over in 0.2 s; the state changes 0.09 s in
// and the sign takes the next tap 0.29 s after the flip began. The truck
// starts closed.

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

class OpenCloseBadge : public engine::Layer {
public:
    static OpenCloseBadge* create();
    bool init() override;

    // Neither checks CanTap() nor the state: the caller does.
    void Open();
    void Close();
    // The half-way switches of the flips; the argument is not used.
    void setOpened(void* sender);
    void setClosed(void* sender);

    bool isOpened() const { return opened; }
    bool CanTap() const { return canTap; }
    // A finger on the left rim (relative to the sign's anchor) while the
    // sign takes taps.
    bool pressedBy(const engine::Vec2& finger) const;

    // The swinging sign and its left rim, whose box is the tap area.
    engine::Layer* getSignLayer() const { return signLayer; }
    engine::Sprite* getRimLeft() const { return rimLeft; }
    engine::Sprite* getRimRight() const { return rimRight; }
    engine::Sprite* getFaceLeft() const { return faceLeft; }
    engine::Sprite* getFaceRight() const { return faceRight; }
    engine::Sprite* getLockPicture() const { return lockPicture; }
    engine::Sprite* getStringLeft() const { return stringLeft; }
    engine::Sprite* getStringRight() const { return stringRight; }

private:
    void flip(bool toOpen);

    engine::Layer* signLayer = nullptr;
    engine::Sprite* rimLeft = nullptr;
    bool opened = false;
    engine::Sprite* rimRight = nullptr;
    engine::Sprite* faceLeft = nullptr;
    engine::Sprite* faceRight = nullptr;
    engine::Sprite* lockPicture = nullptr;
    engine::Sprite* stringLeft = nullptr;
    engine::Sprite* stringRight = nullptr;
    bool canTap = true;
};
