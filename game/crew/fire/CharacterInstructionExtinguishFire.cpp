/*
 * Runs the order to fight fires with a carried extinguisher. Each run keeps its target while it
 * burns and is valid, and otherwise calls GetTarget, which picks the nearest fire or burning crew
 * member and may queue a conduit repair ahead. It then walks closer, turns or sprays, depending on
 * reach, sight and facing. The burst timer and the spraying flag carry over between runs, so a
 * burst lasts its minimum time even if its target goes out. Finishing and cancelling both turn the
 * spray off.
 */
#include "game/crew/fire/CharacterInstructionExtinguishFire.h"

#include <limits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Ray.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "game/crew/appearance/CharacterAnimation.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/fire/CharacterFireController.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/crew/fire/FireExtinguisher.h"
#include "game/crew/targeting/OnBoardCombatShipTacticalGrid.h"
#include "game/crew/fire/OnBoardFireManager.h"
#include "game/crew/fire/OnBoardFirePiece.h"
#include "game/ship/doors/AwayTeamLevelLink.h"
#include "game/ship/rooms/IFire.h"
#include "game/ship/rooms/ShipRoomArea.h"
#include "game/ship/navigation/PositionConverter.h"

CharacterInstructionExtinguishFire::CharacterInstructionExtinguishFire(CharacterAvatar* characterAvatar, bool reactive,
                                                                       OnBoardFireManager* manager)
    : CharacterInstructionBase(characterAvatar), m_reactive(reactive), m_manager(manager) {}

// The given target is kept until it is lost, stops burning or becomes invalid; after that the
// order chooses for itself like any other.
CharacterInstructionExtinguishFire::CharacterInstructionExtinguishFire(CharacterAvatar* characterAvatar,
                                                                       IFire* initialTarget,
                                                                       OnBoardFireManager* manager)
    : CharacterInstructionBase(characterAvatar), m_target(initialTarget), m_manager(manager) {}

OnBoardFireManager* CharacterInstructionExtinguishFire::GetManager() const {
    if (OnBoardFireManager* m = m_manager.Get()) return m;
    m_manager = OnBoardFireManager::FromShip(PositionConverter::GetShipSystems());
    return m_manager.Get();
}

// The extinguisher may have been dropped by the time the order ends, in which case there is
// nothing to turn off.
void CharacterInstructionExtinguishFire::StopSpray() {
    CharacterAvatar* c = GetAvatar();
    if (FireExtinguisher* e = c ? FireExtinguisher::GetCarried(*c) : nullptr) e->SetFiring(false);
}

// Searches the whole level hierarchy on each call and measures straight-line distance, ignoring
// walls.
IFire* CharacterInstructionExtinguishFire::GetNearestLevelFire(const engine::Vector3& from) {
    engine::Transform* level = AwayTeamLevelLink::GetLevelTransform();
    if (!level) return nullptr;
    std::vector<IFire*> fires;
    level->GetGameObject().GetComponentsInChildren(fires);
    IFire* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (IFire* fire : fires) {
        if (!fire->IsOnFire()) continue;
        const float d = (fire->GetTransform().GetPosition() - from).Magnitude();
        if (d < best) {
            nearest = fire;
            best = d;
        }
    }
    return nearest;
}

bool CharacterInstructionExtinguishFire::IsTargetStillValid() const {
    IFire* target = m_target.Get();
    if (!target) return false;
    // An away level has no ship grid: whatever burns there can be fought.
    if (AwayTeamLevelLink::GetLevelTransform()) return true;
    // Whatever burns must stand on a square of a room that is not being purged: the purge puts
    // it out without anyone walking into the vented room.
    OnBoardFireManager* manager = GetManager();
    OnBoardCombatShipTacticalGrid* grid =
        manager && manager->m_onBoardGrid ? manager->m_onBoardGrid.Get() : OnBoardCombatShipTacticalGrid::Instance();
    if (!grid) return false;
    // The grid works in navigation-mesh space, so the fire's world position is converted first. A
    // fire off the grid, or on a square without a room, is not a valid target.
    ShipGridSquare* square =
        grid->GetGridSquare(PositionConverter::WorldToNavMeshPoint(target->GetTransform().GetPosition()));
    ShipRoomArea* room = square ? square->m_relatedRoom.Get() : nullptr;
    return room && !(manager && manager->IsRoomBeingPurged(room));
}

