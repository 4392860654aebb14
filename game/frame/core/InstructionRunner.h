// A per-object queue of instructions of which only the head runs. Ticks in the tick set of its
// run style (or by hand for Manual). Holds shared ownership of queued instructions so a caller may
// drop its own reference; an instruction leaving the queue is simply released.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/EnumNames.h"
#include "engine/core/Component.h"
#include "game/frame/core/InstructionBase.h"
#include "game/frame/core/UpdateList.h"

class InstructionRunner : public engine::Component, public UpdateList::ManualUpdateable {
public:
    enum class RunStyle { OnUpdate = 0, Manual = 1, FixedUpdate = 2, LateUpdate = 3, FixedUpdateSyncOnly = 4 };

    using InstructionPtr = std::shared_ptr<InstructionBase>;

    InstructionRunner();

    void QueueAction(InstructionPtr newInstruction, bool cancelOthers);
    void CancelAll();
    void QueueSubAction(InstructionPtr newInstruction, const InstructionBase* relatedTo);
    void TotalBreakingReset();
    bool IsIdle() const { return m_currentInstructions.empty(); }
    InstructionBase* GetCurrentInstruction() const;
    InstructionBase* GetFinalInstruction() const;
    std::string GetDebugInfo() const;

    void Tick() override { DoUpdate(); }
    void DoUpdate();

    RunStyle GetRunStyle() const { return m_runStyle; }
    void SetRunStyle(RunStyle style);  // takes effect from the next enable

    void OnEnable() override;
    void OnDisable() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    void JoinTickSet();
    void LeaveTickSet();
    void RemoveFirst(const InstructionBase* instruction);

    RunStyle m_runStyle = RunStyle::OnUpdate;
    std::vector<InstructionPtr> m_currentInstructions;
    InstructionPtr m_lastRunInstruction;
    std::vector<InstructionPtr> m_spareInstructionList;  // always empty; kept for its capacity
    RunStyle m_joinedStyle = RunStyle::Manual;           // the set it is in, if any
    // Queues rarely hold more: a decision, its sub-steps and what interrupts them.
    static constexpr std::size_t c_usualQueueLength = 8;
};

// Names content uses for the values; here, so that every unit reading the field sees them.
template <>
struct engine::EnumNames<InstructionRunner::RunStyle> {
    static constexpr std::array<const char*, 5> names{"OnUpdate", "Manual", "FixedUpdate", "LateUpdate",
                                                      "FixedUpdateSyncOnly"};
};
