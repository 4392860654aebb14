/*
 * Builds one crew record to suit the player's crew and keeps it. The first GetCrewMemberData call
 * runs SetUp, which summarises the campaign crew through GetData, settles the role, draws a
 * rarity, takes a seed from the save and finally adds the experience. If the role is not in the
 * catalogue the record stays empty, and the next call runs SetUp again.
 */
#include "game/missions/passengers/RescuablePassengerGenerator.h"

#include <algorithm>
#include <limits>

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/SharedRandom.h"
#include "game/crew/catalogues/CrewRoleCatalogue.h"
#include "game/crew/catalogues/CrewRoleTypeData.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/crewdata/CrewMemberRoleData.h"
#include "game/frame/crewdata/RecruitRarityController.h"
#include "game/frame/persistence/SaveData.h"
#include "game/frame/persistence/SaveTypeAccess.h"
#include "game/frame/startup/CurrentGameState.h"
#include "game/frame/startup/GameMode.h"

VX_REGISTER_COMPONENT(RescuablePassengerGenerator);

namespace {
// Null when there is no save access, campaign or data; callers then go on with an empty crew and
// without a seed.
SaveData* CampaignSave() {
    SaveTypeAccess* access = SaveTypeAccess::InstanceDontFetch();
    SaveDataContainer* campaign = access ? access->GetCampaignData() : nullptr;
    return campaign ? campaign->GetData() : nullptr;
}
int32_t TotalXP(const CrewMemberData& member) {
    const CrewMemberRoleData* primary = member.GetRolePrimary();
    const CrewMemberRoleData* secondary = member.GetRoleSecondary();
    return (primary ? primary->GetXP() : 0) + (secondary ? secondary->GetXP() : 0);
}
}  // namespace

void RescuablePassengerGenerator::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_legendaryBatch", m_legendaryBatch);
    engine::Field(v, "m_forceRole", m_forceRole);
}

void RescuablePassengerGenerator::GetData(const CrewList& crew, const std::vector<CrewRoleTypeDataBase*>& requiredRoles,
                                          int32_t& highestXP, std::string& roleTypeLowest) {
    highestXP = 0;
    std::vector<const CrewMemberData*> members;
    // Members without a primary role are left out here, which is why the code below uses
    // GetRolePrimary without a check.
    for (const auto& member : crew)
        if (member && member->GetRolePrimary()) members.push_back(member.get());
    if (members.empty()) {
        std::vector<const CrewRoleTypeDataBase*> roles;
        for (const CrewRoleTypeDataBase* role : requiredRoles)
            if (role) roles.push_back(role);
        // Set first, so it stands when no required role is usable; otherwise a random one of them
        // replaces it.
        roleTypeLowest = c_fallbackRole;
        if (!roles.empty())
            roleTypeLowest =
                roles[static_cast<size_t>(engine::SharedRandom::Range(0, static_cast<int32_t>(roles.size())))]
                    ->GetIdentifierName();
        return;
    }
    // The two results use different measures. Take one member with 500 primary experience and
    // another with 100 primary and 300 secondary: the highest is 500, from primary roles alone,
    // while the lowest total is 400, so the second member's primary role is the answer.
    int32_t lowest = std::numeric_limits<int32_t>::max();
    for (const CrewMemberData* member : members) {
        highestXP = std::max(highestXP, member->GetRolePrimary()->GetXP());
        lowest = std::min(lowest, TotalXP(*member));
    }
    std::vector<const CrewMemberData*> weakest;
    for (const CrewMemberData* member : members)
        if (TotalXP(*member) == lowest) weakest.push_back(member);
    // The list cannot be empty, since the lowest total came from one of these same members; ties
    // are settled at random.
    const CrewMemberData* pick =
        weakest[static_cast<size_t>(engine::SharedRandom::Range(0, static_cast<int32_t>(weakest.size())))];
    roleTypeLowest = pick->GetRolePrimary()->GetRoleType();
}

void RescuablePassengerGenerator::GetData(int32_t& highestXP, std::string& roleTypeLowest) {
    static const CrewList noCrew;
    static const std::vector<CrewRoleTypeDataBase*> noRoles;
    SaveData* save = CampaignSave();
    const CurrentGameState* state = CurrentGameState::Instance();
    const GameMode* mode = state ? state->GetCurrentGameMode() : nullptr;
    // A missing save or game mode becomes an empty list, so the other overload's fallbacks cover
    // these cases too.
    GetData(save ? save->GetAllCrew() : noCrew, mode ? mode->GetRequiredRoles() : noRoles, highestXP, roleTypeLowest);
}

int32_t RescuablePassengerGenerator::RescuedXP(int32_t highestXP) {
    const CrewRoleCatalogue* roles = CrewRoleCatalogue::Instance();
    if (!roles) return 0;
    // The cap applies to the level, not to the experience: a best level of 3 asks for level 4, 10
    // asks for 11, and 11 stays at 11.
    return roles->GetTotalXPRequiredForLevel(std::min(roles->GetLevelZeroBased(highestXP) + 1, c_maxLevel));
}

CrewMemberData* RescuablePassengerGenerator::GetCrewMemberData() {
    if (!m_crewMemberData) SetUp();
    return m_crewMemberData.get();
}

void RescuablePassengerGenerator::SetUp() {
    int32_t highestXP = 0;
    std::string lowestRole;
    // Needed even when a role is forced, because the highest experience still sets the new
    // member's level.
    GetData(highestXP, lowestRole);
    const std::string& roleName = m_forceRole.empty() ? lowestRole : m_forceRole;
    const CrewRoleCatalogue* roles = CrewRoleCatalogue::Instance();
    const CrewRoleTypeData* role = roles ? roles->GetCrewRole(roleName) : nullptr;
    if (!role) {
        DebugLogWrapper::LogError("[PASSENGERS] No crew role \"" + roleName + "\" for a rescued crew member", this);
        return;
    }
    RecruitRarityController* rarity = RecruitRarityController::Instance();
    const CrewMemberData::Rarity drawn = rarity ? rarity->GetRarity() : CrewMemberData::Rarity::Normal;
    SaveData* save = CampaignSave();
    // The seed is used up whatever the rarity turns out to be.
    const int32_t seed = save ? save->GetAndUseRandomSeed(1024, m_legendaryBatch) : -1;
    // A legendary record takes both the draw and a seed; a legendary draw without a save has seed
    // -1 and goes to the other branch.
    if (drawn == CrewMemberData::Rarity::Legendary && seed >= 0)
        m_crewMemberData = CrewMemberData::Legendary(CrewMemberRoleData(*role), m_legendaryBatch, seed);
    else
        m_crewMemberData =
            CrewMemberData::NormalToUltraRare(*role, drawn == CrewMemberData::Rarity::UltraRare || seed == -1);
    // Applied to the finished record whichever branch made it; only the primary role is raised.
    if (CrewMemberRoleData* primary = m_crewMemberData ? m_crewMemberData->GetRolePrimary() : nullptr)
        primary->ModifyXP(RescuedXP(highestXP));
}
