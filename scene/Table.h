#pragma once
// The counter of the truck interior: the counter face with its screws, glare,
// scratch, napkin and scattered decorations, and on top of it the station
// carousel, which it builds from the station singletons and keeps for the
// life of the game scene.

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "scene/Napkin.h"
#include "stations/ActivityContainer.h"
#include "framework/Singleton.h"

class Table : public engine::Layer, public Singleton<Table> {
public:
    bool init() override;

    // The counter face's size (its height is 203). The layer itself keeps
    // the screen's size.
    float getWidth() const;
    float getHeight() const;

    ActivityContainer* getActivityContainer() const { return activityContainer; }
    engine::Sprite* getBackground() const { return background; }
    Napkin* getNapkin() const { return napkin; }

private:
    friend class Singleton<Table>;
    Table() = default;
    void addScrews(float width);
    void addGlare();
    void addDecorations();
    void addCarousel();

    engine::Sprite* background = nullptr;
    ActivityContainer* activityContainer = nullptr;
    Napkin* napkin = nullptr;
};