// The result tells only whether a repair was queued; whether a target was found shows in m_target,
// which is reset first.
bool CharacterInstructionExtinguishFire::GetTarget() {
    CharacterAvatar* self = GetAvatar();
    m_target.Reset();
    if (!self) return false;
    if (AwayTeamLevelLink::GetLevelTransform()) {
        // Out on a level the fires are the level's own, and there is no conduit aboard to detour to.
        m_target = GetNearestLevelFire(self->GetTransform().GetPosition());
        if (m_reactive) {
            CharacterFireController* own = self->GetFireController();
            if (own && own->GetTimeSinceLastTouchedFire() > c_reactiveContactTime) m_target.Reset();
        }
        return false;
    }
    OnBoardFireManager* manager = GetManager();
    const engine::Vector3 here = self->GetTransform().GetPosition();
    float best = std::numeric_limits<float>::max();
    // The flag leaves out fires in rooms being purged, in line with IsTargetStillValid; otherwise
    // the same fire would be chosen and rejected on every run.
    if (OnBoardFirePiece* piece = manager ? manager->GetFireNearest(self, true) : nullptr) {
        m_target = static_cast<IFire*>(piece);
        best = (piece->GetTransform().GetPosition() - here).Magnitude();
    }
    std::vector<CharacterAvatar*> crew;
    if (manager) manager->GetCrew(crew);
    for (CharacterAvatar* member : crew) {
        CharacterFireController* fire = member ? member->GetFireController() : nullptr;
        if (!fire || !fire->IsOnFire()) continue;
        const float d = (member->GetTransform().GetPosition() - here).Magnitude();
        // Crew compete with the fire square on distance, and on a tie the square stays the target.
        if (!m_target || d < best) {
            m_target = static_cast<IFire*>(fire);
            best = d;
        }
    }
    if (m_reactive) {
        CharacterFireController* own = self->GetFireController();
        // A reactive order loses its target once the last contact is over 0.2 seconds old: 0.1
        // keeps it, 0.25 drops it. It returns before the detour, so a reflex never leads to a
        // repair.
        if (own && own->GetTimeSinceLastTouchedFire() > c_reactiveContactTime) m_target.Reset();
        return false;
    }
    // Fires far off (or none) after some spraying: a broken conduit nearer than them, which would
    // only start more, is repaired first.
    if (m_hasExtinguishedThisTime && (!m_target || best > c_repairDetourDistance) && manager &&
        manager->OfferRepairDetour(self, m_target ? best : std::numeric_limits<float>::max(), this)) {
        // The repair runs ahead of this order, so the spray is shut off before handing over.
        if (FireExtinguisher* e = FireExtinguisher::GetCarried(*self)) e->SetFiring(false);
        return true;
    }
    return false;
}

