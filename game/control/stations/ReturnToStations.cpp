/*
 * Records which primary station each crew member sits at, and sends members back to their posts by
 * giving them interaction orders. A saved layout maps a position in the crew list to a position in
 * the station list, so saving and loading both depend on the order in which those lists are built.
 * A request stops the running routine and starts one of two: the loaded one fixes its member and
 * station pairs up front, while the normal one matches misplaced members to free stations anew on
 * each pass. Both first make members leave wrong seats, then give orders pass by pass with a wait
 * between. What has to last across those waits is kept in handles, since a member or station may
 * be gone by the next pass.
 */
#include "game/control/stations/ReturnToStations.h"

#include <algorithm>
#include <limits>
#include <map>

#include "engine/core/TypeRegistry.h"
#include "engine/routines/RoutineAwaitables.h"
#include "game/control/hub/ContextControl.h"
#include "game/control/hub/PlayerShipSource.h"
#include "game/control/spawner/CrewSpawner.h"
#include "game/crew/catalogues/CrewRoleTypeData.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/hub/CharacterInMissionController.h"
#include "game/crew/idle/CharacterInstructionDoIdleAvoid.h"
#include "game/crew/idle/CharacterInstructionDoIdleCentre.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/frame/core/InstructionRunner.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/crewdata/CrewMemberRoleData.h"
#include "game/frame/persistence/SaveData.h"
#include "game/frame/persistence/SaveDataContainer.h"
#include "game/frame/persistence/SaveTypeAccess.h"
#include "game/ship/interaction/InteractionPosition.h"
#include "game/ship/navigation/PositionConverter.h"
#include "game/ship/stations/MedicalBayStation.h"
#include "game/ship/stations/ShipStations.h"
#include "game/ship/stations/Station.h"
#include "game/ship/systems/ShipSystems.h"

VX_REGISTER_COMPONENT(ReturnToStations);

namespace {

// Gives null as soon as one link is absent. Saving then does nothing, and loading treats the whole
// crew as having no saved station.
SaveData* CampaignSave() {
    const SaveTypeAccess* access = SaveTypeAccess::Instance();
    SaveDataContainer* campaign = access ? access->GetCampaignData() : nullptr;
    return campaign ? campaign->GetData() : nullptr;
}

std::string RoleOf(const CrewMemberRoleData* role) { return role ? role->GetRoleType() : std::string(); }

// Only the primary role counts here, so a member seated at a station of their secondary role is
// still misplaced for a full return. A station without a role fits nobody.
bool FitsPrimaryRole(const Station& station, const CharacterAvatar& member) {
    const CrewRoleTypeDataBase* role = station.GetAssociatedRoleType();
    const CrewMemberData* data = member.GetCrewMemberData();
    return role && data && role->GetIdentifierName() == RoleOf(data->GetRolePrimary());
}

Station* SeatOf(const CharacterAvatar& member) {
    const CharacterInMissionController* controller = member.GetInMissionController();
    return controller ? controller->GetCurrentStation() : nullptr;
}

void Leave(CharacterAvatar& member, Station& station) {
    if (CharacterInMissionController* controller = member.GetInMissionController())
        controller->LeaveStation(&station, false, false);
}

}  // namespace

// With m_running cleared, the next request does not try to stop a routine that went with the
// object.
void ReturnToStations::OnDisable() {
    // Routines stop with the object; the state goes with them.
    m_running = false;
    m_routine = 0;
}

// Null entries are kept on purpose: the position in this list is the key of the saved layout, and
// dropping a lost member would shift everyone after it to another's station.
std::vector<CharacterAvatar*> ReturnToStations::Crew() const {
    std::vector<CharacterAvatar*> crew;
    const ContextControl* hub = ContextControl::InstanceDontFetch();
    if (const CrewSpawner* spawner = hub ? hub->GetCrewSpawner() : nullptr)
        for (const auto& member : spawner->GetSpawnedCrew()) crew.push_back(member.Get());
    return crew;
}

