#pragma once
// The trash can at the left edge of the play screen: hidden, peeking in by
// its tag while a product is held, or fully in view to take the product.

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "framework/Singleton.h"

enum TRASHCAN_STATUS : int {
    TRASHCAN_HIDDEN = 0,
    TRASHCAN_SHOWN = 1,
    TRASHCAN_TAG = 2,
};

class TrashCan : public engine::Layer, public Singleton<TrashCan> {
public:
    // Where the can is, a TRASHCAN_STATUS; written by the game scene's slides.
    static int STATUS;

    bool init() override;

    engine::Sprite* getCanPicture() const { return canPicture; }
    // Its box, in the can's coordinates, is where a product is thrown away.
    engine::Sprite* getTagPicture() const { return tagPicture; }

private:
    friend class Singleton<TrashCan>;
    TrashCan() = default;

    engine::Sprite* canPicture = nullptr;
    engine::Sprite* tagPicture = nullptr;
};
