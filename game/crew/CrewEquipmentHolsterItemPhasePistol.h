// The phase pistol's data: the kind of on-board projectile it fires.
#pragma once

#include <cstdint>

#include "game/crew/CrewEquipmentHolsterItemDetails.h"

class CrewEquipmentHolsterItemPhasePistol : public CrewEquipmentHolsterItemDetails {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    HolsterType GetHolsterItemType() const override { return HolsterType::PhasePistol; }
    int32_t GetProjectileType() const { return m_projectileType; }

private:
    int32_t m_projectileType = 0;  // an OnBoardProjectileType value
};
