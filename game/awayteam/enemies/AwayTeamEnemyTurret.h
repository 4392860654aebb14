// A fixed gun on an away level: while enabled and powered it turns its head towards the target
// its finder sees and fires bursts once aimed. It tells its linked mechanisms when it comes up
// and when it goes down.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "game/crew/targeting/OnBoardTarget.h"

namespace engine {
class Animator;
}
class AwayTeamMechanism;
class AwayTeamPowerSource;
class OnBoardProjectileLauncher;
class OnBoardTargetFinderFieldOfView;

class AwayTeamEnemyTurret : public engine::Component {
public:
    static constexpr float c_aimedDot = 0.95f;

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Update() override;
    void Tick(float deltaTime);

    void SetEnabled(bool enabled) { m_enabled = enabled; }
    bool IsFullyEnabled() const { return m_fullyEnabled; }

    float m_rotateSpeed = 90.0f;
    float m_fireDelay = 0.2f;
    float m_burstDelay = 2.0f;
    int m_burstCount = 3;
    engine::Handle<AwayTeamPowerSource> m_powerSource;
    bool m_enabledToStart = true;
    engine::Handle<engine::Animator> m_animator;
    engine::Handle<OnBoardTargetFinderFieldOfView> m_targetFinder;
    engine::Handle<engine::Transform> m_rotateTransform;
    engine::Handle<OnBoardProjectileLauncher> m_weapon;
    OnBoardTarget::TargetTeam m_firingTeam = OnBoardTarget::TargetTeam::EnemyTeam;
    std::vector<engine::Handle<AwayTeamMechanism>> m_linkedMechanisms;
    bool m_enabled = false;
    bool m_fullyEnabled = false;
    float m_delay = 0.0f;
    int m_burstIndex = 0;

protected:
    // Each shot the turret fires; the projectile itself is the launcher's.
    virtual void FireShot();
};
