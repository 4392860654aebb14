// A crew member's saved role: which role type it is (the type's identifier name, as saves keep
// names rather than design data) and the experience earned in it. The crew member record owns its
// primary and secondary role.
#pragma once

#include <cstdint>
#include <string>

#include "game/frame/persistence/SaveFieldVisitor.h"

class CrewRoleTypeDataBase;

class CrewMemberRoleData {
public:
    CrewMemberRoleData() = default;
    // A new role of that type with no experience.
    explicit CrewMemberRoleData(const CrewRoleTypeDataBase& roleType);
    CrewMemberRoleData(const CrewMemberRoleData& copy) = default;
    CrewMemberRoleData& operator=(const CrewMemberRoleData& copy) = default;

    const std::string& GetRoleType() const { return m_roleType; }
    int32_t GetXP() const { return m_xpPoints; }
    void SetXP(int32_t newXp) { m_xpPoints = newXp; }
    // Either sign; wraps at 32 bits like the saved integer.
    void ModifyXP(int32_t amt);

    void VisitSaveFields(SaveFieldVisitor& v);

private:
    std::string m_roleType;
    int32_t m_xpPoints = 0;
};
