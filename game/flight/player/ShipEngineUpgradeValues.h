// What an equipped engine gives the flight: its top speed, turn acceleration, evasion rate and the
// share of all that it keeps while its nacelle is damaged. One record per engine, left first.
#pragma once

#include "engine/content/FieldVisitor.h"

struct ShipEngineUpgradeValues {
    float m_engineMaxSpeed = 0.0f;
    float m_rotateAcceleration = 0.0f;
    float m_evasionRateMax = 0.0f;
    float m_effectivenessWhenDamagedMultiplier = 1.0f;

    void VisitFields(engine::FieldVisitor& v) {
        engine::Field(v, "m_engineMaxSpeed", m_engineMaxSpeed);
        engine::Field(v, "m_rotateAcceleration", m_rotateAcceleration);
        engine::Field(v, "m_evasionRateMax", m_evasionRateMax);
        engine::Field(v, "m_effectivenessWhenDamagedMultiplier", m_effectivenessWhenDamagedMultiplier);
    }
};
