// A cloaking ship's looks: each group of renderers has its opaque and its see-through materials,
// one per material slot; the setter swaps them and feeds the see-through look's wobble and fade
// to every renderer each frame through a property block of its own.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace engine {
class GameObject;
class Material;
class Renderer;
}  // namespace engine

class CloakMaterialSetter : public engine::Component {
public:
    static constexpr const char* c_wobbleAmplitude = "_DecloakWobbleAmplitude";
    static constexpr const char* c_wobbleOffset = "_DecloakWobbleOffset";
    static constexpr const char* c_fade = "_DecloakFade";

    struct MeshMaterials {
        std::vector<engine::Material*> m_opaqueMaterials;
        std::vector<engine::Material*> m_transparencyMaterials;
        std::vector<engine::Handle<engine::Renderer>> m_meshes;
        // Objects whose renderers (those of their placed models too) join m_meshes at start:
        // content cannot name the renderers a model placement makes.
        std::vector<engine::Handle<engine::GameObject>> m_meshRoots;
        void VisitFields(engine::FieldVisitor& v);
    };

    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void Update() override;

    void SetCloakMaterialActive(bool active);
    bool IsCloakMaterialActive() const { return m_materialActive; }
    void SetAlpha(float alpha) { m_alpha = alpha; }
    float GetAlpha() const { return m_alpha; }
    void EnableRenderers();
    void DisableRenderers();
    // A part that breaks off keeps the opaque look and leaves the setter.
    void RemoveRenderer(engine::Renderer* renderer);
    // Gathers the roots' renderers now (done at start; again is harmless).
    void CollectRenderers();

    float m_wobbleAmount = 0.0f;
    float m_wobbleOffset = 0.0f;
    float m_alpha = 1.0f;
    std::vector<MeshMaterials> m_meshSetup;

private:
    static void Give(engine::Renderer& renderer, const std::vector<engine::Material*>& materials);

    bool m_materialActive = false;
    engine::MaterialPropertyBlock m_block;
};
