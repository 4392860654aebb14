// The persistent record of one crew member: names, roles with their experience, looks, gear, age,
// two backstory traits, counters, base stats and rarity. Every named character with a face is one
// (crew, recruits, rescued crew, passengers, top-bar speakers, home-base extras). Saves hold lists
// of these records, shared by reference with the character built from one, so records are held by
// pointer; the copy constructor is the snapshot the saves keep, not a full copy, and is never
// implicit. The factories that make new members are at the end (their rules are in
// CrewMemberDataGeneration.cpp).
//
// Looks, gear, role titles, names and backstories come from the crew catalogues through
// CrewMemberServices, display texts from the language layer through NamedTextSource.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "game/frame/crewdata/CharacterAppearanceSetUpBase.h"
#include "game/frame/crewdata/CrewEquipmentSetUpBase.h"
#include "game/frame/crewdata/CrewMemberRoleData.h"
#include "game/frame/persistence/CrewmemberStatistics.h"
#include "game/frame/persistence/SaveFieldVisitor.h"

namespace engine {
class SeededRandom;
class Texture;
}  // namespace engine
namespace OstervaineCommon {
class TextureOwner;
}
class BrastovaneCrewmemberData;
class CrewMemberDataAsset;
class CrewMemberServices;
class CrewRoleTypeDataBase;

class CrewMemberData {
public:
    enum class Rarity : int32_t { Normal = 0, Rare = 1, UltraRare = 2, Legendary = 3 };

    // An empty record with zeroed counters and empty looks and gear.
    CrewMemberData();
    // The snapshot a save keeps of a member: names, roles, looks, gear, age and traits, with new
    // zeroed counters; no base stats, rarity Normal.
    explicit CrewMemberData(const CrewMemberData& copy);
    // A member of a role with a hand-made character's looks and gear (an authored occupant).
    CrewMemberData(const CrewRoleTypeDataBase& crdt, const CrewMemberDataAsset& data);
    // A crewman of the earlier game in the role his primary skill maps to: his names and looks,
    // default gear, new base stats; age and backstory are drawn on first need
    // (game/frame/import/CrewMemberDataImport.cpp).
    CrewMemberData(const CrewRoleTypeDataBase& crdt, const BrastovaneCrewmemberData& import);
    CrewMemberData(CrewMemberData&&) noexcept;
    CrewMemberData& operator=(CrewMemberData&&) noexcept;
    CrewMemberData& operator=(const CrewMemberData&) = delete;
    ~CrewMemberData();

    Rarity GetRarity() const { return m_rarity; }
    // First name, second name and primary role identifier, joined with nothing between them.
    std::string GetHashName() const;
    CrewmemberStatistics& GetStats();

    // Neutral values (0, and 1 for movement) while the member has no base stats.
    int32_t GetBaseDefenseValue() const { return m_hasBaseStats ? m_baseDefenseValue : 0; }
    int32_t GetBaseOxygenValue() const { return m_hasBaseStats ? m_baseOxygenValue : 0; }
    int32_t GetBaseRadiationResist() const { return m_hasBaseStats ? m_baseRadiationResist : 0; }
    float GetBaseMovementSpeed() const { return m_hasBaseStats ? m_baseMovementSpeed : 1.0f; }
    bool HasBaseStats() const { return m_hasBaseStats; }

    // Display texts, built on first request and kept.
    const std::string& GetFirstName();
    const std::string& GetSecondName();
    // "{0} {1}": first and second name with one blank between.
    const std::string& GetFullName();
    // Trims both names; refuses (and logs) a name that is empty after trimming.
    void Rename(const std::string& firstName, const std::string& secondName);
    // Stores both names unchanged.
    void SetName(const std::string& first, const std::string& second);
    const std::optional<std::string>& GetFirstNameText() const { return m_firstName; }
    const std::optional<std::string>& GetSecondNameText() const { return m_secondName; }

    // Made anew when a move took them away.
    CrewEquipmentSetUpBase& GetEquipment();
    CharacterAppearanceSetUpBase& GetAppearance();
    // Takes over the looks; null leaves them as they are.
    void SetAppearance(std::unique_ptr<CharacterAppearanceSetUpBase> appearance);
    CrewMemberRoleData* GetRolePrimary() const { return m_primaryRole.get(); }
    CrewMemberRoleData* GetRoleSecondary() const { return m_secondaryRole.get(); }
    void SetRoleSecondary(std::unique_ptr<CrewMemberRoleData> role) { m_secondaryRole = std::move(role); }

