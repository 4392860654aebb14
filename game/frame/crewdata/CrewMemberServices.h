// What the crew member record and its generation use of the crew subsystem's catalogues (roles,
// appearance, gear, names, backstories): the crew subsystem implements this on a component beside
// its catalogues, and the frame finds it among the loaded objects. Every draw takes a seeded
// generator, or the shared random source when given none.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/SceneSlot.h"

namespace engine {
class SeededRandom;
}
class CharacterAppearanceSetUpBase;
class CrewEquipmentSetUpBase;
class CrewMemberDataAsset;
class CrewRoleTypeDataBase;

class CrewMemberServices : public engine::SlotMember<CrewMemberServices> {
public:
    virtual ~CrewMemberServices() = default;

    // The crew subsystem's services among the loaded objects, or nullptr.
    static CrewMemberServices* Find();

    // Empty looks and gear records of the crew subsystem's own kind.
    virtual std::unique_ptr<CharacterAppearanceSetUpBase> CreateAppearanceSetUp() = 0;
    virtual std::unique_ptr<CrewEquipmentSetUpBase> CreateEquipmentSetUp() = 0;

    // Roles and levels. A role that does not exist is nullptr, its title key empty.
    virtual CrewRoleTypeDataBase* GetCrewRole(const std::string& identifier) = 0;
    virtual std::string GetCrewRoleTitleKey(const std::string& identifier) = 0;
    virtual int32_t GetLevelZeroBased(int32_t xp) = 0;
    virtual int32_t GetMaxLevel() = 0;
    virtual int32_t GetXPRequiredForLevel(int32_t level) = 0;
    virtual int32_t GetTotalXPRequiredForLevel(int32_t level) = 0;

    // Legendary looks, kept per batch in the order they were added.
    virtual void AddLegendaryAppearance(CrewMemberDataAsset* data, int32_t batch) = 0;
    // nullptr when the batch has no looks.
    virtual CrewMemberDataAsset* GetLegendary(int32_t seed, int32_t batch) = 0;

    // Whether spares of a gear item may be kept in stock; false for a name no item carries.
    virtual bool GetCanStoreExtras(const std::string& gearIdentifier) = 0;

    // Names; empty when the list is empty.
    virtual std::string GetFirstNameMale(engine::SeededRandom* r) = 0;
    virtual std::string GetFirstNameFemale(engine::SeededRandom* r) = 0;
    virtual std::string GetSurname(engine::SeededRandom* r) = 0;
    virtual std::string GetAlienName(engine::SeededRandom* r) = 0;

    // Backstories: an age of the catalogue's range; up to `num` different groups (their
    // identifier names, chosen by weight, with one generator seeded with `seed` when given); an
    // entry of a group (with a generator seeded with `seed` when given; empty for an unknown or
    // empty group); whether a group holds an entry; the biography text of two entries and an age.
    virtual int32_t GetRandomAge(engine::SeededRandom* r) = 0;
    virtual std::vector<std::string> GetRandomGroups(int32_t num, std::optional<int32_t> seed) = 0;
    virtual std::string GetRandomEntry(const std::string& group, std::optional<int32_t> seed) = 0;
    virtual bool IsValid(const std::string& group, const std::string& namedText) = 0;
    virtual std::string GetFullBackstory(const std::string& groupA, const std::string& namedTextA,
                                         const std::string& groupB, const std::string& namedTextB, int32_t age) = 0;
};
