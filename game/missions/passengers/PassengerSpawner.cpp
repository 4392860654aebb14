/*
 * Turns crew records into passenger characters and keeps two lists of handles to them, one for the
 * ship and one for the away-team level. Ship and away-team spawns both go through Create, which
 * instantiates a template, sets the character up and takes over the record; the caller then gives
 * it an area to walk in and adds its handle to the matching list. Health updates and despawning
 * work from those lists, so a character in neither of them gets no tick from here and is not
 * removed.
 */
#include "game/missions/passengers/PassengerSpawner.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/SharedRandom.h"
#include "engine/text/Utf16.h"
#include "game/control/services/MissionAwayTeamServices.h"
#include "game/control/services/MissionSceneParts.h"
#include "game/crew/catalogues/CrewRoleTypeData.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/crew/hub/CharacterInMissionController.h"
#include "game/crew/hub/CrewmemberDefaultBehaviour.h"
#include "game/crew/hub/PassengerDefaultBehaviour.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/crewdata/CrewMemberDataAsset.h"
#include "game/interface/localisation/LanguageCatalogue.h"
#include "game/interface/localisation/PreProcessedString.h"
#include "game/interface/localisation/ProcessedString.h"
#include "game/interface/mission/AwayTeamModeState.h"
#include "game/missions/manager/MissionManager.h"
#include "game/ship/navigation/PositionConverter.h"
#include "game/ship/stations/ShipStations.h"
#include "game/ship/stations/Station.h"
#include "game/ship/systems/ShipSystems.h"

VX_REGISTER_COMPONENT(PassengerSpawner);

void PassengerSpawner::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_passengerPrefab", m_passengerPrefab);
    engine::Field(v, "m_passengerPrefabAwayTeam", m_passengerPrefabAwayTeam);
    engine::Field(v, "m_passengerRoleType", m_passengerRoleType);
    engine::Field(v, "m_passengerAppearences", m_passengerAppearences);
    engine::Field(v, "m_chanceForSelection", m_chanceForSelection);
}

void PassengerSpawner::Update() {
    // Only the list of the current mode is ticked; passengers in the other one get no health
    // update from here until the mode changes back.
    Passengers& ticked = AwayTeamModeState::IsAwayTeamMode() ? m_allPassengersAwayTeam : m_allPassengers;
    for (const auto& passenger : ticked)
        if (CharacterAvatar* avatar = passenger.Get())
            if (CharacterHealthState* health = avatar->GetHealthState()) health->DoHealthUpdate();
}

PassengerSpawner::Records PassengerSpawner::GetRandomPassengerData(int count) const {
    Records records;
    if (!m_passengerRoleType) {
        DebugLogWrapper::LogError("[PASSENGERS] No passenger role to make passengers of", this);
        return records;
    }
    // A working copy without the null entries: picks are erased from it below, while the authored
    // list stays whole for the next call.
    std::vector<CrewMemberDataAsset*> looks;
    for (CrewMemberDataAsset* look : m_passengerAppearences)
        if (look) looks.push_back(look);
    for (int i = 0; i < count; ++i) {
        // Drawn before the looks are checked, so a record uses up this random value even when no
        // look is left.
        const float draw = engine::SharedRandom::Value();
        // With a chance of 0.25, a draw of 0.1 takes an authored look, while 0.25 or 0.6 makes a
        // generated record.
        if (m_chanceForSelection > draw && !looks.empty()) {
            // The size itself is the upper bound because Range leaves that end out: three looks
            // give 0, 1 or 2.
            const auto pick = static_cast<size_t>(engine::SharedRandom::Range(0, static_cast<int32_t>(looks.size())));
            records.push_back(std::make_unique<CrewMemberData>(*m_passengerRoleType, *looks[pick]));
            // With two looks and three draws under the chance, the third record finds the copy
            // empty and is generated instead.
            looks.erase(looks.begin() + static_cast<std::ptrdiff_t>(pick));
        } else {
            records.push_back(CrewMemberData::NormalToUltraRare(*m_passengerRoleType, false));
        }
    }
    return records;
}

