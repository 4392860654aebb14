/*
 * Loads a crew role type's fields, enters the role in the catalogue and answers which switch
 * skills it grants, in unlock order. The query for a range of levels goes through the sorted list,
 * so its result has the same order.
 */
#include "game/crew/catalogues/CrewRoleTypeData.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/crew/catalogues/CrewRoleCatalogue.h"
#include "game/crew/catalogues/CrewSkillAbilityBool.h"
#include "game/crew/catalogues/CrewSkillAbilityFloat.h"
#include "game/frame/core/DebugLogWrapper.h"

VX_REGISTER_ASSET(CrewRoleTypeData);

// The strings are the keys under which content supplies each value, so renaming one detaches it
// from existing content.
void CrewRoleTypeData::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_roleIdentifier", m_roleIdentifier);
    engine::Field(v, "m_iconName", m_iconName);
    engine::Field(v, "m_mediumIconName", m_mediumIconName);
    engine::Field(v, "m_smallIconName", m_smallIconName);
    engine::Field(v, "m_namedTextTitle", m_namedTextTitle);
    engine::Field(v, "m_namedTextDescription", m_namedTextDescription);
    engine::Field(v, "m_skillAbilities", m_skillAbilities);
    engine::Field(v, "m_skillImprovements", m_skillImprovements);
    engine::Field(v, "m_unlockSecondarySkillAtLevel", m_unlockSecondarySkillAtLevel);
    engine::Field(v, "m_secondarySkillAvailability", m_secondarySkillAvailability);
}

void CrewRoleTypeData::AddToCatalogue() {
    // Without a catalogue the role is logged and left out; nothing here tries again later.
    if (CrewRoleCatalogue* catalogue = CrewRoleCatalogue::Instance())
        catalogue->Add(this);
    else
        DebugLogWrapper::LogError("No crew role catalogue to add " + GetIdentifierName() + " to");
}

int32_t CrewRoleTypeData::SortByLevel(const CrewSkillAbilityBool& a, const CrewSkillAbilityBool& b) {
    return a.GetUnlockLevel1Based() - b.GetUnlockLevel1Based();
}

// Not const, because each call tidies and sorts the member list in place and returns a reference
// to it. Null entries must go first, since the comparison dereferences both pointers.
const std::vector<CrewSkillAbilityBool*>& CrewRoleTypeData::GetSkillAbilities() {
    // Empty entries in the content list grant nothing.
    std::erase(m_skillAbilities, nullptr);
    std::stable_sort(
        m_skillAbilities.begin(), m_skillAbilities.end(),
        [](const CrewSkillAbilityBool* a, const CrewSkillAbilityBool* b) { return SortByLevel(*a, *b) < 0; });
    return m_skillAbilities;
}

std::vector<CrewSkillAbilityBool*> CrewRoleTypeData::GetSkillAbilitiesBetweenLevels(int32_t levelLowerExclusive,
                                                                                    int32_t levelInclusive) {
    std::vector<CrewSkillAbilityBool*> unlocked;
    for (CrewSkillAbilityBool* skill : GetSkillAbilities()) {
        int64_t level = skill->GetUnlockLevel1Based();
        // Adding one turns the zero-based bounds into one-based levels: a rise from 0 to 1 gives
        // only skills of level 2, and equal bounds give none. The 64-bit sums keep the largest
        // int32_t bound from overflowing.
        if (int64_t{levelLowerExclusive} + 1 < level && level <= int64_t{levelInclusive} + 1) unlocked.push_back(skill);
    }
    return unlocked;
}
