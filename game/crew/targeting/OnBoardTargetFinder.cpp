/*
 * Chooses one target from the manager's list for a team and tracks how long it has been out of
 * sight. Each UpdateTarget call first discards a current target that no longer qualifies, then
 * runs through the candidates for the best one, and last casts fresh sight lines to the result to
 * reset or advance m_timeSinceSeen. That timer feeds back into the next call's choice, and
 * HasLineOfSight reads it as zero meaning seen. The OnBoardSight helpers hold the line tests and
 * do not depend on a finder.
 */
#include "game/crew/targeting/OnBoardTargetFinder.h"

#include <limits>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Physics.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/crew/hub/CharacterInMissionController.h"
#include "game/crew/targeting/OnBoardTargetManager.h"
#include "game/interface/mission/AwayTeamModeState.h"
#include "game/ship/interaction/InteractionPosition.h"
#include "game/ship/stations/Station.h"

VX_REGISTER_COMPONENT(OnBoardTargetFinder);

namespace OnBoardSight {

bool IsClear(const engine::Vector3& from, const engine::Vector3& direction, float distance, int32_t layers) {
    // A target at the same point is clear without a cast, which would have no direction to follow.
    if (distance <= 0.0f) return true;
    return !engine::Physics::RaycastAny(engine::Ray(from, direction), distance, layers);
}

engine::Vector3 DirectionTo(const engine::Vector3& from, const engine::Vector3& to, float& distance) {
    const engine::Vector3 delta = to - from;
    distance = delta.Magnitude();
    // The threshold avoids dividing by a length near zero; `distance` still receives the measured
    // value.
    return distance > 0.00001f ? delta / distance : engine::Vector3{};
}

bool IsStationLineClear(const OnBoardTarget& target, const engine::Vector3& eye, const engine::Vector3& finderPosition,
                        const engine::Vector3& up, int32_t layers) {
    const CharacterAvatar* avatar = target.GetAvatar();
    const CharacterInMissionController* controller = avatar ? avatar->GetInMissionController() : nullptr;
    Station* station = controller ? controller->GetCurrentStation() : nullptr;
    // False here means that there is no station line to see the target by, not that something
    // blocks it, so callers combine this with the direct line.
    if (!station || station->HidesOccupantFromEnemies()) return false;
    const InteractionPosition* ip = station->GetInteractionStartPosition(finderPosition);
    if (!ip) return false;
    const engine::Vector3 point = ip->GetPosition() + up * 0.5f;
    float distance = 0.0f;
    const engine::Vector3 direction = DirectionTo(eye, point, distance);
    return IsClear(eye, direction, distance, layers);
}

}  // namespace OnBoardSight

void OnBoardTargetFinder::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_searchForTeam", m_searchForTeam);
    engine::Field(v, "m_visibilityLayer", m_visibilityLayer);
    engine::Field(v, "m_usePhatCast", m_usePhatCast);
}

void OnBoardTargetFinder::UpdateTarget() { UpdateTarget(static_cast<float>(engine::Time::DeltaTime())); }

// Call this once for each span of time that deltaTime covers, since the unseen timer adds it on
// each call that fails to see the target.
void OnBoardTargetFinder::UpdateTarget(float deltaTime) {
    OnBoardTargetManager* manager = OnBoardTargetManager::Instance();
    if (OnBoardTarget* current = m_currentTarget.Get())
        if (current->IsStealthed() || !current->IsRegistered() || current->IsInEscapePod()) m_currentTarget.Reset();
    if (!m_currentTarget.Get()) m_currentTarget.Reset();

    const engine::Transform& transform = GetGameObject().GetTransform();
    const engine::Vector3 position = transform.GetPosition();
    const engine::Vector3 up = transform.GetUp();
    const bool awayTeam = AwayTeamModeState::IsAwayTeamMode();

    OnBoardTarget* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    if (manager) {
        for (const auto& handle : manager->GetTargetsFor(m_searchForTeam)) {
            OnBoardTarget* candidate = handle.Get();
            if (!candidate || candidate->IsStealthed() || candidate->IsInEscapePod()) continue;
            const bool isCurrent = m_currentTarget == candidate;
            const engine::Vector3 eye = position + up * 0.5f;
            float d = 0.0f;
            // The direction runs between the two positions but is cast from the eye, so the line
            // stays parallel to it, half an `up` higher at both ends.
            const engine::Vector3 direction = OnBoardSight::DirectionTo(position, candidate->GetWorldPosition(), d);
            // Distance is tested before any cast, so farther candidates cost no physics query.
            // With the best so far at 8, a current target at 10 counts as 7.5 and goes on to the
            // sight tests, while at 11 it counts as 8.25 and is skipped.
            if (d * (isCurrent ? c_currentTargetBias : 1.0f) >= bestDistance) continue;

            // The current target inside its grace is chosen whether seen or not, so its sight
            // lines are not cast here (the check after the choice casts its own).
            const bool keptUnseen = isCurrent && m_timeSinceSeen < c_keepUnseenWhileChoosing;
            bool chosen = m_ignoreLineOfSight || keptUnseen;
            if (!chosen) {
                // The sphere's travel is shortened by its radius, so its front ends at the
                // target's distance: for d = 3 the centre moves 2.25. Requiring d above 0.75 keeps
                // that length positive; nearer targets get the thin ray.
                if (m_usePhatCast && awayTeam && d > 0.75f) {
                    engine::RaycastHit hit;
                    chosen = !engine::Physics::SphereCast(engine::Ray(eye, direction), 0.75f, hit, d - 0.75f,
                                                          m_visibilityLayer);
                } else {
                    chosen = OnBoardSight::IsClear(eye, direction, d, m_visibilityLayer);
                }
            }
            if (!chosen && !m_ignoreSeated)
                chosen = OnBoardSight::IsStationLineClear(*candidate, eye, position, up, m_visibilityLayer);
            if (chosen) {
                best = candidate;
                // The unscaled distance is stored, so later candidates are measured against the
                // real one.
                bestDistance = d;
            }
        }
    }
    // This also covers finding nobody: a current target that was not chosen again is replaced by
    // none. Zeroing the timer gives a new target its full grace and makes it count as seen until
    // the check below says otherwise.
    if (!(m_currentTarget == best)) {
        m_currentTarget = best;
        m_timeSinceSeen = 0.0f;
    }

    OnBoardTarget* target = m_currentTarget.Get();
    if (!target) return;
    // This eye sits 0.15 to the right of the one used for choosing, so the two checks can disagree
    // about a target near an edge of cover.
    const engine::Vector3 eye = position + up * 0.5f + transform.GetRight() * 0.15f;
    float d = 0.0f;
    const engine::Vector3 direction = OnBoardSight::DirectionTo(position, target->GetWorldPosition(), d);
    if (OnBoardSight::IsStationLineClear(*target, eye, position, up, m_visibilityLayer)) {
        m_timeSinceSeen = 0.0f;
        return;
    }
    if (OnBoardSight::IsClear(eye, direction, d, m_visibilityLayer)) {
        m_timeSinceSeen = 0.0f;
        return;
    }
    m_timeSinceSeen += deltaTime;
    // A target can get this far unseen when the choice passes it without sight, as it does while
    // line of sight is ignored.
    if (m_timeSinceSeen > c_loseTargetAfter) m_currentTarget.Reset();
}
