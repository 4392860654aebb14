// The looks of one character: one appearance item per trait, an eye colour index and a voice code,
// saved as identifier names inside the crew member record and resolved against the appearance
// catalogue on first use. Made empty (then generated, at random or from a seed, or read from a
// save), from a hand-made character, by importing a crewman of the earlier game, or by cloning.
//
// Saved names are outside data: a base model that no item carries is replaced by the catalogue's
// first base model (logged), since every character needs a body; other unknown names resolve to
// nothing (logged), which the graphics treat as the trait not shown.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/crew/appearance/CharacterAppearanceCatalogueItem.h"
#include "game/frame/crewdata/CharacterAppearanceSetUpBase.h"

namespace engine {
class SeededRandom;
}
class CharacterAppearanceCatalogue;
class CharacterAppearanceCatalogueItemEyeVariant;
class CharacterAppearanceCatalogueItemHairColour;
class CharacterAppearanceCatalogueItemHairMesh;
class CharacterAppearanceCatalogueItemModelType;
class CharacterAppearanceCatalogueItemMouthVariant;
class CharacterAppearanceCatalogueItemSkin;

class CharacterAppearanceSetUp : public CharacterAppearanceSetUpBase {
public:
    enum class CharacterAppearanceTrait : int32_t {
        ModelType = 0,
        SkinColour = 1,
        EyeVariant = 2,
        MouthVariant = 3,
        HairColour = 4,
        FacialHairColour = 5,
        HairMesh = 6,
        FacialHairMesh = 7,
    };

    // What the import reads of an earlier-game crewman (its record's fields, and its hair and
    // facial-hair variations as that record computes them).
    struct ImportedLooks {
        int32_t m_modelType = 0;  // 0 male, 1 female
        int32_t m_skinTone = 0;
        int32_t m_mouthType = 0;
        int32_t m_eyeColor = 0;
        int32_t m_hairColor = 0;
        int32_t m_hairVariation = 0;
        int32_t m_facialHairVariation = 0;
    };

    CharacterAppearanceSetUp() = default;
    // Looks of the earlier game, mapped onto the items marked as their import.
    explicit CharacterAppearanceSetUp(const ImportedLooks& crewman);

    // The looks of a crew record made by the crew subsystem; nullptr for any other.
    static CharacterAppearanceSetUp* From(CharacterAppearanceSetUpBase& appearance);

    std::unique_ptr<CharacterAppearanceSetUpBase> Clone() const override;
    void SetFromTemplate(const CrewMemberDataAsset& data) override;
    // The import above, from the crewman's record.
    void SetFromImport(const BrastovaneCrewmemberData& crewman) override;
    void GenerateRandom() override;
    void GenerateRandom(int32_t seed) override;
    int32_t GetModelTypeIndex() override;

    // Setters by identifier hold whatever item of the trait's kind carries the name (nothing when
    // none does); setters by item store its identifier. Setting the base model draws a voice.
    void SetModelType(const std::string& identifier);
    void SetSkinColour(const std::string& identifier);
    void SetMouthVariant(const std::string& identifier);
    void SetEyeVariant(const std::string& identifier);
    void SetHairMesh(const std::string& identifier);
    void SetFacialHairMesh(const std::string& identifier);
    void SetHairColour(const std::string& identifier);
    void SetFacialHairColour(const std::string& identifier);
    void SetModelType(CharacterAppearanceCatalogueItemModelType* item);
    void SetSkinColour(CharacterAppearanceCatalogueItemSkin* item);
    void SetMouthVariant(CharacterAppearanceCatalogueItemMouthVariant* item);
    void SetEyeVariant(CharacterAppearanceCatalogueItemEyeVariant* item);
    void SetHairMesh(CharacterAppearanceCatalogueItemHairMesh* item);
    void SetFacialHairMesh(CharacterAppearanceCatalogueItemHairMesh* item);
    void SetHairColour(CharacterAppearanceCatalogueItemHairColour* item);
    void SetFacialHairColour(CharacterAppearanceCatalogueItemHairColour* item);

    // By trait; an item of the wrong kind for the trait, or a trait that does not exist, does nothing.
    void SetItem(CharacterAppearanceTrait trait, CharacterAppearanceCatalogueItem* item);
    CharacterAppearanceCatalogueItem* GetItem(CharacterAppearanceTrait trait);

    // Each resolves the names first.
    CharacterAppearanceCatalogueItemModelType* GetModelType();
    CharacterAppearanceCatalogueItemSkin* GetSkinColour();
    CharacterAppearanceCatalogueItemEyeVariant* GetEyeVariant();
    CharacterAppearanceCatalogueItemMouthVariant* GetMouthVariant();
    CharacterAppearanceCatalogueItemHairMesh* GetHairMesh();
    CharacterAppearanceCatalogueItemHairMesh* GetFacialHairMesh();
    CharacterAppearanceCatalogueItemHairColour* GetHairColour();
    CharacterAppearanceCatalogueItemHairColour* GetFacialHairColour();
    const std::string& GetJabberEvent();
    const std::string& GetYelpEvent();

    bool IsCached() const { return m_isCached; }

private:
    using CharacterAppearanceType = CharacterAppearanceCatalogueItem::CharacterAppearanceType;

    // Looks a name up under a kind (nothing for no name or no catalogue).
    static CharacterAppearanceCatalogueItem* Find(CharacterAppearanceType type, const std::optional<std::string>& name);
    // The base model of that name, else (logged) the catalogue's first; nullptr without a catalogue.
    static CharacterAppearanceCatalogueItemModelType* FindModel(const std::string& identifier);
    void UpdateCached();
    void TakeVoiceFrom(const CharacterAppearanceCatalogueItemModelType* model, bool chooseNewCode);
    // Generation with the shared source (r null) or a seeded generator.
    void Generate(engine::SeededRandom* r);
    CharacterAppearanceCatalogueItem* ImportForType(CharacterAppearanceCatalogue& catalogue,
                                                    CharacterAppearanceType type, int32_t value, int32_t skin);

    bool m_isCached = false;
    std::string m_cachedJabberEvent;
    std::string m_cachedYelpEvent;
    CharacterAppearanceCatalogueItemModelType* m_modelType = nullptr;
    CharacterAppearanceCatalogueItemSkin* m_skinColour = nullptr;
    CharacterAppearanceCatalogueItemEyeVariant* m_eyeVariant = nullptr;
    CharacterAppearanceCatalogueItemMouthVariant* m_mouthVariant = nullptr;
    CharacterAppearanceCatalogueItemHairColour* m_hairColourVariant = nullptr;
    CharacterAppearanceCatalogueItemHairColour* m_facialHairColourVariant = nullptr;
    CharacterAppearanceCatalogueItemHairMesh* m_hairMeshVariant = nullptr;
    CharacterAppearanceCatalogueItemHairMesh* m_facialHairMeshVariant = nullptr;
};
