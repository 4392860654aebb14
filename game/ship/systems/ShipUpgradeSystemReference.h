// A place on the ship for an upgradeable part: it spawns the part's objects under itself and marks
// each with a ShipUpgradeSpawnedBySystem pointing back here, so that the parts (gear on a rack,
// among others) find their host. Until the upgrade catalogue fits items into the slots, a slot
// spawns the part templates authored on it.
#pragma once

#include <vector>

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace engine {
class Template;
}

class ShipUpgradeSystemReference : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;

    // Spawns the parts once; a part that did not load is skipped with an error naming it.
    void SpawnParts();
    bool IsSpawnedInMission() const { return m_spawnedInMission; }
    const std::vector<engine::Handle<engine::GameObject>>& GetCreatedObjects() const { return m_createdObjects; }

    // Part i is spawned under node i, under this object when there is no node i.
    std::vector<engine::Template*> m_partTemplates;
    std::vector<engine::Handle<engine::Transform>> m_spawnPrefabUnder;
    // Set when it spawned its parts aboard the ship of a running mission (under the ship's
    // registry); at the home base the parts stay inert.
    bool m_spawnedInMission = false;
    engine::Event<> OnUpdateSystem;

private:
    bool m_spawned = false;
    std::vector<engine::Handle<engine::GameObject>> m_createdObjects;
};
