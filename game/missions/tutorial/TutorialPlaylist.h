// A tutorial in the mission's objects: its steps played strictly in order on a runner of its own,
// which only the playlist ticks, from its frame call. Every step that finishes at its first run
// hands over in the same frame, so each frame the playlist halts at the first step still waiting.
// A step may wind the playlist back to an earlier step, which then begins again. An extra
// tutorial with the run filter on plays only until the campaign save records it completed.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class InstructionRunner;
class TutorialInstructionBase;

class TutorialPlaylist : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void Update() override;

    bool ShouldRun() const;
    // Queues the next step (begun and run at once), or ends the playlist after the last.
    void DoUpdate();
    // The first place of `step` becomes the next to queue; a step not in the list changes nothing.
    void WindBackTo(const TutorialInstructionBase* step);
    void SetList(std::vector<TutorialInstructionBase*> steps);

    bool IsRunning() const { return m_isRunning; }
    int GetCurrentInstruction() const { return m_currentInstruction; }
    // One frame's work.
    void Tick();

    std::vector<engine::Handle<TutorialInstructionBase>> m_allInstructions;
    engine::Handle<InstructionRunner> m_instructionRunner;
    std::string m_tutorialName;
    bool m_useRunFilter = false;
    bool m_blockTopBarHints = true;

private:
    int m_currentInstruction = 0;
    bool m_isRunning = false;
    bool m_reportedCircle = false;
};
