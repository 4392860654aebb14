/*
 * Forwards each query about crew to the catalogue that can answer it. The catalogue is looked up
 * at the time of the call through Need, and when it is absent the caller gets a neutral value such
 * as null, zero, false or an empty string, with an error in the log. Where a random source or seed
 * is optional, its presence decides which overload of the catalogue is called. Nothing is kept
 * between calls.
 */
#include "game/crew/catalogues/CrewCatalogueServices.h"

#include "engine/core/TypeRegistry.h"
#include "game/crew/appearance/CharacterAppearanceCatalogue.h"
#include "game/crew/appearance/CharacterAppearanceSetUp.h"
#include "game/crew/equipment/CrewEquipmentCatalogue.h"
#include "game/crew/equipment/CrewEquipmentSetUp.h"
#include "game/crew/catalogues/CrewMemberBackstoryCatalogue.h"
#include "game/crew/catalogues/CrewMemberBackstoryGroupType.h"
#include "game/crew/catalogues/CrewNamesCatalogue.h"
#include "game/crew/catalogues/CrewRoleCatalogue.h"
#include "game/crew/catalogues/CrewRoleTypeData.h"
#include "game/frame/core/DebugLogWrapper.h"

VX_REGISTER_COMPONENT(CrewCatalogueServices);

namespace {

// The lookup is repeated on each call instead of being stored, so a catalogue that appears later
// is found. While it is missing, each call logs again. The text passed in serves only the log
// message.
template <class Catalogue>
Catalogue* Need(const char* what) {
    Catalogue* catalogue = Catalogue::Instance();
    if (!catalogue) DebugLogWrapper::LogError(std::string("No ") + what + " catalogue");
    return catalogue;
}

}  // namespace

// Needs no catalogue. The concrete set-up is returned behind its base type, and code that knows
// the crew module gets it back with CharacterAppearanceSetUp::From.
std::unique_ptr<CharacterAppearanceSetUpBase> CrewCatalogueServices::CreateAppearanceSetUp() {
    return std::make_unique<CharacterAppearanceSetUp>();
}

std::unique_ptr<CrewEquipmentSetUpBase> CrewCatalogueServices::CreateEquipmentSetUp() {
    return std::make_unique<CrewEquipmentSetUp>();
}

CrewRoleTypeDataBase* CrewCatalogueServices::GetCrewRole(const std::string& identifier) {
    CrewRoleCatalogue* roles = Need<CrewRoleCatalogue>("crew role");
    return roles ? roles->GetCrewRole(identifier) : nullptr;
}

// Empty both when the catalogue is missing and when the role is unknown; this method logs only the
// first case.
std::string CrewCatalogueServices::GetCrewRoleTitleKey(const std::string& identifier) {
    CrewRoleCatalogue* roles = Need<CrewRoleCatalogue>("crew role");
    const CrewRoleTypeData* role = roles ? roles->GetCrewRole(identifier) : nullptr;
    return role ? role->GetNamedTextTitle() : std::string();
}

// Zero is also a real level, so the result alone does not tell a missing catalogue from a
// beginner.
int32_t CrewCatalogueServices::GetLevelZeroBased(int32_t xp) {
    CrewRoleCatalogue* roles = Need<CrewRoleCatalogue>("crew role");
    return roles ? roles->GetLevelZeroBased(xp) : 0;
}

int32_t CrewCatalogueServices::GetMaxLevel() {
    CrewRoleCatalogue* roles = Need<CrewRoleCatalogue>("crew role");
    return roles ? roles->GetMaxLevel() : 0;
}

int32_t CrewCatalogueServices::GetXPRequiredForLevel(int32_t level) {
    CrewRoleCatalogue* roles = Need<CrewRoleCatalogue>("crew role");
    return roles ? roles->GetXPRequiredForLevel(level) : 0;
}

// With the start-up data, level 11 gives 11400. Zero is returned when there is no role catalogue.
int32_t CrewCatalogueServices::GetTotalXPRequiredForLevel(int32_t level) {
    CrewRoleCatalogue* roles = Need<CrewRoleCatalogue>("crew role");
    return roles ? roles->GetTotalXPRequiredForLevel(level) : 0;
}

// The asset is not queued when the catalogue is missing: it is dropped with an error. The
// appearance catalogue must therefore exist before looks are added.
void CrewCatalogueServices::AddLegendaryAppearance(CrewMemberDataAsset* data, int32_t batch) {
    if (CharacterAppearanceCatalogue* looks = Need<CharacterAppearanceCatalogue>("appearance"))
        looks->AddLegendaryAppearance(data, batch);
}

