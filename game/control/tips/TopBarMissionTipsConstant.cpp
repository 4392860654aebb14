/*
 * Builds a table of mission tips and keeps it running. Once the mission is loaded, CreateHints
 * empties the table and AddRows refills it, each row passing through AddTip, which attaches the
 * pointers and the stored show time. From then on Update hands the table to MissionTipList::Step,
 * which evaluates the row conditions against the current ship, crew and services. The small
 * helpers at the top accept missing parts, so the conditions can run at any stage of a mission.
 * Show time is read from the campaign save when a tip is made or the component enabled, and
 * written back on disable.
 */
#include "game/control/tips/TopBarMissionTipsConstant.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/control/hub/ContextControl.h"
#include "game/control/hub/PlayerShipSource.h"
#include "game/control/services/MissionAwayTeamServices.h"
#include "game/control/spawner/CrewSpawner.h"
#include "game/control/speed/GameSpeedControls.h"
#include "game/control/tips/MissionTipList.h"
#include "game/control/tips/MissionTipServices.h"
#include "game/crew/catalogues/CrewRoleCatalogue.h"
#include "game/crew/catalogues/CrewSkillAbilityBool.h"
#include "game/crew/equipment/CharacterItemCarrier.h"
#include "game/crew/fire/OnBoardFireManager.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/instructions/CharacterInstructionInteractWithItem.h"
#include "game/crew/movement/CharacterInstructionWalkToLocation.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/crew/targeting/OnBoardTarget.h"
#include "game/crew/targeting/OnBoardTargetManager.h"
#include "game/frame/core/InstructionRunner.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/crewdata/CrewMemberRoleData.h"
#include "game/frame/persistence/SaveData.h"
#include "game/frame/persistence/SaveDataContainer.h"
#include "game/frame/persistence/SaveTypeAccess.h"
#include "game/frame/persistence/SystemData.h"
#include "game/interface/localisation/LanguageCatalogue.h"
#include "game/ship/comms/CommsServices.h"
#include "game/ship/comms/CommsStation.h"
#include "game/ship/hacking/HackCodeSource.h"
#include "game/ship/hacking/HackableObject.h"
#include "game/ship/hull/ShipShieldDamageable.h"
#include "game/ship/hull/ShipShieldRechargeReactorPower.h"
#include "game/ship/interaction/CarryableItem.h"
#include "game/ship/reactor/PowerConduitInteractive.h"
#include "game/ship/reactor/ReactorDrivenSystem.h"
#include "game/ship/reactor/ShipReactor.h"
#include "game/ship/reactor/ShipSystemHealthReactor.h"
#include "game/ship/stations/DefenseStation.h"
#include "game/ship/stations/IPlayerShipFlight.h"
#include "game/ship/stations/MedicalBayStation.h"
#include "game/ship/stations/ShipStations.h"
#include "game/ship/stations/Station.h"
#include "game/ship/stations/SystemTimedSkill.h"
#include "game/ship/stations/WeaponStation.h"
#include "game/ship/systems/ShipSystemHealth.h"
#include "game/ship/systems/ShipSystems.h"

VX_REGISTER_COMPONENT(TopBarMissionTipsConstant);

