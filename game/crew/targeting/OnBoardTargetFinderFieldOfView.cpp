/*
 * Picks a target by simulated senses: a view cone, hearing, and knowledge of who has just attacked
 * the owner. UpdateTarget keeps a record for each candidate, with its awareness, line of sight and
 * two timers, and these records carry what was sensed from one call to the next. After the
 * candidates have been sensed, the records decide whether the alert ends, whether the current
 * target gives way to the chosen one, and whether it has been out of sight too long.
 * HasLineOfSight answers from the stored record and casts nothing.
 */
#include "game/crew/targeting/OnBoardTargetFinderFieldOfView.h"

#include <cmath>
#include <limits>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/crew/hub/CharacterInMissionController.h"
#include "game/crew/targeting/OnBoardTargetFinder.h"
#include "game/crew/targeting/OnBoardTargetManager.h"

VX_REGISTER_COMPONENT(OnBoardTargetFinderFieldOfView);

namespace {
// Seconds for which an attack gives its attacker away. If calls come further apart than this, an
// attack can fall between them: one made 0.15 s before the call goes unnoticed.
constexpr float c_recentAttack = 0.1f;
constexpr float c_dropUnsensedAfter = 2.0f;
}  // namespace

void OnBoardTargetFinderFieldOfView::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_avatar", m_avatar);
    engine::Field(v, "m_searchForTeam", m_searchForTeam);
    engine::Field(v, "m_visibilityLayer", m_visibilityLayer);
    engine::Field(v, "m_hearingRange", m_hearingRange);
    engine::Field(v, "m_fovConeDegrees", m_fovConeDegrees);
    engine::Field(v, "m_viewRange", m_viewRange);
    engine::Field(v, "m_viewRangeAlert", m_viewRangeAlert);
    engine::Field(v, "m_forwardTransform", m_forwardTransform);
    engine::Field(v, "m_lineOfSightUpMovement", m_lineOfSightUpMovement);
    engine::Field(v, "m_copyAlertNearby", m_copyAlertNearby);
    engine::Field(v, "m_friendlyTeam", m_friendlyTeam);
    engine::Field(v, "m_timeToLoseTarget", m_timeToLoseTarget);
}

OnBoardTargetFinderFieldOfView::TargetInfo* OnBoardTargetFinderFieldOfView::FindInfo(const OnBoardTarget* target) {
    for (TargetInfo& info : m_currentTargets)
        if (info.m_target == target) return &info;
    return nullptr;
}

// Finds the target's record or adds one, so each target has a single record. Adding may move the
// others, so a reference obtained earlier must not be used after another call.
OnBoardTargetFinderFieldOfView::TargetInfo& OnBoardTargetFinderFieldOfView::GetTargetInfoFor(OnBoardTarget* target) {
    if (TargetInfo* found = FindInfo(target)) return *found;
    TargetInfo& info = m_currentTargets.emplace_back();
    info.m_target = target;
    return info;
}

bool OnBoardTargetFinderFieldOfView::HasLineOfSight() {
    OnBoardTarget* target = m_currentTarget.Get();
    if (!target) return false;
    const TargetInfo* info = FindInfo(target);
    return info && info->m_canSeeLOS;
}

void OnBoardTargetFinderFieldOfView::UpdateTarget() { UpdateTarget(static_cast<float>(engine::Time::DeltaTime())); }

