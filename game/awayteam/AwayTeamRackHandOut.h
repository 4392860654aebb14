// Hands the weapons a rack spawns in a mission straight to the away team: the team is ordered
// security officers and combat crew first, engineers last, and member i picks up weapon i at
// once. Placed beside the away-team manager, whose chosen team it reads.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/ship/systems/ShipUpgradeSystemReference.h"

class CharacterAvatar;

class AwayTeamRackHandOut : public engine::Component, public ShipUpgradeRackHandOut {
public:
    void OnEnable() override;
    void OnDisable() override;

    bool GiveToTeamMember(int32_t position, CarryableItem& item) override;

    // The team in hand-out order; members of equal rank keep their order.
    static std::vector<CharacterAvatar*> InHandOutOrder(const std::vector<CharacterAvatar*>& team);
    // 0 for security officers and combat crew, 2 for engineers, 1 for every other role (and for a
    // member without a record).
    static int HandOutRank(const CharacterAvatar& member);

protected:
    // The away team as chosen for the mission.
    virtual std::vector<CharacterAvatar*> GetTeam() const;
};