// On failure the record dies with the call, since it enters m_records only at the end. Callers
// pass a null parent when there is no ship, and rely on the check here to turn that into nullptr.
CharacterAvatar* PassengerSpawner::Create(engine::Template* prefab, engine::Transform* parent,
                                          std::unique_ptr<CrewMemberData> record, bool withLooks) {
    engine::ContentLibrary* content = engine::ContentLibrary::Current();
    if (!prefab || !parent || !content || !record) {
        DebugLogWrapper::LogError("[PASSENGERS] No passenger template, record or place to spawn a passenger", this);
        return nullptr;
    }
    engine::GameObject* copy = content->Instantiate(*prefab, &parent->GetGameObject(), GetGameObject().GetScene());
    CharacterAvatar* avatar = copy ? copy->GetComponent<CharacterAvatar>() : nullptr;
    if (!avatar) {
        DebugLogWrapper::LogError("[PASSENGERS] The passenger template makes no character", this);
        // The copy is in the scene already but in no list, so no later despawn would find it.
        if (copy) engine::Runtime::Current().DestroyImmediate(copy);
        return nullptr;
    }
    copy->GetTransform().SetLocalPosition({0, 0, 0});
    if (withLooks)
        avatar->SetUpFromMemberData(*record);
    else
        avatar->SetUpForCrewMemberDataNoGearNoAppearance(*record);
    // A template shared with the crew brings the crew's brain: a passenger takes no orders.
    if (auto* crewBrain = copy->GetComponent<CrewmemberDefaultBehaviour>()) crewBrain->SetEnabled(false);
    auto* brain = copy->GetComponent<PassengerDefaultBehaviour>();
    // The template may bring its own brain with its references filled in; only what is missing is
    // added, so authored references are kept.
    if (!brain) brain = copy->AddComponent<PassengerDefaultBehaviour>();
    if (!brain->m_avatar) brain->m_avatar = avatar;
    if (!brain->m_animator) brain->m_animator = copy->GetComponentInChildren<engine::Animator>(true);
    if (CharacterHealthState* health = avatar->GetHealthState())
        if (MissionManager* mission = MissionManager::Instance())
            health->MultiplyDefaultHealth(mission->GetDifficultyPassengerHealthMultiplier());
    // Moving the pointer leaves the record itself at the same address, so the character set up
    // from it above is not affected, even when m_records grows. Nothing here takes records out
    // again, not even a despawn.
    m_records.push_back(std::move(record));
    return avatar;
}

// The warp and the order do not depend on each other: a seat without a start position skips the
// warp and the passenger is still ordered to sit, from wherever it stands.
void PassengerSpawner::Seat(CharacterAvatar& passenger, Station& seat, const ShipSystems& ship) {
    CharacterMovementController* movement = passenger.GetMovementController();
    // The movement controller is given a position in the ship's own space. With an unrotated,
    // unscaled ship at (100, 0, 0), a standing point at (103, 0, 2) becomes (3, 0, 2).
    if (const InteractionPosition* start = seat.GetInteractionStartPosition(); start && movement)
        movement->WarpToPosition(ship.GetTransform().InverseTransformPoint(start->GetPosition()),
                                 engine::Quaternion::Identity);
    if (const InteractiveItem::InteractionOption* option = seat.GetInteraction(&passenger))
        if (CharacterInMissionController* controller = passenger.GetInMissionController())
            controller->GiveInteractionOrder(seat.CreateContract(&passenger, *option));
}

const PassengerSpawner::Passengers& PassengerSpawner::SpawnPassengers(Records records, bool spawnInStations) {
    ShipSystems* ship = MissionSceneParts::Ship();
    // Seats handed out in this call: their passengers are not seated yet, so the seats still
    // read free, and the next passenger must not be sent to the same one.
    std::vector<const Station*> given;
    for (auto& record : records) {
        // This call also guards against a missing ship: it gets a null parent and returns nullptr,
        // and the loop moves on before the ship is used below.
        CharacterAvatar* avatar = Create(m_passengerPrefab, ship ? &ship->GetTransform() : nullptr, std::move(record));
        if (!avatar) continue;
        if (CharacterMovementController* movement = avatar->GetMovementController())
            movement->SetNavMeshArea(ship->GetDefaultNavMeshArea());
        const ShipStations* stations = ship->GetShipStations();
        if (spawnInStations && stations) {
            // Seats are tried in the ship's order. With seats A, B and C and someone sitting in A,
            // the first two records get B and C; a third finds none, stays where Create put it and
            // is listed all the same.
            for (const auto& handle : stations->GetPassengerSeatStations()) {
                Station* seat = handle.Get();
                if (!seat || seat->GetOccupiedBy() || std::find(given.begin(), given.end(), seat) != given.end())
                    continue;
                given.push_back(seat);
                Seat(*avatar, *seat, *ship);
                break;
            }
        }
        m_allPassengers.emplace_back(avatar);
    }
    return m_allPassengers;
}

