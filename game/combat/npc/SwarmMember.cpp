/*
 * Moves a drone between two states, held in parented mode or flying free, and works out its place
 * in the wing's formation. Start, SetReleased and Rejoin each set motion mode, taggability and
 * avoidance together, so a new transition has to cover all three. The formation is one shared
 * object: GetSwarmInfo hands the leader's to the other drones, and ResetSwarm and RotateSwarm
 * change it in place, so the change shows in each drone holding it.
 */
#include "game/combat/npc/SwarmMember.h"

#include <algorithm>
#include <cmath>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/SharedRandom.h"
#include "game/combat/npc/SwarmHostController.h"
#include "game/combat/wings/FighterWing.h"
#include "game/combat/wings/FighterWingMember.h"
#include "game/flight/motion/NonDirectionalShipMotionController.h"
#include "game/flight/softcollider/SoftCollider.h"
#include "game/ship/hacking/HackableMissionParts.h"

VX_REGISTER_COMPONENT(SwarmMember);

using engine::Quaternion;
using engine::Vector3;

void SwarmMember::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_wingMember", m_wingMember);
    engine::Field(v, "m_shipMotionController", m_shipMotionController);
    engine::Field(v, "m_taggable", m_taggable);
    engine::Field(v, "m_softCollider", m_softCollider);
}

void SwarmMember::Start() {
    // Built on its docking point: held there until released.
    if (NonDirectionalShipMotionController* motion = m_shipMotionController.Get())
        if (!m_released) motion->EnterParentedMode(GetTransform().GetParent(), Vector3::Zero);
    // A drone released before its Start runs skips the docked setup and stays free.
    if (!m_released) {
        SetTaggable(false, false);
        if (SoftCollider* soft = m_softCollider.Get()) soft->SetSoftColliderEnabled(false);
    }
}

NonDirectionalShipMotionController* SwarmMember::GetMovementController() const { return m_shipMotionController.Get(); }
SwarmHostController* SwarmMember::GetSwarmHost() const { return m_swarmHost.Get(); }
FighterWingMember* SwarmMember::GetWingMember() const { return m_wingMember.Get(); }

// A missing component, or one that does not implement IHackTag, is passed over without effect.
void SwarmMember::SetTaggable(bool taggable, bool clear) const {
    if (auto* tag = dynamic_cast<IHackTag*>(m_taggable.Get())) {
        if (clear) tag->ClearTag();
        tag->SetTaggable(taggable);
    }
}

void SwarmMember::SetHost(SwarmHostController* host) {
    m_swarmHost = host;
    // The carrier does not push its own drones away, nor they it.
    SoftCollider* own = m_softCollider.Get();
    SoftCollider* carrier = host ? host->GetSoftCollider() : nullptr;
    if (own && carrier) {
        own->ArrangeTruce(carrier);
        carrier->ArrangeTruce(own);
    }
}

void SwarmMember::SetReleased(const Vector3& velocity) {
    m_released = true;
    if (NonDirectionalShipMotionController* motion = m_shipMotionController.Get()) {
        motion->ExitParentedMode();
        motion->ForceCurrentSpeedAndDirection(velocity);
    }
    SetTaggable(true, false);
    if (SoftCollider* soft = m_softCollider.Get()) soft->SetSoftColliderEnabled(true);
}

void SwarmMember::Rejoin(engine::Transform& transform) {
    m_released = false;
    if (NonDirectionalShipMotionController* motion = m_shipMotionController.Get())
        motion->EnterParentedMode(&transform, Vector3::Zero);
    // Unlike in Start, the drone may have been tagged in flight, so the tag is cleared as well.
    SetTaggable(false, true);
    if (SoftCollider* soft = m_softCollider.Get()) soft->SetSoftColliderEnabled(false);
}

// A drone without a wing counts as its own leader. A false answer therefore proves that the wing
// member and its wing exist, which GetSwarmInfo relies on when it dereferences them.
bool SwarmMember::LeadsWing() const {
    const FighterWingMember* member = m_wingMember.Get();
    const FighterWing* wing = member ? member->GetAssignedWing() : nullptr;
    return !wing || wing->GetLeadMember() == member;
}

void SwarmMember::Draw(SwarmFormationInfo& info) const {
    info.m_swarmOffset =
        m_allowedSwarmPositions[static_cast<size_t>(engine::SharedRandom::Range(0, c_formationPlaces))];
    info.m_swarmRotation = Quaternion::Identity;
    info.m_rotAxis = engine::SharedRandom::OnUnitSphere();
}

// The pointer is kept once found, so a later change of leader leaves the drone on the same
// formation. Asked before the drone has joined a wing, it draws and keeps a private one.
std::shared_ptr<SwarmMember::SwarmFormationInfo> SwarmMember::GetSwarmInfo() {
    if (m_swarmInfo) return m_swarmInfo;
    if (!LeadsWing()) {
        const FighterWingMember* leader = m_wingMember->GetAssignedWing()->GetLeadMember();
        if (auto* leading = leader ? leader->GetGameObject().GetComponent<SwarmMember>() : nullptr)
            return m_swarmInfo = leading->GetSwarmInfo();
    }
    m_swarmInfo = std::make_shared<SwarmFormationInfo>();
    Draw(*m_swarmInfo);
    return m_swarmInfo;
}

// Followers return at once, so calling this on a whole wing redraws only through its leader.
void SwarmMember::ResetSwarm() {
    if (!LeadsWing()) return;
    Draw(*GetSwarmInfo());
}

// Builds two axes across the offset direction and steps along them by column and row. With offset
// (0, 0, 100), no turn yet, index 0 and spacing 10, a is (-1, 0, 0) and b is (0, 1, 0); column
// -0.5 and row -1.5 give (5, -15, 100).
Vector3 SwarmMember::GetOffsetFromSwarmInfo(const SwarmFormationInfo& info, int index, float spacing) const {
    const Vector3 n = info.m_swarmOffset.Magnitude() < 0.00001f ? Vector3::Zero : info.m_swarmOffset.Normalized();
    // An offset near vertical would make the cross product with Up vanish, so Right stands in for
    // it there.
    const Vector3 reference = std::fabs(Vector3::Dot(n, Vector3::Up)) > 0.75f ? Vector3::Right : Vector3::Up;
    const Vector3 a = Vector3::Cross(n, reference);
    const Vector3 b = Vector3::Cross(a, n);
    // A wing larger than the formation's places shares the last place rather than reading past it.
    const auto i = static_cast<size_t>(std::clamp(index, 0, c_formationPlaces - 1));
    return info.m_swarmRotation *
           (info.m_swarmOffset + a * (m_columnIndex[i] * spacing) + b * (m_rowIndex[i] * spacing));
}

// The turn adds up over calls. As the formation is shared, one call turns it for the whole wing;
// calling it once per drone would multiply the speed.
void SwarmMember::RotateSwarm(float amount) {
    SwarmFormationInfo& info = *GetSwarmInfo();
    info.m_swarmRotation = info.m_swarmRotation * Quaternion::AngleAxis(amount, info.m_rotAxis);
}
