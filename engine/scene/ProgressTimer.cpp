/*
 * Draws the part of a sprite's picture that a percentage uncovers, as a bar or as a radial sweep.
 * The sprite is held but not added as a child: each draw reads its texture, quad, coordinates and
 * tint, which is why colour and opacity are forwarded to it. Both shapes are cut in node space and
 * mapped through uvAt, so the picture is revealed in place and not squeezed.
 */
#include "engine/scene/ProgressTimer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/scene/Renderer.h"

namespace engine {

namespace {

// The texture coordinate of a node-space point inside the sprite's quad.
Vec2 uvAt(const Vec2& p, const Rect& quad, const TexCoords& tex) {
    // An empty quad gives fraction 0 instead of a division by zero.
    float fx = quad.size.width > 0 ? (p.x - quad.getMinX()) / quad.size.width : 0.f;
    float fy = quad.size.height > 0 ? (p.y - quad.getMinY()) / quad.size.height : 0.f;
    // Height 0 is the quad's lower edge, so v starts from tex.bottom. Flipped areas work
    // unchanged, since only their ends are swapped.
    return Vec2(tex.left + (tex.right - tex.left) * fx, tex.bottom + (tex.top - tex.bottom) * fy);
}

// Clockwise angle from straight up, in [0, 2 pi).
float clockAngle(const Vec2& d) {
    // x comes first to measure from straight up: (0, 1) gives 0, (1, 0) gives pi/2, and (-1, 0)
    // gives -pi/2, which becomes 3 pi/2.
    float a = std::atan2(d.x, d.y);
    return a < 0 ? a + 2.f * float(M_PI) : a;
}

// Where a ray from `from` (inside the unit square) at a clock angle leaves it.
Vec2 exitPoint(const Vec2& from, float angle) {
    // Sine for x and cosine for y match clockAngle's convention.
    Vec2 dir(std::sin(angle), std::cos(angle));
    float t = 1e9f;
    // Only sides the ray moves towards are tried, and the nearest one wins. The small threshold
    // avoids dividing by almost zero. From (0.5, 0.5) at pi/2, t is 0.5 and the exit is (1, 0.5).
    if (dir.x > 1e-6f) t = std::min(t, (1.f - from.x) / dir.x);
    if (dir.x < -1e-6f) t = std::min(t, -from.x / dir.x);
    if (dir.y > 1e-6f) t = std::min(t, (1.f - from.y) / dir.y);
    if (dir.y < -1e-6f) t = std::min(t, -from.y / dir.y);
    return from + dir * t;
}

}  // namespace

ProgressTimer::ProgressTimer() { _anchorPoint = Vec2(0.5f, 0.5f); }

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    return createWith<ProgressTimer>(&ProgressTimer::initWithSprite, sprite);
}

bool ProgressTimer::initWithSprite(Sprite* sprite) {
    if (!sprite || !Node::init()) return false;
    _sprite.reset(sprite);
    // Copied once, here; getBarRect measures against this size.
    setContentSize(sprite->getContentSize());
    return true;
}

// The clamp keeps the bar's fraction within 0..1 and the sweep within one full turn.
void ProgressTimer::setPercentage(float percentage) { _percentage = std::clamp(percentage, 0.f, 100.f); }

void ProgressTimer::setColor(const Color3B& color) {
    Node::setColor(color);
    if (_sprite) _sprite->setColor(color);
}

void ProgressTimer::setOpacity(int opacity) {
    Node::setOpacity(opacity);
    if (_sprite) _sprite->setOpacity(opacity);
}

// At 25% with rate (1, 0) and size 200 x 40, shown is (0.25, 1). A midpoint x of 0 gives a bar
// from 0 to 50; a midpoint x of 0.5 gives 0.5 * 0.75 * 200 = 75, so 75 to 125.
Rect ProgressTimer::getBarRect() const {
    float alpha = _percentage / 100.f;
    // A rate of 0 keeps that direction whole.
    Vec2 shown(1.f - _barChangeRate.x + alpha * _barChangeRate.x, 1.f - _barChangeRate.y + alpha * _barChangeRate.y);
    Vec2 mid(std::clamp(_midpoint.x, 0.f, 1.f), std::clamp(_midpoint.y, 0.f, 1.f));
    Vec2 min(mid.x * (1.f - shown.x), mid.y * (1.f - shown.y));
    return Rect(min.x * _contentSize.width, min.y * _contentSize.height, shown.x * _contentSize.width,
                shown.y * _contentSize.height);
}

