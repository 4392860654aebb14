/*
 * Mirrors the outpost's state into two mission objectives. Start creates both, subscribes to the
 * outpost and lists the generator objective. From then on the numbers are polled each frame
 * through Refresh, while the outpost's events list, unlist and complete the reactor objective.
 * OnDestroy settles whatever is left open.
 */
#include "game/missions/capital/ReravidOutpostObjectives.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/missions/capital/ReravidOutpost.h"
#include "game/missions/objectives/MissionObjectiveCustomScripted.h"
#include "game/missions/objectives/ObjectiveQueries.h"

VX_REGISTER_COMPONENT(ReravidOutpostObjectives);

ReravidOutpostObjectives::ReravidOutpostObjectives() = default;
ReravidOutpostObjectives::~ReravidOutpostObjectives() = default;

void ReravidOutpostObjectives::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_outpost", m_outpost);
    engine::Field(v, "m_isOptional", m_isOptional);
    engine::Field(v, "m_optionalCompletionReward", m_optionalCompletionReward);
}

void ReravidOutpostObjectives::Start() {
    ReravidOutpost* outpost = m_outpost.Get();
    AreaData* area = outpost ? outpost->GetArea() : nullptr;
    m_destroyShieldGenerators =
        std::make_shared<MissionObjectiveCustomScripted>(ObjectiveQueries::Text(c_shieldsKey), area);
    m_destroyShieldGenerators->SetDisplayType(MissionObjectiveInProgressDisplayType::ObjectCount);
    m_destroyShieldGenerators->m_isOptional = m_isOptional;
    m_destroyReactorCore = std::make_shared<MissionObjectiveCustomScripted>(ObjectiveQueries::Text(c_reactorKey), area);
    m_destroyReactorCore->SetDisplayType(MissionObjectiveInProgressDisplayType::HealthBar);
    m_destroyReactorCore->m_isOptional = m_isOptional;
    // Only the reactor objective carries the reward, so finishing the generators alone does not
    // grant it.
    m_destroyReactorCore->m_optionalCompletionReward = m_optionalCompletionReward;
    if (outpost) {
        outpost->OnReactorExposed.Subscribe(this, &ReravidOutpostObjectives::OnReactorExposed);
        outpost->OnReactorProtected.Subscribe(this, &ReravidOutpostObjectives::OnReactorProtected);
        outpost->OnDestroyed.Subscribe(this, &ReravidOutpostObjectives::OnOutpostDestroyed);
    }
    // Filled in before being listed, so the objective first appears with its real count instead of
    // default values.
    Refresh();
    m_destroyShieldGenerators->SetObjectiveRegistered(true);
}

void ReravidOutpostObjectives::Update() { Refresh(); }

void ReravidOutpostObjectives::Refresh() {
    const ReravidOutpost* outpost = m_outpost.Get();
    // Both objectives are made together in Start, so testing one pointer covers both.
    if (!outpost || !m_destroyShieldGenerators) return;
    const int total = outpost->GetNumberShieldGeneratorsTotal();
    const int alive = outpost->GetNumberShieldGeneratorsAlive();
    // Counts losses upwards: three generators with one standing show 2 of 3.
    m_destroyShieldGenerators->m_progressValue = total - alive;
    m_destroyShieldGenerators->m_progressMaxValue = total;
    // Completion is polled, so it can trail the last generator's fall until the next refresh.
    if (alive == 0) m_destroyShieldGenerators->SetObjectiveState(MissionObjectiveState::Complete);
    m_destroyReactorCore->m_progressBarValue = outpost->GetNormalisedReactorHealth();
}

void ReravidOutpostObjectives::OnDestroy() {
    if (ReravidOutpost* outpost = m_outpost.Get()) {
        outpost->OnReactorExposed.Unsubscribe(this, &ReravidOutpostObjectives::OnReactorExposed);
        outpost->OnReactorProtected.Unsubscribe(this, &ReravidOutpostObjectives::OnReactorProtected);
        outpost->OnDestroyed.Unsubscribe(this, &ReravidOutpostObjectives::OnOutpostDestroyed);
    }
    // Either pointer is null if Start never ran. The state test keeps a completed objective
    // completed when the outpost's object goes after its explosion, while a reactor objective that
    // was never listed still fails.
    for (MissionObjectiveCustomScripted* objective : {m_destroyShieldGenerators.get(), m_destroyReactorCore.get()})
        if (objective && objective->m_state == MissionObjectiveState::InProgress)
            objective->SetObjectiveState(MissionObjectiveState::Failed);
}

void ReravidOutpostObjectives::OnReactorExposed() { m_destroyReactorCore->SetObjectiveRegistered(true); }

// Takes the objective off the list without changing its state, so a later exposure can list it
// again.
void ReravidOutpostObjectives::OnReactorProtected() { m_destroyReactorCore->SetObjectiveRegistered(false); }

// Runs when the reactor falls, before the outpost's object is destroyed, so OnDestroy no longer
// finds this objective in progress.
void ReravidOutpostObjectives::OnOutpostDestroyed() {
    m_destroyReactorCore->SetObjectiveState(MissionObjectiveState::Complete);
}
