/*
 * ScaleBy adds only its factors and the step that turns them into end values; both types share the
 * update.
 */
#pragma once
// Scaling to a size or by a factor.

#include "engine/actions/ActionBase.h"

namespace engine {

class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ScaleTo* clone() const override;

protected:
    // The end values are fixed at creation in a ScaleTo, but set at each start in a ScaleBy.
    float _startX = 1, _startY = 1, _endX = 1, _endY = 1, _deltaX = 0, _deltaY = 0;
};

class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float scale);
    static ScaleBy* create(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    ScaleBy* clone() const override;

private:
    float _factorX = 1, _factorY = 1;
};

}  // namespace engine
