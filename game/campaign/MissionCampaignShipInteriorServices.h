// The mission's answers to the ship's questions, with the equipped upgrades answered by the
// campaign: a ship part linked to an upgrade slot (a ShipUpgradeSystemReference) reads the stats of
// the item the campaign's ship record holds in that slot. Without a campaign record, or a slot it
// leaves empty, the slot's default item of the current game mode answers (a new campaign's ship).
#pragma once

#include "game/missions/manager/MissionDifficultyServices.h"

class ShipUpgradeEquippableCatalogueItem;

class MissionCampaignShipInteriorServices : public MissionDifficultyShipInteriorServices {
public:
    ShipUpgradeStats GetEquippedUpgrade(const engine::Component* slot) const override;
    // An unknown item named by the record is an error naming the save file and the slot; no item.
    ShipUpgradeItemBase* GetEquippedItem(const engine::Component* slot) const override;
    bool NamesUnknownItem(const engine::Component* slot) const override;

    // What an item gives the part that reads it: only the stats its category carries.
    static ShipUpgradeStats StatsOf(const ShipUpgradeEquippableCatalogueItem& item);
};
