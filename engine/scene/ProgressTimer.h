#pragma once
// Shows part of a sprite: a bar growing from a midpoint, or a radial sweep.

#include "engine/scene/Sprite.h"

namespace engine {

class ProgressTimer : public Node {
public:
    enum class Type { RADIAL, BAR };

    ProgressTimer();
    static ProgressTimer* create(Sprite* sprite);
    bool initWithSprite(Sprite* sprite);

    void setType(Type type) { _type = type; }
    Type getType() const { return _type; }
    // Where the bar grows from, as fractions of the sprite (0..1).
    void setMidpoint(const Vec2& midpoint) { _midpoint = midpoint; }
    const Vec2& getMidpoint() const { return _midpoint; }
    // (1, 0): grows in x only; (0, 1): in y only.
    void setBarChangeRate(const Vec2& rate) { _barChangeRate = rate; }
    const Vec2& getBarChangeRate() const { return _barChangeRate; }
    // 0..100, clamped.
    void setPercentage(float percentage);
    float getPercentage() const { return _percentage; }
    Sprite* getSprite() const { return _sprite.get(); }

    void setColor(const Color3B& color) override;
    void setOpacity(int opacity) override;

    // The shown part in node space, for a bar (for tests and drawing).
    Rect getBarRect() const;

    void draw(Renderer& renderer, const AffineTransform& toWorld) override;

private:
    void drawBar(Renderer& renderer, const AffineTransform& toWorld);
    // A clockwise sweep from twelve o'clock around the midpoint.
    void drawRadial(Renderer& renderer, const AffineTransform& toWorld);

    RefPtr<Sprite> _sprite;
    Type _type = Type::RADIAL;
    Vec2 _midpoint{0.5f, 0.5f};
    Vec2 _barChangeRate{1.f, 1.f};
    float _percentage = 0.f;
};

}  // namespace engine
