// The mission event actions on the player ship and its crew: toughen the crew, shore up the
// hidden systems, force a system unreliable, and pause unreliability for five minutes. The pause
// holds a feature block mask for its routine and pops it when the routine ends or is cut off
// (its object hidden or destroyed), so no block outlives the action.
#pragma once

#include "game/missions/events/MissionEventAction.h"
#include "game/ship/blocking/GameFeatureBlockSettings.h"

class MissionEventActionBuffCrew : public MissionEventAction {
public:
    void PerformAction() override;
};

class MissionEventActionBuffHiddenHealthSystems : public MissionEventAction {
public:
    void PerformAction() override;
};

class MissionEventActionForceSystemUnreliable : public MissionEventAction {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void PerformAction() override;

    float m_chance = 0.0f;
};

class MissionEventActionPauseUnreliable : public MissionEventAction {
public:
    static constexpr float c_pauseSeconds = 300.0f;

    MissionEventActionPauseUnreliable() { m_mask.m_blockUnreliableSystems = true; }

    void PerformAction() override;
    void OnDisable() override;
    bool IsPausing() const { return m_pushes > 0; }

private:
    engine::Routine Pause();

    GameFeatureBlockSettingsMask m_mask;
    int m_pushes = 0;  // pushes of m_mask not yet popped (overlapping pauses push it again)
};