// The saved layout stores positions in this list, so it too keeps its order and its null entries.
// Callers check for null.
std::vector<Station*> ReturnToStations::PrimaryStations() const {
    std::vector<Station*> stations;
    const ContextControl* hub = ContextControl::InstanceDontFetch();
    const PlayerShipSource* source = hub ? hub->GetShipSpawner() : nullptr;
    const ShipSystems* ship = source ? source->GetShipSystems() : nullptr;
    if (const ShipStations* all = ship ? ship->GetShipStations() : nullptr)
        for (const auto& station : all->GetAllPrimaryStations()) stations.push_back(station.Get());
    return stations;
}

// Unlike the two lists above, this one drops what is gone, so its positions must not be used as
// saved indices.
std::vector<Station*> ReturnToStations::Live(const std::vector<engine::Handle<Station>>& stations) const {
    std::vector<Station*> live;
    for (const auto& station : stations)
        if (station) live.push_back(station.Get());
    return live;
}

// Members who are unseated, in the medical bay or at a station outside the primary list get no
// entry. With three members at station 2, at none and at station 0, the layout is {0: 2, 2: 0}. An
// empty layout is stored as well and replaces the earlier one.
void ReturnToStations::SaveCurrentStations() {
    SaveData* save = CampaignSave();
    if (!save) return;
    const std::vector<Station*> stations = PrimaryStations();
    std::map<int32_t, int32_t> layout;
    const std::vector<CharacterAvatar*> crew = Crew();
    for (size_t k = 0; k < crew.size(); ++k) {
        Station* seat = crew[k] ? SeatOf(*crew[k]) : nullptr;
        if (!seat || dynamic_cast<MedicalBayStation*>(seat)) continue;
        const auto found = std::find(stations.begin(), stations.end(), seat);
        if (found != stations.end()) layout[static_cast<int32_t>(k)] = static_cast<int32_t>(found - stations.begin());
    }
    save->SetSavedStations(std::move(layout));
    DebugLogWrapper::Log("[CONTROL] Station layout saved", this);
}

// The old routine must stop first, because both kinds share m_tries and m_passesMade and would
// count in each other's passes. The flags are set before the start, so nothing the new routine
// writes is overwritten. With loadedStations, idleOnly has no effect.
void ReturnToStations::DoReturnToStations(bool idleOnly, bool loadedStations) {
    if (m_running) StopRoutine(m_routine);
    m_running = true;
    m_passesMade = 0;
    m_routine = StartRoutine(loadedStations ? RunLoaded() : RunNormal(idleOnly));
}

// The primary role matches whatever the flags; useSecondaryRole adds the secondary one, and giveUp
// takes any station that has a role. The last two flags then filter the result, even under giveUp:
// an occupied station is dropped only with mustBeEmpty, and one with contracts only with
// mustHaveNoContracts.
std::vector<Station*> ReturnToStations::GetMatchingStations(const std::vector<Station*>& stations,
                                                            const CharacterAvatar& member, bool useSecondaryRole,
                                                            bool giveUp, bool mustBeEmpty, bool mustHaveNoContracts) {
    std::vector<Station*> matching;
    const CrewMemberData* data = member.GetCrewMemberData();
    const std::string primary = data ? RoleOf(data->GetRolePrimary()) : std::string();
    const std::string secondary = data ? RoleOf(data->GetRoleSecondary()) : std::string();
    for (Station* station : stations) {
        const CrewRoleTypeDataBase* role = station ? station->GetAssociatedRoleType() : nullptr;
        if (!role) continue;
        const std::string name = role->GetIdentifierName();
        bool match = name == primary || (useSecondaryRole && !secondary.empty() && name == secondary) || giveUp;
        if (match && mustBeEmpty && station->GetOccupiedBy()) match = false;
        if (match && mustHaveNoContracts && station->GetNumCurrentContracts() != 0) match = false;
        if (match) matching.push_back(station);
    }
    return matching;
}

