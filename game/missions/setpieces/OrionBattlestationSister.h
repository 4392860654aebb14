// The battlestation's sister: a landable station whose megaweapon can be switched on and blown up,
// and which gives way to a spinning wreck when destroyed. In a generated mission she shows wrecked
// once the campaign has completed the mission that destroys her, unless her landing stand-in set her
// state first.
#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "game/frame/core/Singleton.h"

namespace engine {
class ClipPlayer;
class GameObject;
class Transform;
}  // namespace engine
class LandableStation;

class OrionBattlestationSister : public OstervaineCommon::Singleton<OrionBattlestationSister> {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;

    LandableStation* GetLandingStation() const;
    // Where her stand-in waits; her own position without a disembark node.
    engine::Vector3 GetDisembarkPosition() const;
    void SetMegaweaponEnabled();
    void DoMegaweaponDeath();
    void SetDestroyed();
    void SetSurrogateHasSetStatus() { m_surrogateHasSetStatus = true; }
    void ApplyExplosiveForceToDebris();
    bool IsDestroyed() const { return m_destroyed; }

    engine::Handle<LandableStation> m_landableStation;
    engine::Handle<engine::Transform> m_disembarkTransform;
    engine::Handle<engine::GameObject> m_megaWeaponHierarchy;
    engine::Handle<engine::ClipPlayer> m_megaWeaponDestroyAnimation;
    engine::Handle<engine::GameObject> m_enabledHierarchy;
    engine::Handle<engine::GameObject> m_staticDestroyedHierarchy;
    std::string m_missionCompletionForDestroyedIfNotSet;
    engine::Handle<engine::GameObject> m_debrisRigidbodyParent;
    float m_minDebrisVelocity = 0.0f;
    float m_maxDebrisVelocity = 0.0f;
    float m_minDebrisAngularVelocity = 0.0f;
    float m_maxDebrisAngularVelocity = 0.0f;

private:
    bool m_surrogateHasSetStatus = false;
    bool m_destroyed = false;
};
