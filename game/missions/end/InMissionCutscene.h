// A mission event action that plays a scripted animation with the mission's interface hidden:
// after its delay the cutscene's hidden elements go, the clip plays, and they come back when it
// stops.
#pragma once

#include "engine/core/Handle.h"
#include "engine/routines/Routine.h"
#include "game/missions/events/MissionEventAction.h"

namespace engine {
class ClipPlayer;
}

class InMissionCutscene : public MissionEventAction {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void OnDisable() override;
    void PerformAction() override;
    void CheckContent(std::vector<std::string>& problems) const override;

    bool IsPlaying() const { return m_hidUI; }

    engine::Handle<engine::ClipPlayer> m_animation;
    float m_delaySeconds = 0.0f;

private:
    engine::Routine PlayCutscene();
    void ShowUI(bool show);

    bool m_hidUI = false;
};
