/*
 * FadeTo does the work for all three types; the other two differ in their end value and clone().
 */
#pragma once
// Opacity changes.

#include "engine/actions/ActionBase.h"

namespace engine {

class FadeTo : public ActionInterval {
public:
    // opacity keeps its low 8 bits.
    static FadeTo* create(float duration, int opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    FadeTo* clone() const override;

protected:
    // Set anew at each start, while _to stays as created.
    float _from = 0;
    float _to = 0;
};

class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    // Without this override a copy would be a plain FadeTo.
    FadeIn* clone() const override;
};

class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    FadeOut* clone() const override;
};

}  // namespace engine
