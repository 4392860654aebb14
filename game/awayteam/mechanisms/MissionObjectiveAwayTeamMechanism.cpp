/*
 * Keeps an objective for the mission list in step with signals from a level. The component holds
 * the authored settings and takes the signals; a shared Objective holds the progress and answers
 * the list through its getters. Sync copies the settings across when the component is enabled,
 * when it starts and before each on signal is counted. The state is worked out afresh at each
 * query from two flags, the abort request and the away team mode, so a failure is never stored.
 */
#include "game/awayteam/mechanisms/MissionObjectiveAwayTeamMechanism.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/awayteam/AwayTeamManager.h"
#include "game/missions/objectives/ObjectiveManager.h"
#include "game/missions/objectives/ObjectiveQueries.h"

VX_REGISTER_COMPONENT(MissionObjectiveAwayTeamMechanism);

// The objective's own state: the list may keep reading it after the level object is gone.
class MissionObjectiveAwayTeamMechanism::Objective : public MissionObjective {
    using State = MissionObjectiveState;

public:
    // Knows only the signals: it gives Complete or InProgress, never Failed. The failure rules sit
    // on top of it in GetCurrentObjectiveState.
    State Internal() const { return m_mechanismTriggered ? State::Complete : State::InProgress; }
    State GetCurrentObjectiveState() const override {
        const State s = Internal();
        // An abort fails what is unfinished but can't take back a step already done.
        if (IsMissionAbortRequested()) return s == State::Complete ? State::Complete : State::Failed;
        // The mode is also off before the team sets out, so m_awayTeamModeActivated has to be
        // tested too; without it the objective would read as failed from the start.
        if (m_awayTeamModeActivated && s == State::InProgress && !AwayTeamManager::IsAwayTeamMode())
            return State::Failed;
        return s;
    }
    MissionObjectiveInProgressDisplayType GetDisplayType() const override {
        return m_isCounter ? MissionObjectiveInProgressDisplayType::ObjectCount
                           : MissionObjectiveInProgressDisplayType::Blank;
    }
    void RunUpdateCheck() override {
        // This flag is set here and not cleared again. A later query that finds the mode off can
        // then tell a return from a mission whose away part hasn't begun.
        if (AwayTeamManager::IsAwayTeamMode()) m_awayTeamModeActivated = true;
    }
    int32_t GetProgressMaxValue() const override { return m_isCounter ? m_counterValue : 1; }
    int32_t GetProgressValue() const override {
        if (m_isCounter) return m_currentValue;
        return Internal() == State::Complete ? 1 : 0;
    }
    AreaData* GetAssociatedArea() const override { return nullptr; }
    int32_t GetTimer() const override { return 0; }
    ProcessedStringPtr GetText() const override {
        // The text is built at the first request and kept until Sync sees a different
        // m_objectiveText.
        if (!m_cachedText) m_cachedText = ObjectiveQueries::Text(m_objectiveText);
        return m_cachedText;
    }
    bool IsReturnToBaseObjective() const override { return false; }
    bool IsCompletionRequired() const override { return true; }
    float GetHealthBar() const override { return 0.0f; }
    bool IsFollowUpReturnToBaseObjectiveMandatory() const override { return false; }
    bool StopsReturnToBaseObjective() const override { return true; }
    bool CategoriseAsOptional() const override { return false; }
    bool CanHide() const override { return true; }
    CrewMemberData* GetRescuedCrew(bool) const override { return nullptr; }
    const engine::Asset* GetChampion() const override { return nullptr; }
    bool GetChampionWasDefeated() const override { return false; }
    std::optional<OptionalObjectiveCompletion> GetOptionalObjectiveCompletion(bool) const override {
        return std::nullopt;
    }
    bool BlockEventsWhileActive() const override { return false; }
    bool ForceHide() const override { return false; }

    void SwitchOn() {
        if (!m_isCounter) {
            m_mechanismTriggered = true;
            return;
        }
        ++m_currentValue;
        // With a target of 3, the first two signals leave it in progress and the third completes
        // it. Later signals still raise the count but change no state, and a target of zero or
        // less is met by the first signal.
        if (m_currentValue >= m_counterValue) m_mechanismTriggered = true;
    }

    std::string m_objectiveText;
    bool m_isCounter = false;
    int m_counterValue = 1;
    bool m_mechanismTriggered = false;
    bool m_awayTeamModeActivated = false;
    int m_currentValue = 0;
    mutable ProcessedStringPtr m_cachedText;
};

MissionObjectiveAwayTeamMechanism::MissionObjectiveAwayTeamMechanism() {
    auto objective = std::make_shared<Objective>();
    // The typed pointer is taken before the move, since m_objective is known only as a
    // MissionObjective, without SwitchOn or the settings. m_state owns nothing and stays valid
    // because m_objective keeps the object alive.
    m_state = objective.get();
    m_objective = std::move(objective);
}

MissionObjectiveAwayTeamMechanism::~MissionObjectiveAwayTeamMechanism() = default;

void MissionObjectiveAwayTeamMechanism::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_objectiveText", m_objectiveText);
    engine::Field(v, "m_isCounter", m_isCounter);
    engine::Field(v, "m_counterValue", m_counterValue);
    engine::Field(v, "m_removeObjectiveOnDisable", m_removeObjectiveOnDisable);
}

void MissionObjectiveAwayTeamMechanism::Sync() {
    // The comparison must come before the copy below, or the two texts would match and the old
    // cached text would stay.
    if (m_state->m_objectiveText != m_objectiveText) m_state->m_cachedText = nullptr;
    m_state->m_objectiveText = m_objectiveText;
    m_state->m_isCounter = m_isCounter;
    // Progress isn't judged again here: if the count is 2 and the target drops from 3 to 2, the
    // step completes at the next signal.
    m_state->m_counterValue = m_counterValue;
}

void MissionObjectiveAwayTeamMechanism::OnEnable() {
    // Copied before registering, so the manager doesn't receive an objective that still has
    // default settings.
    Sync();
    if (ObjectiveManager* manager = ObjectiveManager::Instance()) manager->RegisterObjective(m_objective);
}

void MissionObjectiveAwayTeamMechanism::OnDisable() {
    if (!m_removeObjectiveOnDisable) return;
    if (ObjectiveManager* manager = ObjectiveManager::Instance()) manager->RemoveObjective(m_objective.get());
}

void MissionObjectiveAwayTeamMechanism::DoSwitchOn() {
    // Brings in settings changed since the last copy, so this signal is measured against the
    // current target.
    Sync();
    m_state->SwitchOn();
}

MissionObjectiveState MissionObjectiveAwayTeamMechanism::GetCurrentObjectiveStateRaw() const {
    return m_state->Internal();
}

int MissionObjectiveAwayTeamMechanism::GetCurrentValue() const { return m_state->m_currentValue; }
