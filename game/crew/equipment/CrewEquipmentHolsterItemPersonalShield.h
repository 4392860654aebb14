// The personal shield's data: its health and how it recharges.
#pragma once

#include <cstdint>

#include "game/crew/equipment/CrewEquipmentHolsterItemDetails.h"

// Holds the authored numbers of a shield and reports the PersonalShield kind. It is data only: no
// current health or running delay is kept here, and the getters hand out the values unchanged.
class CrewEquipmentHolsterItemPersonalShield : public CrewEquipmentHolsterItemDetails {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    HolsterType GetHolsterItemType() const override { return HolsterType::PersonalShield; }
    float GetStartingHealth() const { return m_startingHealth; }
    float GetRechargeRate() const { return m_rechargeRate; }
    float GetRechargeStartDelay() const { return m_rechargeStartDelay; }
    float GetRechargeStartFromZeroHealthDelay() const { return m_rechargeStartFromZeroHealthDelay; }

private:
    float m_startingHealth = 0.0f;
    float m_rechargeRate = 0.0f;
    float m_rechargeStartDelay = 0.0f;
    // Kept apart from m_rechargeStartDelay, so the two waits can differ.
    float m_rechargeStartFromZeroHealthDelay = 0.0f;
};
