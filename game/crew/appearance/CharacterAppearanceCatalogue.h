// Where the game finds appearance items: by kind, by kind and identifier, and as the items of a
// kind that fit one body model (kept once built: the master list does not change while the game
// runs). Also keeps the legendary crew's hand-made looks per batch and picks one by seed. Lives for
// the whole run.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/crew/appearance/CharacterAppearanceCatalogueItem.h"
#include "game/frame/core/Singleton.h"

class CharacterAppearanceMasterList;
class CrewMemberDataAsset;

class CharacterAppearanceCatalogue : public OstervaineCommon::Singleton<CharacterAppearanceCatalogue> {
public:
    using CharacterAppearanceType = CharacterAppearanceCatalogueItem::CharacterAppearanceType;
    using Items = std::vector<CharacterAppearanceCatalogueItem*>;

    void Awake() override;
    void VisitFields(engine::FieldVisitor& v) override;

    // The master list's items of a kind; an empty list for a kind that does not exist.
    const Items& GetItemsFor(CharacterAppearanceType type) const;
    // Those that fit the model index and are offered in the editor; the same list every time.
    const Items& GetItemsApplicableForModel(CharacterAppearanceType type, int32_t modelIndex);
    // The first item of the kind with exactly that identifier, or nullptr.
    CharacterAppearanceCatalogueItem* GetItemByNameAndType(CharacterAppearanceType type,
                                                           const std::string& itemName) const;
    // Items come through the master list: this stores nothing.
    void AddItem(CharacterAppearanceCatalogueItem* item) {}

    void AddLegendaryAppearance(CrewMemberDataAsset* data, int32_t batch);
    // nullptr when the batch has no looks.
    CrewMemberDataAsset* GetLegendary(int32_t seed, int32_t batch) const;
    // Empty for a batch that was never added.
    const std::vector<CrewMemberDataAsset*>& GetAllLegendaries(int32_t batch) const;

    CharacterAppearanceMasterList* GetMasterList() const { return m_masterList; }
    void SetMasterList(CharacterAppearanceMasterList* masterList);

private:
    CharacterAppearanceMasterList* m_masterList = nullptr;
    std::map<int32_t, std::map<int32_t, Items>> m_applicableItems;
    std::map<int32_t, std::vector<CrewMemberDataAsset*>> m_legendaryAppearances;
};
