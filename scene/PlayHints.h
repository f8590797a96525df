#pragma once
// What the play screen asks of its hint engine. The engine lives in a
// folder above the scene (it reads the scene's views), so the scene knows
// it only through this face and the application names the maker.

#include "engine/scene/Layer.h"

class PlayHints : public engine::Layer {
public:
    // A touch began, or the scene takes the right hand for itself.
    virtual void stop() = 0;
    // A touch moved: the idle count starts again.
    virtual void reset() = 0;
};
