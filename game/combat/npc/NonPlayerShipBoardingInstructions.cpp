#include "game/combat/npc/NonPlayerShipBoardingInstructions.h"

#include <cmath>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "game/combat/npc/NonPlayerShip.h"
#include "game/combat/targets/TargetIdentifier.h"
#include "game/crew/targeting/OnBoardTargetManager.h"
#include "game/flight/npc/NonPlayerShipMovementBehaviour.h"
#include "game/flight/softcollider/SoftCollider.h"

VX_REGISTER_COMPONENT(NonPlayerShipInstructionUndockFromPlayer);
VX_REGISTER_COMPONENT(NonPlayerShipInstructionMaintainDistanceFromPlayer);
VX_REGISTER_COMPONENT(NonPlayerShipInstructionMothershipDoEvasiveMovements);
VX_REGISTER_COMPONENT(NonPlayerShipInstructionMothershipOrbitArea);

using engine::Mathf;
using engine::Vector3;
using Finished = InstructionBaseRunResult;

namespace {
bool AnyEnemyAboard() {
    const OnBoardTargetManager* manager = OnBoardTargetManager::Instance();
    if (!manager) return false;
    for (const auto& target : manager->GetTargetsFor(OnBoardTarget::TargetTeam::EnemyTeam))
        if (target.Get()) return true;
    return false;
}
}  // namespace

// Undocking

void NonPlayerShipInstructionUndockFromPlayer::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_ship", m_ship);
    engine::Field(v, "m_alignVector", m_alignVector);
    engine::Field(v, "m_sharedDockingStatus", m_sharedDockingStatus);
}

void NonPlayerShipInstructionUndockFromPlayer::DoBegin() {
    m_time = 0.0f;
    if (NonPlayerShipAlignmentBookingShare* share = m_sharedDockingStatus.Get()) share->ReturnCurrentAlignment();
}

InstructionBaseRunResult NonPlayerShipInstructionUndockFromPlayer::Run() {
    m_time += FrameTime();
    bool released = m_time > c_maxTime;
    if (const TargetIdentifier* player = PlayerShip()) {
        const engine::Transform& hull = player->GetMainTransform();
        const Vector3 releasePoint = player->GetPosition() + hull.TransformDirection(m_alignVector);
        if (NonPlayerShipMovementBehaviour* movement = Movement())
            movement->DoAlign(releasePoint, player->GetVelocity(), c_releaseDistance, 0.0f, 100.0f, hull.GetForward(),
                              {player->GetMovementController(), player->GetEvasiveness()}, false, 2.0f);
        released = released || (releasePoint - Position()).Magnitude() < c_releaseDistance;
    }
    if (!released) return Finished::IsStillRunning;
    OnDockRelease.Invoke();
    return Finished::IsFinished;
}

void NonPlayerShipInstructionUndockFromPlayer::DoFinish() {
    const NonPlayerShip* ship = m_ship.Get();
    if (SoftCollider* soft = ship ? ship->GetSoftCollider() : nullptr) soft->SetSoftColliderEnabled(true);
}

// Hanging about the player ship

void NonPlayerShipInstructionMaintainDistanceFromPlayer::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_ship", m_ship);
    engine::Field(v, "m_approxRangeToReach", m_approxRangeToReach);
}

void NonPlayerShipInstructionMaintainDistanceFromPlayer::UpdateDirection() {
    const TargetIdentifier* player = PlayerShip();
    if (!player) return;
    const Vector3 delta = player->GetPosition() - Position();
    const float distance = delta.Magnitude();
    const float short_ = m_approxRangeToReach - distance;
    const float f = short_ < -50.0f ? -1.0f : std::fmin(short_ / 50.0f, 1.0f);
    const Vector3 toward = distance > 0.0f ? delta / distance : Vector3{};
    const Vector3 away = -toward;
    const Vector3 fwd = player->GetMainTransform().GetForward();
    if (f < 0.1f)
        m_targetDirection = toward + (fwd - toward) * std::fabs(f);
    else if (f == 0.1f)
        m_targetDirection = fwd;
    else
        m_targetDirection = fwd + (away - fwd) * f;
}

InstructionBaseRunResult NonPlayerShipInstructionMaintainDistanceFromPlayer::Run() {
    UpdateDirection();
    const TargetIdentifier* player = PlayerShip();
    if (NonPlayerShipMovementBehaviour* movement = Movement(); movement && player)
        movement->DoFlyInDirectionMatchSpeed(m_targetDirection, player->GetVelocity().Magnitude());
    return AnyEnemyAboard() ? Finished::IsStillRunning : Finished::IsFinished;
}

// Mothership drift

void NonPlayerShipInstructionMothershipDrift::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_movementBehaviour", m_movementBehaviour);
    engine::Field(v, "m_centre", m_centre);
    engine::Field(v, "m_radius", m_radius);
    engine::Field(v, "m_yModification", m_yModification);
    engine::Field(v, "m_capOutYMod", m_capOutYMod);
    engine::Field(v, "m_yModificationSpeed", m_yModificationSpeed);
    engine::Field(v, "m_duration", m_duration);
}

float NonPlayerShipInstructionMothershipDrift::HeightAt(float t) const {
    const float h = m_yModification * m_capOutYMod * std::sin(t * m_yModificationSpeed);
    return Mathf::Clamp(h, -m_yModification, m_yModification);
}

InstructionBaseRunResult NonPlayerShipInstructionMothershipDrift::Run() {
    m_t += static_cast<float>(engine::Time::DeltaTime());
    if (NonPlayerShipMovementBehaviour* movement = m_movementBehaviour.Get())
        movement->DoOrbit(m_centre + Vector3{0.0f, HeightAt(m_t), 0.0f}, {}, m_radius - 100.0f, m_radius + 100.0f,
                          SpeedFraction());
    return EndsAt(m_t) ? Finished::IsFinished : Finished::IsStillRunning;
}
