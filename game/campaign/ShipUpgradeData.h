// The player's ship as the saves keep it: the item on each upgrade slot, extra per-ship data, the
// ship's name and its counters. Copies are deep (every member is a value), so a snapshot taken for
// a news item or a first completion never changes with the ship. Slot contents come from the
// ship upgrade specifications, which this record only names.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/frame/persistence/PlayerShipStatistics.h"
#include "game/frame/persistence/SaveFieldVisitor.h"

class SaveData;
class ShipUpgradeSpecificationBase;

class ShipUpgradeData {
public:
    struct ShipUpgradeSlot {
        std::string m_slotIdentifier;
        std::string m_itemIdentifier;
        bool m_flipped = false;

        void VisitSaveFields(SaveFieldVisitor& v);
    };

    ShipUpgradeData() = default;
    ShipUpgradeData(const ShipUpgradeData& copy) = default;
    ShipUpgradeData& operator=(const ShipUpgradeData& copy) = default;
    ShipUpgradeData(ShipUpgradeData&&) noexcept = default;
    ShipUpgradeData& operator=(ShipUpgradeData&&) noexcept = default;

    // Makes the data valid for the slots of the current game mode's ShipUpgradeSpecification, keeping what is set.
    void SetUpNewOrPatch();
    // Sets each slot its ShipUpgradeSpecification names to the slot's default item and flip setting.
    void ApplyOverlay(const ShipUpgradeSpecificationBase* sus);
    // New random livery settings; the campaign's ship passes false.
    void SetNewLiverySettings(bool isNPC);
    // Names a new ship: a name the campaign used before gets the count of earlier uses after a
    // blank, in Roman numerals (1 to 1000), and the campaign remembers the use.
    void SetShipNameNew(const std::string& name, SaveData& save);

    const std::vector<ShipUpgradeSlot>& GetSlots() const { return m_shipUpgradeSlots; }
    const std::optional<std::string>& GetShipName() const { return m_shipName; }
    void SetShipName(std::string name) { m_shipName = std::move(name); }
    PlayerShipStatistics& GetShipStatistics();

    void VisitSaveFields(SaveFieldVisitor& v);

private:
    std::vector<ShipUpgradeSlot> m_shipUpgradeSlots;
    std::map<std::string, std::string> m_shipUpgradeExtraData;
    std::optional<std::string> m_shipName;
    std::optional<PlayerShipStatistics> m_shipStatistics;
};
