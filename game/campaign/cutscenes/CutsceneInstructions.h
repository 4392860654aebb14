// The step kinds of the home-base cutscenes. Instant steps finish in their first tick; counted
// steps finish on the first tick at which their counter (seconds, counted down by the frame time)
// falls below 0.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "game/campaign/cutscenes/CutsceneInstructionBase.h"
#include "game/missions/areas/AreaData.h"

namespace engine {
class ClipPlayer;
class GameObject;
class Template;
}  // namespace engine
class TextSetter;

// Steps whose work is all in DoBegin and that finish at once.
class CutsceneInstantInstruction : public CutsceneInstructionBase {
public:
    void DoFinish() override {}
    InstructionBaseRunResult Run() override { return InstructionBaseRunResult::IsFinished; }
};

// Steps that wait on a counter set in DoBegin.
class CutsceneCountedInstruction : public CutsceneInstructionBase {
public:
    void DoFinish() override {}
    InstructionBaseRunResult Run() override;
    float m_counter = 0.0f;
};

class CutsceneInstructionStart : public CutsceneInstantInstruction {
public:
    static constexpr const char* c_disableScreen = "CutsceneScreen (Disable)";
    void DoBegin() override;
};

class CutsceneInstructionWait : public CutsceneCountedInstruction {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void DoBegin() override { m_counter = m_time; }
    float m_time = 0.0f;
};

class CutsceneInstructionAudioEvent : public CutsceneInstantInstruction {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void DoBegin() override;
    std::string m_eventName;
};

class CutsceneInstructionSendAudioEvent : public CutsceneInstantInstruction {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void DoBegin() override;
    std::string m_audioEventName;
};

class CutsceneInstructionChangeEnvironment : public CutsceneInstantInstruction {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void DoBegin() override;
    AreaData::CampaignArea m_targetArea = AreaData::CampaignArea::SolarSystem;
};

// The commander's line on the top bar at cutscene priority; the step itself waits `m_delay`, so
// the next step may start while the line still shows.
class CutsceneInstructionCommanderSpeech : public CutsceneCountedInstruction {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void DoBegin() override;
    std::string m_text;
    float m_textLength = 4.0f;
    float m_delay = 0.0f;
};

class CutsceneInstructionDoAreaArrive : public CutsceneCountedInstruction {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void DoBegin() override;
    void DoFinish() override;
    engine::Handle<TextSetter> m_textSetter;
    std::string m_namedText;
    float m_countdown = 0.0f;
    engine::Handle<engine::GameObject> m_targetObject;
};

class CutsceneInstructionEnableCameras : public CutsceneInstantInstruction {
public:
    void DoBegin() override;
};

class CutsceneInstructionHideBattlestation : public CutsceneInstantInstruction {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void DoBegin() override;
    bool m_hide = false;
};

class CutsceneInstructionHideWormholeDrive : public CutsceneInstantInstruction {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void DoBegin() override;
    bool m_hide = false;
};

class CutsceneInstructionLetterBox : public CutsceneInstantInstruction {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void DoBegin() override;
    bool m_showLetterBox = false;
};

class CutsceneInstructionPlayAnimation : public CutsceneInstructionBase {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void DoBegin() override;
    void DoFinish() override {}
    InstructionBaseRunResult Run() override;
    engine::Handle<engine::ClipPlayer> m_animation;
    std::string m_animationClip;
    bool m_waitForFinish = false;
    float m_speedMultiplier = 1.0f;
    std::string m_audioEvent;
};

class CutsceneInstructionSetBriefingRoomMap : public CutsceneInstantInstruction {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void DoBegin() override;
    AreaData* m_targetArea = nullptr;
};

class CutsceneInstructionSetHologram : public CutsceneInstantInstruction {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void DoBegin() override;
    engine::Template* m_hologramObject = nullptr;
    std::string m_namedText;
};

class CutsceneInstructionSetText : public CutsceneInstantInstruction {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void DoBegin() override;
    engine::Handle<TextSetter> m_textSetter;
    std::string m_text;
};

class CutsceneSetNumberedCamera : public CutsceneInstantInstruction {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void DoBegin() override;
    int32_t m_index = 0;
    int32_t m_subIndex = 1;
    bool m_switchOffDebriefCamera = false;
};

class CutsceneSetObjects : public CutsceneInstantInstruction {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void DoBegin() override;
    std::vector<engine::Handle<engine::GameObject>> m_toActivate;
    std::vector<engine::Handle<engine::GameObject>> m_toDeactivate;
    bool m_useCustomActivate = false;
};

// The last step: the hub starts normally (or the credits show), the crew and extras are made
// afresh, and the cutscene's root is destroyed.
class CutsceneInstructionFinish : public CutsceneInstantInstruction {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void DoBegin() override;
    void DoFinish() override;
    bool m_goToCredits = false;
    engine::Handle<engine::GameObject> m_cutsceneRoot;
};
