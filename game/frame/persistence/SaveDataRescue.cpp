// The campaign record's rescue lists, imported-crew names and per-batch seed pools.
#include <algorithm>
#include <limits>

#include "engine/math/SharedRandom.h"
#include "game/frame/crewdata/CrewMemberServices.h"
#include "game/frame/startup/CurrentGameState.h"
#include "game/frame/startup/GameMode.h"
#include "game/frame/startup/GameModeData.h"
#include "game/frame/persistence/SaveData.h"

namespace {
// Finds a member by address, not by content, and hands its ownership to the caller. cmd is only
// compared, not dereferenced. The pointer is moved out before the erase, which would otherwise
// destroy the member. Returns nullptr when the address is not in the list.
std::unique_ptr<CrewMemberData> TakeByIdentity(CrewList& list, const CrewMemberData* cmd) {
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& m) { return m.get() == cmd; });
    if (it == list.end()) return nullptr;
    std::unique_ptr<CrewMemberData> taken = std::move(*it);
    list.erase(it);
    return taken;
}

// Sums both roles in 64 bits and then clamps, so two roles of 2,000,000,000 XP give 2,147,483,647
// instead of wrapping to a negative total. A role that is absent counts as 0.
int32_t TotalXP(const CrewMemberData& member) {
    int64_t total = 0;
    if (member.GetRolePrimary()) total += member.GetRolePrimary()->GetXP();
    if (member.GetRoleSecondary()) total += member.GetRoleSecondary()->GetXP();
    return static_cast<int32_t>(
        std::clamp<int64_t>(total, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

constexpr int32_t c_maxLegendaryLevel0Based = 11;
}  // namespace

// Takes ownership and returns a plain pointer to the member, which stays valid while the list
// holds it: growing or erasing moves the owning pointers, not the members. The current research is
// stamped too, which restarts the growth that CheckForAddLegendaryRescuable measures.
CrewMemberData* SaveData::AddToRescuedList(std::unique_ptr<CrewMemberData> cmd) {
    if (!cmd) return nullptr;
    m_lastRescuedOrRescuableResearch = m_researchCurrency;
    CrewMemberData* added = cmd.get();
    m_rescuedCrew.push_back(std::move(cmd));
    m_newRescuedToView = true;
    if (m_rescuedCrew.size() > c_maxRescued) {
        // The commonest member makes room, never the one just rescued.
        using Rarity = CrewMemberData::Rarity;
        auto victim = m_rescuedCrew.end();
        for (Rarity rarity : {Rarity::Normal, Rarity::Rare, Rarity::UltraRare, Rarity::Legendary}) {
            // New members go to the back, so the first match is the longest waiting of its rarity.
            // Empty entries are skipped here.
            victim = std::find_if(m_rescuedCrew.begin(), m_rescuedCrew.end(),
                                  [&](const auto& m) { return m.get() != added && m && m->GetRarity() == rarity; });
            if (victim != m_rescuedCrew.end()) break;
        }
        // Reached when no other entry has one of the four rarities, for instance when the rest are
        // empty; the front one then goes.
        if (victim == m_rescuedCrew.end()) victim = m_rescuedCrew.begin();
        m_rescuedCrew.erase(victim);
    }
    return added;
}

std::unique_ptr<CrewMemberData> SaveData::RemoveFromRescuedList(const CrewMemberData* cmd) {
    return TakeByIdentity(m_rescuedCrew, cmd);
}

// Unlike the rescued list, this one drops its front entry whatever the rarity, and it does not
// raise the flag for new rescues.
CrewMemberData* SaveData::AddToRescuableList(std::unique_ptr<CrewMemberData> cmd) {
    if (!cmd) return nullptr;
    CrewMemberData* added = cmd.get();
    m_missingCrewMembersRescuable.push_back(std::move(cmd));
    if (m_missingCrewMembersRescuable.size() > c_maxRescuable)
        m_missingCrewMembersRescuable.erase(m_missingCrewMembersRescuable.begin());
    m_lastRescuedOrRescuableResearch = m_researchCurrency;
    return added;
}

std::unique_ptr<CrewMemberData> SaveData::RemoveFromRescuableList(const CrewMemberData* cmd) {
    return TakeByIdentity(m_missingCrewMembersRescuable, cmd);
}

// The two results may come from different members: the highest primary XP in the crew, and the
// primary role of the member with the lowest total XP. An Engineer with 50 and a Captain with 430
// give 430 and the Engineer's role. On a tie the earlier member wins.
std::pair<int32_t, std::string> SaveData::GetRescueCrewData() const {
    int32_t highestPrimaryXP = 0;
    std::string lowestRole;
    int32_t lowestTotal = std::numeric_limits<int32_t>::max();
    bool any = false;
    for (const auto& member : m_allCrewMembers) {
        if (!member || !member->GetRolePrimary()) continue;
        highestPrimaryXP = std::max(highestPrimaryXP, member->GetRolePrimary()->GetXP());
        int32_t total = TotalXP(*member);
        // Testing any first lets the first member set the role even if its total equals the
        // starting maximum.
        if (!any || total < lowestTotal) {
            lowestTotal = total;
            lowestRole = member->GetRolePrimary()->GetRoleType();
        }
        any = true;
    }
    // Without a usable crew member the first required role is offered with 0 XP; if there is none
    // either, the role stays empty and the caller gives up.
    if (!any) {
        const auto* roles = CurrentRequiredRoles();
        if (roles)
            for (CrewRoleTypeDataBase* role : *roles)
                if (role) return {highestPrimaryXP, role->GetIdentifierName()};
    }
    return {highestPrimaryXP, lowestRole};
}

void SaveData::CheckForAddLegendaryRescuable() {
    if (!m_rescuedCrew.empty() || !m_missingCrewMembersRescuable.empty()) return;
    const int32_t research = m_researchCurrency;
    CurrentGameState* state = CurrentGameState::Instance();
    GameMode* mode = state ? state->GetCurrentGameMode() : nullptr;
    bool firstDLC = state && mode && mode->GetIdentifierName() == state->GetGameModeNameDLC01();
    // At 30000 research this gives 10000 in the first DLC and 7500 elsewhere. At 8000 a quarter
    // would be 2000, so the minimum of 5000 applies.
    int32_t threshold = firstDLC ? std::max(research / 3, 8000) : std::max(research / 4, 5000);
    int32_t floor = firstDLC ? 20000 : 0;
    if (research <= floor) return;
    // In 64 bits, so a research near the int32 limits cannot wrap the comparison.
    if (static_cast<int64_t>(m_lastRescuedOrRescuableResearch) >= static_cast<int64_t>(research) - threshold) return;

    CrewMemberServices* services = CrewMemberServices::Find();
    if (!services) return;
    // Drawn only after the research checks, because drawing marks the seed as used in the record.
    int32_t seed = GetAndUseRandomSeed(1024, 0);
    if (seed == -1) return;
    auto [highestPrimaryXP, roleIdentifier] = GetRescueCrewData();
    if (roleIdentifier.empty()) return;
    CrewRoleTypeDataBase* roleType = services->GetCrewRole(roleIdentifier);
    if (!roleType) return;
    std::unique_ptr<CrewMemberData> legendary = CrewMemberData::Legendary(CrewMemberRoleData(*roleType), 0, seed);
    if (!legendary) return;
    // One level above the best primary role, capped: level 4 leads to 5, while 11 stays at 11.
    int32_t level = services->GetLevelZeroBased(highestPrimaryXP);
    if (legendary->GetRolePrimary())
        legendary->GetRolePrimary()->ModifyXP(
            services->GetTotalXPRequiredForLevel(std::min(level + 1, c_maxLegendaryLevel0Based)));
    // Adding also stamps the current research, so the next legendary needs fresh growth beyond the
    // threshold.
    AddToRescuableList(std::move(legendary));
}

// Each batch is a bitmap in which a set bit marks a used seed. The scan covers maxValue / 64 + 2
// words, so 1024 gives 18 words and seeds from 0 to 1151, beyond maxValue itself. Returns -1 once
// every scanned bit is set.
int32_t SaveData::GetAndUseRandomSeed(int32_t maxValue, int32_t batch) {
    if (!m_seedLookup) m_seedLookup.emplace();
    std::vector<uint64_t>& words = (*m_seedLookup)[batch];
    // A negative maximum leaves no seeds to draw.
    const size_t n = static_cast<size_t>(std::max(maxValue / 64 + 2, 0));
    // The vector only grows; extra words from a loaded save stay in the record, though the scan
    // stops at n.
    if (words.size() < n) words.resize(n, 0);
    std::vector<int32_t> candidates;
    for (size_t i = 0; i < n; ++i)
        for (int j = 0; j < 64; ++j)
            if ((words[i] & (uint64_t{1} << j)) == 0) candidates.push_back(static_cast<int32_t>(i * 64 + j));
    if (candidates.empty()) return -1;
    // Choosing among the free seeds takes one random call however full the batch is, with no
    // retries.
    int32_t pick =
        candidates[static_cast<size_t>(engine::SharedRandom::Range(0, static_cast<int32_t>(candidates.size())))];
    // Seed 70, for example, sets bit 6 of word 1.
    words[static_cast<size_t>(pick) / 64] |= uint64_t{1} << (pick % 64);
    return pick;
}

// Keeps hash names oldest first and drops the front one past the limit. Repeated names are not
// merged, so each import takes a place.
void SaveData::SetCrewMemberImported(const CrewMemberData& cmd) {
    m_previouslyImportedCrewNames.push_back(cmd.GetHashName());
    if (m_previouslyImportedCrewNames.size() > c_maxImportedNames)
        m_previouslyImportedCrewNames.erase(m_previouslyImportedCrewNames.begin());
}
