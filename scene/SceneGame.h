#pragma once
// The game scene's layer, in a scene with the physics world that the
// popcorn machines use.

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "scene/Table.h"

class SceneGame : public engine::Layer {
public:
    // A new scene with a physics world (engine defaults) holding a new game
    // layer as its only child; null when either cannot be made.
    static engine::Scene* createScene();
    static SceneGame* create();
    ~SceneGame() override;
    bool init() override;
    // First of all, the containers owned per station into Product's counters.
    void update(float dt) override;

private:
    void copyContainerCounts();

    Table* table = nullptr;
};
