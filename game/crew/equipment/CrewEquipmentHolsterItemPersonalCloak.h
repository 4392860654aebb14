// The personal cloak's data: how long it hides its wearer and how long it recharges, in seconds.
#pragma once

#include <cstdint>

#include "game/crew/equipment/CrewEquipmentHolsterItemDetails.h"

class CrewEquipmentHolsterItemPersonalCloak : public CrewEquipmentHolsterItemDetails {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    HolsterType GetHolsterItemType() const override { return HolsterType::PersonalCloak; }
    float GetCloakDuration() const { return m_cloakDuration; }
    float GetCloakRechargeTime() const { return m_cloakRechargeTime; }

private:
    float m_cloakDuration = 0.0f;
    float m_cloakRechargeTime = 0.0f;
};
