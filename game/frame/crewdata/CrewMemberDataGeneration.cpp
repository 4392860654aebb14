// The factories and generators of CrewMemberData: how new members get their looks, gear, names,
// age, backstory and base stats. Unseeded steps draw from the shared random source; seeded ones
// from generators made from the seed plus a fixed offset per purpose, so a seed always gives the
// same member (seed arithmetic wraps at 32 bits).
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/SeededRandom.h"
#include "engine/math/SharedRandom.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/crewdata/CrewMemberDataAsset.h"
#include "game/frame/crewdata/CrewMemberServices.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/frame/startup/GameModeData.h"

namespace {

// Offsets of the seeded purposes.
constexpr int32_t c_legendaryBatchFactor = 74128;
// The offsets are part of what a seed means: changing one gives existing seeds other members. With
// seed 99 and batch 4 the combined seed is 99 + 4 x 74128 = 296611, so names start from 297082 and
// stats from 297845.
constexpr int32_t c_legendaryNamesOffset = 471;
constexpr int32_t c_legendaryStatsOffset = 1234;
// The two entries and the group choice each get a seed of their own: 500 gives 501, 502 and 503.
constexpr int32_t c_backstoryEntryAOffset = 1;
constexpr int32_t c_backstoryEntryBOffset = 2;
constexpr int32_t c_backstoryGroupsOffset = 3;

// Logs and returns null without catalogues, so callers must check the result. The purpose ends the
// logged sentence.
CrewMemberServices* ServicesFor(const char* purpose) {
    CrewMemberServices* services = CrewMemberServices::Find();
    if (!services) DebugLogWrapper::LogError(std::string("No crew catalogues to ") + purpose);
    return services;
}

// Halves go to the even neighbour: 2.5 becomes 2, while 7.5 becomes 8.
int32_t Round(float value) { return engine::Mathf::RoundToIntHalfEven(value); }

}  // namespace

// Looks come before the name because the model type decides which first-name list is used. Without
// catalogues the member still gets its role, looks, default gear and stats.
std::unique_ptr<CrewMemberData> CrewMemberData::NormalToUltraRare(const CrewRoleTypeDataBase& crdt, bool ultraRare) {
    auto member = std::make_unique<CrewMemberData>();
    member->m_primaryRole = std::make_unique<CrewMemberRoleData>(crdt);
    member->GetAppearance().GenerateRandom();
    member->GetEquipment().SetDefault();
    if (CrewMemberServices* services = ServicesFor("name a new crew member")) {
        std::string first = member->GetAppearance().GetModelTypeIndex() == 1 ? services->GetFirstNameFemale(nullptr)
                                                                             : services->GetFirstNameMale(nullptr);
        member->SetName(first, services->GetSurname(nullptr));
        if (member->m_age == 0) member->m_age = services->GetRandomAge(nullptr);
    }
    member->GenerateBackstory();
    member->GenerateBaseStats(ultraRare);
    return member;
}

// Builds an authored member from a template, with unseeded draws for tagged names, backstory and
// stats. No age is drawn here, and the stats are the ordinary kind, never ultra-rare.
CrewMemberData::CrewMemberData(const CrewRoleTypeDataBase& crdt, const CrewMemberDataAsset& data) : CrewMemberData() {
    m_primaryRole = std::make_unique<CrewMemberRoleData>(crdt);
    GetAppearance().SetFromTemplate(data);
    PutOnTemplateGear(data);
    // Must follow SetFromTemplate, since a tagged first name depends on the model type set there.
    SetNames(&data, nullptr);
    GenerateBackstory();
    GenerateBaseStats(false);
}

// The catalogue takes the seed before the batch, the reverse of the order here. A null look is
// passed on, and the other overload then makes seeded looks.
std::unique_ptr<CrewMemberData> CrewMemberData::Legendary(const CrewMemberRoleData& crdt, int32_t batch, int32_t seed) {
    CrewMemberServices* services = ServicesFor("pick a legendary look from");
    CrewMemberDataAsset* data = services ? services->GetLegendary(seed, batch) : nullptr;
    if (!data && services)
        DebugLogWrapper::LogError("No legendary looks in batch " + std::to_string(batch) + ": seeded looks instead");
    return Legendary(data, crdt, batch, seed);
}

