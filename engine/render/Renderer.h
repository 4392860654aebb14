// Shows its object with a material. The renderer is enabled exactly when the component is. Its
// material is shared with every renderer that names the same content material until Material()
// is asked for: from then on it draws with an instance of its own (owned here).
#pragma once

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

private:
    Material* m_sharedMaterial = nullptr;
    std::unique_ptr<Material> m_instance;
};

}  // namespace engine
