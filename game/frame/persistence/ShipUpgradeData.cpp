#include "game/frame/persistence/ShipUpgradeData.h"

#include <algorithm>

#include "engine/math/SharedRandom.h"
#include "game/frame/startup/ShipUpgradeLayout.h"
#include "game/frame/startup/CurrentGameState.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/frame/startup/GameMode.h"
#include "game/frame/util/Roman.h"
#include "game/frame/core/NamedTextSource.h"
#include "game/frame/persistence/SaveData.h"

namespace {
const ShipUpgradeLayout* CurrentLayout() {
    CurrentGameState* state = CurrentGameState::Instance();
    GameMode* mode = state ? state->GetCurrentGameMode() : nullptr;
    return mode ? dynamic_cast<const ShipUpgradeLayout*>(mode->GetUpgradeLayout()) : nullptr;
}

std::string NamedText(const std::string& key) { return NamedTextSource::Text(key); }

// "!a_b_c" stands for one of "b" and "c", drawn; any other value is itself.
std::string ResolveDefaultValue(const std::string& value) {
    if (value.empty() || value[0] != '!') return value;
    std::vector<std::string> pieces;
    size_t start = 0;
    for (size_t at; (at = value.find('_', start)) != std::string::npos; start = at + 1)
        pieces.push_back(value.substr(start, at - start));
    pieces.push_back(value.substr(start));
    if (pieces.size() < 2) return value;
    return pieces[static_cast<size_t>(engine::SharedRandom::Range(1, static_cast<int32_t>(pieces.size())))];
}
}  // namespace

void ShipUpgradeData::SetUpNewOrPatch() {
    const ShipUpgradeLayout* layout = CurrentLayout();
    if (!layout) {
        DebugLogWrapper::LogWarning(
            "[SHIP] The current game mode gives the ship no slot layout: the ship stays as it is");
        return;
    }
    if (!m_shipName || m_shipName->empty()) m_shipName = NamedText(layout->GetRandomShipName());
    for (size_t i = 0; i < layout->GetSlots().size(); ++i)
        if (GetUpgrade(layout->GetSlots()[i].m_slotReferenceName).empty()) SetUpEmptySlot(*layout, i);
}

void ShipUpgradeData::SetUpEmptySlot(const ShipUpgradeLayout& layout, size_t slotIndex) {
    const ShipUpgradeLayout::ShipSlotLayout& slot = layout.GetSlots()[slotIndex];
    SetUpgrade(slot.m_slotReferenceName, slot.GetDefaultItem(), slot.m_defaultFlipSlot);
    const std::vector<std::string>& keys = slot.m_defaultAdditionalKeys;
    for (size_t k = 0; k + 1 < keys.size(); k += 2)
        SetExtraInfo(slot.m_slotReferenceName, keys[k], ResolveDefaultValue(keys[k + 1]));
}

void ShipUpgradeData::ApplyOverlay(const ShipUpgradeLayoutBase* overlay) {
    const auto* layout = dynamic_cast<const ShipUpgradeLayout*>(overlay);
    if (!layout) return;
    for (const ShipUpgradeLayout::ShipSlotLayout& slot : layout->GetSlots())
        SetUpgrade(slot.m_slotReferenceName, slot.GetDefaultItem(), slot.m_defaultFlipSlot);
}

void ShipUpgradeData::SetNewLiverySettings(bool isNPC) {
    const ShipUpgradeLayout* layout = CurrentLayout();
    if (!layout) return;
    DrawLiveryGroups(*layout, 1, 2, 3, false);
    DrawLiveryGroups(*layout, 0, 2, 2, true);
    // The colour group comes from the upgrade catalogue's master list, which is not built yet.
}

void ShipUpgradeData::DrawLiveryGroups(const ShipUpgradeLayout& layout, int32_t min, int32_t max, int32_t maxSubItems,
                                       bool text) {
    for (const ShipUpgradeLayout::RandomLiverySetGroup* group :
         layout.GetLiverySetGroups(min, max, maxSubItems, text)) {
        const std::vector<std::string> items = group->GetItems();
        for (size_t i = 0; i < items.size() && i < group->m_slotReferences.size(); ++i)
            if (!items[i].empty())
                SetUpgrade(group->m_slotReferences[i], items[i], layout.IsFlipSlot(group->m_slotReferences[i]));
    }
}

void ShipUpgradeData::SetUpgrade(const std::string& slotReference, const std::string& itemName, bool defaultFlip) {
    // The flip of livery art is the item's own setting (its catalogue entry); without the catalogue
    // only the item's name is stored.
    m_shipUpgradeSlots[slotReference] = itemName;
}

std::string ShipUpgradeData::GetUpgrade(const std::string& slotReference) const {
    auto it = m_shipUpgradeSlots.find(slotReference);
    return it == m_shipUpgradeSlots.end() ? std::string() : it->second;
}

void ShipUpgradeData::SetExtraInfo(const std::string& slotReference, const std::string& infoHeading,
                                   const std::string& value) {
    m_shipUpgradeExtraData[slotReference][infoHeading] = value;
}

std::optional<std::string> ShipUpgradeData::GetExtraInfo(const std::string& slotReference,
                                                         const std::string& infoHeading) const {
    auto slot = m_shipUpgradeExtraData.find(slotReference);
    if (slot == m_shipUpgradeExtraData.end()) return std::nullopt;
    auto value = slot->second.find(infoHeading);
    if (value == slot->second.end()) return std::nullopt;
    return value->second;
}

void ShipUpgradeData::SetShipNameNew(const std::string& name, SaveData& save) {
    int32_t earlierUses = save.GetNumberOfTimesInitialShipNameUsed(name);
    save.AddInitialShipName(name);
    m_shipName = earlierUses > 0 ? name + " " + Roman::To(std::clamp(earlierUses, 1, 1000)) : name;
}

PlayerShipStatistics& ShipUpgradeData::GetShipStatistics() {
    if (!m_shipStatistics) m_shipStatistics.emplace();
    return *m_shipStatistics;
}

void ShipUpgradeData::VisitSaveFields(SaveFieldVisitor& v) {
    SaveField(v, "m_shipUpgradeSlots", m_shipUpgradeSlots);
    SaveField(v, "m_shipUpgradeExtraData", m_shipUpgradeExtraData);
    SaveField(v, "m_shipName", m_shipName);
    SaveField(v, "m_shipStatistics", m_shipStatistics);
}
