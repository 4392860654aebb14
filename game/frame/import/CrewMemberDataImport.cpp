// The crew member record made from a crewman of the earlier game (declared in CrewMemberData.h).
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/import/BrastovaneCrewmemberData.h"

CrewMemberData::CrewMemberData(const CrewRoleTypeDataBase& crdt, const BrastovaneCrewmemberData& import)
    : CrewMemberData() {
    m_primaryRole = std::make_unique<CrewMemberRoleData>(crdt);
    GetAppearance().SetFromImport(import);
    GetEquipment().SetDefault();
    SetName(import.GetFirstName(), import.GetSurname());
    GenerateBaseStats(false);
}