// Null can mean a missing catalogue or a batch with no entries. In the start-up data batches 0 and
// 1 have looks and batch 2 has none.
CrewMemberDataAsset* CrewCatalogueServices::GetLegendary(int32_t seed, int32_t batch) {
    CharacterAppearanceCatalogue* looks = Need<CharacterAppearanceCatalogue>("appearance");
    return looks ? looks->GetLegendary(seed, batch) : nullptr;
}

// False covers three cases: no gear catalogue, an unknown item, and an item that cannot store
// extras. Callers that need to tell them apart must look at the catalogue itself.
bool CrewCatalogueServices::GetCanStoreExtras(const std::string& gearIdentifier) {
    CrewEquipmentCatalogue* gear = Need<CrewEquipmentCatalogue>("gear");
    const CrewEquipmentCatalogueItem* item = gear ? gear->GetByName(gearIdentifier) : nullptr;
    return item && item->GetCanStoreExtras();
}

// A null source is valid and selects the overload without a generator. The other three name
// methods follow the same pattern, and an empty name means there is no names catalogue.
std::string CrewCatalogueServices::GetFirstNameMale(engine::SeededRandom* r) {
    CrewNamesCatalogue* names = Need<CrewNamesCatalogue>("names");
    return names ? (r ? names->GetFirstNameMale(*r) : names->GetFirstNameMale()) : std::string();
}

std::string CrewCatalogueServices::GetFirstNameFemale(engine::SeededRandom* r) {
    CrewNamesCatalogue* names = Need<CrewNamesCatalogue>("names");
    return names ? (r ? names->GetFirstNameFemale(*r) : names->GetFirstNameFemale()) : std::string();
}

std::string CrewCatalogueServices::GetSurname(engine::SeededRandom* r) {
    CrewNamesCatalogue* names = Need<CrewNamesCatalogue>("names");
    return names ? (r ? names->GetSurname(*r) : names->GetSurname()) : std::string();
}

std::string CrewCatalogueServices::GetAlienName(engine::SeededRandom* r) {
    CrewNamesCatalogue* names = Need<CrewNamesCatalogue>("names");
    return names ? (r ? names->GetAlienName(*r) : names->GetAlienName()) : std::string();
}

// Without a generator the catalogue draws from the shared random source.
int32_t CrewCatalogueServices::GetRandomAge(engine::SeededRandom* r) {
    CrewMemberBackstoryCatalogue* backstories = Need<CrewMemberBackstoryCatalogue>("backstory");
    if (!backstories) return 0;
    return r ? backstories->GetRandomAge(*r) : backstories->GetRandomAge();
}

std::vector<std::string> CrewCatalogueServices::GetRandomGroups(int32_t num, std::optional<int32_t> seed) {
    CrewMemberBackstoryCatalogue* backstories = Need<CrewMemberBackstoryCatalogue>("backstory");
    std::vector<std::string> identifiers;
    if (!backstories) return identifiers;
    // The test is whether a seed was given, not its value, so a seed of 0 still takes the seeded
    // path. The result can be shorter than asked: with two groups registered, a request for five
    // returns two.
    auto groups = seed ? backstories->GetRandomGroups(num, *seed) : backstories->GetRandomGroups(num);
    for (const CrewMemberBackstoryGroupType* group : groups) identifiers.push_back(group->GetIdentifierName());
    return identifiers;
}

// An unknown group gives an empty string, as does a missing catalogue, so an empty entry must not
// be taken for a trait.
std::string CrewCatalogueServices::GetRandomEntry(const std::string& group, std::optional<int32_t> seed) {
    CrewMemberBackstoryCatalogue* backstories = Need<CrewMemberBackstoryCatalogue>("backstory");
    const CrewMemberBackstoryGroupType* type = backstories ? backstories->GetGroupType(group) : nullptr;
    if (!type) return {};
    return seed ? type->GetRandomEntry(*seed) : type->GetRandomEntry();
}

bool CrewCatalogueServices::IsValid(const std::string& group, const std::string& namedText) {
    CrewMemberBackstoryCatalogue* backstories = Need<CrewMemberBackstoryCatalogue>("backstory");
    return backstories && backstories->IsValid(group, namedText);
}

// The catalogue returns text even when a trait is unknown, so an empty result here points first to
// the missing catalogue.
std::string CrewCatalogueServices::GetFullBackstory(const std::string& groupA, const std::string& namedTextA,
                                                    const std::string& groupB, const std::string& namedTextB,
                                                    int32_t age) {
    CrewMemberBackstoryCatalogue* backstories = Need<CrewMemberBackstoryCatalogue>("backstory");
    return backstories ? backstories->GetFullBackstory(groupA, namedTextA, groupB, namedTextB, age) : std::string();
}
