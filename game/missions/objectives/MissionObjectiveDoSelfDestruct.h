// The scripted ending of setting off the ship's self-destruct: complete once the engineer starts
// it, and the mission then ends early whatever the other objectives say.
#pragma once

#include "engine/Event.h"
#include "engine/core/Handle.h"
#include "game/missions/objectives/MissionObjectiveBase.h"

class EngineerStation;

class MissionObjectiveDoSelfDestruct : public MissionObjectiveBase {
public:
    static constexpr const char* c_textKey = "mission_objective_self_destruct";

    void Start() override;
    void OnDestroy() override;
    // The ship may come aboard after the objective: it keeps looking for the station until found.
    void RunUpdateCheck() override;

    MissionObjectiveInProgressDisplayType GetDisplayType() const override {
        return MissionObjectiveInProgressDisplayType::Blank;
    }
    AreaData* GetAssociatedArea() const override;
    ProcessedStringPtr GetText() const override { return m_cachedText; }
    bool IsCompletionRequired() const override { return true; }

    // The engineer set it off (what the station's event calls).
    void OnSelfDestructActivated();

protected:
    MissionObjectiveState GetCurrentObjectiveStateInternal() const override {
        return m_activatedSelfDestruct ? MissionObjectiveState::Complete : MissionObjectiveState::InProgress;
    }

private:
    void Subscribe();

    engine::Handle<EngineerStation> m_station;
    engine::SubscriptionId m_subscription = 0;
    bool m_activatedSelfDestruct = false;
    ProcessedStringPtr m_cachedText;
};
