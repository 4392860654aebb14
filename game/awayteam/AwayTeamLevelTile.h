// One tile of a level's editable tree, with a mesh and a material for each of the three art
// styles of stations.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace engine {
class Material;
class Mesh;
}  // namespace engine

class AwayTeamLevelTile : public engine::Component {
public:
    enum class Varieties : int32_t { UDF = 0, Reravid = 1, Android = 2 };

    void VisitFields(engine::FieldVisitor& v) override;

    // A variety without a mesh or a material keeps the tile's current one.
    void SwitchVariety(Varieties variety);

    engine::Mesh* m_udfMesh = nullptr;
    engine::Mesh* m_reravidMesh = nullptr;
    engine::Mesh* m_androidMesh = nullptr;
    engine::Material* m_udfMaterial = nullptr;
    engine::Material* m_reravidMaterial = nullptr;
    engine::Material* m_androidMaterial = nullptr;
};
