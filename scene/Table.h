#pragma once
// The counter of the truck interior; it builds the station carousel from the
// station singletons and keeps it for the life of the game scene.

#include "engine/scene/Layer.h"
#include "stations/ActivityContainer.h"
#include "framework/Singleton.h"

class Table : public engine::Layer {
public:
    static Table* _instance;
    // Made on first use; the game scene adds it and owns it from then on.
    static Table* getInstance();
    ~Table() override;
    bool init() override;

    ActivityContainer* getActivityContainer() const { return activityContainer; }

private:
    friend Table* makeSingleton<Table>(Table*&);
    Table() = default;
    ActivityContainer* activityContainer = nullptr;
};
