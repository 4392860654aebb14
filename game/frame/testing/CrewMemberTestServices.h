// Test support: stand-ins for the crew catalogues and the language layer, so the crew member
// record and its generation can be checked on their own. Every answer says what was asked for
// (which generator, which seed), and looks and gear are records of what they were told to do.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Runtime.h"
#include "engine/math/SeededRandom.h"
#include "game/frame/crewdata/CharacterAppearanceSetUpBase.h"
#include "game/frame/crewdata/CrewEquipmentSetUpBase.h"
#include "game/frame/crewdata/CrewMemberDataAsset.h"
#include "game/frame/crewdata/CrewMemberServices.h"
#include "game/frame/startup/GameModeData.h"
#include "game/frame/core/NamedTextSource.h"

namespace crew_test {

// Looks that note how they were made in their model name.
class TestAppearance : public CharacterAppearanceSetUpBase {
public:
    // The index is fixed at creation; generating random looks does not change it.
    explicit TestAppearance(int32_t modelIndex) : m_modelIndex(modelIndex) {}
    std::unique_ptr<CharacterAppearanceSetUpBase> Clone() const override {
        return std::make_unique<TestAppearance>(*this);
    }
    void GenerateRandom() override { m_modelTypeItem = "Random"; }
    // Seed 7 leaves "Seeded:7", while the overload without a seed leaves "Random", so a test can
    // read off which one was called and with what.
    void GenerateRandom(int32_t seed) override { m_modelTypeItem = "Seeded:" + std::to_string(seed); }
    int32_t GetModelTypeIndex() override { return m_modelIndex; }
    // Kept in a different field from the model name, so naming the looks does not wipe the record
    // of how they were generated.
    void SetName(std::string name) { m_skinColourItem = std::move(name); }

private:
    int32_t m_modelIndex;
};

// Gear whose default outfit is one item, that puts on whatever it is told, and wears fixed values.
class TestEquipment : public CrewEquipmentSetUpBase {
public:
    // The worn values are given once and stay as they are: SetItem and SetDefault change
    // m_allItems only.
    explicit TestEquipment(std::vector<WornGearValues> worn) : m_worn(std::move(worn)) {}
    std::unique_ptr<CrewEquipmentSetUpBase> Clone() const override { return std::make_unique<TestEquipment>(*this); }
    // Replaces the whole list, so items put on earlier are dropped.
    void SetDefault() override { m_allItems = {EquipmentPair{0, "Default", 0}}; }
    bool SetItem(const std::string& identifier, int32_t variantIndex) override {
        // The first value is the position in the list: after SetDefault, SetItem("Hat", 2) appends
        // {1, "Hat", 2}. Nothing is replaced, so asking for the same item twice leaves two
        // entries.
        m_allItems.push_back({static_cast<int32_t>(m_allItems.size()), identifier, variantIndex});
        return true;
    }
    std::vector<WornGearValues> GetWornGearValues() override { return m_worn; }

private:
    std::vector<WornGearValues> m_worn;
};

// A role that is nothing but its identifier; AddToCatalogue is empty, so making one does not
// register it anywhere.
class TestRole : public CrewRoleTypeDataBase {
public:
    explicit TestRole(std::string id) : m_id(std::move(id)) {}
    std::string GetIdentifierName() const override { return m_id; }
    void AddToCatalogue() override {}

private:
    std::string m_id;
};

// Names, ages and backstory entries spell out their generator: "Male:<draw>" for a seeded draw,
// "Male:shared" for the shared source; entries "<group>:<seed>".
class TestCrewServices : public engine::Component, public CrewMemberServices {
public:
    // modelIndex and worn are copied into a set-up when it is created, so changing them later
    // affects only set-ups made afterwards.
    int32_t modelIndex = 0;
    std::vector<CrewEquipmentSetUpBase::WornGearValues> worn;
    std::vector<std::string> groups{"GroupA", "GroupB"};
    // One entry per GetRandomGroups call, in order; nullopt records a call without a seed.
    std::vector<std::optional<int32_t>> groupSeeds;
    std::vector<std::pair<int32_t, int32_t>> legendaryAsks;  // seed, batch
    std::vector<std::pair<CrewMemberDataAsset*, int32_t>> legendaries;
    // What GetLegendary answers whatever the seed and batch; null until a test sets it, and not
    // owned here.
    CrewMemberDataAsset* legendary = nullptr;

