/*
 * Each tick settles power, then aims, then fires, and a turret without power stops after the first
 * step. The power state is compared with m_fullyEnabled, so the animator and the linked mechanisms
 * hear only of changes. SetEnabled merely stores a flag, which takes effect in the next Tick.
 * Shots are paced by m_delay, the time to the next shot, together with m_burstIndex, the shots
 * already fired in the burst.
 */
#include "game/awayteam/enemies/AwayTeamEnemyTurret.h"

#include "engine/animation/Animator.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "game/awayteam/AwayTeamManager.h"
#include "game/awayteam/inputs/AwayTeamPowerSource.h"
#include "game/awayteam/mechanisms/AwayTeamMechanism.h"
#include "game/crew/combat/OnBoardProjectileLauncher.h"
#include "game/crew/targeting/OnBoardTargetFinderFieldOfView.h"

VX_REGISTER_COMPONENT(AwayTeamEnemyTurret);

using engine::Vector3;

void AwayTeamEnemyTurret::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_rotateSpeed", m_rotateSpeed);
    engine::Field(v, "m_fireDelay", m_fireDelay);
    engine::Field(v, "m_burstDelay", m_burstDelay);
    engine::Field(v, "m_burstCount", m_burstCount);
    engine::Field(v, "m_powerSource", m_powerSource);
    engine::Field(v, "m_enabledToStart", m_enabledToStart);
    engine::Field(v, "m_animator", m_animator);
    engine::Field(v, "m_targetFinder", m_targetFinder);
    engine::Field(v, "m_rotateTransform", m_rotateTransform);
    engine::Field(v, "m_weapon", m_weapon);
    engine::Field(v, "m_firingTeam", m_firingTeam);
    engine::Field(v, "m_linkedMechanisms", m_linkedMechanisms);
}

void AwayTeamEnemyTurret::Awake() { m_enabled = m_enabledToStart; }

void AwayTeamEnemyTurret::Update() { Tick(static_cast<float>(engine::Time::DeltaTime())); }

void AwayTeamEnemyTurret::Tick(float deltaTime) {
    const AwayTeamPowerSource* power = m_powerSource.Get();
    // A turret with no power source counts as powered, so m_enabled alone decides.
    const bool powered = m_enabled && (!power || power->HasPower());
    if (powered != m_fullyEnabled) {
        m_fullyEnabled = powered;
        if (engine::Animator* animator = m_animator.Get()) animator->SetBool("IsActive", powered);
        for (const auto& handle : m_linkedMechanisms)
            if (AwayTeamMechanism* mechanism = handle.Get())
                powered ? mechanism->DoSwitchOn() : mechanism->DoSwitchOff();
    }
    if (!m_fullyEnabled) return;
    OnBoardTargetFinderFieldOfView* finder = m_targetFinder.Get();
    if (finder) finder->UpdateTarget(deltaTime);
    OnBoardTarget* target = finder ? finder->GetCurrentTarget() : nullptr;
    engine::Transform* head = m_rotateTransform.Get();
    bool aimed = false;
    if (target && head) {
        const Vector3 offset = target->GetTransform().GetPosition() - head->GetPosition();
        const engine::Quaternion look = engine::Quaternion::LookRotation(offset);
        head->SetRotation(engine::Quaternion::RotateTowards(head->GetRotation(), look, m_rotateSpeed * deltaTime));
        // Measured after this tick's turn. A dot above 0.95 means within about 18 degrees of the
        // target. The length test comes first because a target exactly at the head gives no
        // direction to normalise.
        aimed = offset.SqrMagnitude() > 0.0f && Vector3::Dot(head->GetForward(), offset.Normalized()) > c_aimedDot;
    }
    m_delay -= deltaTime;
    // A pause longer than a burst's gap starts a fresh burst.
    if (m_delay < -m_burstDelay) m_burstIndex = 0;
    if (!aimed) return;
    // Reported on every aimed tick, including those spent waiting between shots.
    if (AwayTeamManager* manager = AwayTeamManager::Instance()) manager->SetActionEvent();
    if (m_delay >= 0.0f) return;
    FireShot();
    ++m_burstIndex;
    // With a burst count of 3 the delays set after the shots are 0.2, 0.2 and 2.0. A count of 1 or
    // less gives single shots spaced by m_burstDelay.
    if (m_burstIndex < m_burstCount) {
        m_delay = m_fireDelay;
    } else {
        m_delay = m_burstDelay;
        m_burstIndex = 0;
    }
}

void AwayTeamEnemyTurret::FireShot() {
    if (OnBoardProjectileLauncher* weapon = m_weapon.Get()) weapon->Fire(m_firingTeam, nullptr, 1.0f);
}
