// A scene's surroundings as every camera draws them: the sky's material, the strength of the
// ambient light and the distance fog. Placed once in a scene; while it is enabled it answers for
// its runtime, so the settings go with the scene and a scene without one draws as before (the
// sky's own colours, the ambient lights as they are, no fog).
//
// The sky material tints the sky model's colours by its "_Color" (times "_Tint") and turns the sky
// about the up axis by its float "_Rotation" in degrees. The ambient intensity scales the ambient
// light of lit meshes. Fog blends lit meshes into the fog colour with their distance from the
// camera, linearly from the start distance (none) to the end distance (all fog); the sky and
// unlit geometry (interface, effects) are never fogged.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

class Material;
class Runtime;

class RenderEnvironment final : public Component {
public:
    RenderEnvironment();
    ~RenderEnvironment() override;

    // The enabled one of the current runtime (the newest when several are), or nullptr.
    static RenderEnvironment* Active();

    void VisitFields(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    // The scene's own copy of the sky material; nullptr keeps the sky's own colours.
    void SetSkyboxMaterial(std::unique_ptr<Material> material);
    Material* GetSkyboxMaterial() const { return m_skybox.get(); }
    // The sky's turn about the up axis, degrees ("_Rotation" of the sky material, 0 without one).
    float GetSkyboxRotation() const;
    // The sky material's tint, white without one.
    Color GetSkyboxTint() const;

    float GetAmbientIntensity() const { return m_ambientIntensity; }
    void SetAmbientIntensity(float intensity) { m_ambientIntensity = intensity; }
    bool IsFogEnabled() const { return m_fog; }
    void SetFogEnabled(bool enabled) { m_fog = enabled; }
    const Color& GetFogColor() const { return m_fogColor; }
    void SetFogColor(const Color& color) { m_fogColor = color; }
    float GetFogStartDistance() const { return m_fogStartDistance; }
    void SetFogStartDistance(float distance) { m_fogStartDistance = distance; }
    float GetFogEndDistance() const { return m_fogEndDistance; }
    void SetFogEndDistance(float distance) { m_fogEndDistance = distance; }
    // How much of a lit point `distance` from the camera is fog: 0 before the start, 1 past the
    // end (a range of zero or less fogs everything at or past the start).
    float FogAmount(float distance) const;

private:
    std::unique_ptr<Material> m_skybox;
    float m_ambientIntensity = 1.0f;
    bool m_fog = false;
    Color m_fogColor{0, 0, 0, 1};
    float m_fogStartDistance = 0.0f;
    float m_fogEndDistance = 300.0f;
};

}  // namespace engine
