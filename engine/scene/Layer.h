#pragma once
// Layers: full-screen containers whose position is their origin.

#include "engine/scene/Node.h"

namespace engine {

// Default anchor (0.5, 0.5), which pivots scale and rotation; the position
// is the origin whatever the anchor; default content size = visible size.
class Layer : public Node {
public:
    Layer();
    static Layer* create();
    bool init() override;
};

}  // namespace engine
