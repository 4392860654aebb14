// Tutorial steps that talk to the player: the commander's lines on the top bar, timed or
// click-through prompts, a sound, the tutorial's simple objectives, and the switches for the top
// bar's other voices (cutscene-only lines, the constant mission tips, the ship computer).
#pragma once

#include <string>
#include <vector>

#include "game/missions/tutorial/TutorialInstructionBase.h"

// The commander's line: held for its minimum time, or until its continue button is pressed.
class TutorialInstructionCommanderSpeech : public TutorialInstructionBase {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void DoBegin() override;
    InstructionBaseRunResult Run() override;
    void DoFinish() override;
    void CheckContent(const std::set<std::string>& roles, std::vector<std::string>& problems) const override;

    const TopBarRequestPtr& GetRequest() const { return m_thisRequest; }

    float m_minTime = 0.0f;
    std::string m_promptNamedText;
    GameFeatureBlockSettingsMask m_blockFeatures;
    std::string m_pointAt;
    bool m_useContinueButton = false;

protected:
    // The line as the commander says it, with its arrows.
    TopBarRequestPtr MakeLine() const;
    InstructionBaseRunResult RunLine();

    float m_waitTime = 0.0f;  // never reset: a line begun again after a wind-back is not held again
    TopBarRequestPtr m_thisRequest;
};

// The commander's line without a mask and without silencing the ship computer; a controller-only
// line shows nothing while the mouse or touch is in use.
class TutorialInstructionBaseCommanderSpeech : public TutorialInstructionCommanderSpeech {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void DoBegin() override;
    InstructionBaseRunResult Run() override;
    void DoFinish() override;

    bool m_controllerOnly = false;

private:
    bool m_skipped = false;
};

// Only cutscene lines may show (on), or every line again (off).
class TutorialInstructionBaseSetCutsceneTextOnly : public TutorialInstructionBase {
public:
    static constexpr int32_t c_cutsceneOnlyPriority = 2048;

    void VisitFields(engine::FieldVisitor& v) override;
    void DoBegin() override;
    InstructionBaseRunResult Run() override { return InstructionBaseRunResult::IsFinished; }
    void DoFinish() override {}

    bool m_setOn = false;
};

// Prompts in rotation for a minimum time, or click-through prompts each waiting for its button.
class TutorialInstructionTextDuration : public TutorialInstructionBase {
public:
    // Taken off the minimum time, so a step of a few frames does not wait for one frame more.
    static constexpr float c_timeAllowance = 0.25f;

    void VisitFields(engine::FieldVisitor& v) override;
    void DoBegin() override;
    InstructionBaseRunResult Run() override;
    void DoFinish() override;
    void CheckContent(const std::set<std::string>& roles, std::vector<std::string>& problems) const override;

    const std::vector<TopBarRequestPtr>& GetPrompts() const { return m_requests; }

    float m_minTime = 0.0f;
    std::vector<std::string> m_promptNamedTextsMouse;
    std::vector<std::string> m_promptNamedTextsController;
    GameFeatureBlockSettingsMask m_blockFeatures;
    std::vector<std::string> m_pointerHints;
    bool m_doContinueButton = false;

private:
    float m_waitTime = 0.0f;
    std::vector<TopBarRequestPtr> m_requests;
};

class TutorialInstructionAudioEvent : public TutorialInstructionBase {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void DoBegin() override;
    InstructionBaseRunResult Run() override { return InstructionBaseRunResult::IsFinished; }
    void DoFinish() override;

    std::string m_event;
    GameFeatureBlockSettingsMask m_blockFeatures;
};

// Lists a simple objective that stays until a later step removes it.
class TutorialInstructionCreateObjective : public TutorialInstructionBase {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void DoBegin() override;
    InstructionBaseRunResult Run() override { return InstructionBaseRunResult::IsFinished; }
    void DoFinish() override;
    void CheckContent(const std::set<std::string>& roles, std::vector<std::string>& problems) const override;

    GameFeatureBlockSettingsMask m_blockFeatures;
    std::string m_objectiveText;
};

// Completes the simple objective of another step.
class TutorialInstructionCompleteObjective : public TutorialInstructionBase {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void DoBegin() override;
    InstructionBaseRunResult Run() override { return InstructionBaseRunResult::IsFinished; }
    void DoFinish() override;
    void CheckContent(const std::set<std::string>& roles, std::vector<std::string>& problems) const override;

    GameFeatureBlockSettingsMask m_blockFeatures;
    engine::Handle<TutorialInstructionBase> m_forInstruction;
};

// The constant mission tips off (or on again) for the rest of the mission.
class TutorialInstructionSetGenericTopBarHints : public TutorialInstructionBase {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void DoBegin() override;
    InstructionBaseRunResult Run() override { return InstructionBaseRunResult::IsFinished; }
    void DoFinish() override;

    bool m_blockHints = false;
    GameFeatureBlockSettingsMask m_blockFeatures;
};

// The ship computer's voice off (or on again).
class TutorialInstructionSetShipSpeech : public TutorialInstructionBase {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void DoBegin() override;
    InstructionBaseRunResult Run() override { return InstructionBaseRunResult::IsFinished; }
    void DoFinish() override;

    bool m_blockSpeech = false;
    GameFeatureBlockSettingsMask m_blockFeatures;
};