namespace {

using Category = CarryableItem::CarryableItemCategory;
using Health = CharacterHealthState::CharacterState;
using Movement = CharacterMovementController::MovementMode;

using MissionTipList::CampaignSave;

// Without a catalogue the Missing text is processed instead, so an alert can be built either way.
ProcessedStringPtr Text(const std::string& key) {
    const LanguageCatalogue* catalogue = LanguageCatalogue::Instance();
    return (catalogue ? catalogue->GetNamedText(key) : PreProcessedString::Missing())->GetProcessed();
}

// Visits the spawned crew in place until `visit` returns true, and gives the avatar it stopped
// at: the tips ask every frame, and a list built for each question would allocate every frame.
template <class Visit>
CharacterAvatar* FindCrew(Visit&& visit) {
    // Without a hub or a spawner the visitor is not called at all, so a question asked through it
    // finds nobody. Empty crew handles are passed over.
    const ContextControl* hub = ContextControl::InstanceDontFetch();
    if (const CrewSpawner* spawner = hub ? hub->GetCrewSpawner() : nullptr)
        for (const auto& member : spawner->GetSpawnedCrew())
            if (CharacterAvatar* avatar = member.Get(); avatar && visit(avatar)) return avatar;
    return nullptr;
}

// A character without a health state counts as Normal. Code that goes on to read the health state
// may therefore rely on it being there only after seeing some other state.
Health HealthOf(const CharacterAvatar& avatar) {
    const CharacterHealthState* health = avatar.GetHealthState();
    return health ? health->GetCurrentState() : Health::Normal;
}

bool IsBelowHalfHealth(const CharacterAvatar& avatar) {
    const CharacterHealthState* health = avatar.GetHealthState();
    // The comparison is strict: with a maximum of 100, a total of 49 is below half and 50 is not.
    // No health state means false, so such a character is not counted as hurt.
    return health && health->GetCurrentHealthTotal() < health->GetMaxHealth() * 0.5f;
}

int NormalCrewBelowHalfHealth() {
    int count = 0;
    // The visitor returns false each time so that the walk covers the whole crew instead of
    // stopping at the first match. The Normal test leaves out the incapacitated, who have a tip of
    // their own.
    FindCrew([&count](const CharacterAvatar* avatar) {
        if (HealthOf(*avatar) == Health::Normal && IsBelowHalfHealth(*avatar)) ++count;
        return false;
    });
    return count;
}

bool IsAway() { return MissionAwayTeamServices::Get().IsAwayTeamMode(); }
int ActiveEnemies() { return MissionTipServices::Get().GetNumActiveEnemies(); }

const IPlayerShipFlight* Flight(const ShipSystems* ship) {
    return ship ? dynamic_cast<const IPlayerShipFlight*>(ship->GetMotionController()) : nullptr;
}

bool IsNavigationQueued(const ShipSystems* ship) {
    const auto* navigation = ship ? dynamic_cast<const IShipNavigation*>(ship->GetNavigationSystem()) : nullptr;
    return navigation && navigation->HasCurrentlyTaggedNavigationOption();
}

// Takes the station getter as a member pointer, so that one null check of the ship and its station
// list serves every kind of station.
Station* StationOf(const ShipSystems* ship, Station* (ShipStations::*get)() const) {
    const ShipStations* stations = ship ? ship->GetShipStations() : nullptr;
    return stations ? (stations->*get)() : nullptr;
}

// The ship's weapon stations (four at most), kept in place: the tips ask every frame.
struct WeaponStationList {
    std::array<WeaponStation*, 4> stations{};
    size_t count = 0;
    WeaponStation* const* begin() const { return stations.data(); }
    WeaponStation* const* end() const { return stations.data() + count; }
};

WeaponStationList WeaponStations(const ShipSystems* ship) {
    WeaponStationList weapons;
    // Only stations that exist and are weapon stations are stored, packed from the front: a ship
    // with just a front and a left one gives count 2, and a loop over the list meets no null. The
    // four getters match the array's size, so adding a fifth means enlarging the array.
    for (auto get : {&ShipStations::GetFrontWeaponStation, &ShipStations::GetRearWeaponStation,
                     &ShipStations::GetLeftWeaponStation, &ShipStations::GetRightWeaponStation})
        if (auto* station = dynamic_cast<WeaponStation*>(StationOf(ship, get)))
            weapons.stations[weapons.count++] = station;
    return weapons;
}

CharacterAvatar* OccupantOf(const Station* station) {
    return station ? dynamic_cast<CharacterAvatar*>(station->GetOccupiedBy()) : nullptr;
}

// A missing station counts as empty, the same as one nobody sits at. In the escape pod test this
// keeps a pod that is gone from passing for an occupied one.
bool IsEmpty(const Station* station) { return !station || !station->GetOccupiedBy(); }

bool OccupantHasSkill(const Station* station, const CrewSkillAbilityBool* skill) {
    const CharacterAvatar* occupant = OccupantOf(station);
    const CrewMemberData* data = occupant ? occupant->GetCrewMemberData() : nullptr;
    const CrewRoleCatalogue* roles = CrewRoleCatalogue::Instance();
    // Each link must be present, so an unset skill field, an empty seat or an occupant without
    // crew data all answer false and keep the tip away.
    return skill && data && roles && roles->DoesCharacterHaveSkill(*skill, *data);
}

bool IsReady(const SystemTimedSkill& skill) {
    // Both tests are needed: the state says that the skill has reached Ready, CanStart whether it
    // may be used at this moment.
    return skill.GetCurrentState() == SystemTimedSkill::SkillState::Ready && skill.CanStart();
}

ShipSystemHealthReactor* ReactorHealth(const ShipSystems* ship) {
    const ShipReactor* reactor = ship ? ship->GetShipReactor() : nullptr;
    return reactor ? reactor->GetHealthStatus() : nullptr;
}

// The reactor's driven system at the position the ship's set-up gives it (1 weapons, 2 engines).
bool DrivenSystemUnpowered(const ShipSystems* ship, size_t position) {
    const ShipReactor* reactor = ship ? ship->GetShipReactor() : nullptr;
    // Guards the index below: with two driven systems, position 2 does not exist. A system that is
    // absent answers false, so no tip complains of missing power for something the ship does not
    // have.
    if (!reactor || reactor->GetAllSystems().size() <= position) return false;
    const ReactorDrivenSystem* system = reactor->GetAllSystems()[position].Get();
    return system && system->GetCurrentFunctionalPowerUnits() == 0;
}

bool HasCarryable(const ShipSystems* ship, Category category) {
    if (!ship) return false;
    for (const auto& item : ship->GetAllCarriables())
        if (const CarryableItem* carryable = item.Get(); carryable && carryable->GetItemCategory() == category)
            return true;
    return false;
}

bool IsCarrying(const CharacterAvatar& avatar, Category category) {
    const CharacterItemCarrier* carrier = avatar.GetItemCarrier();
    const CarryableItem* item = carrier ? carrier->GetCarriedItem() : nullptr;
    return item && item->GetItemCategory() == category;
}

// Outside the hull, or on the way out: on the ladder, walking to an outside point or to work on
// an outside engine.
bool IsOutside(const CharacterAvatar& avatar) {
    const CharacterMovementController* movement = avatar.GetMovementController();
    // The ladder is tested first because it settles the matter whatever the current instruction
    // is. After that only the current instruction counts, and a walk is judged by its own
    // destination alone.
    if (movement && movement->GetCurrentMovementMode() == Movement::ExternalLaddering) return true;
    const InstructionRunner* runner = avatar.GetInstructionRunner();
    InstructionBase* head = runner ? runner->GetCurrentInstruction() : nullptr;
    if (const auto* walk = dynamic_cast<const CharacterInstructionWalkToLocation*>(head))
        return walk->DoesWalkExternal();
    if (const auto* use = dynamic_cast<const CharacterInstructionInteractWithItem*>(head))
        return use->IsExternalEngine();
    return false;
}

HackCodeSource* CodeSourceOf(const CommsStation* comms) {
    const HackableObject* hackable = comms ? comms->GetHackable() : nullptr;
    return hackable ? hackable->GetHackCodeSource() : nullptr;
}

bool RoutesAgreeOnNextArea(bool agree) {
    const CommsServices& areas = CommsServices::Find();
    const CommsArea current = areas.GetCurrentArea();
    const CommsArea target = areas.GetTargetArea();
    // With an area unknown, the target already reached or the current area disconnected, the
    // answer is false for either value of agree, so neither of the two waypoint tips appears.
    // Otherwise exactly one value holds: if both routes go to the same next area, true does; if
    // they part at once, false does.
    if (!current || !target || current == target || areas.IsDisconnectedArea(current)) return false;
    return (areas.GetSafestRouteNext(current, target) == areas.GetFastestRouteNext(current, target)) == agree;
}

engine::GameObject* ObjectOf(engine::Component* component) { return component ? &component->GetGameObject() : nullptr; }

}  // namespace

