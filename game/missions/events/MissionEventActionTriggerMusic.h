// The mission event actions on sound: raise a music trigger (named as the soundtrack's rules name
// it), raise one for as long as the ship stays in the current area, and blend a global audio
// parameter to a value over time.
#pragma once

#include <string>
#include <vector>

#include "game/missions/events/MissionEventAction.h"

class MissionEventActionTriggerMusic : public MissionEventAction {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void PerformAction() override;
    void CheckContent(std::vector<std::string>& problems) const override;

    std::string m_trigger;
};

class MissionEventActionTriggerMusicArea : public MissionEventActionTriggerMusic {
public:
    void PerformAction() override;
    void OnDisable() override;

private:
    engine::Routine UntriggerOnLeave(const void* area);
    int m_raised = 0;  // raises not yet lowered
};

class MissionEventActionSetGlobalAudioParameter : public MissionEventAction {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void PerformAction() override;
    void CheckContent(std::vector<std::string>& problems) const override;

    std::string m_parameter;
    float m_value = 0.0f;
    float m_lerpTime = 0.0f;

private:
    engine::Routine Lerp();
};
