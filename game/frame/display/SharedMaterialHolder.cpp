/*
 * Swaps the materials on a hierarchy's renderers for copies shared through one holder.
 * MaterialFromSharedHolder collects the renderers and asks GetFor for each material slot. GetFor
 * answers from a cache keyed by name, which the fixed pairs fill first, and clones on a miss. The
 * holder keeps its clones until it is destroyed.
 */
#include "game/frame/display/SharedMaterialHolder.h"

#include <vector>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Renderer.h"
#include "game/frame/content/ModelPlacement.h"

VX_REGISTER_COMPONENT(SharedMaterialHolder);
VX_REGISTER_COMPONENT(MaterialFromSharedHolder);

void SharedMaterialHolder::FixedMaterialSet::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_materialIn", m_materialIn);
    engine::Field(v, "m_materialOut", m_materialOut);
}

// Defined here, where Material is a complete type, because destroying the owned copies needs its
// destructor.
SharedMaterialHolder::SharedMaterialHolder() = default;
SharedMaterialHolder::~SharedMaterialHolder() = default;

void SharedMaterialHolder::VisitFields(engine::FieldVisitor& v) { engine::Field(v, "m_fixedMats", m_fixedMats); }

engine::Material* SharedMaterialHolder::GetFor(const engine::Material* inMat) {
    // The pairs are read once, on the first call, so later changes to m_fixedMats have no effect.
    if (!m_hasInitialised) {
        m_hasInitialised = true;
        // Incomplete pairs are skipped, and emplace keeps the first of two pairs with the same
        // input name.
        for (const FixedMaterialSet& set : m_fixedMats)
            if (set.m_materialIn && set.m_materialOut)
                m_cachedMaterials.emplace(set.m_materialIn->GetName(),
                                          engine::Handle<engine::Material>(set.m_materialOut));
    }
    if (!inMat) return nullptr;
    auto found = m_cachedMaterials.find(inMat->GetName());
    // An entry whose handle is empty counts as a miss and is replaced below.
    if (found != m_cachedMaterials.end() && found->second) return found->second.Get();
    std::unique_ptr<engine::Material> copy = inMat->Clone();
    // With an empty cache, "Hull" becomes "HullCACHED_MAT_0"; the cache key stays "Hull".
    copy->SetName(inMat->GetName() + "CACHED_MAT_" + std::to_string(m_cachedMaterials.size()));
    engine::Material* made = copy.get();
    m_ownedCopies.push_back(std::move(copy));
    m_cachedMaterials[inMat->GetName()] = engine::Handle<engine::Material>(made);
    return made;
}

void MaterialFromSharedHolder::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_sharedMaterialHolder", m_sharedMaterialHolder);
}

void MaterialFromSharedHolder::Start() { Apply(); }

void MaterialFromSharedHolder::Apply() {
    SharedMaterialHolder* holder = m_sharedMaterialHolder.Get();
    // A missing holder leaves the flag unset, so a later Apply can still do the work.
    if (m_initialised || !holder) return;
    m_initialised = true;
    // A placed model's renderers are its copy's: make it now if it was not yet.
    if (ModelPlacement* placement = GetGameObject().GetComponent<ModelPlacement>()) placement->Place();
    std::vector<engine::Renderer*> renderers;
    GetGameObject().GetComponentsInChildren(renderers, true);
    static const int32_t flash = engine::Material::PropertyToID("_FlashAddition");
    for (engine::Renderer* renderer : renderers) {
        std::vector<engine::Material*> materials = renderer->GetSharedMaterials();
        // Empty slots stay empty, since GetFor returns null for null, and slot order is kept.
        for (engine::Material*& material : materials) material = holder->GetFor(material);
        renderer->SetSharedMaterials(materials);
        renderer->SetPropertyBlockColor(flash, engine::Color(0, 0, 0, 0));
    }
}
