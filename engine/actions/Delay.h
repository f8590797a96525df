#pragma once
// Waiting, usually inside a sequence.

#include "engine/actions/ActionBase.h"

namespace engine {

class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    void update(float) override {}
    DelayTime* clone() const override;
};

}  // namespace engine
