// The crew catalogues as the frame's crew records reach them: sits beside the catalogues and
// answers CrewMemberServices from whichever catalogue holds the answer.
#pragma once

#include "engine/core/Component.h"
#include "game/frame/crewdata/CrewMemberServices.h"

// Being a Component lets it live on the catalogues' object, while the CrewMemberServices side lets
// frame code use crew data without including any catalogue header. It has no fields, so the
// catalogues stay the only holders of the data.
class CrewCatalogueServices : public engine::Component, public CrewMemberServices {
public:
    // Each call makes a new set-up, and the caller owns it.
    std::unique_ptr<CharacterAppearanceSetUpBase> CreateAppearanceSetUp() override;
    std::unique_ptr<CrewEquipmentSetUpBase> CreateEquipmentSetUp() override;

    CrewRoleTypeDataBase* GetCrewRole(const std::string& identifier) override;
    std::string GetCrewRoleTitleKey(const std::string& identifier) override;
    // The four level queries answer 0 when there is no role catalogue.
    int32_t GetLevelZeroBased(int32_t xp) override;
    int32_t GetMaxLevel() override;
    int32_t GetXPRequiredForLevel(int32_t level) override;
    int32_t GetTotalXPRequiredForLevel(int32_t level) override;

    void AddLegendaryAppearance(CrewMemberDataAsset* data, int32_t batch) override;
    CrewMemberDataAsset* GetLegendary(int32_t seed, int32_t batch) override;

    bool GetCanStoreExtras(const std::string& gearIdentifier) override;

    // For the name and age methods a null generator is allowed and means an unseeded draw.
    std::string GetFirstNameMale(engine::SeededRandom* r) override;
    std::string GetFirstNameFemale(engine::SeededRandom* r) override;
    std::string GetSurname(engine::SeededRandom* r) override;
    std::string GetAlienName(engine::SeededRandom* r) override;

    int32_t GetRandomAge(engine::SeededRandom* r) override;
    // An absent seed means an unseeded draw; 0 is a seed like any other.
    std::vector<std::string> GetRandomGroups(int32_t num, std::optional<int32_t> seed) override;
    std::string GetRandomEntry(const std::string& group, std::optional<int32_t> seed) override;
    bool IsValid(const std::string& group, const std::string& namedText) override;
    std::string GetFullBackstory(const std::string& groupA, const std::string& namedTextA, const std::string& groupB,
                                 const std::string& namedTextB, int32_t age) override;
};