void OnBoardTargetFinderFieldOfView::UpdateTarget(float deltaTime) {
    if (OnBoardTarget* current = m_currentTarget.Get()) {
        // Health and pod state are tested directly because the registry catches up only at the
        // target's own next update.
        if (current->IsStealthed() || !current->IsHealthNormal() || !current->IsRegistered() ||
            current->IsInEscapePod())
            m_currentTarget.Reset();
    } else {
        m_currentTarget.Reset();
    }

    // Records are found again by target each time: a new record may move the others.
    engine::Handle<OnBoardTarget> attacker;
    if (const CharacterAvatar* owner = m_avatar.Get())
        if (const CharacterHealthState* health = owner->GetHealthState())
            if (health->GetTimeSinceOnBoardAttack() < c_recentAttack)
                if (const CharacterAvatar* by = health->GetLastOnBoardAttacker())
                    if (OnBoardTarget* byTarget = by->GetGameObject().GetComponent<OnBoardTarget>()) {
                        // This just makes sure that a record exists. The attacker is marked as
                        // seen in the loop below, which happens only if it is among the candidates
                        // of the searched team.
                        GetTargetInfoFor(byTarget);
                        attacker = byTarget;
                    }

    const engine::Transform& transform = GetGameObject().GetTransform();
    const engine::Vector3 position = transform.GetPosition();
    const engine::Vector3 up = transform.GetUp();
    engine::Vector3 view = m_forwardTransform ? m_forwardTransform->GetForward() : transform.GetForward();
    // The view is flattened so that a tilted forward transform does not tip the cone. A view
    // straight up or down leaves the zero vector, whose dot product of 0 fails for a cone below 90
    // degrees.
    view.y = 0.0f;
    view = view.Magnitude() > 0.00001f ? view.Normalized() : engine::Vector3{};
    // The angle is measured from the view direction to one side: 60 gives a cosine of 0.5 and so
    // covers 60 degrees either way. The direction to the target keeps its height, so a target
    // straight ahead but 45 degrees up scores about 0.71 and passes at 60, but not at 30, where
    // 0.87 is needed.
    const float cone = std::cos(m_fovConeDegrees * 3.14159265358979f / 180.0f);

    // Starts high so that having no candidates reads as nobody sensed for a long time, which ends
    // the alert for any m_timeToLoseTarget below 999.
    float leastTimeSinceSeen = 999.0f;
    float bestDistance = std::numeric_limits<float>::max();
    OnBoardTarget* chosen = nullptr;
    if (OnBoardTargetManager* manager = OnBoardTargetManager::Instance()) {
        const OnBoardTargetManager::TargetList candidates = manager->GetTargetsFor(m_searchForTeam);
        for (const auto& handle : candidates) {
            OnBoardTarget* candidate = handle.Get();
            if (!candidate) continue;
            // The reference is good for this pass of the loop only, as the next candidate may add
            // a record.
            TargetInfo& info = GetTargetInfoFor(candidate);
            // A candidate that is stealthed, down or in a pod is not sensed: its flags and timers
            // stay as they were, and it cannot be chosen.
            if (!(candidate->IsStealthed() || !candidate->IsHealthNormal() || candidate->IsInEscapePod())) {
                const float range = m_isAlert ? m_viewRangeAlert : m_viewRange;
                float d = 0.0f;
                const engine::Vector3 direction = OnBoardSight::DirectionTo(position, candidate->GetWorldPosition(), d);
                // The current target is held onto a little beyond the normal range: with a range
                // of 10 it still counts at 13, scaled to 9.75, while another candidate is out at
                // 10.
                const float scaled = m_currentTarget == candidate ? d * 0.75f : d;
                if (scaled >= range) {
                    // Only sight is cleared here. Awareness from an earlier call remains, and with
                    // it the record takes the middle branch below, where just the line-of-sight
                    // timer runs.
                    info.m_canSeeLOS = false;
                } else {
                    const engine::Vector3 eye = position + up * m_lineOfSightUpMovement;
                    const bool clear =
                        OnBoardSight::IsClear(eye, direction, d, m_visibilityLayer) ||
                        OnBoardSight::IsStationLineClear(*candidate, eye, position, up, m_visibilityLayer);
                    // On alert the cone is ignored: being in range is enough for awareness, and a
                    // clear line is enough for sight. Otherwise both need a clear line inside the
                    // cone.
                    if (m_isAlert) {
                        info.m_awareOfTarget = true;
                        info.m_canSeeLOS = clear;
                    } else {
                        const bool inCone = clear && engine::Vector3::Dot(view, direction) >= cone;
                        info.m_awareOfTarget = inCone;
                        info.m_canSeeLOS = inCone;
                    }
                }
                // This and the hearing test come after the visual result so that they can override
                // it; an attacker counts as seen even out of range or behind a wall.
                if (attacker == candidate) {
                    info.m_awareOfTarget = true;
                    info.m_canSeeLOS = true;
                }
                const CharacterAvatar* avatar = candidate->GetAvatar();
                const CharacterInMissionController* controller = avatar ? avatar->GetInMissionController() : nullptr;
                // A candidate that has just attacked is heard through walls and outside the cone,
                // and is then treated as fully seen. The scaled distance is used, so the current
                // target is heard from farther away.
                if (m_hearingRange > scaled && controller &&
                    controller->GetTimeSinceLastAttackedOnBoardTarget() < c_recentAttack) {
                    info.m_awareOfTarget = true;
                    info.m_canSeeLOS = true;
                }
                if (info.m_canSeeLOS) {
                    info.m_timeSinceSeen = 0.0f;
                    info.m_timeSinceSeenLOS = 0.0f;
                    // The nearest seen candidate wins, by unscaled distance. bestDistance is left
                    // alone when a merely sensed one is chosen, so a seen candidate later in the
                    // list still replaces it.
                    if (d < bestDistance) {
                        bestDistance = d;
                        chosen = candidate;
                    }
                } else if (info.m_awareOfTarget) {
                    info.m_timeSinceSeen = 0.0f;
                    info.m_timeSinceSeenLOS += deltaTime;
                    // A sensed but unseen candidate is taken only while nothing else has been
                    // chosen, so among several the first in the list stands.
                    if (!chosen) chosen = candidate;
                } else {
                    info.m_timeSinceSeen += deltaTime;
                    info.m_timeSinceSeenLOS += deltaTime;
                }
            }
            if (info.m_timeSinceSeen < leastTimeSinceSeen) leastTimeSinceSeen = info.m_timeSinceSeen;
        }
    }
    if (leastTimeSinceSeen > m_timeToLoseTarget) m_isAlert = false;

    if (!(m_currentTarget == chosen)) {
        OnBoardTarget* current = m_currentTarget.Get();
        const TargetInfo* currentInfo = current ? FindInfo(current) : nullptr;
        // A current target that is still seen is kept even when a nearer one was chosen. Once
        // sight is lost it gives way at once, to nobody if no candidate was sensed.
        if (!current || !currentInfo || !currentInfo->m_canSeeLOS) m_currentTarget = chosen;
    }
    if (OnBoardTarget* current = m_currentTarget.Get()) {
        const TargetInfo* info = FindInfo(current);
        // Awareness alone holds m_timeSinceSeen at zero, so a target that is sensed but never in
        // view is dropped by the second timer, once it passes m_timeToLoseTarget.
        if (info && (info->m_timeSinceSeen > c_dropUnsensedAfter || info->m_timeSinceSeenLOS > m_timeToLoseTarget))
            m_currentTarget.Reset();
    }
}
