// Scatters a field of debris pieces: the flight layer's debris answers it. Without one, an empty
// marker "DebrisField" stands where the field would be, so the field's place is still known.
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
