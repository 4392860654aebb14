/*
 * Puts itself forward as the current rack hand-out while enabled and gives items to away-team
 * members by position. Each call to GiveToTeamMember reads the team afresh through GetTeam, sorts
 * it with InHandOutOrder and has the item picked up by the member at that position.
 */
#include "game/awayteam/AwayTeamRackHandOut.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"
#include "game/awayteam/AwayTeamManager.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/crewdata/CrewMemberRoleData.h"
#include "game/ship/interaction/CarryableItem.h"

VX_REGISTER_COMPONENT(AwayTeamRackHandOut);

void AwayTeamRackHandOut::OnEnable() { ShipUpgradeRackHandOut::Set(this); }

void AwayTeamRackHandOut::OnDisable() {
    // Clears the slot only if it still holds this object, so another hand-out set in the meantime
    // stays in place.
    if (ShipUpgradeRackHandOut::Get() == this) ShipUpgradeRackHandOut::Set(nullptr);
}

bool AwayTeamRackHandOut::GiveToTeamMember(int32_t position, CarryableItem& item) {
    if (position < 0) return false;
    const std::vector<CharacterAvatar*> team = InHandOutOrder(GetTeam());
    // With two members, positions 0 and 1 are served and position 2 returns false, leaving the
    // item untouched.
    if (static_cast<size_t>(position) >= team.size()) return false;
    CarryableItemCarrier* carrier = team[static_cast<size_t>(position)]->GetCarrier();
    if (!carrier) return false;
    item.ForcePickUp(*carrier);
    return true;
}

std::vector<CharacterAvatar*> AwayTeamRackHandOut::InHandOutOrder(const std::vector<CharacterAvatar*>& team) {
    std::vector<CharacterAvatar*> ordered;
    // Null entries are dropped before the sort because HandOutRank dereferences its member.
    for (CharacterAvatar* member : team)
        if (member) ordered.push_back(member);
    std::stable_sort(ordered.begin(), ordered.end(), [](const CharacterAvatar* a, const CharacterAvatar* b) {
        return HandOutRank(*a) < HandOutRank(*b);
    });
    return ordered;
}

int AwayTeamRackHandOut::HandOutRank(const CharacterAvatar& member) {
    const CrewMemberData* data = member.GetCrewMemberData();
    const CrewMemberRoleData* role = data ? data->GetRolePrimary() : nullptr;
    // A missing record or role gives an empty type, which matches no name below and ends at rank
    // 1.
    const std::string type = role ? role->GetRoleType() : std::string();
    if (type == "CrewRole_SecurityOfficer" || type == "CrewRole_Combat") return 0;
    if (type == "CrewRole_Engineer") return 2;
    return 1;
}

std::vector<CharacterAvatar*> AwayTeamRackHandOut::GetTeam() const {
    std::vector<CharacterAvatar*> team;
    if (AwayTeamManager* manager = AwayTeamManager::Instance())
        for (const auto& member : manager->GetCurrentTeamSelection())
            if (CharacterAvatar* avatar = member.Get()) team.push_back(avatar);
    return team;
}
