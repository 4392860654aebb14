// Scatters a field of debris pieces: the scene's space debris spawns them under a marker
// "DebrisField"; without one, the empty marker still stands where the field would be.
#pragma once

#include "engine/core/InstallableService.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
}

class DebrisFieldServices : public engine::InstallableService<DebrisFieldServices> {
public:
    virtual ~DebrisFieldServices() = default;
    virtual void SpawnRandomDebris(engine::GameObject* parent, const engine::Vector3& position, float radius,
                                   int count);
};
