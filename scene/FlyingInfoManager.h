#pragma once
// Spawns the flying money and tip labels after their short delays and
// removes the ones that have left the top of the screen.

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"
#include "scene/FlyingInfo.h"
#include "framework/Singleton.h"

class FlyingInfoManager : public engine::Layer, public Singleton<FlyingInfoManager> {
public:
    bool init() override;
    void update(float dt) override;

    // A money label at the point after 0.1 s.
    void flyMoney(const engine::Vec2& point, int amount);
    // A tip label "x" + multiplier at the point after 0.5 s.
    void flyTip(const engine::Vec2& point, int multiplier);

    const engine::RefVector<FlyingInfo>& getInfos() const { return infos; }

private:
    void spawnLater(float delay, const engine::Vec2& point, FlyingInfo* (*make)(int), int number);

    engine::RefVector<FlyingInfo> infos;
};