void TopBarMissionTipsConstant::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_shieldReplenishSkill", m_shieldReplenishSkill);
    engine::Field(v, "m_fightersCallInSkill", m_fightersCallInSkill);
    engine::Field(v, "m_stealthSkill", m_stealthSkill);
    engine::Field(v, "m_focusSkill", m_focusSkill);
    engine::Field(v, "m_weaponsBackupSkill", m_weaponsBackupSkill);
    engine::Field(v, "m_shieldBackupSkill", m_shieldBackupSkill);
    engine::Field(v, "m_boostSkill", m_boostSkill);
}

void TopBarMissionTipsConstant::Start() {
    MissionTipServices& mission = MissionTipServices::Get();
    if (mission.IsMissionLoaded()) {
        CreateHints();
        return;
    }
    // The handler captures a handle rather than the bare pointer, since the subscription is not
    // withdrawn and may fire after this component is gone. The handle then gives null and nothing
    // is built.
    mission.SubscribeMissionLoaded([table = engine::Handle<TopBarMissionTipsConstant>(this)] {
        if (TopBarMissionTipsConstant* tips = table.Get()) tips->CreateHints();
    });
}

// Refreshes tips that already exist, for a component enabled again. On the first enable the table
// is still empty, and AddTip reads the stored seconds instead.
void TopBarMissionTipsConstant::OnEnable() { ReadStoredSeconds(); }

// A disabled table no longer withdraws its tips, so they go with it.
void TopBarMissionTipsConstant::OnDisable() {
    StoreSeconds();
    MissionTipList::RemoveAll(m_allMissionTips);
}

void TopBarMissionTipsConstant::ReadStoredSeconds() {
    const SaveData* save = CampaignSave();
    for (const auto& tip : m_allMissionTips)
        tip->SetSecondsShownForEver(save ? save->GetTimeHintShownFor(tip->GetIdentifier()) : 0.0f);
}

// The campaign's budget grows by this mission's show time; a tip not shown keeps what it had.
void TopBarMissionTipsConstant::StoreSeconds() { MissionTipList::StoreShownSeconds(m_allMissionTips); }

void TopBarMissionTipsConstant::Update() {
    // While disabled, tips are not stepped at all: no condition is evaluated and no show time is
    // counted.
    if (m_isDisabled) return;
    MissionTipList::Step(m_allMissionTips, m_frameCtr);
}

void TopBarMissionTipsConstant::SetDisabledForMission(bool disabled) {
    m_isDisabled = disabled;
    if (disabled)
        for (const auto& tip : m_allMissionTips) tip->Remove();
}

ShipSystems* TopBarMissionTipsConstant::GetShipSystems() {
    // The ship is looked up through the hub only while the handle is empty, so a ship found once
    // is kept until it is gone. The result is null before a ship exists, and the next call tries
    // again.
    if (!m_shipSystems.Get()) {
        const ContextControl* hub = ContextControl::InstanceDontFetch();
        const PlayerShipSource* source = hub ? hub->GetShipSpawner() : nullptr;
        m_shipSystems = source ? source->GetShipSystems() : nullptr;
    }
    return m_shipSystems.Get();
}

bool TopBarMissionTipsConstant::IsAnyCrewCarrying(int32_t category) const {
    // The rows pass the category as a plain integer, which is turned back into the enum here.
    const auto wanted = static_cast<Category>(category);
    return FindCrew([wanted](const CharacterAvatar* a) { return IsCarrying(*a, wanted); }) != nullptr;
}

bool TopBarMissionTipsConstant::DoQuickChecks() const { return !IsAway(); }

// The table owns the tip, so the pointer is good only until CreateHints next clears the list. An
// unknown identifier gives null.
TopBarMissionTip* TopBarMissionTipsConstant::FindTip(const std::string& identifier) const {
    for (const auto& tip : m_allMissionTips)
        if (tip->GetIdentifier() == identifier) return tip.get();
    return nullptr;
}