InstructionBaseRunResult CharacterInstructionExtinguishFire::Run() {
    CharacterAvatar* self = GetAvatar();
    FireExtinguisher* extinguisher = self ? FireExtinguisher::GetCarried(*self) : nullptr;
    if (!extinguisher) return InstructionBaseRunResult::IsFinished;
    const float dt = static_cast<float>(engine::Time::DeltaTime());

    bool queuedRepair = false;
    IFire* target = m_target.Get();
    // A new target is sought only when the current one is lost, so the character does not switch
    // between fires at similar distances.
    if (!target || !target->IsOnFire() || !IsTargetStillValid()) queuedRepair = GetTarget();
    target = m_target.Get();

    // A burst under a second old continues without checking aim or target. After that the timer
    // stays above the minimum, so reach, sight and facing are checked on every run until the spray
    // stops.
    bool spraying = m_isSpraying && m_currentSprayTime < m_minimumSprayTime;
    if (target && !spraying) {
        PositionConverter* pc = self->GetPositionConverter();
        const engine::Vector3 targetWorld = target->GetTransform().GetPosition();
        const engine::Vector3 selfWorld = self->GetTransform().GetPosition();
        engine::Vector3 flat = PositionConverter::WorldDirectionToNavMeshDirection(targetWorld - selfWorld);
        // Height is dropped, so reach and facing are judged on the deck plane only.
        flat.y = 0.0f;
        const float d = flat.Magnitude();
        bool blocked = false;
        if (pc) {
            const engine::Vector3 eye = PositionConverter::NavMeshToWorldPoint(pc->GetShipLocalPosition() +
                                                                               engine::Vector3(0, c_sightRayHeight, 0));
            // The ray stops half a unit short, so that colliders right at the fire do not count as
            // an obstacle. When the fire is closer than that, no ray is cast and the view counts
            // as clear.
            const float length = (targetWorld - eye).Magnitude() - 0.5f;
            engine::RaycastHit hit;
            if (length > 0.0f)
                blocked = engine::Physics::Raycast(
                    engine::Ray(eye, targetWorld - eye), hit, length,
                    engine::LayerMask::GetMask({OnBoardCombatShipTacticalGrid::c_internalCollidersLayer}));
        }
        // Only 65 percent of the range counts as reach: a range of 4 would mean spraying from 2.6
        // or closer.
        if (d <= c_reachFactor * extinguisher->GetRange() && !blocked) {
            engine::Vector3 forward = pc ? pc->GetShipLocalFowardDirection() : engine::Vector3(0, 0, 1);
            forward.y = 0.0f;
            // Standing on top of the fire gives no direction, so the character's own forward is
            // used. This avoids a division by zero and counts as aimed.
            const engine::Vector3 toTarget = d > 1e-6f ? flat / d : forward.Normalized();
            // A dot product of 0.95 allows about 18 degrees off target. Beyond that the character
            // only turns, at most 12 degrees in a thirtieth of a second.
            if (engine::Vector3::Dot(forward.Normalized(), toTarget) < c_aimDot) {
                if (pc) pc->RotateTowardsByShipForwardLookUp(toTarget, c_turnDegreesPerSecond * dt, true);
            } else {
                spraying = true;
            }
        } else if (CharacterMovementController* movement = self->GetMovementController()) {
            // Out of reach or out of sight: closer, by the path to where the fire is.
            CharacterMovementController::WalkPath& path =
                movement->GetWalkPath(PositionConverter::WorldToNavMeshPoint(targetWorld), m_walkPath);
            // The result is not needed, because the reach and sight test on the next run decides
            // when to stop walking.
            movement->WalkTowardsWithThresholdIsFinished(&path, c_walkThreshold, this, false);
        }
    }

    if (!spraying || queuedRepair) {
        if (target) {
            // Resetting the timer gives the next burst its full minimum time.
            m_currentSprayTime = 0.0f;
            m_isSpraying = false;
            extinguisher->SetFiring(false);
            return InstructionBaseRunResult::IsStillRunning;
        }
        extinguisher->SetFiring(false);
        // Reached only with no target left and no burst in progress, so the line is spoken once,
        // as the order finishes.
        if (OnBoardFireManager* manager = GetManager()) manager->OnSpeechRequested.Invoke(self, "FireAllExtinguished");
        return InstructionBaseRunResult::IsFinished;
    }

    m_isSpraying = true;
    // Without gravity the spray pushes the fire-fighter backwards.
    if (CharacterMovementController* movement = self->GetMovementController(); movement && !movement->HasGravity()) {
        engine::Vector3 forward = self->GetPositionConverter()
                                      ? self->GetPositionConverter()->GetShipLocalFowardDirection()
                                      : engine::Vector3(0, 0, 1);
        // The kick is negated to act against the facing direction, and it is added on each run
        // that sprays, so it goes on for as long as the burst does.
        movement->AddMotionVelocityGravity(forward * -extinguisher->GetKickStrength());
    }
    if (CharacterAnimation* animation = self->GetAnimation()) animation->SetIsUsingFireExtinguisher();
    extinguisher->SetFiring(true);
    m_currentSprayTime += dt;
    // Unlocks the repair detour in later calls to GetTarget; it stays set for the rest of the
    // order.
    m_hasExtinguishedThisTime = true;
    return InstructionBaseRunResult::IsStillRunning;
}
