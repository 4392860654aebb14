/*
 * Indexes crew roles by identifier and by the skills they grant or improve, and answers what a
 * crew member's XP and roles entitle them to. Adding a role fills all the lookups that later
 * queries read, so roles must be added first. XP is turned into a zero-based level by walking the
 * per-level requirements, and the progress, unlock and skill queries build on that level. Skills
 * are tested against the primary role before the secondary one.
 */
#include "game/crew/catalogues/CrewRoleCatalogue.h"

#include <algorithm>
#include <limits>

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/crew/catalogues/CrewRoleTypeData.h"
#include "game/crew/catalogues/CrewSkillAbilityBool.h"
#include "game/crew/catalogues/CrewSkillAbilityFloat.h"
#include "game/frame/crewdata/CrewMemberData.h"

VX_REGISTER_COMPONENT(CrewRoleCatalogue);

void CrewRoleCatalogue::Awake() { MarkSingletonNeverDestroyed(this); }

void CrewRoleCatalogue::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_xpRequiredPerLevel", m_xpRequiredPerLevel);
}

void CrewRoleCatalogue::Add(CrewRoleTypeData* role) {
    if (!role) return;
    m_allCrewRoles[role->GetIdentifierName()] = role;
    for (const std::string& secondary : role->GetUnlockSecondarySkillAvailability())
        m_validSecondaryRoles[role->GetIdentifierName()].push_back(secondary);
    // A role stays single in a skill's list even when it names the skill twice or is added again.
    auto addOnce = [role](SkillRoles& roles) {
        if (std::find(roles.begin(), roles.end(), role) == roles.end()) roles.push_back(role);
    };
    for (CrewSkillAbilityBool* skill : role->GetSkillAbilities()) addOnce(m_skillsToRoleLookUp[skill]);
    for (CrewSkillAbilityFloat* skill : role->GetSkillAbilityImprovements())
        if (skill) addOnce(m_skillImprovementsToRoleLookUp[skill]);
}

CrewRoleTypeData* CrewRoleCatalogue::GetCrewRole(const std::string& identifier) const {
    auto it = m_allCrewRoles.find(identifier);
    return it == m_allCrewRoles.end() ? nullptr : it->second;
}

// Null means there is no primary role or no secondary choice for it. Otherwise the result points
// into the catalogue's own lookup and is not the caller's to free.
const std::vector<std::string>* CrewRoleCatalogue::GetAllSecondaryRoles(const CrewMemberData& cmd) const {
    const CrewMemberRoleData* primary = cmd.GetRolePrimary();
    if (!primary) return nullptr;
    auto it = m_validSecondaryRoles.find(primary->GetRoleType());
    return it == m_validSecondaryRoles.end() ? nullptr : &it->second;
}

bool CrewRoleCatalogue::IsSecondarySkillUnlocked(const CrewMemberData& cmd) const {
    const CrewMemberRoleData* primary = cmd.GetRolePrimary();
    // A role identifier from a save that no role type carries unlocks nothing.
    const CrewRoleTypeData* type = primary ? GetCrewRole(primary->GetRoleType()) : nullptr;
    return type && GetLevelZeroBased(primary->GetXP()) >= type->GetUnlockSecondarySkillLevel();
}

// Sums in 64 bits because several 32-bit requirements can exceed the 32-bit range. Levels beyond
// the maximum add nothing.
int64_t CrewRoleCatalogue::Cumulative(int32_t levels) const {
    int64_t total = 0;
    for (int32_t k = 0; k < levels && k < GetMaxLevel(); ++k) total += m_xpRequiredPerLevel[k];
    return total;
}

// A level is passed once XP reaches the running total. With requirements 100 and 200, 99 XP is
// level 0, 100 and 299 are level 1, and 300 is the maximum, 2.
int32_t CrewRoleCatalogue::GetLevelZeroBased(int32_t xp) const {
    int64_t passed = 0;
    for (int32_t k = 0; k < GetMaxLevel(); ++k) {
        passed += m_xpRequiredPerLevel[k];
        if (xp < passed) return k;
    }
    return GetMaxLevel();
}

int32_t CrewRoleCatalogue::GetCurrentLevelXP(int32_t xp) const {
    int32_t level = GetLevelZeroBased(xp);
    if (level == GetMaxLevel()) return 0;
    // What remains after the passed levels: with requirements 100 and 200, 150 XP leaves 50 in
    // level 1.
    return static_cast<int32_t>(int64_t{xp} - Cumulative(level));
}

