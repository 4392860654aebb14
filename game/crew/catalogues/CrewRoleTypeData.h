// A crew role type (pilot, engineer, comms, ...): its identifier kept in role records, icons and
// text keys, the switch skills it grants, the graded skills it improves, and which secondary roles
// it allows from which level. Enters the role catalogue at start-up.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/frame/startup/GameModeData.h"

class CrewSkillAbilityBool;
class CrewSkillAbilityFloat;

class CrewRoleTypeData : public CrewRoleTypeDataBase {
public:
    void VisitFields(engine::FieldVisitor& v) override;

    std::string GetIdentifierName() const override { return m_roleIdentifier; }
    const std::string& GetRoleIdentifier() const { return m_roleIdentifier; }
    // Hands itself to the role catalogue.
    void AddToCatalogue() override;

    const std::string& GetIcon() const { return m_iconName; }
    const std::string& GetMediumIcon() const { return m_mediumIconName; }
    const std::string& GetSmallIcon() const { return m_smallIconName; }
    const std::string& GetNamedTextTitle() const { return m_namedTextTitle; }
    const std::string& GetNamedTextDescription() const { return m_namedTextDescription; }
    const std::vector<CrewSkillAbilityFloat*>& GetSkillAbilityImprovements() const { return m_skillImprovements; }
    int32_t GetUnlockSecondarySkillLevel() const { return m_unlockSecondarySkillAtLevel; }
    const std::vector<std::string>& GetUnlockSecondarySkillAvailability() const { return m_secondarySkillAvailability; }
    // The switch skills by unlock level, lowest first (equal levels keep their authored order).
    const std::vector<CrewSkillAbilityBool*>& GetSkillAbilities();
    // The switch skills newly unlocked when the zero-based level rises from `levelLowerExclusive`
    // to `levelInclusive`.
    std::vector<CrewSkillAbilityBool*> GetSkillAbilitiesBetweenLevels(int32_t levelLowerExclusive,
                                                                      int32_t levelInclusive);
    // a's unlock level minus b's.
    static int32_t SortByLevel(const CrewSkillAbilityBool& a, const CrewSkillAbilityBool& b);

private:
    std::string m_roleIdentifier;
    std::string m_iconName;
    std::string m_mediumIconName;
    std::string m_smallIconName;
    std::string m_namedTextTitle;
    std::string m_namedTextDescription;
    std::vector<CrewSkillAbilityBool*> m_skillAbilities;
    std::vector<CrewSkillAbilityFloat*> m_skillImprovements;
    int32_t m_unlockSecondarySkillAtLevel = 5;
    std::vector<std::string> m_secondarySkillAvailability;
};
