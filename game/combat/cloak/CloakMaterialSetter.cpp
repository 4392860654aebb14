/*
 * Puts each mesh group into its opaque or see-through materials and pushes wobble and fade to its
 * renderers. Start fills m_meshes from the mesh roots, and the later methods walk that list,
 * skipping handles whose renderer is gone. The material swap happens on a change of state, while
 * the property block is merged in every Update whichever look is on.
 */
#include "game/combat/cloak/CloakMaterialSetter.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

VX_REGISTER_COMPONENT(CloakMaterialSetter);

void CloakMaterialSetter::MeshMaterials::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_opaqueMaterials", m_opaqueMaterials);
    engine::Field(v, "m_transparencyMaterials", m_transparencyMaterials);
    engine::Field(v, "m_meshes", m_meshes);
    engine::Field(v, "m_meshRoots", m_meshRoots);
}

void CloakMaterialSetter::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_wobbleAmount", m_wobbleAmount);
    engine::Field(v, "m_wobbleOffset", m_wobbleOffset);
    engine::Field(v, "m_alpha", m_alpha);
    engine::Field(v, "m_meshSetup", m_meshSetup);
}

// Looks through everything under each root and adds a renderer only if the group does not list it
// yet, so overlapping roots, a renderer already named in content or a second call leave no
// duplicates. The check covers one group at a time.
void CloakMaterialSetter::CollectRenderers() {
    for (MeshMaterials& entry : m_meshSetup) {
        for (const auto& root : entry.m_meshRoots) {
            const engine::GameObject* object = root.Get();
            if (!object) continue;
            std::vector<engine::Renderer*> found;
            object->GetComponentsInChildren(found, true);
            for (engine::Renderer* r : found)
                if (std::none_of(entry.m_meshes.begin(), entry.m_meshes.end(),
                                 [r](const engine::Handle<engine::Renderer>& h) { return h.Get() == r; }))
                    entry.m_meshes.emplace_back(r);
        }
    }
}

void CloakMaterialSetter::Start() { CollectRenderers(); }

void CloakMaterialSetter::Update() {
    m_block.SetFloat(c_wobbleAmplitude, m_wobbleAmount);
    m_block.SetFloat(c_wobbleOffset, m_wobbleOffset);
    m_block.SetFloat(c_fade, m_alpha);
    // Merged, so a tint another part gave the renderer stays.
    for (const MeshMaterials& entry : m_meshSetup)
        for (const auto& mesh : entry.m_meshes)
            if (engine::Renderer* r = mesh.Get()) r->MergePropertyBlock(m_block);
}

void CloakMaterialSetter::Give(engine::Renderer& renderer, const std::vector<engine::Material*>& materials) {
    // An entry without materials for the look leaves the renderer as it is.
    if (!materials.empty()) renderer.SetSharedMaterials(materials);
}

// Does nothing when the look is already the asked one, so it can be called every frame without
// setting materials again. The flag starts false, which means a first call with false hands out
// nothing and the renderers keep the materials they came with.
void CloakMaterialSetter::SetCloakMaterialActive(bool active) {
    if (active == m_materialActive) return;
    m_materialActive = active;
    for (const MeshMaterials& entry : m_meshSetup)
        for (const auto& mesh : entry.m_meshes)
            if (engine::Renderer* r = mesh.Get())
                Give(*r, active ? entry.m_transparencyMaterials : entry.m_opaqueMaterials);
}

void CloakMaterialSetter::EnableRenderers() {
    for (const MeshMaterials& entry : m_meshSetup)
        for (const auto& mesh : entry.m_meshes)
            if (engine::Renderer* r = mesh.Get()) r->SetEnabled(true);
}

void CloakMaterialSetter::DisableRenderers() {
    for (const MeshMaterials& entry : m_meshSetup)
        for (const auto& mesh : entry.m_meshes)
            if (engine::Renderer* r = mesh.Get()) r->SetEnabled(false);
}

// Gives the opaque materials back whatever look is active, then drops the renderer from the group,
// after which no fade, swap or enable call reaches it through that group.
void CloakMaterialSetter::RemoveRenderer(engine::Renderer* renderer) {
    if (!renderer) return;
    for (MeshMaterials& entry : m_meshSetup) {
        const auto found =
            std::find_if(entry.m_meshes.begin(), entry.m_meshes.end(),
                         [renderer](const engine::Handle<engine::Renderer>& h) { return h.Get() == renderer; });
        if (found == entry.m_meshes.end()) continue;
        Give(*renderer, entry.m_opaqueMaterials);
        entry.m_meshes.erase(found);
    }
}
