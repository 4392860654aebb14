/*
 * Drives the mission's objective list from FixedUpdate through Step: the objectives' own checks
 * come first, then the return-to-base upkeep with its completion sounds, then the win and lose
 * timers. The queries scan the same list in registration order and keep no results, so they
 * reflect the objectives' states at the moment of the call. m_wasCompleted holds the last
 * completion state seen for each listed objective and must gain and lose entries together with the
 * list.
 */
#include "game/missions/objectives/ObjectiveManager.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioLayer.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/control/hub/ContextControl.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/missions/areas/AreaManager.h"
#include "game/missions/manager/MissionManager.h"

VX_REGISTER_COMPONENT(ObjectiveManager);

ObjectiveManager::ObjectiveManager() : m_returnToBaseObjective(std::make_shared<MissionObjectiveReturnToBase>()) {}

void ObjectiveManager::FixedUpdate() { Step(static_cast<float>(engine::Time::DeltaTime())); }

void ObjectiveManager::Step(float seconds) {
    const MissionManager* mission = MissionManager::Instance();
    if (!mission || !mission->GetCurrentMission()) return;
    // Checks may register or remove objectives: that changes the list, not this pass.
    c_copyObjectives.assign(m_currentObjectives.begin(), m_currentObjectives.end());
    // The copy shares ownership, so an objective removed by another's check stays alive and still
    // gets its own check in this pass. One registered during the pass is first checked in the next
    // step.
    for (const ObjectivePtr& objective : c_copyObjectives) objective->RunUpdateCheck();
    c_copyObjectives.clear();
    // Comes before the timers because it can withdraw the abort request, which
    // HasFailedAnyNotAborted reads, and can change the list that both conditions scan.
    CheckReturnToBaseObjective();
    if (IsCompleteExcludingReturnToBase()) m_completionTimer += seconds;
    if (HasFailedAnyNotAborted()) m_loseTimer += seconds;
}

void ObjectiveManager::RegisterObjective(ObjectivePtr objective) {
    if (!objective) return;
    // Taken before the pointer is moved into the list, since the record below still needs the
    // address.
    const MissionObjective* key = objective.get();
    if (std::any_of(m_currentObjectives.begin(), m_currentObjectives.end(),
                    [&](const ObjectivePtr& o) { return o.get() == key; }))
        return;
    m_currentObjectives.push_back(std::move(objective));
    // Starts as not completed even if the objective already is, so the next sound pass treats that
    // as a fresh completion.
    m_wasCompleted[key] = false;
}

// Dropping the record as well means an objective that is registered again starts afresh. The
// pointer is only compared and used as a key, so it does not matter if the list held the last
// reference.
void ObjectiveManager::RemoveObjective(const MissionObjective* objective) {
    std::erase_if(m_currentObjectives, [&](const ObjectivePtr& o) { return o.get() == objective; });
    m_wasCompleted.erase(objective);
}

// An empty list counts as complete. The return to base counts here too whenever it is required,
// unlike in the query below.
bool ObjectiveManager::IsComplete() const {
    return std::all_of(m_currentObjectives.begin(), m_currentObjectives.end(), [](const ObjectivePtr& o) {
        return !o->IsCompletionRequired() || Is(*o, MissionObjectiveState::Complete);
    });
}

bool ObjectiveManager::IsCompleteExcludingReturnToBase() {
    // Listeners run before the states are read, so what they change counts in this answer. This is
    // also why the method is not const, and why calling it has side effects.
    UpdateObjectiveEvents.Invoke();
    return std::all_of(m_currentObjectives.begin(), m_currentObjectives.end(), [](const ObjectivePtr& o) {
        // An objective that does not hold back the return to base cannot hold back completion
        // either, even when it is required.
        const bool counts =
            o->IsCompletionRequired() && !o->IsReturnToBaseObjective() && o->StopsReturnToBaseObjective();
        return !counts || Is(*o, MissionObjectiveState::Complete);
    });
}

bool ObjectiveManager::HasFailedAnyNotAborted() const {
    // An abort request stops the lose timer from growing but does not clear what it has already
    // gathered.
    if (IsMissionAbortRequested()) return false;
    return std::any_of(m_currentObjectives.begin(), m_currentObjectives.end(), [](const ObjectivePtr& o) {
        return o->IsCompletionRequired() && !o->IsReturnToBaseObjective() && Is(*o, MissionObjectiveState::Failed);
    });
}

bool ObjectiveManager::HasReturnToBaseObjective() const {
    return std::any_of(m_currentObjectives.begin(), m_currentObjectives.end(),
                       [](const ObjectivePtr& o) { return o->IsReturnToBaseObjective(); });
}

bool ObjectiveManager::DoAnyOutwardsMissionObjectivesRemain() const {
    return std::any_of(m_currentObjectives.begin(), m_currentObjectives.end(), [](const ObjectivePtr& o) {
        // A failed objective is not outward work, so a mission whose last task fails still gets
        // its way home listed.
        return Is(*o, MissionObjectiveState::InProgress) && !o->IsReturnToBaseObjective() &&
               o->StopsReturnToBaseObjective() && !o->CategoriseAsOptional();
    });
}

