#pragma once
// Actions over as they start: a call, showing, hiding, flipping.

#include <functional>

#include "engine/actions/ActionBase.h"

namespace engine {

class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> function);
    void update(float t) override;
    CallFunc* clone() const override;

private:
    std::function<void()> _function;
};

class Show : public ActionInstant {
public:
    static Show* create();
    void update(float t) override;
    Show* clone() const override;
};

class Hide : public ActionInstant {
public:
    static Hide* create();
    void update(float t) override;
    Hide* clone() const override;
};

// Flips a sprite's texture coordinates (targets that are not sprites: no-op).
class FlipX : public ActionInstant {
public:
    static FlipX* create(bool flipped);
    void update(float t) override;
    FlipX* clone() const override;

private:
    bool _flipped = false;
};

class FlipY : public ActionInstant {
public:
    static FlipY* create(bool flipped);
    void update(float t) override;
    FlipY* clone() const override;

private:
    bool _flipped = false;
};

}  // namespace engine
