// The engineering tool: a holster item with no data of its own.
#pragma once

#include <cstdint>

#include "game/crew/equipment/CrewEquipmentHolsterItemDetails.h"

class CrewEquipmentHolsterItemEngineeringTool : public CrewEquipmentHolsterItemDetails {
public:
    HolsterType GetHolsterItemType() const override { return HolsterType::EngineeringTool; }
};
