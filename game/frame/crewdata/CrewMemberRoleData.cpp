/*
 * Keeps a role as its identifier name plus experience points, so the record holds no pointer to
 * the role's design data.
 */
#include "game/frame/crewdata/CrewMemberRoleData.h"

#include "game/frame/startup/GameModeData.h"

CrewMemberRoleData::CrewMemberRoleData(const CrewRoleTypeDataBase& roleType)
    : m_roleType(roleType.GetIdentifierName()) {}

void CrewMemberRoleData::ModifyXP(int32_t amt) {
    // Signed overflow is undefined in C++, so the sum is taken unsigned and converted back:
    // 2147483647 + 1 becomes -2147483648.
    m_xpPoints = static_cast<int32_t>(static_cast<uint32_t>(m_xpPoints) + static_cast<uint32_t>(amt));
}

void CrewMemberRoleData::VisitSaveFields(SaveFieldVisitor& v) {
    SaveField(v, "m_roleType", m_roleType);
    SaveField(v, "m_xpPoints", m_xpPoints);
}