// Without a converter the distance is measured from the origin. Stations with no interaction start
// are passed over, so the result can be null even when the list is not empty.
Station* ReturnToStations::GetNearestStation(const std::vector<Station*>& stations, const CharacterAvatar& member) {
    const PositionConverter* converter = member.GetPositionConverter();
    const engine::Vector3 at = converter ? converter->GetShipLocalPosition() : engine::Vector3();
    Station* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (Station* station : stations) {
        const InteractionPosition* start = station ? station->GetInteractionStartPosition() : nullptr;
        if (!start) continue;
        // Both points have to be in the ship's space before they are subtracted. Squared lengths
        // give the same order as real ones (3 and 4 become 9 and 16) without a square root.
        const float d = (PositionConverter::WorldToNavMeshPoint(start->GetPosition()) - at).SqrMagnitude();
        if (!nearest || d < best) {
            nearest = station;
            best = d;
        }
    }
    return nearest;
}

// A member without an instruction runner counts as idle. A runner that is busy but has no current
// instruction does not, since both casts of null give null.
bool ReturnToStations::IsIdle(const CharacterAvatar& member) {
    const InstructionRunner* runner = member.GetInstructionRunner();
    if (!runner || runner->IsIdle()) return true;
    const InstructionBase* current = runner->GetCurrentInstruction();
    return dynamic_cast<const CharacterInstructionDoIdleAvoid*>(current) ||
           dynamic_cast<const CharacterInstructionDoIdleCentre*>(current);
}

// The option and the controller are both checked before the contract is created, so no contract is
// made that nobody would receive. On false the callers keep the member for a later pass.
bool ReturnToStations::SendTo(CharacterAvatar& member, Station& station) {
    const InteractiveItem::InteractionOption* option = station.GetInteraction(&member);
    CharacterInMissionController* controller = member.GetInMissionController();
    if (!option || !controller) return false;
    controller->GiveInteractionOrder(station.CreateContract(&member, *option));
    return true;
}

engine::Routine ReturnToStations::RunLoaded() {
    m_pairs.clear();
    const std::vector<Station*> primary = PrimaryStations();
    // Stations not yet promised to anyone. The list holds plain pointers, which is fine because it
    // is last used before the first wait.
    std::vector<Station*> free = primary;
    std::vector<CharacterAvatar*> unassigned;
    const SaveData* save = CampaignSave();
    const std::vector<CharacterAvatar*> crew = Crew();
    for (size_t k = 0; k < crew.size(); ++k) {
        if (!crew[k]) continue;
        const int32_t index = save ? save->GetSavedStationFor(static_cast<int32_t>(k)) : -1;
        // A saved index the ship does not have counts as no entry.
        if (index < 0 || static_cast<size_t>(index) >= primary.size() || !primary[index]) {
            unassigned.push_back(crew[k]);
            continue;
        }
        m_pairs.emplace_back(crew[k], primary[index]);
        free.erase(std::remove(free.begin(), free.end(), primary[index]), free.end());
    }
    for (CharacterAvatar* member : unassigned) {
        // Three rounds, each wider than the last: the primary role, then either role, then any
        // station with a role. Occupied stations are allowed, because seats have not been vacated
        // yet; the passes below check that.
        std::vector<Station*> candidates = GetMatchingStations(free, *member, false, false, false, false);
        if (candidates.empty()) candidates = GetMatchingStations(free, *member, true, false, false, false);
        if (candidates.empty()) candidates = GetMatchingStations(free, *member, false, true, false, false);
        Station* station = GetNearestStation(candidates, *member);
        if (!station) continue;
        m_pairs.emplace_back(member, station);
        free.erase(std::remove(free.begin(), free.end(), station), free.end());
    }
    // Members already at their station need no order and drop out. The others leave before the
    // first pass, so two members who must swap seats do not block each other. A member who got no
    // station is not in the list and stays where they are.
    for (auto it = m_pairs.begin(); it != m_pairs.end();) {
        CharacterAvatar* member = it->first.Get();
        Station* seat = member ? SeatOf(*member) : nullptr;
        if (seat && seat == it->second.Get()) {
            it = m_pairs.erase(it);
            continue;
        }
        if (seat) Leave(*member, *seat);
        ++it;
    }
    // m_tries runs from 4 down to 1. The wait follows the last pass too, so m_running stays true
    // for about a second after the final orders.
    for (m_tries = c_tries; !m_pairs.empty() && m_tries >= 1;) {
        ++m_passesMade;
        for (auto it = m_pairs.begin(); it != m_pairs.end();) {
            CharacterAvatar* member = it->first.Get();
            Station* station = it->second.Get();
            // Either may have disappeared during the wait, so both handles are looked up again on
            // each pass.
            if (!member || !station) {
                it = m_pairs.erase(it);
                continue;
            }
            // The first pass may take a station someone is already walking to.
            const bool open =
                !station->GetOccupiedBy() && (station->GetNumCurrentContracts() == 0 || m_tries == c_tries);
            // SendTo runs only when the station is open. A pair leaves the list once its order is
            // given; otherwise it waits for the next pass.
            it = open && SendTo(*member, *station) ? m_pairs.erase(it) : it + 1;
        }
        --m_tries;
        co_await engine::WaitSeconds(c_passInterval);
    }
    m_running = false;
}