// The role data is copied, so experience already in it carries over to the new member.
std::unique_ptr<CrewMemberData> CrewMemberData::Legendary(const CrewMemberDataAsset* data,
                                                          const CrewMemberRoleData& crdt, int32_t batch, int32_t seed) {
    using engine::SeededRandom;
    auto member = std::make_unique<CrewMemberData>();
    member->m_primaryRole = std::make_unique<CrewMemberRoleData>(crdt);
    // Batch and seed merge into one number that every later step starts from: seed 7 with batch 2
    // gives 7 + 148256 = 148263.
    const int32_t s = SeededRandom::SeedAdd(seed, SeededRandom::SeedMul(batch, c_legendaryBatchFactor));
    if (data) {
        member->GetAppearance().SetFromTemplate(*data);
        member->PutOnTemplateGear(*data);
    } else {
        // Still a legendary member, and still the same one for the same role, batch and seed.
        member->GetAppearance().GenerateRandom(s);
        member->GetEquipment().SetDefault();
    }
    // One generator serves first name, surname and age in that order, so adding or swapping a draw
    // changes those after it. An authored name takes no draw, which moves the age up in the
    // sequence.
    SeededRandom r(SeededRandom::SeedAdd(s, c_legendaryNamesOffset));
    member->SetNames(data, &r);
    if (member->m_age == 0)
        if (CrewMemberServices* services = ServicesFor("give a legendary member an age"))
            member->m_age = services->GetRandomAge(&r);
    member->GenerateBackstory(s);
    member->GenerateBaseStatsLegendary(s);
    return member;
}

// Makes a member without a role and with empty names. The looks use the seed as it is, the
// backstory its three offsets.
std::unique_ptr<CrewMemberData> CrewMemberData::SeededNPC(int32_t seed) {
    auto member = std::make_unique<CrewMemberData>();
    member->GetAppearance().GenerateRandom(seed);
    member->GetEquipment().SetDefault();
    member->GenerateBackstory(seed);
    member->GenerateBaseStats(false);
    member->SetName("", "");
    return member;
}

// Makes looks, default gear and empty names only. As no base stats are made, a later call can
// still generate them.
std::unique_ptr<CrewMemberData> CrewMemberData::RandomBattlestationNPC() {
    auto member = std::make_unique<CrewMemberData>();
    member->GetAppearance().GenerateRandom();
    member->GetEquipment().SetDefault();
    member->SetName("", "");
    return member;
}

void CrewMemberData::PutOnTemplateGear(const CrewMemberDataAsset& data) {
    GetEquipment().SetDefault();
    // An empty name names no item: that slot keeps its default gear.
    auto putOn = [this](const std::string& identifier, int32_t variantIndex) {
        if (!identifier.empty()) GetEquipment().SetItem(identifier, variantIndex);
    };
    putOn(data.GetHeadGear(), data.GetHeadGearVariantIndex());
    // Templates hold no variant for gloves, boots or holster, hence the 0.
    putOn(data.GetGloves(), 0);
    putOn(data.GetBoots(), 0);
    putOn(data.GetClothing(), data.GetClothingVariantIndex());
    putOn(data.GetHolster(), 0);
}

// Replaces each tag by a drawn name and takes other text, even empty, as it is. Without a template
// both parts count as human tags; a null generator means the shared source.
void CrewMemberData::SetNames(const CrewMemberDataAsset* data, engine::SeededRandom* r) {
    // These are named strings because the references below bind to them when there is no template.
    const std::string human = CrewMemberDataAsset::c_humanNameTag;
    const std::string alien = CrewMemberDataAsset::c_alienNameTag;
    const std::string& firstText = data ? data->GetFirstName() : human;
    const std::string& secondText = data ? data->GetSurname() : human;
    CrewMemberServices* services = nullptr;
    // The lookup is made only for a tag, so fully authored names log no error when the catalogues
    // are missing.
    if (firstText == human || firstText == alien || secondText == human || secondText == alien)
        services = ServicesFor("draw names from");
    auto draw = [&](const std::string& text, bool isFirst) -> std::string {
        if (text != human && text != alien) return text;
        if (!services) return {};
        if (text == alien) return services->GetAlienName(r);
        if (!isFirst) return services->GetSurname(r);
        return GetAppearance().GetModelTypeIndex() == 1 ? services->GetFirstNameFemale(r)
                                                        : services->GetFirstNameMale(r);
    };
    // Separate statements fix the order of the draws. As arguments of one call they could run
    // either way round, and a seed could then give other names.
    std::string first = draw(firstText, true);
    std::string second = draw(secondText, false);
    SetName(first, second);
}

// Without catalogues nothing changes. With a single group only the A pair is set, and the B pair
// keeps what it held.
void CrewMemberData::GenerateBackstory() {
    CrewMemberServices* services = ServicesFor("choose a backstory from");
    if (!services) return;
    std::vector<std::string> groups = services->GetRandomGroups(2, std::nullopt);
    if (groups.size() < 2) DebugLogWrapper::LogError("The backstory catalogue holds fewer than two groups");
    if (groups.size() > 0) {
        m_traitGroupA = groups[0];
        m_traitA = services->GetRandomEntry(groups[0], std::nullopt);
    }
    if (groups.size() > 1) {
        m_traitGroupB = groups[1];
        m_traitB = services->GetRandomEntry(groups[1], std::nullopt);
    }
    // A bio kept from before would not match the new traits.
    m_fullBio.reset();
}

