// Base of the behaviour data of holster items (phase pistol, personal shield and cloak,
// defibrillator, engineering tool): the kind says which system reads the rest.
#pragma once

#include <cstdint>

#include "engine/content/Asset.h"

class CrewEquipmentHolsterItemDetails : public engine::Asset {
public:
    enum class HolsterType : int32_t {
        PhasePistol = 0,
        PersonalShield = 1,
        PersonalCloak = 2,
        Defibrillator = 3,
        EngineeringTool = 4
    };

    virtual HolsterType GetHolsterItemType() const = 0;
};
