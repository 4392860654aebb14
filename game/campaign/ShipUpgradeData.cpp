/*
 * Names the ship, creates its counters when first asked for, and passes the record's fields to the
 * save visitor. Naming also changes the SaveData it is given, which keeps the tally of names used.
 */
#include "game/campaign/ShipUpgradeData.h"

#include <algorithm>

#include "game/frame/Roman.h"
#include "game/frame/persistence/SaveData.h"

void ShipUpgradeData::ShipUpgradeSlot::VisitSaveFields(SaveFieldVisitor& v) {
    SaveField(v, "m_slotIdentifier", m_slotIdentifier);
    SaveField(v, "m_itemIdentifier", m_itemIdentifier);
    SaveField(v, "m_flipped", m_flipped);
}

// The upgrade specifications carry no slots yet, so there is nothing to fill or lay over; the
// ship keeps what it holds.
void ShipUpgradeData::SetUpNewOrPatch() {}

void ShipUpgradeData::ApplyOverlay(const ShipUpgradeSpecificationBase* sus) {}

void ShipUpgradeData::SetNewLiverySettings(bool isNPC) {}

void ShipUpgradeData::SetShipNameNew(const std::string& name, SaveData& save) {
    // Read before the new use is added, or the first ship would already count itself. With the
    // name Vela, the first ship is "Vela" and the second, with one earlier use, "Vela I".
    int32_t earlierUses = save.GetNumberOfTimesInitialShipNameUsed(name);
    save.AddInitialShipName(name);
    m_shipName = earlierUses > 0 ? name + " " + Roman::To(std::clamp(earlierUses, 1, 1000)) : name;
}

PlayerShipStatistics& ShipUpgradeData::GetShipStatistics() {
    // Until the first request the optional stays empty, which is also how it is saved.
    if (!m_shipStatistics) m_shipStatistics.emplace();
    return *m_shipStatistics;
}

void ShipUpgradeData::VisitSaveFields(SaveFieldVisitor& v) {
    SaveField(v, "m_shipUpgradeSlots", m_shipUpgradeSlots);
    SaveField(v, "m_shipUpgradeExtraData", m_shipUpgradeExtraData);
    SaveField(v, "m_shipName", m_shipName);
    SaveField(v, "m_shipStatistics", m_shipStatistics);
}
