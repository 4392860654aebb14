// A crackling beam: stretched between two points like the plain beam, its lightning texture tiled
// along the beam's length (up to a maximum) and scrolled by the animation amount, flipping side to
// side at irregular moments. The renderer gets its own copy of its material on first set-up, so
// beams never share a scroll.
#pragma once

#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "game/frame/IBeamDisplay.h"

namespace engine {
class GameObject;
class Material;
class Renderer;
class Transform;
}  // namespace engine

class LightningBeamDisplay : public IBeamDisplay {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override {
        if (!m_shown) Hide();
    }

    void SetUp(const engine::Vector3& start, const engine::Vector3& end, float thickness) override;
    void Hide() override;
    void UpdateAnimation(float amt) override;
    // One animation step of `seconds`.
    void Animate(float amt, float seconds);

    engine::Vector2 GetTiling() const { return m_tiling; }
    engine::Vector2 GetBeamAnim() const { return m_beamAnim; }
    engine::Material* GetMaterialCopy() const { return m_thisMat; }

    engine::Handle<engine::Transform> m_beamLengthTransform;
    engine::Handle<engine::Transform> m_thicknessScale;
    engine::Handle<engine::GameObject> m_showHieararchy;
    engine::Handle<engine::Renderer> m_lightningRenderer;
    float m_maxUvScale = 2.0f;
    float m_uvScaleMultiplier = 0.25f;
    float m_beamAnimSpeed = 4.0f;

private:
    void Show(bool shown);

    engine::Material* m_thisMat = nullptr;  // owned by the renderer
    engine::Vector2 m_beamAnim{0, 0};
    engine::Vector2 m_tiling{1, 1};
    float m_t = 0.0f;
    bool m_shown = false;
};