engine::Routine ReturnToStations::RunNormal(bool idleOnly) {
    m_freeStations.clear();
    m_misplaced.clear();
    for (Station* station : PrimaryStations())
        if (station && !station->GetOccupiedBy()) m_freeStations.emplace_back(station);
    for (CharacterAvatar* member : Crew()) {
        if (!member) continue;
        Station* seat = SeatOf(*member);
        // A seated member is misplaced only in a full return and when the seat is not of their
        // primary role. An unseated one always is in a full return, but with idleOnly only when
        // idle. So idleOnly never takes anyone out of a seat.
        const bool misplaced = seat ? !idleOnly && !FitsPrimaryRole(*seat, *member) : !idleOnly || IsIdle(*member);
        if (!misplaced) continue;
        m_misplaced.emplace_back(member);
        if (!seat) continue;
        // The seat about to be vacated becomes available to others. The search keeps it from being
        // listed twice.
        if (std::find(m_freeStations.begin(), m_freeStations.end(), engine::Handle<Station>(seat)) ==
            m_freeStations.end())
            m_freeStations.emplace_back(seat);
        Leave(*member, *seat);
    }
    for (m_tries = c_tries; !m_misplaced.empty() && m_tries >= 1;) {
        ++m_passesMade;
        std::vector<CharacterAvatar*> ordered;
        for (const auto& handle : m_misplaced) {
            CharacterAvatar* member = handle.Get();
            if (!member) continue;
            // Rebuilt for each member, so a station given to the one before is no longer offered.
            const std::vector<Station*> free = Live(m_freeStations);
            // The last argument is false on the first pass and true afterwards: a station someone
            // has already reserved is acceptable at first, but not on a retry.
            Station* station =
                GetNearestStation(GetMatchingStations(free, *member, false, false, true, m_tries != c_tries), *member);
            // Secondary roles only on the last pass.
            if (!station && m_tries <= 1)
                station = GetNearestStation(GetMatchingStations(free, *member, true, false, true, m_tries != c_tries),
                                            *member);
            // Without a station or an order the member stays in m_misplaced and is tried again on
            // the next pass.
            if (!station || !SendTo(*member, *station)) continue;
            m_freeStations.erase(
                std::remove(m_freeStations.begin(), m_freeStations.end(), engine::Handle<Station>(station)),
                m_freeStations.end());
            ordered.push_back(member);
        }
        // Done after the loop, because erasing from m_misplaced while iterating over it would
        // invalidate the loop's iterators. Members that are gone are dropped here as well.
        m_misplaced.erase(std::remove_if(m_misplaced.begin(), m_misplaced.end(),
                                         [&](const engine::Handle<CharacterAvatar>& h) {
                                             return !h ||
                                                    std::find(ordered.begin(), ordered.end(), h.Get()) != ordered.end();
                                         }),
                          m_misplaced.end());
        co_await engine::WaitSeconds(c_passInterval);
        --m_tries;
    }
    // Anyone still misplaced after the last pass gets no order from this run.
    m_running = false;
}