// The size of the step in progress, 200 in the same example. At the maximum level both this and
// the current XP are 0, so a caller dividing them must check first.
int32_t CrewRoleCatalogue::GetCurrentLevelXPMax(int32_t xp) const {
    int32_t level = GetLevelZeroBased(xp);
    return level == GetMaxLevel() ? 0 : m_xpRequiredPerLevel[level];
}

float CrewRoleCatalogue::GetLevelProgress(int32_t xp) const {
    int32_t level = GetLevelZeroBased(xp);
    // The maximum level has no next step to measure against, so it counts as full.
    if (level == GetMaxLevel()) return 1.0f;
    int32_t needed = m_xpRequiredPerLevel[level];
    // Only negative XP can stop at a level that needs 0, and only at the first one; the check
    // avoids dividing by 0.
    if (needed == 0) return 0.0f;
    return static_cast<float>(static_cast<double>(int64_t{xp} - Cumulative(level)) / needed);
}

int32_t CrewRoleCatalogue::GetXPRequiredForLevel(int32_t level) const {
    // Without this check the clamp below would get an upper bound under its lower one, which is
    // undefined.
    if (m_xpRequiredPerLevel.empty()) return 0;
    // The level is a zero-based index here, and values outside the table take the nearest end:
    // with two entries, level 5 reads the second.
    return m_xpRequiredPerLevel[std::clamp(level, 0, GetMaxLevel() - 1)];
}

int32_t CrewRoleCatalogue::GetTotalXPRequiredForLevel(int32_t level) const {
    if (level <= 0) return 0;
    int64_t total = Cumulative(level);
    // A total too large for 32 bits is capped at the largest value instead of wrapping to a
    // negative one.
    return static_cast<int32_t>(std::min<int64_t>(total, std::numeric_limits<int32_t>::max()));
}

bool CrewRoleCatalogue::IsAmong(const CrewMemberRoleData& role, const SkillRoles& roles) {
    // Compares identifiers, since a member's role record carries the role's name and not a pointer
    // to its type.
    return std::any_of(roles.begin(), roles.end(),
                       [&](const CrewRoleTypeData* type) { return type->GetRoleIdentifier() == role.GetRoleType(); });
}

bool CrewRoleCatalogue::RoleGrants(const CrewMemberRoleData& role, const CrewSkillAbilityBool& skill,
                                   const SkillRoles& roles) const {
    // The skill's unlock level counts from 1 and the XP level from 0, so a skill unlocked at level
    // 3 needs a zero-based 2. Widening first keeps the subtraction from overflowing.
    return IsAmong(role, roles) &&
           int64_t{GetLevelZeroBased(role.GetXP())} >= int64_t{skill.GetUnlockLevel1Based()} - 1;
}

bool CrewRoleCatalogue::DoesCharacterHaveSkill(const CrewSkillAbilityBool& skill, const CrewMemberData& cmd) const {
    // Tested before the roles, so a member without any role still has such a skill.
    if (skill.IsUnlockedForAll()) return true;
    auto it = m_skillsToRoleLookUp.find(&skill);
    if (it == m_skillsToRoleLookUp.end()) return false;
    if (const CrewMemberRoleData* primary = cmd.GetRolePrimary(); primary && RoleGrants(*primary, skill, it->second))
        return true;
    // Also tried when the primary role lists the skill but its level is too low, since each role
    // is judged by its own XP.
    const CrewMemberRoleData* secondary = cmd.GetRoleSecondary();
    return secondary && RoleGrants(*secondary, skill, it->second);
}

float CrewRoleCatalogue::GetBoostForSkill(const CrewSkillAbilityFloat& skill, const CrewMemberData& cmd) const {
    auto it = m_skillImprovementsToRoleLookUp.find(&skill);
    if (it == m_skillImprovementsToRoleLookUp.end()) return 0.0f;
    // One role at most supplies the boost. A primary role that improves the skill wins even if the
    // secondary has more XP, and the two amounts are not added.
    const CrewMemberRoleData* role = nullptr;
    if (const CrewMemberRoleData* primary = cmd.GetRolePrimary(); primary && IsAmong(*primary, it->second))
        role = primary;
    else if (const CrewMemberRoleData* secondary = cmd.GetRoleSecondary(); secondary && IsAmong(*secondary, it->second))
        role = secondary;
    if (!role) return 0.0f;
    // The zero-based level is raised by 1 for the lookup, so a role with no XP normally asks for
    // the amount at level 1.
    return skill.GetAmountFor(GetLevelZeroBased(role->GetXP()) + 1);
}
