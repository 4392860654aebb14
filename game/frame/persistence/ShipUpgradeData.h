// The player's ship as the saves keep it: the item on each upgrade slot (by identifier name), the
// extra settings of each slot, the ship's name and its counters. Copies are deep (every member is a value), so a snapshot taken for
// a news item or a first completion never changes with the ship. Slot contents come from the
// game mode's slot layout, which this record only names.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/frame/persistence/PlayerShipStatistics.h"
#include "game/frame/persistence/SaveFieldVisitor.h"

class SaveData;
class ShipUpgradeLayout;
class ShipUpgradeLayoutBase;

class ShipUpgradeData {
public:
    // Slot reference name -> identifier name of the item in it.
    using SlotMap = std::map<std::string, std::string>;
    // Slot reference name -> heading -> value: the extra settings of each slot.
    using ExtraDataMap = std::map<std::string, std::map<std::string, std::string>>;

    ShipUpgradeData() = default;
    ShipUpgradeData(const ShipUpgradeData& copy) = default;
    ShipUpgradeData& operator=(const ShipUpgradeData& copy) = default;
    ShipUpgradeData(ShipUpgradeData&&) noexcept = default;
    ShipUpgradeData& operator=(ShipUpgradeData&&) noexcept = default;

    // Makes the data valid for the slots of the current game mode's ShipUpgradeLayout:
    // a random name when it has none, the default item and extra settings in each empty slot.
    // What is set is kept (there is no item catalogue yet to tell unknown items from known ones).
    void SetUpNewOrPatch();
    // Equips each slot of `overlay` with the slot's default item.
    void ApplyOverlay(const ShipUpgradeLayoutBase* overlay);
    // Draws a random livery (art and text groups) from the current mode's ship layout; the campaign's
    // ship passes false.
    void SetNewLiverySettings(bool isNPC);
    // Names a new ship: a name the campaign used before gets the count of earlier uses after a
    // blank, in Roman numerals (1 to 1000), and the campaign remembers the use.
    void SetShipNameNew(const std::string& name, SaveData& save);

    void SetUpgrade(const std::string& slotReference, const std::string& itemName, bool defaultFlip);
    // Empty when the slot holds nothing.
    std::string GetUpgrade(const std::string& slotReference) const;
    void SetExtraInfo(const std::string& slotReference, const std::string& infoHeading, const std::string& value);
    std::optional<std::string> GetExtraInfo(const std::string& slotReference, const std::string& infoHeading) const;

    const SlotMap& GetSlots() const { return m_shipUpgradeSlots; }
    const std::optional<std::string>& GetShipName() const { return m_shipName; }
    void SetShipName(std::string name) { m_shipName = std::move(name); }
    PlayerShipStatistics& GetShipStatistics();

    void VisitSaveFields(SaveFieldVisitor& v);

private:
    void SetUpEmptySlot(const ShipUpgradeLayout& layout, size_t slotIndex);
    void DrawLiveryGroups(const ShipUpgradeLayout& layout, int32_t min, int32_t max, int32_t maxSubItems, bool text);

    SlotMap m_shipUpgradeSlots;
    ExtraDataMap m_shipUpgradeExtraData;
    std::optional<std::string> m_shipName;
    std::optional<PlayerShipStatistics> m_shipStatistics;
};
