// Shows its object with one or more materials: material i draws the mesh's sub-mesh i; materials
// beyond the last sub-mesh draw the last sub-mesh again, over it (an overlay). The plain Renderer
// draws its object's MeshFilter mesh; SkinnedMeshRenderer, LineRenderer and ParticleSystemRenderer
// make their own geometry. The renderer is enabled exactly when the component is.
//
// Materials are shared with every renderer that names the same material until GetMaterial() or
// GetMaterials() is asked for: from then on the slot draws with an instance of its own, named
// "<name> (Instance)" and owned here. Shared materials are not owned: a slot whose material is
// destroyed reads (and draws) as empty. A property block overrides material properties for
// this renderer alone.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace engine {

class Material;

class Renderer : public Component {
public:
    Renderer();
    ~Renderer() override;
    void VisitFields(FieldVisitor& v) override;

    // Slot 0 (its instance once there is one); nullptr without materials.
    Material* GetSharedMaterial() const;
    // Replaces slot 0 (and drops an instance made from the previous one); other slots stay.
    void SetSharedMaterial(Material* material);
    // This renderer's own copy of slot 0, made on first use; nullptr without a material.
    Material* GetMaterial();
    bool HasMaterialInstance() const;

    // Every slot as drawn (instances where made). The count may be 0.
    std::vector<Material*> GetSharedMaterials() const;
    // Replaces every slot, dropping all instances.
    void SetSharedMaterials(const std::vector<Material*>& materials);
    // Own copies of every slot (made on first use; empty slots stay null).
    std::vector<Material*> GetMaterials();
    int32_t GetMaterialCount() const { return static_cast<int32_t>(m_materials.size()); }

    void SetPropertyBlock(const MaterialPropertyBlock& block) { m_propertyBlock = block; }
    // Copies the renderer's block into `out` (an empty one when none was set).
    void GetPropertyBlock(MaterialPropertyBlock& out) const { out = m_propertyBlock; }
    const MaterialPropertyBlock& GetPropertyBlock() const { return m_propertyBlock; }
    // Adds (or replaces) what `block` holds, keeping the rest of the renderer's properties: no
    // copy of the whole block, for the writers that run every frame.
    void MergePropertyBlock(const MaterialPropertyBlock& block) { m_propertyBlock.MergeFrom(block); }
    void SetPropertyBlockColor(int32_t id, const Color& color) { m_propertyBlock.SetColor(id, color); }
    bool HasPropertyBlock() const { return !m_propertyBlock.IsEmpty(); }

    // Draw order among the 2D renderers: by sorting layer, then by order within it (higher on top).
    int32_t GetSortingLayerID() const { return m_sortingLayerID; }
    void SetSortingLayerID(int32_t id) { m_sortingLayerID = id; }
    int32_t GetSortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int32_t order) { m_sortingOrder = order; }

private:
    struct Slot {
        Handle<Material> shared;  // reads empty once the material is destroyed
        std::unique_ptr<Material> instance;
    };
    Material* Drawn(const Slot& slot) const;
    Material* Own(Slot& slot);

    std::vector<Slot> m_materials;
    MaterialPropertyBlock m_propertyBlock;
    int32_t m_sortingLayerID = 0;
    int32_t m_sortingOrder = 0;
};

}  // namespace engine
