/*
 * Draws a recruit's rarity from two chance tables, legendary first and ultra-rare second, both
 * indexed by the campaign's recruit counter. The overload that takes a counter does the drawing;
 * the other one runs it on a local copy of the save's counter and passes any increase on to the
 * save. Once a draw has granted a special recruit, later calls on the same controller return
 * Normal and leave the counter alone.
 */
#include "game/frame/crewdata/RecruitRarityController.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/SharedRandom.h"
#include "game/frame/crewdata/CrewMemberDataAsset.h"
#include "game/frame/persistence/SaveTypeAccess.h"

VX_REGISTER_COMPONENT(RecruitRarityController);

void RecruitRarityController::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_legendaryChance", m_legendaryChance);
    engine::Field(v, "m_ultraRareChance", m_ultraRareChance);
    engine::Field(v, "m_legendaryAppearanceSets", m_legendaryAppearanceSets);
    engine::Field(v, "m_numGotThisMission", m_numGotThisMission);
}

float RecruitRarityController::ChanceAt(const std::vector<float>& table, int32_t counter) {
    if (table.empty()) return 0.0f;
    // A counter below 0 only comes from an edited save.
    size_t index = static_cast<size_t>(std::max(counter, 0));
    // With the default legendary table, counter 0 gives 1.0, 1 gives 0.0, and 2 or 40 gives 0.1.
    // The empty check above keeps size() - 1 from wrapping.
    return table[std::min(index, table.size() - 1)];
}

CrewMemberData::Rarity RecruitRarityController::GetRarity(int32_t& recruitCounter) {
    using Rarity = CrewMemberData::Rarity;
    if (m_numGotThisMission != 0) return Rarity::Normal;
    const int32_t counter = recruitCounter;
    // Counted before the outcome is known, so a draw that ends Normal still moves the campaign
    // along the tables.
    recruitCounter = static_cast<int32_t>(static_cast<uint32_t>(counter) + 1u);
    // The draws include 1, so a certain chance must not depend on "below".
    auto granted = [](float chance) { return chance >= 1.0f || engine::SharedRandom::Range(0.0f, 1.0f) < chance; };
    if (granted(ChanceAt(m_legendaryChance, counter))) {
        ++m_numGotThisMission;
        return Rarity::Legendary;
    }
    // Reached only when the legendary draw fails, so the table value is not the overall chance:
    // 0.1 and then 0.2 give 0.9 x 0.2 = 0.18.
    if (granted(ChanceAt(m_ultraRareChance, counter))) {
        ++m_numGotThisMission;
        return Rarity::UltraRare;
    }
    return Rarity::Normal;
}

CrewMemberData::Rarity RecruitRarityController::GetRarity() {
    SaveTypeAccess* access = SaveTypeAccess::Instance();
    SaveDataContainer* campaign = access ? access->GetCampaignData() : nullptr;
    SaveData* save = campaign ? campaign->GetData() : nullptr;
    if (!save) return CrewMemberData::Rarity::Normal;
    // The counted form decides whether the draw counts (none once this mission had its recruit).
    int32_t counter = save->PeekRecruitCounter();
    CrewMemberData::Rarity rarity = GetRarity(counter);
    // A changed local copy means a draw took place; only then is the save's own counter raised.
    if (counter != save->PeekRecruitCounter()) save->GetAndIncreaseRecruitCounter();
    return rarity;
}
