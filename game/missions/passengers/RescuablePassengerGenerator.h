// A would-be new crew member for a rescue, matched to the player's crew: of the role the crew is
// weakest in (or a forced one), as rare as the recruit rarity draws, legendary from the save's
// batch while it has seeds left, one level above the crew's best primary role (at most level 11).
// Made on the first ask; the record is owned here and is the same afterwards.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/frame/persistence/SaveDataRecords.h"

class CrewMemberData;
class CrewRoleTypeDataBase;

class RescuablePassengerGenerator : public engine::Component {
public:
    static constexpr int32_t c_maxLevel = 11;
    static constexpr const char* c_fallbackRole = "CrewRole_Captain";

    void VisitFields(engine::FieldVisitor& v) override;

    CrewMemberData* GetCrewMemberData();

    // The crew summary the match uses: the best primary role experience, and the primary role of
    // a random member among those with the lowest total (primary plus secondary) experience; with
    // no crew, a random required role, or the captain without any.
    static void GetData(const CrewList& crew, const std::vector<CrewRoleTypeDataBase*>& requiredRoles,
                        int32_t& highestXP, std::string& roleTypeLowest);
    // The same over the current campaign save and game mode.
    static void GetData(int32_t& highestXP, std::string& roleTypeLowest);
    // The experience a rescued member gets: level one above the crew's best, capped.
    static int32_t RescuedXP(int32_t highestXP);

    int32_t m_legendaryBatch = 0;
    std::string m_forceRole;

private:
    void SetUp();

    std::unique_ptr<CrewMemberData> m_crewMemberData;
};
