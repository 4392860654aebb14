// An enemy ship's tool that seizes one of the player ship's systems or stations with a beam: it
// picks the nearest allowed system (now and then a random near one), turns its aim nodes towards
// it, seizes it once aligned better than 0.95 in yaw and, held long enough, finishes it off. A
// release for another system pauses it for the recharge time; after its uses it may make its ship
// flee.
#pragma once

#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/combat/weapons/IBeamDisableableSystem.h"
#include "game/frame/core/UpdateList.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class IBeamDisplay;
class ShipSystems;
class TargetFinderBase;
class TargetIdentifier;

class SystemDisableBeam : public engine::Component, public UpdateList::ManualUpdateable {
public:
    static constexpr float c_seizeAlignment = 0.95f;
    static constexpr float c_nearCandidateDistance = 100.0f;

    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override { UpdateList::RegisterUpdate(this); }
    void OnDisable() override;
    void Tick() override;

    void SetEnabled(bool enabled) { m_enabled = enabled; }
    bool IsEnabled() const { return m_enabled; }
    IBeamDisableableSystem* GetCurrentlyDisabledSystem() const { return m_currentlyDisabledSystem; }
    int GetCurrentUses() const { return m_currentUses; }
    float GetRecharge() const { return m_recharge; }
    // The ship whose systems it seizes; the player ship when none is set.
    void SetShip(ShipSystems* ship);

    // Turns the aim nodes towards `position` by at most the aim speed over dt; answers the yaw
    // alignment (1 when facing it).
    float AimTowards(const engine::Vector3& position, float dt);
    // The held system while it can still be disabled, else the nearest allowed one (or a random
    // near one); none when there is none.
    IBeamDisableableSystem* GetBestSystemToDisable();

    engine::Event<> OnTargetChange;

    float m_maxRange = 0.0f;
    engine::Handle<IBeamDisplay> m_simpleBeamDisplay;
    engine::Handle<TargetFinderBase> m_targetFinder;
    engine::Handle<TargetIdentifier> m_targetSelf;
    engine::Handle<engine::GameObject> m_voice;
    std::string m_startEvent;
    std::string m_endEvent;
    engine::Handle<engine::Transform> m_aimRotation;
    engine::Handle<engine::Transform> m_aimRotationY;
    engine::Handle<engine::Transform> m_beamStartPosition;
    float m_aimRotateSpeed = 180.0f;
    float m_rechargeTime = 8.0f;
    bool m_doFleeAfterUses = false;
    int32_t m_maxUses = 1;
    engine::Handle<engine::Component> m_toFlee;  // answers IShipFleeOrder
    int32_t m_disableTypesAllowed = 0;           // IBeamDisableableSystem::DisableType flags; 0 reads as Systems
    bool m_alwaysSelectAtRandom = false;

private:
    bool MayAct() const;
    void Release(bool withRecharge);
    void DrawBeam();
    void HideDisplay();
    void Post(const std::string& event) const;
    std::vector<IBeamDisableableSystem*> AllSystems() const;

    IBeamDisableableSystem* m_currentlyDisabledSystem = nullptr;
    engine::Handle<engine::Component> m_currentlyDisabledComponent;  // turns empty when the system goes
    engine::Handle<ShipSystems> m_ship;
    float m_recharge = 0.0f;
    bool m_enabled = false;
    int32_t m_currentUses = 0;
};
