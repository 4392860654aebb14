// A pooled shot inside the ship (or an away-team level). It flies in the ship's own frame, so a
// moving, turning ship carries it along, and finds its hit with one ray per early fixed step that
// covers the whole step (reaching back 0.6 on its first step, for shots fired from inside a
// wall). The ship's outside colliders are flown through; a receiver hit takes direct damage, a wall
// hit splashes around the point. After a hit it goes back to the pool.
#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "game/crew/targeting/OnBoardTarget.h"
#include "game/frame/core/UpdateList.h"

class CharacterAvatar;
class OnBoardProjectileType;

class OnBoardProjectile : public engine::Component, public UpdateList::ManualUpdateable {
public:
    static constexpr float c_firstStepBackLength = 0.6f;
    static constexpr float c_wallSplashSize = 1.5f;

    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override { UpdateList::RegisterFixedEarlyUpdate(this); }
    void OnDisable() override { UpdateList::DeregisterFixedEarlyUpdate(this); }
    void Tick() override;

    void SetUp(OnBoardTarget::TargetTeam forTeam, const OnBoardProjectileType* type,
               const engine::Vector3& localDirection, CharacterAvatar* fromCharacter, float multiplier);
    // One step of flight over dt; true when it hit something (and went back to the pool).
    bool Step(float dt);

    float GetDamage() const { return m_damage; }

    int32_t m_playerSourceTeamLayerMask = ~0;
    int32_t m_enemySourceTeamLayerMask = ~0;
    engine::Vector3 m_directionLocal{0, 0, 1};
    OnBoardTarget::TargetTeam m_team = OnBoardTarget::TargetTeam::PlayerTeam;
    float m_damage = 0.0f;
    float m_speed = 0.0f;
    const OnBoardProjectileType* m_projectileType = nullptr;
    engine::Handle<CharacterAvatar> m_fromCharacter;
    bool m_isFirstFrame = false;

    // Shared by every projectile: one step's hits, nearest first.
    static std::array<engine::RaycastHit, 255> s_tmpBuffer;

private:
    void PlaceEffect(bool wall) const;
    void Finish();
};