CharacterAvatar* PassengerSpawner::SpawnPassenger(std::unique_ptr<CrewMemberData> record, bool spawnInStation) {
    Records one;
    one.push_back(std::move(record));
    // SpawnPassengers answers the whole list, so only its growth tells whether this record became
    // a character. Without the comparison a failed spawn would hand back an earlier passenger.
    const size_t before = m_allPassengers.size();
    SpawnPassengers(std::move(one), spawnInStation);
    return m_allPassengers.size() > before ? m_allPassengers.back().Get() : nullptr;
}

namespace {
std::string TextOf(const std::string& key) {
    const LanguageCatalogue* language = LanguageCatalogue::Instance();
    const PreProcessedStringPtr text = language ? language->GetNamedText(key) : nullptr;
    // A missing catalogue or text gives back the key itself, so the passenger is named by the raw
    // key.
    return text ? engine::Utf16::ToUtf8(text->GetProcessed()->GetString()) : key;
}
}  // namespace

CharacterAvatar* PassengerSpawner::SpawnPassengerPrefab(engine::Template* prefab, const std::string& firstNameKey,
                                                        const std::string& secondNameKey) {
    ShipSystems* ship = MissionSceneParts::Ship();
    if (!m_passengerRoleType) {
        DebugLogWrapper::LogError("[PASSENGERS] No passenger role to make passengers of", this);
        return nullptr;
    }
    std::unique_ptr<CrewMemberData> record = CrewMemberData::NormalToUltraRare(*m_passengerRoleType, false);
    // The name must be set before the record is moved into Create; after that the local pointer is
    // empty.
    record->SetName(TextOf(firstNameKey), TextOf(secondNameKey));
    CharacterAvatar* avatar = Create(prefab, ship ? &ship->GetTransform() : nullptr, std::move(record), false);
    if (!avatar) return nullptr;
    if (CharacterMovementController* movement = avatar->GetMovementController())
        movement->SetNavMeshArea(ship->GetDefaultNavMeshArea());
    // Joins the ordinary ship passengers, so it is ticked and despawned together with them.
    m_allPassengers.emplace_back(avatar);
    return avatar;
}

// The level takes the ship's place, both as parent and as the source of the walkable area. No seat
// is looked for, so the passenger starts at the level's origin.
CharacterAvatar* PassengerSpawner::SpawnAwayTeamPassenger(std::unique_ptr<CrewMemberData> record) {
    const MissionAwayTeamServices& team = MissionAwayTeamServices::Get();
    CharacterAvatar* avatar = Create(m_passengerPrefabAwayTeam, team.GetLevelTransform(), std::move(record));
    if (!avatar) return nullptr;
    if (CharacterMovementController* movement = avatar->GetMovementController())
        movement->SetNavMeshArea(team.GetLevelWalkArea());
    m_allPassengersAwayTeam.emplace_back(avatar);
    return avatar;
}

// Handles whose character is already gone are skipped. The list is emptied either way, so a second
// call finds nothing to do.
void PassengerSpawner::DestroyAll(Passengers& passengers) {
    for (const auto& passenger : passengers)
        if (CharacterAvatar* avatar = passenger.Get()) engine::Runtime::Current().Destroy(&avatar->GetGameObject());
    passengers.clear();
}

void PassengerSpawner::DespawnAllPassengers() { DestroyAll(m_allPassengers); }

void PassengerSpawner::DespawnAllAwayTeamPassengers() { DestroyAll(m_allPassengersAwayTeam); }
