// The defibrillator's data: how many revivals it holds.
#pragma once

#include <cstdint>

#include "game/crew/equipment/CrewEquipmentHolsterItemDetails.h"

// Carries one authored number, read through GetNumCharges, and reports the Defibrillator kind.
// Nothing here spends a charge, and the count is 0 until set.
class CrewEquipmentHolsterItemDefibrillator : public CrewEquipmentHolsterItemDetails {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    HolsterType GetHolsterItemType() const override { return HolsterType::Defibrillator; }
    int32_t GetNumCharges() const { return m_charges; }

private:
    int32_t m_charges = 0;
};
