#pragma once
// One stripe of the awning: a 2-point border of one theme colour around a
// middle of the other, a scalloped hem and the hero's emblem below it. Its
// origin is the top middle of the stripe.

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

class MarqueesePart : public engine::Layer {
public:
    // A "first" part and the other kind swap the two colours.
    static MarqueesePart* createWithMarqueesePartIsFirst(bool first);
    bool initWithMarqueesePartIsFirst(bool first);

    // The stripe's size (30 x 51).
    float getWidth() const;
    float getHeight() const;

    engine::Sprite* getStripe() const { return stripe; }
    engine::Sprite* getStripeInner() const { return stripeInner; }
    engine::Sprite* getHemLine() const { return hemLine; }
    engine::Sprite* getHemBack() const { return hemBack; }
    engine::Sprite* getHemBackSmall() const { return hemBackSmall; }
    engine::Sprite* getEmblem() const { return emblem; }

private:
    engine::Sprite* stripe = nullptr;
    engine::Sprite* stripeInner = nullptr;
    engine::Sprite* hemLine = nullptr;
    engine::Sprite* hemBack = nullptr;
    engine::Sprite* hemBackSmall = nullptr;
    engine::Sprite* emblem = nullptr;
};
