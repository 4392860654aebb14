/*
 * Judges objective states and fires once the wanted outcome is reached. The finished and failed
 * kinds subscribe in Awake and judge on each raise of the manager's event, while the returning
 * kind polls in Update. A latch on each keeps later checks from firing again.
 */
#include "game/missions/events/MissionEventObjectivesFinished.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/WeakSubscription.h"
#include "game/missions/events/MissionEventWorld.h"

VX_REGISTER_COMPONENT(MissionEventObjectivesFinished);
VX_REGISTER_COMPONENT(MissionEventObjectiveFailed);
VX_REGISTER_COMPONENT(MissionEventIsReturningAfterComplete);

namespace {
using State = MissionEventWorld::ObjectiveState;

// An objective whose object is gone reads as failed.
State StateOf(const engine::Handle<engine::Component>& objective) {
    const engine::Component* o = objective.Get();
    return o ? MissionEventWorld::Get().GetCurrentObjectiveStateRaw(o) : State::Failed;
}
}  // namespace

void MissionEventObjectivesFinished::VisitKindFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_missionObjectivesToMonitor", m_missionObjectivesToMonitor);
    engine::Field(v, "m_completeOnly", m_completeOnly);
    engine::Field(v, "m_repeatOnEnable", m_repeatOnEnable);
}

void MissionEventObjectivesFinished::Awake() {
    // The event is null while there is no objective manager, and nothing subscribes later, so the
    // manager must exist before this Awake runs.
    if (engine::Event<>* updates = MissionEventWorld::Get().UpdateObjectiveEvents())
        engine::SubscribeWhileAlive(*updates, this, &MissionEventObjectivesFinished::CheckObjectives);
}

void MissionEventObjectivesFinished::OnEnable() {
    // This only re-arms the event; the firing itself waits for the next objective update.
    if (m_repeatOnEnable) m_hasTriggered = false;
}

void MissionEventObjectivesFinished::CheckObjectives() {
    if (m_hasTriggered) return;
    for (const auto& objective : m_missionObjectivesToMonitor) {
        const State state = StateOf(objective);
        // An objective in progress always holds the event back, a failed one only with
        // m_completeOnly. One complete and one failed objective therefore fire it by default but
        // not under m_completeOnly. An empty list passes the loop and fires on the first update.
        if (state == State::InProgress || (m_completeOnly && state != State::Complete)) return;
    }
    m_hasTriggered = true;
    TriggerEvent();
}

void MissionEventObjectiveFailed::VisitKindFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_objective", m_objective);
}

void MissionEventObjectiveFailed::Awake() {
    if (engine::Event<>* updates = MissionEventWorld::Get().UpdateObjectiveEvents())
        engine::SubscribeWhileAlive(*updates, this, &MissionEventObjectiveFailed::CheckObjective);
}

void MissionEventObjectiveFailed::CheckObjective() {
    // An unset handle reads as failed too and would fire on the first update, which is why
    // CheckContent reports it.
    if (m_hasActivated || StateOf(m_objective) != State::Failed) return;
    m_hasActivated = true;
    TriggerEvent();
}

void MissionEventObjectiveFailed::CheckContent(std::vector<std::string>& problems) const {
    MissionEvent::CheckContent(problems);
    if (!m_objective) problems.push_back("m_objective: names nothing");
}

void MissionEventIsReturningAfterComplete::Update() {
    if (m_hasTriggered || !MissionEventWorld::Get().IsCompleteExcludingReturnToBase()) return;
    m_hasTriggered = true;
    TriggerEvent();
}
