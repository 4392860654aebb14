/*
 * Steps the ship's instruction queue and supplies idle flight when that queue runs dry.
 * Instructions enter through AddInstruction, or through a navigation object that is told to start
 * navigating with the ship. PilotUsingInstructions then lets avoidance act first, queues an idle
 * instruction if needed and updates the runner. The last instruction in the queue also answers
 * where the ship is being sent, so no separate record of the destination is kept here.
 */
#include "game/flight/ShipNavigationSystem.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/flight/PlayerShipMotionControl.h"
#include "game/flight/navigation/NavigationInstructionBase.h"
#include "game/flight/navigation/NavigationInstructionSectorIdle.h"
#include "game/flight/navigation/ShipLandingPlace.h"
#include "game/frame/core/InstructionRunner.h"
#include "game/ship/systems/ShipSystems.h"

VX_REGISTER_COMPONENT(ShipNavigationSystem);

void ShipNavigationSystem::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_instructionRunner", m_instructionRunner);
    engine::Field(v, "m_motionControl", m_motionControl);
    engine::Field(v, "m_shipSystems", m_shipSystems);
    engine::Field(v, "m_currentIdleMode", m_currentIdleMode);
}

InstructionRunner* ShipNavigationSystem::GetInstructionRunner() const { return m_instructionRunner.Get(); }

void ShipNavigationSystem::SetLandedAt(ShipLandingPlace* ls) {
    m_currentlyLandedAt = ls;
    // Latches: landing again does not reset it, so it tells a ship that has flown from one still
    // at its first landing place.
    if (!ls) m_hasEverTakenOff = true;
}

ShipLandingPlace* ShipNavigationSystem::GetLandedAt() const { return m_currentlyLandedAt.Get(); }

bool ShipNavigationSystem::IsIdle() const {
    const InstructionRunner* runner = m_instructionRunner.Get();
    // Without a runner nothing can be queued, so the ship counts as idle.
    return !runner || runner->IsIdle();
}

void ShipNavigationSystem::SetIdleMode(ShipIdleMode mode) {
    if (mode == m_currentIdleMode) return;
    m_currentIdleMode = mode;
    // An idle instruction gets its mode when it is built, so a later change has to be passed on to
    // it.
    if (m_currentSectorIdle) m_currentSectorIdle->SetIdleMode(mode);
}

void ShipNavigationSystem::ClearAll() {
    // Counts requests, even when there is no runner to cancel anything.
    ++m_clearCount;
    m_hasTaggedOption = false;
    if (InstructionRunner* runner = m_instructionRunner.Get()) runner->CancelAll();
}

bool ShipNavigationSystem::HasCurrentlyTaggedNavigationOption() const {
    return m_hasTaggedOption || GetCurrentlyTaggedNavigationOption() != nullptr;
}

NavigationObject* ShipNavigationSystem::GetCurrentlyTaggedNavigationOption() const {
    const InstructionRunner* runner = m_instructionRunner.Get();
    // The cast gives null both for an empty queue and for a final instruction of another kind, and
    // both read as no tagged option.
    const auto* last = runner ? dynamic_cast<NavigationInstructionBase*>(runner->GetFinalInstruction()) : nullptr;
    return last ? last->GetNavigationObject() : nullptr;
}

void ShipNavigationSystem::SetNavigationObject(NavigationObject* no) {
    if (ShipSystems* ship = m_shipSystems.Get(); no && ship) no->StartNavigateUsing(*ship);
}

void ShipNavigationSystem::AddInstruction(std::shared_ptr<NavigationInstructionBase> instruction, bool andClearAll) {
    if (InstructionRunner* runner = m_instructionRunner.Get()) runner->QueueAction(std::move(instruction), andClearAll);
}

void ShipNavigationSystem::PilotUsingInstructions() {
    PlayerShipMotionControl* motion = m_motionControl.Get();
    InstructionRunner* runner = m_instructionRunner.Get();
    if (!motion || !runner) return;
    // A step spent avoiding ends here: the queue does not advance and no idle instruction is
    // added.
    if (motion->DoAvoidIfNecessary()) return;
    const CurrentShipState state = motion->GetCurrentState();
    // In other flight states an empty queue stays empty, but the runner is still updated.
    if (runner->IsIdle() && (state == CurrentShipState::Stealth || state == CurrentShipState::NormalFlight)) {
        m_currentSectorIdle = std::make_shared<NavigationInstructionSectorIdle>(m_shipSystems.Get(), m_currentIdleMode);
        runner->QueueAction(m_currentSectorIdle, true);
    }
    runner->DoUpdate();
}
