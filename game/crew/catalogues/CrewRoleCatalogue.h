// Every crew role type, the one experience-per-level table all roles share, and the answers to the
// level and skill questions of the game (which level an experience total is, whether a member has a
// switch skill, how much a graded skill boosts it). Lives for the whole run.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/frame/content/ComparableAsset.h"
#include "game/frame/core/Singleton.h"

class CrewMemberData;
class CrewMemberRoleData;
class CrewRoleTypeData;
class CrewSkillAbilityBool;
class CrewSkillAbilityFloat;

class CrewRoleCatalogue : public OstervaineCommon::Singleton<CrewRoleCatalogue> {
public:
    void Awake() override;
    void VisitFields(engine::FieldVisitor& v) override;

    // A later role with the same identifier replaces the earlier one.
    void Add(CrewRoleTypeData* role);
    // nullptr when there is none.
    CrewRoleTypeData* GetCrewRole(const std::string& identifier) const;
    // The secondary roles allowed for the member's primary role; nullptr when there are none.
    const std::vector<std::string>* GetAllSecondaryRoles(const CrewMemberData& cmd) const;
    // False for a member whose primary role is not known.
    bool IsSecondarySkillUnlocked(const CrewMemberData& cmd) const;

    // Level queries on an experience total, against the table.
    int32_t GetLevelZeroBased(int32_t xp) const;
    bool IsMaxLevel(int32_t xp) const { return GetLevelZeroBased(xp) == GetMaxLevel(); }
    int32_t GetCurrentLevelXP(int32_t xp) const;
    int32_t GetCurrentLevelXPMax(int32_t xp) const;
    float GetLevelProgress(int32_t xp) const;
    int32_t GetMaxLevel() const { return static_cast<int32_t>(m_xpRequiredPerLevel.size()); }
    // The table's entry, the level taken into the table (0 for an empty table).
    int32_t GetXPRequiredForLevel(int32_t level) const;
    // The experience to reach a level: 0 for level 0 or below, the whole table beyond its end.
    int32_t GetTotalXPRequiredForLevel(int32_t level) const;

    bool DoesCharacterHaveSkill(const CrewSkillAbilityBool& skill, const CrewMemberData& cmd) const;
    // 0 when neither of the member's roles improves the skill.
    float GetBoostForSkill(const CrewSkillAbilityFloat& skill, const CrewMemberData& cmd) const;

    void SetXPRequiredPerLevel(std::vector<int32_t> table) { m_xpRequiredPerLevel = std::move(table); }
    const std::map<std::string, CrewRoleTypeData*>& GetAllCrewRoles() const { return m_allCrewRoles; }

private:
    using SkillRoles = std::vector<CrewRoleTypeData*>;
    // S(k), the experience that finishes the first k levels (k within the table).
    int64_t Cumulative(int32_t levels) const;
    // Whether the role record's type is among `roles`.
    static bool IsAmong(const CrewMemberRoleData& role, const SkillRoles& roles);
    bool RoleGrants(const CrewMemberRoleData& role, const CrewSkillAbilityBool& skill, const SkillRoles& roles) const;

    std::vector<int32_t> m_xpRequiredPerLevel;
    std::map<std::string, CrewRoleTypeData*> m_allCrewRoles;
    std::map<std::string, std::vector<std::string>> m_validSecondaryRoles;
    std::unordered_map<const ComparableAsset*, SkillRoles, ComparableAsset::Hash, ComparableAsset::Equal>
        m_skillsToRoleLookUp;
    std::unordered_map<const ComparableAsset*, SkillRoles, ComparableAsset::Hash, ComparableAsset::Equal>
        m_skillImprovementsToRoleLookUp;
};