void ProgressTimer::draw(Renderer& renderer, const AffineTransform& toWorld) {
    if (!_sprite || !_sprite->getTexture() || _percentage <= 0.f) return;
    if (_type == Type::BAR)
        drawBar(renderer, toWorld);
    else
        drawRadial(renderer, toWorld);
}

void ProgressTimer::drawBar(Renderer& renderer, const AffineTransform& toWorld) {
    Rect quad = _sprite->getQuadRect();
    Rect bar = getBarRect();
    // The bar spans the content size, but a trimmed picture fills only its quad. With a quad from
    // 20 to 180 and a bar from 0 to 100, 20 to 100 is drawn.
    float x0 = std::max(bar.getMinX(), quad.getMinX()), x1 = std::min(bar.getMaxX(), quad.getMaxX());
    float y0 = std::max(bar.getMinY(), quad.getMinY()), y1 = std::min(bar.getMaxY(), quad.getMaxY());
    if (x1 <= x0 || y1 <= y0) return;
    TexCoords tex = _sprite->getTexCoords();
    Vec2 low = uvAt(Vec2(x0, y0), quad, tex), high = uvAt(Vec2(x1, y1), quad, tex);
    // The members run left, top, right, bottom, so the high point supplies the top.
    TexCoords area{low.x, high.y, high.x, low.y};
    drawTexturedRect(renderer, _sprite->getTexture(), toWorld, Rect(x0, y0, x1 - x0, y1 - y0), area,
                     Color4B(_sprite->getColor(), _sprite->getOpacity()));
}

void ProgressTimer::drawRadial(Renderer& renderer, const AffineTransform& toWorld) {
    Rect quad = _sprite->getQuadRect();
    TexCoords tex = _sprite->getTexCoords();
    // This fraction is taken of the sprite's quad, through toNode, whereas getBarRect takes it of
    // the content size.
    Vec2 mid(std::clamp(_midpoint.x, 0.f, 1.f), std::clamp(_midpoint.y, 0.f, 1.f));
    float sweep = 2.f * float(M_PI) * _percentage / 100.f;
    // The outline: the start ray's exit, the corners passed, the end ray's exit.
    std::vector<Vec2> outline{exitPoint(mid, 0.f)};
    const Vec2 corners[4] = {{1, 1}, {1, 0}, {0, 0}, {0, 1}};
    std::vector<std::pair<float, Vec2>> passed;
    // From the centre at 50%, the sweep is pi and passes the corners at pi/4 and 3 pi/4. The
    // outline is then (0.5, 1), (1, 1), (1, 0), (0.5, 0), which makes three triangles around the
    // midpoint.
    for (const Vec2& c : corners) {
        float a = clockAngle(c - mid);
        if (a > 0.f && a < sweep) passed.push_back({a, c});
    }
    // Clockwise order keeps neighbouring outline points on the same edge, so the triangles do not
    // cross.
    std::sort(passed.begin(), passed.end(), [](const auto& l, const auto& r) { return l.first < r.first; });
    for (const auto& p : passed) outline.push_back(p.second);
    outline.push_back(exitPoint(mid, sweep));
    auto toNode = [&](const Vec2& f) {
        return Vec2(quad.getMinX() + f.x * quad.size.width, quad.getMinY() + f.y * quad.size.height);
    };
    const Color4B color(_sprite->getColor(), _sprite->getOpacity());
    Vec2 centre = toNode(mid);
    for (size_t i = 0; i + 1 < outline.size(); ++i) {
        Vec2 a = toNode(outline[i]), b = toNode(outline[i + 1]);
        // A triangle as a quad whose last two corners coincide.
        QuadVertex v[4] = {{toWorld.apply(centre), uvAt(centre, quad, tex)},
                           {toWorld.apply(a), uvAt(a, quad, tex)},
                           {toWorld.apply(b), uvAt(b, quad, tex)},
                           {toWorld.apply(b), uvAt(b, quad, tex)}};
        renderer.drawQuad(_sprite->getTexture(), v, color);
    }
}

}  // namespace engine
