#include "engine/render/Renderer.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"

namespace engine {

VX_REGISTER_COMPONENT(Renderer);

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

void Renderer::VisitFields(FieldVisitor& v) {
    Field(v, "m_sharedMaterial", m_sharedMaterial);
    Field(v, "m_sortingLayerID", m_sortingLayerID);
    Field(v, "m_sortingOrder", m_sortingOrder);
}

Material* Renderer::GetSharedMaterial() const { return m_instance ? m_instance.get() : m_sharedMaterial; }

void Renderer::SetSharedMaterial(Material* material) {
    m_sharedMaterial = material;
    m_instance.reset();
}

Material* Renderer::GetMaterial() {
    if (!m_instance && m_sharedMaterial) m_instance = m_sharedMaterial->Clone();
    return m_instance.get();
}

}  // namespace engine
