// What non-player ships ask of the subsystems above combat: the current area's central points and
// permanent spawning hierarchy (missions), the difficulty's limit on wings attacking at once
// (campaign), and the mission's experience tally. The mission installs its answers while it runs;
// the quiet default has one centre at the origin, the standard difficulty's limit of 2 and no tally.
#pragma once

#include <vector>

#include "engine/core/InstallableService.h"
#include "engine/math/Vector3.h"
#include "game/frame/startup/DifficultyBoarderCounts.h"

namespace engine {
class Transform;
}

class NonPlayerShipServices : public engine::InstallableService<NonPlayerShipServices> {
public:
    virtual ~NonPlayerShipServices() = default;

    virtual std::vector<engine::Vector3> GetAreaCentralPoints() const { return {engine::Vector3{}}; }
    // None: the scene root.
    virtual engine::Transform* GetPermanentSpawningHierarchy() const { return nullptr; }
    virtual int GetMaxWingsDirect() const { return 2; }
    // How many boarders a docking ship brings at the difficulty in force.
    virtual DifficultyBoarderCounts GetBoarderCounts() const { return {}; }
    virtual void ModifyCurrentXP(int amount) {}
    // The large explosion at a point; nothing without the mission's effect pools.
    virtual void DoFxExplosionLarge(const engine::Vector3& position) {}
};
