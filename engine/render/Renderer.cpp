/*
 * Keeps a renderer's material slots, each pairing a non-owning handle to a shared material with an
 * optional instance that the slot owns. Drawn reads a slot without changing it and prefers the
 * instance; Own makes the instance from the shared material on the first request and returns the
 * same one afterwards. The getters go through one or the other, while the setters recognise an
 * instance handed back to them before they drop what is no longer used.
 */
#include "engine/render/Renderer.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"

namespace engine {

VX_REGISTER_COMPONENT(Renderer);

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

void Renderer::VisitFields(FieldVisitor& v) {
    // Content names either the whole list or just the first material.
    std::vector<Material*> materials;
    // Collects the shared materials, not the instances. If the fields leave this list as it was,
    // SetSharedMaterials is not called and existing instances survive.
    for (const Slot& slot : m_materials) materials.push_back(slot.shared.Get());
    const std::vector<Material*> before = materials;
    Field(v, "m_materials", materials);
    Material* first = materials.empty() ? nullptr : materials.front();
    const Material* firstBefore = first;
    Field(v, "m_sharedMaterial", first);
    // Compared with the list just visited, so only a changed value overrides it: {A, B} followed
    // by a single C becomes {C, B}.
    if (first != firstBefore) {
        if (materials.empty())
            materials.push_back(first);
        else
            materials.front() = first;
    }
    if (materials != before) SetSharedMaterials(materials);
    Field(v, "m_sortingLayerID", m_sortingLayerID);
    Field(v, "m_sortingOrder", m_sortingOrder);
}

Material* Renderer::Drawn(const Slot& slot) const { return slot.instance ? slot.instance.get() : slot.shared.Get(); }

Material* Renderer::Own(Slot& slot) {
    if (!slot.instance)
        if (const Material* shared = slot.shared.Get()) slot.instance = shared->CreateInstance();
    return slot.instance.get();
}

Material* Renderer::GetSharedMaterial() const { return m_materials.empty() ? nullptr : Drawn(m_materials.front()); }

void Renderer::SetSharedMaterial(Material* material) {
    if (m_materials.empty()) m_materials.emplace_back();
    Slot& slot = m_materials.front();
    // Without this return, the reset below would destroy the very material being set.
    if (slot.instance && slot.instance.get() == material) return;  // handing back its own instance
    slot.shared = material;
    slot.instance.reset();
}

Material* Renderer::GetMaterial() { return m_materials.empty() ? nullptr : Own(m_materials.front()); }

bool Renderer::HasMaterialInstance() const { return !m_materials.empty() && m_materials.front().instance; }

std::vector<Material*> Renderer::GetSharedMaterials() const {
    std::vector<Material*> out;
    out.reserve(m_materials.size());
    for (const Slot& slot : m_materials) out.push_back(Drawn(slot));
    return out;
}

void Renderer::SetSharedMaterials(const std::vector<Material*>& materials) {
    // An instance handed back (say, the list read from GetSharedMaterials) stays alive in its new slot.
    std::vector<Slot> old = std::move(m_materials);
    m_materials.clear();
    m_materials.resize(materials.size());
    for (size_t i = 0; i < materials.size(); ++i) {
        m_materials[i].shared = materials[i];
        for (Slot& was : old)
            if (was.instance && was.instance.get() == materials[i]) {
                m_materials[i].shared = was.shared;
                // The move empties the old slot, so an instance listed twice is owned by its first
                // new slot and only referenced by the second. Instances nobody claims die with the
                // old list on return.
                m_materials[i].instance = std::move(was.instance);
                break;
            }
    }
}

std::vector<Material*> Renderer::GetMaterials() {
    std::vector<Material*> out;
    out.reserve(m_materials.size());
    for (Slot& slot : m_materials) out.push_back(Own(slot));
    return out;
}

}  // namespace engine