void CrewMemberData::GenerateBackstory(int32_t seed) {
    using engine::SeededRandom;
    CrewMemberServices* services = ServicesFor("choose a backstory from");
    if (!services) return;
    std::vector<std::string> groups =
        services->GetRandomGroups(2, SeededRandom::SeedAdd(seed, c_backstoryGroupsOffset));
    if (groups.size() < 2) DebugLogWrapper::LogError("The backstory catalogue holds fewer than two groups");
    if (groups.size() > 0) {
        m_traitGroupA = groups[0];
        m_traitA = services->GetRandomEntry(groups[0], SeededRandom::SeedAdd(seed, c_backstoryEntryAOffset));
    }
    if (groups.size() > 1) {
        m_traitGroupB = groups[1];
        m_traitB = services->GetRandomEntry(groups[1], SeededRandom::SeedAdd(seed, c_backstoryEntryBOffset));
    }
    m_fullBio.reset();
}

// The check comes before the draws, so a repeated call takes nothing from the shared source.
void CrewMemberData::GenerateBaseStats(bool ultraRare) {
    if (m_hasBaseStats) return;
    const float min = ultraRare ? 0.2f : 0.0f;
    const float max = ultraRare ? 1.4f : 1.0f;
    std::array<float, 4> draws{};
    for (float& draw : draws) draw = engine::SharedRandom::Range(min, max);
    GenerateBaseStatsFromDraws(draws, ultraRare);
}

// The draws become defence, movement, oxygen and radiation resistance, in that order. Once base
// stats exist the call changes nothing, rarity included.
void CrewMemberData::GenerateBaseStatsFromDraws(const std::array<float, 4>& draws, bool ultraRare) {
    using engine::Mathf;
    if (m_hasBaseStats) return;
    const float cap = ultraRare ? 1.5f : 1.1f;
    std::array<float, 4> v{};
    for (size_t i = 0; i < v.size(); ++i) {
        const float draw = draws[i];
        // The powers push middling draws down: 0.5 gives 0.125 for an ordinary member and 0.25 for
        // an ultra-rare one.
        v[i] = Mathf::Clamp01(ultraRare ? draw * draw : draw * draw * draw);
    }
    // The length of the four values acts as a shared budget, so no member is strongest in
    // everything. Four ultra-rare values of 1 have length 2 and are scaled by 1.5 / 2 to 0.75
    // each.
    const float length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2] + v[3] * v[3]);
    if (length > cap) {
        for (float& value : v) value *= cap / length;
        // Rare is not chosen but earned by going over the cap, as two full draws do with length
        // 1.414.
        if (!ultraRare) m_rarity = Rarity::Rare;
    }
    for (float& value : v) value = Mathf::Clamp01(value);
    m_baseDefenseValue = Round(15.0f * v[0]);
    m_baseMovementSpeed = 0.9f + (1.25f - 0.9f) * v[1];
    m_baseOxygenValue = Round(10.0f * v[2]);
    m_baseRadiationResist = Round(10.0f * v[3]);
    m_hasBaseStats = true;
    if (ultraRare) m_rarity = Rarity::UltraRare;
}

// The stats have their own generator, so they do not depend on how many draws the names and age
// took.
void CrewMemberData::GenerateBaseStatsLegendary(int32_t seed) {
    if (m_hasBaseStats) return;
    engine::SeededRandom r(engine::SeededRandom::SeedAdd(seed, c_legendaryStatsOffset));
    std::array<double, 4> draws{};
    for (double& draw : draws) draw = r.NextDouble();
    GenerateBaseStatsLegendaryFromDraws(draws);
}

// Unlike the other kinds, legendary stats have a lower length of 1.25 as well as an upper one of
// 1.75.
void CrewMemberData::GenerateBaseStatsLegendaryFromDraws(const std::array<double, 4>& draws) {
    using engine::Mathf;
    if (m_hasBaseStats) return;
    std::array<float, 4> v{};
    for (size_t i = 0; i < v.size(); ++i) v[i] = Mathf::Clamp01(static_cast<float>(draws[i]) * 3.0f);
    const float length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2] + v[3] * v[3]);
    // Dividing by a zero length would turn the values into NaN, so the whole minimum goes to
    // defence.
    if (length == 0.0f) {
        v[0] = 1.25f;
    } else if (length < 1.25f) {
        for (float& value : v) value *= 1.25f / length;
    } else if (length > 1.75f) {
        for (float& value : v) value *= 1.75f / length;
    }
    // Scaling up can push a value past 1: a single draw of 0.1 becomes 0.3, then 1.25, and ends at
    // 1 here.
    for (float& value : v) value = Mathf::Clamp01(value);
    m_baseDefenseValue = Round(5.0f + 25.0f * v[0]);
    m_baseMovementSpeed = 0.95f + (1.3f - 0.95f) * v[1];
    m_baseOxygenValue = Round(20.0f * v[2]);
    m_baseRadiationResist = Round(20.0f * v[3]);
    m_hasBaseStats = true;
    m_rarity = Rarity::Legendary;
}
