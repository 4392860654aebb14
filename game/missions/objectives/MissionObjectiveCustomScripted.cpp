/*
 * Keeps the registration flag in step with the objective manager, and derives the reported state
 * and reward from what the owner has set.
 */
#include "game/missions/objectives/MissionObjectiveCustomScripted.h"

#include "game/missions/objectives/ObjectiveManager.h"

MissionObjectiveCustomScripted::MissionObjectiveCustomScripted(ProcessedStringPtr title, AreaData* targetArea)
    : m_title(std::move(title)), m_targetArea(targetArea) {}

void MissionObjectiveCustomScripted::SetObjectiveRegistered(bool registered) {
    if (m_registered == registered) return;
    m_registered = registered;
    ObjectiveManager* manager = ObjectiveManager::Instance();
    if (!manager) return;
    // Registering needs the objective to be owned by a std::shared_ptr already, or
    // shared_from_this throws. Removal needs only the plain pointer.
    if (registered)
        manager->RegisterObjective(shared_from_this());
    else
        manager->RemoveObjective(this);
}

MissionObjectiveState MissionObjectiveCustomScripted::GetCurrentObjectiveState() const {
    return IsMissionAbortRequested() ? MissionObjectiveState::Failed : m_state;
}

std::optional<OptionalObjectiveCompletion> MissionObjectiveCustomScripted::GetOptionalObjectiveCompletion(bool) const {
    return m_isOptional ? m_optionalCompletionReward : std::nullopt;
}
