// The backstories of generated crew members: the trait groups, the age range, and the language
// keys a biography is built from (one trait, the age, the whole text). Lives for the whole run.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/frame/core/Singleton.h"

namespace engine {
class SeededRandom;
}
class CrewMemberBackstoryGroupType;

class CrewMemberBackstoryCatalogue : public OstervaineCommon::Singleton<CrewMemberBackstoryCatalogue> {
public:
    void Awake() override;
    void VisitFields(engine::FieldVisitor& v) override;

    // A later group with the same identifier replaces the earlier one in the lookup.
    void RegisterGroupType(CrewMemberBackstoryGroupType* group);
    const std::vector<CrewMemberBackstoryGroupType*>& GetAllGroupTypes() const { return m_allGroupTypes; }
    // nullptr when there is none.
    CrewMemberBackstoryGroupType* GetGroupType(const std::string& identifier) const;

    // Up to `num` different groups, each a weighted choice among those not chosen yet.
    std::vector<CrewMemberBackstoryGroupType*> GetRandomGroups(int32_t num) const;
    std::vector<CrewMemberBackstoryGroupType*> GetRandomGroups(int32_t num, int32_t seed) const;
    bool IsValid(const std::string& group, const std::string& namedText) const;
    // One trait in its group's format; empty when the group lacks the trait.
    std::string GetStringForGroupAndType(const std::string& group, const std::string& namedText) const;
    std::string GetFullBackstory(const std::string& groupA, const std::string& namedTextA, const std::string& groupB,
                                 const std::string& namedTextB, int32_t age) const;

    // In [min, max); the minimum when the range is empty.
    int32_t GetRandomAge() const;
    int32_t GetRandomAge(engine::SeededRandom& r) const;
    int32_t GetMinAge() const { return m_minAge; }
    int32_t GetMaxAge() const { return m_maxAge; }

private:
    std::vector<CrewMemberBackstoryGroupType*> ChooseGroups(int32_t num, engine::SeededRandom* r) const;

    int32_t m_minAge = 21;
    int32_t m_maxAge = 50;
    std::string m_namedTextFormat;
    std::string m_ageFormat;
    std::string m_bioCombineFormat;
    std::vector<CrewMemberBackstoryGroupType*> m_allGroupTypes;
    std::map<std::string, CrewMemberBackstoryGroupType*> m_fastLookup;
};