    int32_t GetAge() const { return m_age; }
    const std::optional<std::string>& GetTraitGroupA() const { return m_traitGroupA; }
    const std::optional<std::string>& GetTraitA() const { return m_traitA; }
    const std::optional<std::string>& GetTraitGroupB() const { return m_traitGroupB; }
    const std::optional<std::string>& GetTraitB() const { return m_traitB; }

    // The biography: for a legendary member built afresh each time, otherwise built once (drawing
    // an age and new traits first where they are missing or invalid) and kept.
    std::string GetBioText();
    // One line with the member's enemy ships destroyed.
    std::string GetStatsText();

    // The values shown on the crew panels: worn gear plus base stats; movement as a percentage.
    int32_t CalculateArmourValue();
    int32_t CalculateMovementValue();
    int32_t CalculateRadiationResistanceValue();
    int32_t CalculateVacuumResistanceValue();

    void VisitSaveFields(SaveFieldVisitor& v);

    // The portrait: the texture the texture pool holds for this record, asked of the photo booth
    // first when there is none (nullptr without a booth). The texture is filled by a later frame.
    engine::Texture* GetPortraitPictureTexture();
    // Hands the record to the photo booth to be rendered again (after a change of looks or gear).
    void RefreshPortrait();
    // This record's identity in the texture pool; a snapshot copy is another owner.
    const OstervaineCommon::TextureOwner& GetPortraitOwner();

    // --- Generation (CrewMemberDataGeneration.cpp) -----------------------------------------------

    // An ordinary recruit of a role (Rare when its base stats come out large), or an ultra-rare one.
    static std::unique_ptr<CrewMemberData> NormalToUltraRare(const CrewRoleTypeDataBase& crdt, bool ultraRare);
    // A legendary member of the role whose look is picked from the batch by the seed; the same
    // role, batch and seed always give the same member.
    static std::unique_ptr<CrewMemberData> Legendary(const CrewMemberRoleData& crdt, int32_t batch, int32_t seed);
    // The same from a given look; with no look, seeded random looks and drawn human names.
    static std::unique_ptr<CrewMemberData> Legendary(const CrewMemberDataAsset* data, const CrewMemberRoleData& crdt,
                                                     int32_t batch, int32_t seed);
    // A nameless member without a role whose looks and backstory follow the seed.
    static std::unique_ptr<CrewMemberData> SeededNPC(int32_t seed);
    // A nameless extra with random looks.
    static std::unique_ptr<CrewMemberData> RandomBattlestationNPC();

    // Fill the base stats once; nothing happens when the member has them.
    void GenerateBaseStats(bool ultraRare);
    void GenerateBaseStatsLegendary(int32_t seed);
    // The same from the four draws the generators take (raw draws in the parameter range for the
    // ordinary stats, the generator's doubles for the legendary ones), so they can be checked.
    void GenerateBaseStatsFromDraws(const std::array<float, 4>& draws, bool ultraRare);
    void GenerateBaseStatsLegendaryFromDraws(const std::array<double, 4>& draws);

private:
    void GenerateBackstory();
    void GenerateBackstory(int32_t seed);
    void SetNames(const CrewMemberDataAsset* data, engine::SeededRandom* r);
    // Default gear, then each item the template names.
    void PutOnTemplateGear(const CrewMemberDataAsset& data);
    void ClearNameCaches();

    std::optional<std::string> m_firstName;
    std::optional<std::string> m_secondName;
    std::unique_ptr<CrewMemberRoleData> m_primaryRole;
    std::unique_ptr<CrewMemberRoleData> m_secondaryRole;
    std::unique_ptr<CharacterAppearanceSetUpBase> m_appearanceSetUp;
    std::unique_ptr<CrewEquipmentSetUpBase> m_equipmentSetUp;
    int32_t m_age = 0;
    std::optional<std::string> m_traitGroupA;
    std::optional<std::string> m_traitA;
    std::optional<std::string> m_traitGroupB;
    std::optional<std::string> m_traitB;
    std::optional<CrewmemberStatistics> m_stats;
    bool m_hasBaseStats = false;
    float m_baseMovementSpeed = 0.0f;
    int32_t m_baseDefenseValue = 0;
    int32_t m_baseOxygenValue = 0;
    int32_t m_baseRadiationResist = 0;
    Rarity m_rarity = Rarity::Normal;
    std::optional<std::string> m_characterUniqueAppearanceName;  // reserved: always null

    // Caches, never saved.
    std::optional<std::string> m_firstNameProcessed;
    std::optional<std::string> m_secondNameProcessed;
    std::optional<std::string> m_fullNameProcessed;
    std::optional<std::string> m_fullBio;
    // Made on first need; a snapshot copy does not share it.
    std::unique_ptr<OstervaineCommon::TextureOwner> m_portraitOwner;
};
