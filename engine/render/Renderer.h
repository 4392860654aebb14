// Shows its object with a material. The renderer is enabled exactly when the component is. Its
// material is shared with every renderer that names the same content material until Material()
// is asked for: from then on it draws with an instance of its own (owned here).
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"

namespace engine {

class Material;

class Renderer final : public Component {
public:
    Renderer();
    ~Renderer() override;
    void VisitFields(FieldVisitor& v) override;

    Material* GetSharedMaterial() const;
    // Replaces the material (and drops an instance made from the previous one).
    void SetSharedMaterial(Material* material);
    // This renderer's own copy of its material, made on first use; nullptr without a material.
    Material* GetMaterial();
    bool HasMaterialInstance() const { return m_instance != nullptr; }

    // Draw order among the 2D renderers: by sorting layer, then by order within it (higher on top).
    int32_t GetSortingLayerID() const { return m_sortingLayerID; }
    void SetSortingLayerID(int32_t id) { m_sortingLayerID = id; }
    int32_t GetSortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int32_t order) { m_sortingOrder = order; }

private:
    Material* m_sharedMaterial = nullptr;
    std::unique_ptr<Material> m_instance;
    int32_t m_sortingLayerID = 0;
    int32_t m_sortingOrder = 0;
};

}  // namespace engine
