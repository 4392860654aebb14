// A character's health. So far its state and the defence statistics the hub computes from gear
// and skills; damage, incapacitation and death come later.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"

class CharacterHealthState : public engine::Component {
public:
    enum class CharacterState : int32_t { Normal = 0, Incapacitated = 1, Dead = 2 };

    void VisitFields(engine::FieldVisitor& v) override;

    CharacterState GetCurrentState() const { return m_currentState; }
    void SetDefenseStats(float defense, float radiation, float vacuum, float onboardDefense);
    float GetMaxDefense() const { return m_defenseStat; }
    float GetRadiationResist() const { return m_radiationResistStat; }
    float GetOxygenResist() const { return m_oxygenResistStat; }
    float GetOnBoardDefenseBoost() const { return m_onboardDefensePercentage; }

    CharacterState m_currentState = CharacterState::Normal;
    float m_defenseStat = 0.0f;
    float m_radiationResistStat = 0.0f;
    float m_oxygenResistStat = 0.0f;
    float m_onboardDefensePercentage = 0.0f;
};
