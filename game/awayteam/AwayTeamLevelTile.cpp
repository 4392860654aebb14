/*
 * Swaps the tile's look by writing the chosen variety's mesh to its MeshFilter and its material to
 * its Renderer. The two writes are independent, so either can happen without the other.
 */
#include "game/awayteam/AwayTeamLevelTile.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"

VX_REGISTER_COMPONENT(AwayTeamLevelTile);

void AwayTeamLevelTile::VisitFields(engine::FieldVisitor& v) {
    // The meshes come from the tile models, which the level build binds; only materials are content.
    engine::Field(v, "m_udfMaterial", m_udfMaterial);
    engine::Field(v, "m_reravidMaterial", m_reravidMaterial);
    engine::Field(v, "m_androidMaterial", m_androidMaterial);
}

void AwayTeamLevelTile::SwitchVariety(Varieties variety) {
    // Both arrays are indexed by the enum's value, so their order must stay UDF, Reravid, Android:
    // Android is 2 and picks the third entry.
    engine::Mesh* const meshes[] = {m_udfMesh, m_reravidMesh, m_androidMesh};
    engine::Material* const materials[] = {m_udfMaterial, m_reravidMaterial, m_androidMaterial};
    const int index = static_cast<int>(variety);
    // A value cast from outside the enum, such as 3, changes nothing instead of reading past the
    // arrays.
    if (index < 0 || index > 2) return;
    if (engine::Mesh* mesh = meshes[index])
        if (auto* filter = GetGameObject().GetComponent<engine::MeshFilter>()) filter->SetSharedMesh(mesh);
    if (engine::Material* material = materials[index])
        if (auto* renderer = GetGameObject().GetComponent<engine::Renderer>()) renderer->SetSharedMaterial(material);
}
