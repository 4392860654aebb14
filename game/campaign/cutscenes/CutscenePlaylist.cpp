/*
 * Feeds a list of step components to an instruction runner one at a time, from Update or from a
 * caller of Tick. The position only moves forward: neither SetList nor OnEnable resets it, so
 * enabling the playlist again continues after the last step taken.
 */
#include "game/campaign/cutscenes/CutscenePlaylist.h"

#include <memory>

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/campaign/cutscenes/CutsceneInstructionBase.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/frame/core/InstructionRunner.h"

VX_REGISTER_COMPONENT(CutscenePlaylist);

void CutscenePlaylist::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_allInstructions", m_allInstructions);
    engine::Field(v, "m_instructionRunner", m_instructionRunner);
}

void CutscenePlaylist::OnEnable() {
    // A runner with another style is only reported; the playlist still runs.
    if (InstructionRunner* runner = m_instructionRunner.Get();
        runner && runner->GetRunStyle() != InstructionRunner::RunStyle::Manual)
        DebugLogWrapper::LogError("[CUTSCENE] The playlist's runner must be manual: it would tick its steps twice",
                                  this);
    m_isRunning = true;
}

void CutscenePlaylist::SetList(std::vector<CutsceneInstructionBase*> steps) {
    m_allInstructions.clear();
    for (CutsceneInstructionBase* step : steps) m_allInstructions.emplace_back(step);
}

void CutscenePlaylist::Update() {
    if (m_isRunning) Tick();
}

void CutscenePlaylist::Tick() {
    InstructionRunner* runner = m_instructionRunner.Get();
    if (runner == nullptr) {
        m_isRunning = false;
        return;
    }
    // The step already under way gets its tick first; only if that leaves the runner idle does the
    // loop fetch another.
    runner->DoUpdate();
    while (m_isRunning && runner->IsIdle()) {
        // The position moves on before the step runs, so it counts the entries taken. After the
        // end it is one past the size: 6 for a list of 5.
        const size_t index = static_cast<size_t>(m_currentInstruction++);
        if (index >= m_allInstructions.size()) {
            m_isRunning = false;
            break;
        }
        CutsceneInstructionBase* step = m_allInstructions[index].Get();
        // An emptied handle uses up its position but no frame.
        if (step == nullptr) continue;
        // The step is a component of the cutscene: the runner holds it without owning it.
        runner->QueueAction(std::shared_ptr<InstructionBase>(std::shared_ptr<void>(), step), true);
        // Ticks the new step in this same frame; if it finishes, the runner is idle again and the
        // loop goes on.
        runner->DoUpdate();
        // The finish step destroys the cutscene, and this playlist with it.
        if (!m_instructionRunner) return;
    }
}
