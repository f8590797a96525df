#pragma once
// A move that replaces rather than adds: it interpolates from the position
// the node had when it started and writes the whole position every frame.
// Where two overlap, the one started later writes last, so whichever ends
// last leaves the node at its end. For the few places where a later move
// must win over one still running without stopping it (stopping would end
// the sequence around it and drop that sequence's calls).

#include "engine/actions/ActionBase.h"
#include "engine/base/Geometry.h"

namespace engine {

class ReplacingMoveTo : public ActionInterval {
public:
    static ReplacingMoveTo* create(float duration, const Vec2& position);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ReplacingMoveTo* clone() const override;
    bool movesTarget() const override { return true; }

private:
    Vec2 _startPosition;
    Vec2 _endPosition;
};

}  // namespace engine
