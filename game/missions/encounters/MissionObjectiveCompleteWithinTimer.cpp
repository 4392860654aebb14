/*
 * An objective that is met when another objective completes before a time limit and fails when the
 * limit comes first. RunUpdateCheck advances the clock through Check, and the state is derived
 * from m_hasBeenCompleted and m_currentTime whenever it is asked for.
 */
#include "game/missions/encounters/MissionObjectiveCompleteWithinTimer.h"

#include <algorithm>
#include <cmath>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/interface/localisation/LanguageCatalogue.h"
#include "game/interface/localisation/PreProcessedString.h"

VX_REGISTER_COMPONENT(MissionObjectiveCompleteWithinTimer);

void MissionObjectiveCompleteWithinTimer::VisitFields(engine::FieldVisitor& v) {
    MissionObjectiveBase::VisitFields(v);
    engine::Field(v, "m_timer", m_timer);
    engine::Field(v, "m_referenceMission", m_referenceMission);
}

void MissionObjectiveCompleteWithinTimer::RunUpdateCheck() {
    // Adds one fixed step per call, so the clock keeps real seconds only if this is called once
    // per fixed step.
    Check(static_cast<float>(engine::Time::FixedDeltaTime()));
}

void MissionObjectiveCompleteWithinTimer::Check(float dt) {
    // Both outcomes are final. After success the clock stands still, and once the limit is reached
    // the reference is no longer looked at, so completing it late changes nothing.
    if (m_hasBeenCompleted || m_currentTime >= m_timer) return;
    const MissionObjectiveBase* reference = m_referenceMission.Get();
    // Tested before the time is added, so a completion seen in the last step still counts. Without
    // a reference the clock simply runs on.
    if (reference && reference->GetCurrentObjectiveState() == MissionObjectiveState::Complete) {
        m_hasBeenCompleted = true;
        return;
    }
    m_currentTime += dt;
}

MissionObjectiveState MissionObjectiveCompleteWithinTimer::GetCurrentObjectiveStateInternal() const {
    if (m_hasBeenCompleted) return MissionObjectiveState::Complete;
    // Run out: counting stops once the limit is reached, so reaching it is the failure.
    if (m_timer > 0.0f && m_currentTime >= m_timer) return MissionObjectiveState::Failed;
    return MissionObjectiveState::InProgress;
}

AreaData* MissionObjectiveCompleteWithinTimer::GetAssociatedArea() const {
    const MissionObjectiveBase* reference = m_referenceMission.Get();
    return reference ? reference->GetAssociatedArea() : nullptr;
}

int32_t MissionObjectiveCompleteWithinTimer::GetTimer() const {
    // Rounds to the nearest second, halves to the even one by default: 2.5 gives 2 and 3.5 gives
    // 4. It can show 0 with up to half a second left, and the clamp hides the overshoot of the
    // last step.
    return std::max(0, static_cast<int32_t>(std::nearbyint(m_timer - m_currentTime)));
}

ProcessedStringPtr MissionObjectiveCompleteWithinTimer::GetText() const {
    const LanguageCatalogue* catalogue = LanguageCatalogue::Instance();
    return (catalogue ? catalogue->GetNamedText(c_textKey) : PreProcessedString::Missing())->GetProcessed();
}
