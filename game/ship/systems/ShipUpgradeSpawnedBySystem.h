// The mark a ship-upgrade slot leaves on each object it spawns: the part reads its host from it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class ShipUpgradeSystemReference;

class ShipUpgradeSpawnedBySystem : public engine::Component {
public:
    void SetSpawnedBy(ShipUpgradeSystemReference* system);
    ShipUpgradeSystemReference* GetSpawnedBySystem() const { return m_spawnedBy.Get(); }

    engine::Handle<ShipUpgradeSystemReference> m_spawnedBy;
};
