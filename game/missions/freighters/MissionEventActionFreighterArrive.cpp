/*
 * Runs scripted freighter jumps as routines that outlast the event which triggers them. Both
 * actions first switch the freighter to manual mode, then hand instructions to its runner and
 * watch from frame to frame until the work is over. The arrival hides the ship, waits, lets the
 * queue place it and shows it again, holding a task of the defend objective open meanwhile. The
 * departure aims its instruction at a gate and hides the ship once the runner is idle.
 */
#include "game/missions/freighters/MissionEventActionFreighterArrive.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/routines/RoutineAwaitables.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/frame/core/InstructionRunner.h"
#include "game/missions/areas/AreaData.h"
#include "game/missions/events/MissionEventConditionHelpers.h"
#include "game/missions/freighters/FreighterInstructions.h"
#include "game/missions/freighters/FreighterObjectives.h"
#include "game/missions/freighters/FreighterWorld.h"
#include "game/missions/freighters/NonPlayerShipFreighterBehaviour.h"
#include "game/missions/objectives/ObjectiveQueries.h"

VX_REGISTER_COMPONENT(MissionEventActionFreighterArrive);
VX_REGISTER_COMPONENT(MissionEventActionFreighterDepart);

// Arrival

void MissionEventActionFreighterArrive::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_delay", m_delay);
    engine::Field(v, "m_freighter", m_freighter);
    engine::Field(v, "m_defendFreighterObjective", m_defendFreighterObjective);
    engine::Field(v, "m_hyperjumpInBehaviour", m_hyperjumpInBehaviour);
    engine::Field(v, "m_deployGateInstruction", m_deployGateInstruction);
}

void MissionEventActionFreighterArrive::PerformAction() {
    NonPlayerShipFreighterBehaviour* freighter = m_freighter.Get();
    // A set m_routine means an arrival is under way, so a second trigger neither registers with
    // the objective again nor starts a rival routine.
    if (!freighter || m_routine) return;
    // The task is opened before the delay begins, and m_taskOpen remembers it so that ReleaseTask
    // can answer with one completion signal. Without an objective the arrival runs all the same.
    if (MissionObjectiveDefendFreighter* defend = m_defendFreighterObjective.Get()) {
        defend->SignalRegisterFreighterObjective();
        m_taskOpen = true;
    }
    // Manual mode has to be on before Arrive ticks the freighter by hand, or an idle runner would
    // be given the route or the orbit.
    freighter->EnableManualMode();
    freighter->GetGameObject().SetActive(false);
    m_routine = StartRoutine(Arrive());
}

engine::Routine MissionEventActionFreighterArrive::Arrive() {
    // With a delay of 0.5 and frames of 0.2 the rest goes 0.5, 0.3, 0.1, -0.1, so three frames
    // pass. A delay of 0 doesn't wait at all.
    for (float t = m_delay; t > 0.0f; t -= MissionEventConditionHelpers::DeltaTime()) co_await engine::NextFrame();
    // The handles are read after the wait because their objects may have gone during it.
    NonPlayerShipFreighterBehaviour* freighter = m_freighter.Get();
    FreighterInstructionHyperjumpArriveStandalone* arrive = m_hyperjumpInBehaviour.Get();
    InstructionRunner* runner = freighter ? freighter->GetInstructionRunner() : nullptr;
    if (runner && arrive) {
        runner->QueueAction(arrive->AsQueued(), true);
        if (FreighterInstructionDeployHyperspaceGate* deploy = m_deployGateInstruction.Get())
            runner->QueueAction(deploy->AsQueued(), false);
        // The arrival places the freighter at its gate before it is shown.
        freighter->DoDifferentAreaUpdate();
        co_await engine::NextFrame();
        // Read again after the frame's pause, as the freighter may have been destroyed in between.
        // The loop below follows the arrival instruction alone, so the task is released without
        // waiting for a gate deployment.
        if ((freighter = m_freighter.Get())) freighter->GetGameObject().SetActive(true);
        while (m_freighter && m_hyperjumpInBehaviour && m_hyperjumpInBehaviour->IsRunning())
            co_await engine::NextFrame();
    }
    // Also reached when the runner or the arrival instruction is missing, so the objective isn't
    // left waiting for a ship that can't come.
    ReleaseTask();
    m_routine = 0;
}