    std::unique_ptr<CharacterAppearanceSetUpBase> CreateAppearanceSetUp() override {
        return std::make_unique<TestAppearance>(modelIndex);
    }
    std::unique_ptr<CrewEquipmentSetUpBase> CreateEquipmentSetUp() override {
        return std::make_unique<TestEquipment>(worn);
    }
    // No role is ever found, so callers under test take their path for an unknown role.
    CrewRoleTypeDataBase* GetCrewRole(const std::string& identifier) override { return nullptr; }
    std::string GetCrewRoleTitleKey(const std::string& identifier) override { return "title_" + identifier; }
    // Whole hundreds count: 250 XP is level 2. The result is not capped at GetMaxLevel, so 1500 XP
    // gives 15.
    int32_t GetLevelZeroBased(int32_t xp) override { return xp / 100; }
    int32_t GetMaxLevel() override { return 10; }
    int32_t GetXPRequiredForLevel(int32_t level) override { return 100; }
    // Has to agree with GetLevelZeroBased: level 3 needs 300 XP, and 300 XP gives level 3 back.
    int32_t GetTotalXPRequiredForLevel(int32_t level) override { return 100 * level; }
    void AddLegendaryAppearance(CrewMemberDataAsset* data, int32_t batch) override {
        legendaries.emplace_back(data, batch);
    }
    CrewMemberDataAsset* GetLegendary(int32_t seed, int32_t batch) override {
        legendaryAsks.emplace_back(seed, batch);
        return legendary;
    }
    bool GetCanStoreExtras(const std::string& gearIdentifier) override { return true; }
    std::string GetFirstNameMale(engine::SeededRandom* r) override { return Draw("Male", r); }
    std::string GetFirstNameFemale(engine::SeededRandom* r) override { return Draw("Female", r); }
    std::string GetSurname(engine::SeededRandom* r) override { return Draw("Surname", r); }
    std::string GetAlienName(engine::SeededRandom* r) override { return Draw("Alien", r); }
    // A seeded age uses up one draw, so it shifts what the generator gives next. For a draw of
    // zero or more the age lies between 21 and 49; without a generator it is 30.
    int32_t GetRandomAge(engine::SeededRandom* r) override { return r ? 21 + r->NextInt() % 29 : 30; }
    std::vector<std::string> GetRandomGroups(int32_t num, std::optional<int32_t> seed) override {
        groupSeeds.push_back(seed);
        // Takes groups from the front, so num 1 gives "GroupA", and asking for 5 gives just the
        // two there are. A negative num turns into a huge size_t and also gives the full list.
        return {groups.begin(), groups.begin() + std::min<size_t>(groups.size(), static_cast<size_t>(num))};
    }
    std::string GetRandomEntry(const std::string& group, std::optional<int32_t> seed) override {
        return group + ":" + (seed ? std::to_string(*seed) : "shared");
    }
    bool IsValid(const std::string& group, const std::string& namedText) override {
        // Accepts what GetRandomEntry builds for the same group: "GroupA:5" is valid for "GroupA"
        // and not for "GroupB". An empty group is refused first, as ":5" would otherwise match it.
        return !group.empty() && namedText.rfind(group + ":", 0) == 0;
    }
    std::string GetFullBackstory(const std::string& groupA, const std::string& namedTextA, const std::string& groupB,
                                 const std::string& namedTextB, int32_t age) override {
        // The group arguments are left out, because entries from GetRandomEntry already start with
        // their group.
        return "bio(" + namedTextA + "," + namedTextB + "," + std::to_string(age) + ")";
    }

    static std::string Draw(const std::string& what, engine::SeededRandom* r) {
        // Takes one number from the generator, so when several names share one, the order of the
        // calls shows in the results. A null generator stands for the shared source and gives, for
        // example, "Male:shared".
        return what + ":" + (r ? std::to_string(r->NextInt()) : "shared");
    }
};

// Language texts shown as "key(substitution|substitution)".
class KeyEchoText : public engine::Component, public NamedTextSource {
public:
    std::string GetNamedText(const std::string& key, const std::vector<std::string>& substitutions) override {
        // A bare key means no substitutions were passed; "K" with "a" and "b" gives "K(a|b)".
        if (substitutions.empty()) return key;
        std::string text = key + "(";
        for (size_t i = 0; i < substitutions.size(); ++i) text += (i ? "|" : "") + substitutions[i];
        return text + ")";
    }
    bool AllowsRomanNumerals() override { return allowRomanNumerals; }
    // Can be switched off by a test to reach the code that avoids Roman numerals.
    bool allowRomanNumerals = true;
};

// A runtime with both stand-ins on one object.
struct CrewServicesWorld {
    // Both components live on an object of the runtime below, so the two pointers are good only as
    // long as this struct exists.
    CrewServicesWorld() {
        engine::GameObject* object = runtime.CreateGameObject("Services");
        services = object->AddComponent<TestCrewServices>();
        text = object->AddComponent<KeyEchoText>();
    }
    engine::Runtime runtime;
    TestCrewServices* services = nullptr;
    KeyEchoText* text = nullptr;
};

}  // namespace crew_test
