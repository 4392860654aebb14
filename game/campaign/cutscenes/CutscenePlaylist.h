// Plays a cutscene's steps in order on a runner of its own that only it ticks: each frame the
// running step is ticked, and every step that finishes in its first tick hands over at once, so
// one frame plays all the instant steps up to the first that keeps running. Starts when enabled.
#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Component.h"

class CutsceneInstructionBase;
class InstructionRunner;

class CutscenePlaylist : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void Update() override;

    void SetList(std::vector<CutsceneInstructionBase*> steps);
    bool IsRunning() const { return m_isRunning; }
    int GetCurrentInstruction() const { return m_currentInstruction; }
    // One frame's work, for a caller that drives the playlist itself.
    void Tick();

    std::vector<engine::Handle<CutsceneInstructionBase>> m_allInstructions;
    engine::Handle<InstructionRunner> m_instructionRunner;

private:
    int m_currentInstruction = 0;
    bool m_isRunning = false;
};
