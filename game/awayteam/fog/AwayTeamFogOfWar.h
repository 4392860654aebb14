// The fog over one room of an away level: opaque until a player crew member is inside, an open
// doorway joins it to a clear room, a linked region clears or a map reveal runs; the reveal spreads
// one doorway, no further. It fades at a fixed rate in real time and stands still while the game
// is paused. While fading it draws with a private copy of its material whose "_Tint" alpha is the
// fog's; fully opaque it goes back to the shared one and its fogged floor takes touches (through
// the doorways whose far side was clear last frame and which are not locked).
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Material;
class Renderer;
class Transform;
}  // namespace engine
class AwayTeamFogOfWarConnector;
class AwayTeamWalkColliderFogged;

class AwayTeamFogOfWar : public engine::Component {
public:
    static constexpr const char* c_tintProperty = "_Tint";

    AwayTeamFogOfWar();
    ~AwayTeamFogOfWar() override;

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Update() override;

    void RegisterConnector(AwayTeamFogOfWarConnector* connector, engine::Transform* walkPoint);
    void SetFogOfWarIsActive(bool active) { m_shouldBeVisible = active; }
    // The room wants fog and no map reveal runs.
    bool IsFogOfWarActive() const;
    bool GetLastVisibilityIsBlockedStatus() const { return m_lastVisibilityStatus; }
    float GetAlpha() const { return m_alpha; }
    bool IsRendererVisible() const;
    bool IsAnimMaterialOn() const { return m_isAnimMaterial; }
    const engine::Material* GetAnimateMaterial() const { return m_animateMaterial.get(); }
    const std::vector<engine::Handle<AwayTeamFogOfWarConnector>>& GetConnectors() const { return m_connectors; }

    engine::Handle<engine::Renderer> m_renderer;
    float m_fadeSpeed = 2.0f;
    engine::Handle<engine::GameObject> m_fogWalker;
    std::vector<engine::Handle<AwayTeamFogOfWar>> m_manualFogOfWarLinks;
    engine::Handle<AwayTeamWalkColliderFogged> m_fogWalkerScript;

private:
    void SetRendererEnabled(bool enabled);
    void SetAnimMaterial(bool on);
    void SetFogWalkerActive(bool active);

    engine::Material* m_fullAlphaMaterial = nullptr;
    std::unique_ptr<engine::Material> m_animateMaterial;
    float m_alpha = 1.0f;
    bool m_shouldBeVisible = true;
    bool m_isAnimMaterial = false;
    bool m_isFogWalkerActive = false;
    bool m_lastVisibilityStatus = true;
    std::vector<engine::Handle<AwayTeamFogOfWarConnector>> m_connectors;
};