void MissionEventActionFreighterArrive::ReleaseTask() {
    if (!m_taskOpen) return;
    // Cleared before the signal, so a call that comes back here from the objective finds nothing
    // left to release.
    m_taskOpen = false;
    if (MissionObjectiveDefendFreighter* defend = m_defendFreighterObjective.Get())
        defend->SignalFreighterObjectiveComplete();
}

// A routine stopped with this object would otherwise hold the defend objective's task open and
// with it the return to base.
void MissionEventActionFreighterArrive::OnDisable() {
    if (m_routine) StopRoutine(m_routine);
    // Cleared so that PerformAction can start a new arrival later.
    m_routine = 0;
    ReleaseTask();
}

// The objective and the gate deployment aren't demanded, since the arrival works without them. A
// negative delay is reported here, though at run time it acts like 0.
void MissionEventActionFreighterArrive::CheckContent(std::vector<std::string>& problems) const {
    ObjectiveQueries::RequireSet(!!m_freighter, "m_freighter", problems);
    ObjectiveQueries::RequireSet(!!m_hyperjumpInBehaviour, "m_hyperjumpInBehaviour", problems);
    if (m_delay < 0.0f) problems.push_back("m_delay: is below 0");
}

// Departure

void MissionEventActionFreighterDepart::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_targetArea", m_targetArea);
    engine::Field(v, "m_freighter", m_freighter);
    engine::Field(v, "m_navigateToWaypointStandalone", m_navigateToWaypointStandalone);
}

void MissionEventActionFreighterDepart::PerformAction() {
    NonPlayerShipFreighterBehaviour* freighter = m_freighter.Get();
    FreighterInstructionNavigateToHyperspaceWaypointStandalone* navigate = m_navigateToWaypointStandalone.Get();
    if (!freighter || !navigate) return;
    HyperspaceWaypoint* gate = FreighterWorld::Gate(freighter->GetCurrentArea(), m_targetArea);
    if (!gate)
        DebugLogWrapper::LogWarning("[FREIGHTER] " + freighter->GetGameObject().GetName() + " has no gate towards " +
                                        (m_targetArea ? m_targetArea->GetIdentifierName() : std::string("no area")) +
                                        "; it leaves where it is",
                                    &freighter->GetGameObject());
    // Set before the routine queues the instruction. After the warning this passes null, which
    // replaces the gate of an earlier departure.
    navigate->SetWaypoint(gate);
    // Depart takes an idle runner as the end of the journey; outside manual mode the freighter's
    // Update would refill the queue at that moment.
    freighter->EnableManualMode();
    StartRoutine(Depart());
}

engine::Routine MissionEventActionFreighterDepart::Depart() {
    if (NonPlayerShipFreighterBehaviour* freighter = m_freighter.Get())
        if (InstructionRunner* runner = freighter->GetInstructionRunner())
            runner->QueueAction(m_navigateToWaypointStandalone->AsQueued(), true);
    // Keeps the first idle test out of the frame in which the instruction was queued.
    co_await engine::NextFrame();
    // The handle is read each frame, so a freighter destroyed on its way ends the routine.
    while (NonPlayerShipFreighterBehaviour* freighter = m_freighter.Get()) {
        const InstructionRunner* runner = freighter->GetInstructionRunner();
        // A freighter that has lost its runner counts as finished and is hidden too.
        if (!runner || runner->IsIdle()) {
            freighter->GetGameObject().SetActive(false);
            break;
        }
        co_await engine::NextFrame();
    }
}

// All three fields are required here. At run time an unset target area yields no gate and ends in
// the warning of PerformAction.
void MissionEventActionFreighterDepart::CheckContent(std::vector<std::string>& problems) const {
    ObjectiveQueries::RequireSet(!!m_freighter, "m_freighter", problems);
    ObjectiveQueries::RequireSet(!!m_navigateToWaypointStandalone, "m_navigateToWaypointStandalone", problems);
    ObjectiveQueries::RequireSet(m_targetArea != nullptr, "m_targetArea", problems);
}
