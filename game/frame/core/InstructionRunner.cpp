/*
 * Works through a queue of shared instructions, running the front one once per DoUpdate and
 * dropping it when Run reports it finished. Callers append with QueueAction or put a step ahead of
 * a queued one with QueueSubAction; CancelAll and TotalBreakingReset take entries out again.
 * m_lastRunInstruction remembers which instruction was begun, and DoUpdate calls DoBegin only when
 * the head differs from it. Enabling and disabling tell the head, then join or leave the
 * UpdateList set that matches the run style.
 */
#include "game/frame/core/InstructionRunner.h"

#include <algorithm>
#include <cxxabi.h>
#include <typeinfo>

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(InstructionRunner);

InstructionRunner::InstructionRunner() {
    // Reserved with the character, so queuing in a fight allocates nothing.
    m_currentInstructions.reserve(c_usualQueueLength);
    m_spareInstructionList.reserve(c_usualQueueLength);
}

void InstructionRunner::VisitFields(engine::FieldVisitor& v) { engine::Field(v, "m_runStyle", m_runStyle); }

void InstructionRunner::QueueAction(InstructionPtr newInstruction, bool cancelOthers) {
    if (cancelOthers) CancelAll();
    m_currentInstructions.push_back(std::move(newInstruction));
}

void InstructionRunner::CancelAll() {
    // Collect first: removing while DoCancel runs would disturb the walk. The list is borrowed from
    // the runner, so a cancel that cancels again meets an empty one of its own, and it is emptied
    // before it goes back: a spare list never keeps an instruction alive.
    std::vector<InstructionPtr> cancelled = std::move(m_spareInstructionList);
    cancelled.clear();
    for (const auto& instruction : m_currentInstructions) {
        if (instruction && instruction->CanCancel()) {
            instruction->DoCancel();
            cancelled.push_back(instruction);
        }
    }
    // Each pass takes out the first entry with that address, so an instruction queued twice is
    // listed twice and loses both entries. Those that cannot be cancelled keep their order.
    for (const auto& instruction : cancelled) RemoveFirst(instruction.get());
    cancelled.clear();
    m_spareInstructionList = std::move(cancelled);
}

void InstructionRunner::QueueSubAction(InstructionPtr newInstruction, const InstructionBase* relatedTo) {
    auto it = std::find_if(m_currentInstructions.begin(), m_currentInstructions.end(),
                           [&](const InstructionPtr& p) { return p.get() == relatedTo; });
    if (it == m_currentInstructions.end()) return;
    // The new entry lands directly in front of its parent: with P at the head, [P, Q] becomes [S,
    // P, Q], and S runs on the next update.
    m_currentInstructions.insert(it, std::move(newInstruction));
}

void InstructionRunner::TotalBreakingReset() {
    std::vector<InstructionPtr> queued = std::move(m_spareInstructionList);
    // Copied, not moved, so the queue still reads whole while DoCancel runs; whatever a cancel
    // adds to it goes with the clear below.
    queued.assign(m_currentInstructions.begin(), m_currentInstructions.end());
    for (const auto& instruction : queued)
        if (instruction && instruction->CanCancel()) instruction->DoCancel();
    // Instructions that refuse cancelling are dropped here too, with neither DoCancel nor
    // DoFinish.
    m_currentInstructions.clear();
    m_lastRunInstruction.reset();  // nothing may keep a dropped instruction alive
    queued.clear();
    m_spareInstructionList = std::move(queued);
}

InstructionBase* InstructionRunner::GetCurrentInstruction() const {
    return m_currentInstructions.empty() ? nullptr : m_currentInstructions.front().get();
}

InstructionBase* InstructionRunner::GetFinalInstruction() const {
    return m_currentInstructions.empty() ? nullptr : m_currentInstructions.back().get();
}

std::string InstructionRunner::GetDebugInfo() const {
    InstructionBase* head = GetCurrentInstruction();
    if (!head) return "IDLE";
    int status = 0;
    char* demangled = abi::__cxa_demangle(typeid(*head).name(), nullptr, nullptr, &status);
    std::string typeName = status == 0 && demangled ? demangled : typeid(*head).name();
    // __cxa_demangle allocates its result with malloc, so the caller frees it; after a failure
    // this is free(nullptr), which does nothing.
    std::free(demangled);
    return typeName + "\n" + head->GetDebugInfo();
}

void InstructionRunner::DoUpdate() {
    if (m_currentInstructions.empty()) return;
    InstructionPtr head = m_currentInstructions.front();  // kept alive through its own calls
    if (!head) {
        m_currentInstructions.erase(m_currentInstructions.begin());
        return;
    }
    // A parent pushed back by a sub-action begins again on its return, since the sub-action has
    // replaced it here. A finished instruction stays remembered until another begins or a reset.
    if (head != m_lastRunInstruction) {
        m_lastRunInstruction = head;
        head->DoBegin();
    }
    if (head->Run() == InstructionBaseRunResult::IsFinished) {
        // Found by address, because Run may have put a sub-action in front or already removed this
        // one. It leaves the queue before DoFinish, which therefore sees the queue without it.
        RemoveFirst(head.get());
        head->DoFinish();
    }
}

void InstructionRunner::RemoveFirst(const InstructionBase* instruction) {
    auto it = std::find_if(m_currentInstructions.begin(), m_currentInstructions.end(),
                           [&](const InstructionPtr& p) { return p.get() == instruction; });
    if (it != m_currentInstructions.end()) m_currentInstructions.erase(it);
}

void InstructionRunner::SetRunStyle(RunStyle style) { m_runStyle = style; }

void InstructionRunner::OnEnable() {
    if (InstructionBase* head = GetCurrentInstruction()) head->OnRunnerEnabled();
    JoinTickSet();
}

void InstructionRunner::OnDisable() {
    if (InstructionBase* head = GetCurrentInstruction()) head->OnRunnerDisabled();
    LeaveTickSet();
}

void InstructionRunner::JoinTickSet() {
    // Remembered so that a SetRunStyle call while enabled cannot make LeaveTickSet look in the
    // wrong set.
    m_joinedStyle = m_runStyle;
    switch (m_runStyle) {
        case RunStyle::OnUpdate:
            UpdateList::RegisterUpdate(this);
            break;
        case RunStyle::FixedUpdate:
            UpdateList::RegisterFixedUpdate(this);
            break;
        case RunStyle::LateUpdate:
            UpdateList::RegisterLateUpdate(this);
            break;
        case RunStyle::FixedUpdateSyncOnly:
            UpdateList::RegisterFixedUpdateSyncOnly(this);
            break;
        case RunStyle::Manual:
            break;
    }
}

void InstructionRunner::LeaveTickSet() {
    switch (m_joinedStyle) {
        case RunStyle::OnUpdate:
            UpdateList::DeregisterUpdate(this);
            break;
        case RunStyle::FixedUpdate:
            UpdateList::DeregisterFixedUpdate(this);
            break;
        case RunStyle::LateUpdate:
            UpdateList::DeregisterLateUpdate(this);
            break;
        case RunStyle::FixedUpdateSyncOnly:
            UpdateList::DeregisterFixedUpdateSyncOnly(this);
            break;
        case RunStyle::Manual:
            break;
    }
    // Manual stands for no set, so leaving twice deregisters nothing the second time.
    m_joinedStyle = RunStyle::Manual;
}
