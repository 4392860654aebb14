/*
 * Answers item lookups from one master list and legendary lookups from lists kept per batch. The
 * lists that fit a body model are filtered on first use and cached by kind and model index; other
 * item lookups read the master list each time. Without a master list or a known batch, the list
 * getters return a shared empty list, so callers still get a valid reference.
 */
#include "game/crew/appearance/CharacterAppearanceCatalogue.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/SeededRandom.h"
#include "game/crew/appearance/CharacterAppearanceMasterList.h"
#include "game/frame/crewdata/CrewMemberDataAsset.h"

VX_REGISTER_COMPONENT(CharacterAppearanceCatalogue);

namespace {
constexpr int32_t c_legendaryPickOffset = 184;
const CharacterAppearanceCatalogue::Items c_noItems;
const std::vector<CrewMemberDataAsset*> c_noLegendaries;
}  // namespace

void CharacterAppearanceCatalogue::Awake() { MarkSingletonNeverDestroyed(this); }

void CharacterAppearanceCatalogue::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_masterList", m_masterList);
}

void CharacterAppearanceCatalogue::SetMasterList(CharacterAppearanceMasterList* masterList) {
    m_masterList = masterList;
    // The cached lists point to items of the previous master list, so they go with it, and so do
    // references handed out earlier. Legendary looks don't come from that list and stay.
    m_applicableItems.clear();
}

const CharacterAppearanceCatalogue::Items& CharacterAppearanceCatalogue::GetItemsFor(
    CharacterAppearanceType type) const {
    return m_masterList ? m_masterList->GetItems(type) : c_noItems;
}

const CharacterAppearanceCatalogue::Items& CharacterAppearanceCatalogue::GetItemsApplicableForModel(
    CharacterAppearanceType type, int32_t modelIndex) {
    std::map<int32_t, Items>& byModel = m_applicableItems[static_cast<int32_t>(type)];
    auto cached = byModel.find(modelIndex);
    if (cached != byModel.end()) return cached->second;
    Items fitting;
    for (CharacterAppearanceCatalogueItem* item : GetItemsFor(type))
        if (item->MatchesModel(modelIndex) && item->IsCycleableInEditMode()) fitting.push_back(item);
    // An empty result is cached too. Map nodes don't move, so references returned earlier survive
    // this insert.
    return byModel.emplace(modelIndex, std::move(fitting)).first->second;
}

CharacterAppearanceCatalogueItem* CharacterAppearanceCatalogue::GetItemByNameAndType(
    CharacterAppearanceType type, const std::string& itemName) const {
    for (CharacterAppearanceCatalogueItem* item : GetItemsFor(type))
        if (item->GetIdentifierName() == itemName) return item;
    return nullptr;
}

void CharacterAppearanceCatalogue::AddLegendaryAppearance(CrewMemberDataAsset* data, int32_t batch) {
    m_legendaryAppearances[batch].push_back(data);
}

CrewMemberDataAsset* CharacterAppearanceCatalogue::GetLegendary(int32_t seed, int32_t batch) const {
    auto it = m_legendaryAppearances.find(batch);
    if (it == m_legendaryAppearances.end() || it->second.empty()) return nullptr;
    engine::SeededRandom r(engine::SeededRandom::SeedAdd(seed, c_legendaryPickOffset));
    // The unsigned cast keeps the index in range even for a negative draw. With 5 looks, a draw of
    // 13 picks index 3; adding a look can change the pick for an existing seed.
    return it->second[static_cast<size_t>(r.NextInt()) % it->second.size()];
}

const std::vector<CrewMemberDataAsset*>& CharacterAppearanceCatalogue::GetAllLegendaries(int32_t batch) const {
    auto it = m_legendaryAppearances.find(batch);
    return it == m_legendaryAppearances.end() ? c_noLegendaries : it->second;
}