bool ObjectiveManager::DoAnyObjectivesRequireReturningToBase() const {
    return std::any_of(m_currentObjectives.begin(), m_currentObjectives.end(), [](const ObjectivePtr& o) {
        return o->IsFollowUpReturnToBaseObjectiveMandatory() && !o->CategoriseAsOptional();
    });
}

bool ObjectiveManager::AreEventsBlocked() const {
    return std::any_of(m_currentObjectives.begin(), m_currentObjectives.end(), [](const ObjectivePtr& o) {
        return Is(*o, MissionObjectiveState::InProgress) && o->BlockEventsWhileActive();
    });
}

AreaData* ObjectiveManager::GetTargetArea() const {
    // The first match decides even if its area is null, as for a probe objective with no probe. A
    // required return to base in progress can match here too; the line after the loop covers one
    // that is not required.
    for (const ObjectivePtr& o : m_currentObjectives)
        if (Is(*o, MissionObjectiveState::InProgress) && o->IsCompletionRequired()) return o->GetAssociatedArea();
    if (HasReturnToBaseObjective()) return m_returnToBaseObjective->GetAssociatedArea();
    // Only optional work in progress (a tutorial step, a side task) is a target-less state that
    // lasts, answered quietly with where the ship is. A lost mission has no target left either;
    // anything else lacking one is a fault.
    const bool workInProgress =
        std::any_of(m_currentObjectives.begin(), m_currentObjectives.end(),
                    [](const ObjectivePtr& o) { return Is(*o, MissionObjectiveState::InProgress); });
    if (!workInProgress && !HasFailedAnyNotAborted()) DebugLogWrapper::LogError(c_noTargetError, this);
    const AreaManager* areas = AreaManager::Instance();
    return areas ? areas->GetCurrentArea() : nullptr;
}

void ObjectiveManager::CheckReturnToBaseObjective() {
    if (IsComplete() && IsMissionAbortRequested()) {
        // Withdrawing the request runs this check again, without it, before this run goes on.
        if (ContextControl* control = ContextControl::Instance()) control->ToggleAbortMission();
    }
    // Both are read only after the abort handling, because the nested run it causes may already
    // have added or removed the return.
    const bool has = HasReturnToBaseObjective();
    const bool outward = DoAnyOutwardsMissionObjectivesRemain();
    if (has && outward) {
        // The manager's own pointer keeps the return objective alive while it is off the list, so
        // the same object is added again later.
        RemoveObjective(m_returnToBaseObjective.get());
    } else if (!has && !outward) {
        // Whether the return is required is settled now, when it is added.
        m_returnToBaseObjective->SetIsRequired(DoAnyObjectivesRequireReturningToBase());
        RegisterObjective(m_returnToBaseObjective);
    }
    // A mission of nothing but the way home has no small completions to sound.
    if (!outward && m_currentObjectives.size() < 2) return;
    // A return added just above is already part of this pass.
    for (const ObjectivePtr& o : m_currentObjectives) {
        const bool complete = Is(*o, MissionObjectiveState::Complete);
        bool& record = m_wasCompleted[o.get()];
        // Only a change of state goes further, so a lasting completion sounds once. Leaving
        // Complete resets the record silently and lets a second completion sound again.
        if (record == complete) continue;
        record = complete;
        if (complete) engine::Audio::PostEvent(c_completeSound, this);
    }
}

std::vector<OptionalObjectiveCompletion> ObjectiveManager::GetOptionalCompletions(bool isLandedAtBase) const {
    std::vector<OptionalObjectiveCompletion> out;
    for (const ObjectivePtr& o : m_currentObjectives) {
        if (!o->CategoriseAsOptional() || !Is(*o, MissionObjectiveState::Complete)) continue;
        if (auto reward = o->GetOptionalObjectiveCompletion(isLandedAtBase)) out.push_back(*reward);
    }
    return out;
}

// The first objective in the list that names a crew member wins, and later ones are not asked.
CrewMemberData* ObjectiveManager::GetRescuedCrewMember(bool isLandedAtBase) const {
    for (const ObjectivePtr& o : m_currentObjectives)
        if (CrewMemberData* crew = o->GetRescuedCrew(isLandedAtBase)) return crew;
    return nullptr;
}

const engine::Asset* ObjectiveManager::GetChampion() const {
    for (const ObjectivePtr& o : m_currentObjectives)
        if (const engine::Asset* champion = o->GetChampion()) return champion;
    return nullptr;
}

bool ObjectiveManager::GetChampionWasDefeated() const {
    return std::any_of(m_currentObjectives.begin(), m_currentObjectives.end(),
                       [](const ObjectivePtr& o) { return o->GetChampionWasDefeated(); });
}

// A negative amount takes experience away: -5 at 1.5 is -7.5 and gives -8. The product is formed
// in double because a float cannot hold every large amount exactly, 16777217 for one.
void ObjectiveManager::ModifyCurrentXP(int32_t amt) {
    // nearbyint rounds in the default mode: to nearest, halves to even.
    m_currentXP += static_cast<int32_t>(std::nearbyint(static_cast<double>(amt) * m_currentXPMultiplier));
}
