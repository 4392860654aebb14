// The mission event actions that end a fight: every enemy ship flees, the longest-serving ship that
// may flee does, or every enemy is destroyed one by one and the boarders aboard die.
#pragma once

#include "game/missions/events/MissionEventAction.h"

class TargetIdentifier;

class MissionEventActionFleeAllEnemies : public MissionEventAction {
public:
    void PerformAction() override;
};

class MissionEventActionFleeFighter : public MissionEventAction {
public:
    void PerformAction() override;
};

class MissionEventActionDestroyAllEnemies : public MissionEventAction {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void PerformAction() override;

    float m_initialDelay = 0.0f;
    float m_minExplodeDelay = 0.0f;
    float m_maxExplodeDelay = 0.0f;

private:
    engine::Routine DestroyAll();
};