// The common gate for tips about flying the ship: false when landed, landing or taking off, and in
// away team mode. With checkStealth it is also false while the stealth skill runs. A ship without
// a flight controller skips the first test, and one without a defense station skips the stealth
// test, so a missing part does not block a tip.
bool TopBarMissionTipsConstant::DoNormalChecks(bool checkStealth) {
    const ShipSystems* ship = GetShipSystems();
    if (const IPlayerShipFlight* flight = ship ? m_flightCast.Get(ship->GetMotionController()) : nullptr) {
        const CurrentShipState state = flight->GetCurrentShipState();
        if (state == CurrentShipState::Landed || state == CurrentShipState::TakingOff ||
            state == CurrentShipState::Landing)
            return false;
    }
    if (checkStealth)
        if (auto* defence = m_defenceCast.Get(StationOf(ship, &ShipStations::GetSecurityStation)))
            if (defence->GetStealthSkillTimer().GetCurrentState() == SystemTimedSkill::SkillState::Running)
                return false;
    return !IsAway();
}

void TopBarMissionTipsConstant::AddTip(TopBarMissionTip::Condition condition, TopBarMissionTip::ObjectGetter getter,
                                       const std::string& key, TopBarRequestPtr request, ArrowStyle style,
                                       const std::vector<std::string>& pointers, bool dontTimeOut) {
    for (const std::string& name : pointers) {
        const std::string suffix = c_numberedPointer;
        // The length is compared first, because the subtraction is unsigned and would wrap for a
        // name shorter than the suffix.
        if (name.size() >= suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) {
            // The suffix is replaced by a running number: a stem of MEDICALKIT gives MEDICALKIT0,
            // MEDICALKIT1 and so on up to c_numberedPointerCount - 1, each one a pointer of its
            // own.
            const std::string stem = name.substr(0, name.size() - suffix.size());
            for (int i = 0; i < c_numberedPointerCount; ++i)
                request->AddPointerHint(TopBarPointerHint(stem + std::to_string(i), style));
        } else {
            request->AddPointerHint(TopBarPointerHint(name, style));
        }
    }
    // The request is moved away here, so the named pointers must already be on it. The tip's
    // constructor then appends its own pointer and keeps its index: after one plain name that
    // index is 1.
    auto tip = std::make_unique<TopBarMissionTip>(std::move(condition), std::move(getter), key, std::move(request),
                                                  dontTimeOut);
    // The stored budget is read here too: the table is made after the component was enabled.
    const SaveData* save = CampaignSave();
    tip->SetSecondsShownForEver(save ? save->GetTimeHintShownFor(key) : 0.0f);
    m_allMissionTips.push_back(std::move(tip));
}

// The key serves twice, as the name of the text and as the identifier the show time is saved
// under. Changing a key therefore also starts the tip's campaign budget from zero.
void TopBarMissionTipsConstant::CreateHint(TopBarMissionTip::Condition condition, TopBarMissionTip::ObjectGetter getter,
                                           const std::string& key, ArrowStyle style,
                                           const std::vector<std::string>& pointers) {
    AddTip(std::move(condition), std::move(getter), key,
           TopBarRequest::Alert(Text(key), nullptr, "", 5.0f, 10.0f, 10.0f, 10), style, pointers, false);
}

// Like CreateHint, with a second text for the alert taken from controllerKey. Show time is kept
// under key alone, whichever text the player saw.
void TopBarMissionTipsConstant::CreateHintMultiControl(TopBarMissionTip::Condition condition,
                                                       TopBarMissionTip::ObjectGetter getter, const std::string& key,
                                                       const std::string& controllerKey, ArrowStyle style,
                                                       const std::vector<std::string>& pointers) {
    AddTip(std::move(condition), std::move(getter), key,
           TopBarRequest::Alert(Text(key), Text(controllerKey), "", 5.0f, 10.0f, 10.0f, 10), style, pointers, false);
}

// The final true makes the tip ignore both time budgets, so it leaves the bar when its condition
// fails or it is removed. With no object getter, the tip's own pointer stays without a target.
void TopBarMissionTipsConstant::CreateHintPermanent(TopBarMissionTip::Condition condition, const std::string& key,
                                                    const std::vector<std::string>& pointers) {
    AddTip(std::move(condition), nullptr, key, TopBarRequest::Alert(Text(key), nullptr, "", 2.0f, 0.0f, 0.0f, 10),
           ArrowStyle::Standard, pointers, true);
}

void TopBarMissionTipsConstant::CreateHints() {
    // Tips leave the queue before they are destroyed, because a tip has no destructor that would
    // do it and its request would stay queued with nothing left to withdraw it.
    for (const auto& tip : m_allMissionTips) tip->Remove();
    m_allMissionTips.clear();
    AddRows();
}

