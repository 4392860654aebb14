// The phase pistol's data: the kind of on-board projectile it fires.
#pragma once

#include <cstdint>

#include "game/crew/equipment/CrewEquipmentHolsterItemDetails.h"

class OnBoardProjectileType;

class CrewEquipmentHolsterItemPhasePistol : public CrewEquipmentHolsterItemDetails {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    HolsterType GetHolsterItemType() const override { return HolsterType::PhasePistol; }
    const OnBoardProjectileType* GetProjectileType() const { return m_projectileType; }

    const OnBoardProjectileType* m_projectileType = nullptr;
};
