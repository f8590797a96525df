#pragma once
// The chequered napkin on the counter, turned 45 degrees into a diamond, with
// the hero's emblem above it. The pattern is a bordered square crossed by
// evenly spaced translucent bands both ways.

#include "engine/base/Color.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

class Napkin : public engine::Layer {
public:
    // The bands: colours, counts, thicknesses in points and opacities (low
    // 8 bits used) of the columns and the rows, in that order each.
    static Napkin* createWithParams(const engine::Color3B& columnColor, const engine::Color3B& rowColor,
                                    int columnCount, int rowCount, float columnThickness, float rowThickness,
                                    int columnOpacity, int rowOpacity);
    bool init(const engine::Color3B& columnColor, const engine::Color3B& rowColor, int columnCount, int rowCount,
              float columnThickness, float rowThickness, int columnOpacity, int rowOpacity);
    bool init() override;

    // The turned layer that holds the cloth and its bands.
    engine::Layer* getHolder() const { return holder; }
    engine::Sprite* getClothBase() const { return clothBase; }
    engine::Sprite* getClothInner() const { return clothInner; }
    engine::Sprite* getClothShadow() const { return clothShadow; }
    engine::Sprite* getEmblem() const { return emblem; }
    engine::Sprite* getNapkinShadow() const { return napkinShadow; }

private:
    void addColumns();
    void addRows();

    int rowCount = 0;
    int columnCount = 0;
    int columnOpacity = 0;
    int rowOpacity = 0;
    float rowThickness = 0.f;
    float columnThickness = 0.f;
    engine::Color3B columnColor;
    engine::Color3B rowColor;
    engine::Sprite* clothBase = nullptr;
    engine::Sprite* clothInner = nullptr;
    engine::Sprite* clothShadow = nullptr;
    engine::Sprite* emblem = nullptr;
    engine::Sprite* napkinShadow = nullptr;
    engine::Layer* holder = nullptr;
};