// The rows, in the order the bar breaks ties by. Every condition reads the ship anew: a part
// that is gone answers as if it were not there.
void TopBarMissionTipsConstant::AddRows() {
    const ArrowStyle standard = ArrowStyle::Standard;
    // These helpers are captured by value in the rows, since the conditions run long after AddRows
    // has returned and a reference to a local would dangle. They look the ship up on each call
    // instead of holding a pointer to it.
    auto ship = [this] { return GetShipSystems(); };
    auto station = [ship](Station* (ShipStations::*get)() const) { return StationOf(ship(), get); };
    auto defence = [station] { return dynamic_cast<DefenseStation*>(station(&ShipStations::GetSecurityStation)); };
    auto comms = [station] { return dynamic_cast<CommsStation*>(station(&ShipStations::GetCommsStation)); };
    auto medbay = [station] { return dynamic_cast<MedicalBayStation*>(station(&ShipStations::GetMedicalBayStation)); };
    auto shipState = [ship] {
        const IPlayerShipFlight* flight = Flight(ship());
        // With no flight controller the ship counts as landed. That fails the normal flight test
        // of the landing tip but passes the landed test of the away team tip, which then depends
        // on its other checks.
        return flight ? flight->GetCurrentShipState() : CurrentShipState::Landed;
    };
    auto hyperspace = [ship] {
        const IPlayerShipFlight* flight = Flight(ship());
        // Off is the answer without a flight controller, so the charging tip stays away.
        return flight ? flight->GetHyperspaceState() : HyperspaceState::Off;
    };
    auto fires = [ship] {
        const OnBoardFireManager* manager = OnBoardFireManager::FromShip(ship());
        return manager ? manager->GetNumFiresCurrently() : 0;
    };

    // The skill gates, over the campaign's whole crew rather than those aboard.
    int32_t highestLevel = 0;
    bool hasSkill[7] = {};
    // The order matters, because the named flags after the loop pick their results by index. A
    // skill added or moved here must be matched there.
    const CrewSkillAbilityBool* gatedSkills[7] = {
        m_shieldReplenishSkill, m_fightersCallInSkill, m_stealthSkill, m_focusSkill,
        m_weaponsBackupSkill,   m_shieldBackupSkill,   m_boostSkill};
    const CrewRoleCatalogue* roles = CrewRoleCatalogue::Instance();
    if (SaveData* save = CampaignSave(); save && roles) {
        for (const auto& member : save->GetAllCrew()) {
            if (!member) continue;
            if (const CrewMemberRoleData* primary = member->GetRolePrimary())
                highestLevel = std::max(highestLevel, roles->GetLevelZeroBased(primary->GetXP()));
            // One crew member with the skill is enough. Once a flag is set it stays set, and the
            // catalogue is not asked again for that skill.
            for (int i = 0; i < 7; ++i)
                hasSkill[i] =
                    hasSkill[i] || (gatedSkills[i] && roles->DoesCharacterHaveSkill(*gatedSkills[i], *member));
        }
    }
    const bool hasReplenish = hasSkill[0], hasFighters = hasSkill[1], hasFocus = hasSkill[3],
               hasWeaponsBackup = hasSkill[4], hasShieldBackup = hasSkill[5], hasBoost = hasSkill[6];

    // The tip goes as soon as someone carries an extinguisher, even though the fires still burn:
    // it asks for a first response, not for the end of the fire.
    CreateHint(
        [this, fires] {
            return !IsAway() && fires() > 0 && !IsAnyCrewCarrying(static_cast<int32_t>(Category::FireExtinguisher));
        },
        nullptr, "topbarhint_fires_not_extinguished", standard, {"EXTINGUISHER#"});

    CreateHint(
        [this] {
            if (IsAway() || IsAnyCrewCarrying(static_cast<int32_t>(Category::MedicalKit))) return false;
            return FindCrew([](const CharacterAvatar* a) { return HealthOf(*a) == Health::Incapacitated; }) != nullptr;
        },
        [] {
            // The arrow goes to the crew member with the least time left: of two with 12 and 7
            // seconds, the one with 7. Each visit returns false so that all are compared, and on a
            // tie the first one found stays.
            CharacterAvatar* nearestDeath = nullptr;
            float least = std::numeric_limits<float>::max();
            FindCrew([&](CharacterAvatar* avatar) {
                if (HealthOf(*avatar) != Health::Incapacitated) return false;
                // The health state can be used unchecked, since HealthOf reports Incapacitated
                // only when there is one.
                const float left = avatar->GetHealthState()->GetTimeUntilDead();
                if (left < least) least = left, nearestDeath = avatar;
                return false;
            });
            return ObjectOf(nearestDeath);
        },
        "topbarhint_crew_incapacitated", standard, {"MEDICALKIT#"});

    // Shared by the condition and the arrow, so both speak of the same boarder. A target without a
    // current grid square is passed over.
    auto firstBoarder = []() -> OnBoardTarget* {
        const OnBoardTargetManager* targets = OnBoardTargetManager::Instance();
        if (!targets) return nullptr;
        for (const auto& target : targets->GetTargetsFor(OnBoardTarget::TargetTeam::EnemyTeam))
            if (OnBoardTarget* boarder = target.Get(); boarder && boarder->GetCurrentGridSquare()) return boarder;
        return nullptr;
    };
    CreateHint(
        [this, firstBoarder] {
            return !IsAway() && !IsAnyCrewCarrying(static_cast<int32_t>(Category::ProjectileWeapon)) && firstBoarder();
        },
        [firstBoarder] { return ObjectOf(firstBoarder()); }, "topbarhint_boarded", standard, {"PHASERIFLE#"});

    CreateHint([station] { return !IsAway() && IsEmpty(station(&ShipStations::GetCommsStation)); }, nullptr,
               "topbarhint_no_comms_officer", standard, {"STATION_COMMS"});
    // This row and the next ask for a pilot in opposite cases, with and without asteroids in the
    // area, so their conditions cannot both hold. The asteroid row after them does not look at the
    // pilot and can hold together with this one.
    CreateHint(
        [station] {
            return !IsAway() && MissionTipServices::Get().CurrentAreaHasAsteroids() &&
                   IsEmpty(station(&ShipStations::GetPilotStation));
        },
        nullptr, "topbarhint_evasiveness_nopilot_asteroids", standard, {"STATION_CAPTAIN"});
    CreateHint(
        [station] {
            return !IsAway() && !MissionTipServices::Get().CurrentAreaHasAsteroids() &&
                   IsEmpty(station(&ShipStations::GetPilotStation));
        },
        nullptr, "topbarhint_evasiveness_nopilot", standard, {"STATION_CAPTAIN"});
    CreateHint([] { return !IsAway() && MissionTipServices::Get().CurrentAreaHasAsteroids(); }, nullptr,
               "topbarhint_evasiveness_asteroids", standard, {});

    CreateHint(
        [this, ship] {
            if (!DoNormalChecks(true) || ActiveEnemies() < 5) return false;
            const WeaponStationList weapons = WeaponStations(ship());
            // The list holds existing weapon stations only, so this counts manned ones. With five
            // enemies, two gunners bring the tip up and three do not.
            return std::count_if(weapons.begin(), weapons.end(), [](auto* s) { return !IsEmpty(s); }) < 3;
        },
        nullptr, "topbarhint_many_fighters_few_gunners", standard, {});

    CreateHint(
        [] {
            const MissionTipServices& mission = MissionTipServices::Get();
            // Strictly fewer tagged than untagged: 2 against 3 raises the tip, 3 against 3 does
            // not. With no targets it is 0 against 0, which also stays quiet.
            return !IsAway() && mission.GetNumTaggedEnemyTargets() < mission.GetNumUntaggedEnemyTargets();
        },
        nullptr, "topbarhint_reminder_tagging", standard, {});

    // The part common to the two waypoint rows. They differ only in whether the safest and the
    // fastest route share the next area, so at most one of them can hold.
    auto noWaypoint = [this, ship] {
        return DoNormalChecks(true) && ActiveEnemies() == 0 && !IsNavigationQueued(ship());
    };
    CreateHint([noWaypoint] { return noWaypoint() && RoutesAgreeOnNextArea(true); }, nullptr,
               "topbarhint_no_waypoint_tagged", standard, {});
    CreateHint([noWaypoint] { return noWaypoint() && RoutesAgreeOnNextArea(false); }, nullptr,
               "topbarhint_no_waypoint_tagged_routes", standard, {});

    // Used for both the condition and the arrow, so that the arrow points at a crew member who
    // raised the tip. The first match in crew order is taken.
    auto firstOutsideWithoutSuit = []() -> CharacterAvatar* {
        return FindCrew([](const CharacterAvatar* avatar) {
            return !IsCarrying(*avatar, Category::SpaceSuit) && IsOutside(*avatar);
        });
    };
    CreateHint([firstOutsideWithoutSuit] { return !IsAway() && firstOutsideWithoutSuit(); },
               [firstOutsideWithoutSuit] { return ObjectOf(firstOutsideWithoutSuit()); },
               "topbarhint_crew_external_no_spacesuit", standard, {});

    CreateHint(
        [this, hyperspace] {
            return DoNormalChecks(true) && hyperspace() == HyperspaceState::Charging && ActiveEnemies() >= 2;
        },
        nullptr, "topbarhint_charging_hyperjump_enemies", standard, {});

    CreateHint(
        [this, ship] {
            const ShipSystemHealthReactor* reactor = ReactorHealth(ship());
            // Position 2 is the engines. The tip also wants at least one full health section on
            // the reactor, so it does not ask for engine power when the reactor is nearly gone.
            return DoNormalChecks(true) && DrivenSystemUnpowered(ship(), 2) && reactor &&
                   reactor->GetFullHealthBarSections() >= 1;
        },
        nullptr, "topbarhint_no_power_engines", standard, {"STATION_ENGINEER"});

    CreateHintMultiControl(
        [this, ship] {
            const GameSpeedControls* speed = GameSpeedControls::InstanceDontFetch();
            return !IsAway() && speed && speed->CanFastForward() && !speed->IsFastForwarding() &&
                   DoNormalChecks(true) && IsNavigationQueued(ship());
        },
        nullptr, "topbarhint_fastforward_touch", "topbarhint_fastforward_gamepad", standard, {});

    CreateHint(
        [medbay] {
            const MedicalBayStation* bay = medbay();
            // Only while the bay has capacity left. At zero the two rows below take over, and they
            // want two hurt crew members where this one wants a single one.
            if (IsAway() || !bay || bay->GetCapacityNormalised() <= 0.0f) return false;
            return NormalCrewBelowHalfHealth() > 0;
        },
        nullptr, "topbarhint_medbay_use", standard, {"STATION_MEDBAY"});
    auto medbayFinished = [medbay] {
        const MedicalBayStation* bay = medbay();
        return !IsAway() && bay && bay->GetCapacityNormalised() <= 0.0f && NormalCrewBelowHalfHealth() >= 2;
    };
    // The spent medical bay has two texts, chosen by whether a medical kit is aboard, so only one
    // of the two conditions can hold at a time.
    CreateHint([medbayFinished, ship] { return medbayFinished() && HasCarryable(ship(), Category::MedicalKit); },
               nullptr, "topbarhint_medbay_finished", standard, {});
    CreateHint([medbayFinished, ship] { return medbayFinished() && !HasCarryable(ship(), Category::MedicalKit); },
               nullptr, "topbarhint_medbay_finished_escape_pod", standard, {});

    // The ship's own list, not a copy: the hints ask every frame.
    auto escapePods = [ship]() -> const ShipStations::StationList& {
        // An empty list that outlives the call, because the lambda returns a reference and a local
        // would be gone by then. The return type is spelled out for the same reason: a deduced one
        // would copy the list.
        static const ShipStations::StationList none;
        const ShipStations* stations = ship() ? ship()->GetShipStations() : nullptr;
        return stations ? stations->GetEscapePodStations() : none;
    };
    CreateHint(
        [escapePods] {
            if (IsAway()) return false;
            for (const auto& pod : escapePods()) {
                const CharacterAvatar* occupant = OccupantOf(pod.Get());
                const CharacterMovementController* movement = occupant ? occupant->GetMovementController() : nullptr;
                // Holds when a pod has an occupant whose movement has not switched to EscapePod
                // mode. An occupant without a movement controller is not counted.
                if (movement && movement->GetCurrentMovementMode() != Movement::EscapePod) return true;
            }
            return false;
        },
        nullptr, "topbarhint_medbay_escape_pod", standard, {});
    CreateHint(
        [escapePods, ship] {
            const ShipSystemHealthReactor* reactor = ReactorHealth(ship());
            if (IsAway() || !reactor || reactor->GetCurrentState() != ShipSystemHealthReactor::CurrentState::Critical)
                return false;
            const ShipStations::StationList& pods = escapePods();
            // The emptiness test is needed because none_of is true for an empty list, and the tip
            // would then recommend pods to a ship that has none.
            return !pods.empty() &&
                   std::none_of(pods.begin(), pods.end(), [](const auto& p) { return !IsEmpty(p.Get()); });
        },
        nullptr, "topbarhint_medbay_critical_escape_pod", standard, {});

    CreateHint([this, comms] { return DoNormalChecks(false) && comms() && comms()->CanScan(); }, nullptr,
               "topbarhint_scan_currently_lined_up", standard, {"COMMS_STATION"});
    CreateHint(
        [this, comms] {
            if (!DoNormalChecks(false) || !comms() || !comms()->CanHack()) return false;
            const HackCodeSource* code = CodeSourceOf(comms());
            // This row takes a code that is displayed, saved or given, and the next row the
            // opposite case. Without a code source neither holds, so the player is not told to use
            // a code that does not exist.
            return code && (code->ShouldDisplayCode() || code->IsSavedOrGivenCode());
        },
        nullptr, "topbarhint_hack_object_standard", standard, {"COMMS_STATION"});
    CreateHint(
        [this, comms] {
            if (!DoNormalChecks(false) || !comms() || !comms()->CanHack()) return false;
            const HackCodeSource* code = CodeSourceOf(comms());
            return code && !code->ShouldDisplayCode() && !code->IsSavedOrGivenCode();
        },
        nullptr, "topbarhint_hack_object_printed", standard, {"COMMS_STATION"});

    CreateHint(
        [hyperspace] {
            const MissionTipServices& mission = MissionTipServices::Get();
            // The service's quiet default reports no such orbit, so this stays silent where no
            // mission has installed its answers.
            return hyperspace() == HyperspaceState::Off && mission.IsOrbitingGateWithoutJumpPower() &&
                   !mission.IsMainShipEMPDisabled();
        },
        nullptr, "topbarhint_not_enough_power_jump", standard, {"REACTOR"});

    CreateHint(
        [this, shipState] {
            const CommsServices& areas = CommsServices::Find();
            return DoNormalChecks(false) && !MissionTipServices::Get().DoAnyOutwardsObjectivesRemain() &&
                   areas.GetCurrentArea() && areas.GetCurrentArea() == areas.GetStartArea() &&
                   shipState() == CurrentShipState::NormalFlight;
        },
        nullptr, "topbarhint_tag_to_land", standard, {});

    CreateHint(
        [ship] {
            if (!ship()) return false;
            const auto& engines = ship()->GetEngines();
            // Each handle is checked before use, so an engine that no longer exists is not counted
            // as destroyed.
            return std::any_of(engines.begin(), engines.end(),
                               [](const auto& e) { return e.Get() && e->IsDestroyed(); });
        },
        nullptr, "topbarhint_engine_destroyed", standard, {});
    CreateHint(
        [ship] {
            const ShipSystemHealth* oxygen = ship() ? ship()->GetOxygenSystem() : nullptr;
            return oxygen && oxygen->IsDestroyed();
        },
        nullptr, "topbarhint_oxygen_repair", standard, {"SYSTEM_OXYGEN"});

    // Gives the condition and the arrow the same conduit. The row waits until no fire burns, so
    // that firefighting comes before the repair.
    auto firstDestroyedConduit = [ship]() -> PowerConduitInteractive* {
        if (!ship()) return nullptr;
        for (const auto& conduit : ship()->GetAllPowerConduits())
            if (conduit.Get() && conduit->IsDestroyed()) return conduit.Get();
        return nullptr;
    };
    CreateHint([this, fires,
                firstDestroyedConduit] { return DoNormalChecks(false) && fires() == 0 && firstDestroyedConduit(); },
               [firstDestroyedConduit] { return ObjectOf(firstDestroyedConduit()); }, "topbarhint_conduit_damaged_fire",
               standard, {});
    CreateHint(
        [this, ship] {
            const ShipSystemHealthReactor* reactor = ReactorHealth(ship());
            // Normal state with one full section or none: two full sections are still too healthy
            // for this tip. The Critical state is left to the escape pod tip.
            return DoNormalChecks(false) && reactor &&
                   reactor->GetCurrentState() == ShipSystemHealthReactor::CurrentState::Normal &&
                   reactor->GetFullHealthBarSections() <= 1;
        },
        nullptr, "topbarhint_reactor_damaged", standard, {"REACTOR"});

    // At level 4 exactly, both this row and the focus and boost rows further down can be present,
    // since those ask for 4 or less. From level 5 only this one remains.
    if (highestLevel >= 4)
        CreateHint([] { return !IsAway() && ActiveEnemies() >= 4; }, nullptr, "topbarhint_generic_highlevel", standard,
                   {});
    if (highestLevel <= 4 && hasFocus)
        CreateHint(
            [this, ship] {
                if (!DoNormalChecks(true) || ActiveEnemies() < 5) return false;
                const WeaponStationList weapons = WeaponStations(ship());
                return std::any_of(weapons.begin(), weapons.end(),
                                   [](WeaponStation* w) { return IsReady(w->GetFocusSkillRecharge()); });
            },
            nullptr, "topbarhint_weapons_focus", standard, {});
    if (hasShieldBackup)
        CreateHint(
            [this, ship, defence] {
                const ShipShieldRechargeReactorPower* recharger = ship() ? ship()->GetShieldRecharger() : nullptr;
                DefenseStation* security = defence();
                // The gate around the row says that somebody in the campaign crew has the skill;
                // here the person now at the station must have it. The shield recharger must exist
                // and be without power, as backup power would otherwise bring nothing.
                return !IsAway() && recharger && !recharger->IsPowered() && security &&
                       OccupantHasSkill(security, m_shieldBackupSkill) &&
                       IsReady(security->GetBackupPowerSkillTimer()) && ActiveEnemies() >= 3;
            },
            nullptr, "topbarhint_security_backup_power", standard, {"STATION_SECURITY"});
    if (hasWeaponsBackup)
        CreateHint(
            [ship] {
                // Position 1 is the weapons. Only energy weapons are considered below, so a ship
                // whose ready stations are all of another kind gets no tip.
                if (IsAway() || !DrivenSystemUnpowered(ship(), 1) || ActiveEnemies() < 3) return false;
                const WeaponStationList weapons = WeaponStations(ship());
                return std::any_of(weapons.begin(), weapons.end(), [](WeaponStation* w) {
                    return w->IsEnergyWeapon() && IsReady(w->GetBackupPowerSkillRecharge());
                });
            },
            nullptr, "topbarhint_weapons_backup_power", standard, {});
    if (highestLevel <= 4 && hasBoost)
        CreateHint(
            [this, ship, station] {
                ShipReactor* reactor = ship() ? ship()->GetShipReactor() : nullptr;
                return !IsAway() && reactor &&
                       OccupantHasSkill(station(&ShipStations::GetEngineerStation), m_boostSkill) &&
                       IsReady(reactor->GetBoostSkill()) &&
                       (ActiveEnemies() >= 4 || MissionTipServices::Get().IsCurrentAreaHazardous());
            },
            nullptr, "topbarhint_engineer_boost", standard, {"STATION_ENGINEER"});
    if (hasReplenish)
        CreateHint(
            [this, ship, defence] {
                DefenseStation* security = defence();
                if (IsAway() || !security || !OccupantHasSkill(security, m_shieldReplenishSkill) ||
                    !IsReady(security->GetReplenishSkillTimer()) || !ship())
                    return false;
                const auto& shields = ship()->GetShields();
                return std::any_of(shields.begin(), shields.end(),
                                   [](const auto& s) { return s.Get() && s->GetNormalisedHealth() < 0.2f; });
            },
            nullptr, "topbarhint_security_replenish_shield", standard, {"STATION_SECURITY"});
    if (hasFighters)
        CreateHint(
            [this, comms] {
                CommsStation* station = comms();
                return !IsAway() && station && OccupantHasSkill(station, m_fightersCallInSkill) &&
                       IsReady(station->GetCallFightersRecharge()) && ActiveEnemies() >= 8;
            },
            nullptr, "topbarhint_comms_fighters", standard, {"STATION_COMMS"});

    CreateHintPermanent(
        [shipState] {
            const MissionAwayTeamServices& away = MissionAwayTeamServices::Get();
            // Holds while two crew members or fewer are picked, none included; picking a third one
            // ends the tip.
            return shipState() == CurrentShipState::Landed && !away.IsAwayTeamMode() && away.CanGoToAwayTeam() &&
                   away.GetCrewToTake().size() <= 2;
        },
        "awayteam_topbar_hint_send", {"CARGOBAY_CENTRE"});

    // Both rows below share this condition, so they come and go together. It holds until the
    // campaign save records a multi-select, and without a save it is false, as there is no record
    // to consult.
    auto multiSelectDue = [] {
        const SaveData* save = CampaignSave();
        return IsAway() && save && !save->HasDoneMultiSelect();
    };
    CreateHint(multiSelectDue, nullptr, "briefing_awayteam_mission_multiselect", ArrowStyle::Left, {});
    CreateHintMultiControl(multiSelectDue, nullptr, "briefing_awayteam_mission_multiselect_touch",
                           "briefing_awayteam_mission_multiselect_gamepad", ArrowStyle::Left,
                           {"CrewMember_ALL", "CrewMember_A", "CrewMember_B", "CrewMember_C"});
    // Belongs to away team mode, the opposite of the ship rows that require IsAway to be false.
    CreateHint([] { return IsAway() && MissionAwayTeamServices::Get().IsAnyMemberAtUnprintedHackStation(); }, nullptr,
               "awayteam_topbar_hacknearby", standard, {});
}
