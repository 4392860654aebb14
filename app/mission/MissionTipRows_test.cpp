// Every rule of the mission tips' table, made true on the shipped mission: each row sets up its
// situation (a fire, a downed crew member, an empty station, enemies about, a broken system, an
// away team out) and the row's condition, false before, holds after. The facts only the layers
// above can give and that the default mission lacks (asteroids, a gate out of reach of power,
// objectives met, an away team) are answered by a stand-in over the mission's own answer. A row
// that needs other gear flies a new campaign's ship with that pod bought for its starboard gun; one
// that needs a safest route apart from the fastest flies the default mission with its objects
// changed before it loads them: the objective is to reach the far sector, and one of the two ways
// there carries a danger mark, as a mission's own marks would.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/HeadlessMissionFixture.h"
#include "app/mission/DangerousWayMission.h"
#include "app/mission/EnemyWingSpawn.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/combat/targets/TargetManager.h"
#include "game/control/services/MissionAwayTeamServices.h"
#include "game/control/speed/GameSpeedControls.h"
#include "game/control/tips/MissionTipServices.h"
#include "game/control/tips/TopBarMissionTipsConstant.h"
#include "game/control/hub/PlayerShipSource.h"
#include "game/control/topbar/TopBarInfoDisplayer.h"
#include "game/crew/catalogues/CrewRoleCatalogue.h"
#include "game/crew/catalogues/CrewRoleTypeData.h"
#include "game/crew/catalogues/CrewSkillAbilityBool.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/crewdata/CrewMemberRoleData.h"
#include "game/crew/fire/OnBoardFireManager.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/crew/targeting/OnBoardCombatShipTacticalGrid.h"
#include "game/frame/persistence/SaveData.h"
#include "game/frame/persistence/SaveDataContainer.h"
#include "game/frame/persistence/SaveTypeAccess.h"
#include "game/frame/startup/GameStartup.h"
#include "game/frame/startup/ShipUpgradeLayout.h"
#include "game/frame/testing/TestFields.h"
#include "game/combat/weapons/WeaponPodSelection.h"
#include "game/ship/comms/CommsServices.h"
#include "game/ship/comms/CommsStation.h"
#include "game/ship/hacking/HackCodeSource.h"
#include "game/flight/PlayerShipMotionControl.h"
#include "game/flight/ShipNavigationSystem.h"
#include "game/flight/hyperspace/JumpGate.h"
#include "game/missions/areas/AreaData.h"
#include "game/missions/areas/AreaInformation.h"
#include "game/missions/areas/AreaManager.h"
#include "game/missions/areas/HyperspaceWaypoint.h"
#include "game/missions/objectives/ObjectiveManager.h"
#include "game/flight/alignment/ScannableObject.h"
#include "game/flight/navigation/NavigationObject.h"
#include "game/ship/hacking/HackableObject.h"
#include "game/ship/interaction/CarryableItem.h"
#include "game/ship/hull/ShipShieldDamageable.h"
#include "game/ship/hull/ShipShieldRechargeReactorPower.h"
#include "game/ship/reactor/PowerConduitInteractive.h"
#include "game/ship/reactor/ReactorDrivenSystem.h"
#include "game/ship/reactor/ShipReactor.h"
#include "game/ship/reactor/ShipSystemHealthReactor.h"
#include "game/ship/stations/MedicalBayStation.h"
#include "game/ship/stations/ShipStations.h"
#include "game/ship/stations/Station.h"
#include "game/ship/stations/IPlayerShipFlight.h"
#include "game/ship/systems/ShipSystemHealth.h"
#include "game/ship/systems/ShipSystems.h"

namespace {

// The mission's own answers, with the facts a row needs put over them.
class TipFacts : public MissionTipServices {
public:
    // Keeps a reference, not a copy, so the wrapped service has to stay alive as long as this
    // object answers for it.
    explicit TipFacts(MissionTipServices& mission) : m_mission(mission) {}
    // The handler is dropped: whoever subscribes through this object is not called back. SetUp
    // puts it in place after the mission has been started.
    void SubscribeMissionLoaded(std::function<void()> handler) override {}
    bool IsMissionLoaded() const override { return m_mission.IsMissionLoaded(); }
    int GetNumActiveEnemies() const override { return m_mission.GetNumActiveEnemies(); }
    int GetNumTaggedEnemyTargets() const override { return m_mission.GetNumTaggedEnemyTargets(); }
    int GetNumUntaggedEnemyTargets() const override { return m_mission.GetNumUntaggedEnemyTargets(); }
    // An unset fact falls through to the mission's answer, while a set one wins even when it is
    // false. The mission is asked either way, because the argument of value_or is evaluated first.
    bool CurrentAreaHasAsteroids() const override { return asteroids.value_or(m_mission.CurrentAreaHasAsteroids()); }
    bool IsCurrentAreaHazardous() const override { return m_mission.IsCurrentAreaHazardous(); }
    bool IsOrbitingGateWithoutJumpPower() const override {
        return gateWithoutPower.value_or(m_mission.IsOrbitingGateWithoutJumpPower());
    }
    bool IsMainShipEMPDisabled() const override { return m_mission.IsMainShipEMPDisabled(); }
    bool DoAnyOutwardsObjectivesRemain() const override {
        return outwardsRemain.value_or(m_mission.DoAnyOutwardsObjectivesRemain());
    }

    // Optional and not plain bool, so that "not overridden" and "overridden with false" stay
    // apart; the landing row depends on the second.
    std::optional<bool> asteroids, gateWithoutPower, outwardsRemain;

private:
    MissionTipServices& m_mission;
};

// Unlike TipFacts this wraps nothing: as long as it is provided, each answer is false until a row
// sets the field behind it.
class AwayTeam : public MissionAwayTeamServices {
public:
    bool IsAwayTeamMode() const override { return away; }
    bool CanGoToAwayTeam() const override { return canGo; }
    bool IsAnyMemberAtUnprintedHackStation() const override { return atHackStation; }
    bool away = false, canGo = false, atHackStation = false;
};

// Gives null when there is no save access or no campaign data yet. SetCrewLevel uses the result
// unchecked, so it needs a running campaign.
SaveData* Campaign() {
    const SaveTypeAccess* access = SaveTypeAccess::Instance();
    return access && access->GetCampaignData() ? access->GetCampaignData()->GetData() : nullptr;
}

// Row's setUp takes the fixture and the fixture takes Row as its parameter type; this forward
// declaration breaks the circle.
class MissionTipRows;
struct Row {
    // Serves twice: FindTip looks the tip up by it, and the suite at the end uses it as the test's
    // name. It must therefore be unique and made of letters, digits and underscores, as GoogleTest
    // demands of names.
    const char* id;
    // Crew level for the table's skill gates (the table is made anew), or -1 to keep it.
    int crewLevel;
    // Called once the mission is running and the tip's condition has been seen to be false. It may
    // use ASSERT, since the test checks for fatal failures around the call.
    std::function<void(MissionTipRows&)> setUp;
    // A campaign mission whose sector the row needs; the default test mission when none.
    const char* mission = "";
    // A weapon pod the starboard gun carries instead of the starting cannon, or none.
    const char* starboardPod = "";
    // An area of the default test mission that carries danger for the safest route, its objective
    // then being to reach the mission's target sector; or none.
    const char* dangerousArea = "";
};

// GoogleTest finds this by argument-dependent lookup and prints the id for a failing row; without
// it the report would show the struct's raw bytes.
void PrintTo(const Row& row, std::ostream* os) { *os << row.id; }

// The helpers and members are public because the rows' lambdas and Fire work on the fixture from
// outside; the using declarations further down open the base fixture's members to them for the
// same reason.
class MissionTipRows : public HeadlessMissionFixture, public ::testing::WithParamInterface<Row> {
public:
    MissionTipRows() : HeadlessMissionFixture("veltranix-mission-tip-rows") {}

    // Picks one of three starts, the pod first: a row that names a pod has its mission field
    // ignored, and dangerousArea is looked at when neither of the two is given. Whichever way is
    // taken, ship and free must be set before the common part below.
    void SetUp() override {
        if (*GetParam().starboardPod) {
            ASSERT_NO_FATAL_FAILURE(PlayWithStarboardPod(GetParam().starboardPod));
        } else if (std::string(GetParam().mission).empty()) {
            if (*GetParam().dangerousArea) {
                ASSERT_EQ(MarkDangerousWayInDefaultMission(content, GetParam().dangerousArea), "");
            }
            ASSERT_NO_FATAL_FAILURE(PlayMission());
        } else {
            ASSERT_NO_FATAL_FAILURE(StartMissionAndWaitUntilLoaded(GetParam().mission, 5));
            Seconds(3.0f);
            ship = ContextControl::Instance()->GetShipSpawner()->GetShipSystems();
            ASSERT_NE(ship, nullptr);
            // In a campaign mission the free crew member is simply the first one spawned; the
            // start with a pod picks by role instead.
            free = ContextControl::Instance()->GetCrewSpawner()->GetSpawnedCrew().front().Get();
        }
        tips = TopBarMissionTipsConstant::Instance();
        ASSERT_NE(tips, nullptr);
        // The order matters: the mission's own service has to be fetched before facts takes its
        // place. The other way round facts would wrap itself, and an unset fact would call itself
        // without end.
        facts.emplace(MissionTipServices::Get());
        MissionTipServices::Provide(&*facts);
        MissionAwayTeamServices::Provide(&away);
        stations = ship->GetShipStations();
    }
    // Both services are members of this fixture, so they are withdrawn before it is destroyed;
    // otherwise the game would keep pointers to dead objects. TearDown also runs when an ASSERT
    // has cut SetUp short, and facts may then still be empty.
    void TearDown() override {
        MissionAwayTeamServices::Withdraw(&away);
        if (facts) MissionTipServices::Withdraw(&*facts);
    }

    // The default test mission from a new campaign whose ship has the pod in its starboard slot,
    // stepped until the crew have sat down and the pod is on its gun.
    void PlayWithStarboardPod(const std::string& pod) {
        // The layout is written field by field through TestFields: slot Weapon01 keeps the cannon
        // and Weapon02 receives the pod under test.
        TestFields fields;
        ASSERT_EQ(fields.Apply(podLayout, {{"m_shipUpgradeSlots",
                                            {{{"m_slotReferenceName", "Weapon01"},
                                              {"m_category", "WeaponStationPod"},
                                              {"m_defaultItemName", "ShipUpgrade_Cannon_Mk1"}},
                                             {{"m_slotReferenceName", "Weapon02"},
                                              {"m_category", "WeaponStationPod"},
                                              {"m_defaultItemName", pod}}}}}),
                  "");
        GameStartup::Instance()->SetSkipMission(static_cast<MissionDataBase*>(nullptr), std::nullopt, false,
                                                &podLayout);
        // The spawner is looked up anew on each poll, since it need not exist when the waiting
        // begins. Sixty seconds without any crew fails the test.
        ASSERT_TRUE(Until(
            [this] {
                CrewSpawner* crew = runtime.FindObjectOfType<CrewSpawner>();
                return crew && !crew->GetSpawnedCrew().empty();
            },
            60.0f));
        Seconds(3.0f);
        ship = ContextControl::Instance()->GetShipSpawner()->GetShipSystems();
        ASSERT_NE(ship, nullptr);
        // There is no break, so with several combat crew members the last one in spawn order
        // becomes free.
        for (const auto& avatar : ContextControl::Instance()->GetCrewSpawner()->GetSpawnedCrew())
            if (avatar->GetCrewMemberData()->GetRolePrimary()->GetRoleType() == "CrewRole_Combat") free = avatar.Get();
        ASSERT_NE(free, nullptr);
        // Having a crew does not mean the gun is fitted yet, so this waits up to ten seconds more
        // for the object named WeaponRight to report at least one pod.
        ASSERT_TRUE(Until(
            [this] {
                std::vector<WeaponPodSelection*> all;
                ship->GetGameObject().GetComponentsInChildren(all, true);
                for (WeaponPodSelection* selection : all)
                    if (selection->GetGameObject().GetName() == "WeaponRight" && selection->GetNumWeaponPods() > 0)
                        return true;
                return false;
            },
            10.0f))
            << "the starboard pod never came";
    }

    // Has to run before FindTip, as the test does, because CreateHints makes the tips anew. Levels
    // count from zero, so 5 asks for the sixth level.
    void SetCrewLevel(int level) {
        const CrewRoleCatalogue* roles = CrewRoleCatalogue::Instance();
        // Searches upwards in steps of 10 for enough experience: a level that begins at 995 would
        // be met with 1000. The upper bound ends the search when the catalogue has no such level.
        int xp = 0;
        while (roles->GetLevelZeroBased(xp) < level && xp < 10000000) xp += 10;
        for (const auto& member : Campaign()->GetAllCrew()) member->GetRolePrimary()->SetXP(xp);
        // Nobody of the default crew is a security officer: the crew member without a station
        // learns it as a second role.
        const CrewRoleTypeData* security = roles->GetCrewRole("CrewRole_SecurityOfficer");
        ASSERT_NE(security, nullptr);
        // The experience is set before the move below, which hands the role over to the crew
        // member's data and leaves this pointer empty.
        auto second = std::make_unique<CrewMemberRoleData>(*security);
        second->SetXP(xp);
        free->GetCrewMemberData()->SetRoleSecondary(std::move(second));
        // Comes last, so that the table is built from the new levels and the added role.
        tips->CreateHints();
    }
    // Places the wing 900 units from the ship along the world's z axis, heading back along it, and
    // steps until enough enemies are active. The limit is 30 * 5 = 150 frames. Enemies already
    // about count too, so the check is for at least the number asked for.
    void Enemies(int count) {
        SpawnEnemyWing(content, count, ship->GetTransform().GetPosition() + engine::Vector3{0, 0, 900.0f},
                       engine::Vector3{0, 0, -1});
        for (int frame = 0; frame < 30 * 5 && TargetManager::Instance()->GetNumActiveEnemies() < count; ++frame)
            runtime.Step(kFrame);
        ASSERT_GE(TargetManager::Instance()->GetNumActiveEnemies(), count);
    }
    void Leave(Station* station) {
        ASSERT_NE(station, nullptr);
        // Goes by the reservation, so a crew member who holds the station without being counted as
        // its occupant is removed as well. A station nobody has reserved is left as it is.
        if (InteractiveItemUser* occupant = station->GetReservedBy()) station->FinishLeavingStation(occupant);
        ASSERT_EQ(station->GetOccupiedBy(), nullptr);
    }
    // Turns out whoever holds the station, then takes the newcomer through both steps, in the
    // station and fully in it, without stepping a frame. That spares the rows the walk there.
    void Seat(Station* station, CharacterAvatar* who) {
        ASSERT_NE(station, nullptr);
        if (InteractiveItemUser* occupant = station->GetReservedBy()) station->FinishLeavingStation(occupant);
        station->SetImmediateInStation(who);
        station->SetFullyInStation(who);
        ASSERT_EQ(station->GetOccupiedBy(), who);
    }
    // The position is an index into the reactor's own list of systems, so the rows that pass 1 or
    // 2 depend on that list's order; at() throws when the index is out of range.
    void Unpower(size_t position) {
        ReactorDrivenSystem* system = ship->GetShipReactor()->GetAllSystems().at(position).Get();
        ASSERT_NE(system, nullptr);
        // Walks a copy, because taking a unit away changes the very list that GetCurrentUnits
        // hands out.
        for (ShipReactorPowerUnit* unit : std::vector<ShipReactorPowerUnit*>(system->GetCurrentUnits()))
            system->RemoveSpecificPowerUnit(unit);
        ASSERT_EQ(system->GetCurrentFunctionalPowerUnits(), 0);
    }
    // Takes off 5 at a time until the total is under half: from 100 of 100 it goes on through 50,
    // which is not yet below, and stops at 45. The loop has no limit of its own, so the near
    // invincibility is switched off first.
    void HurtBelowHalf(CharacterAvatar* who) {
        CharacterHealthState* health = who->GetHealthState();
        health->SetNearlyInvincible(false);
        while (health->GetCurrentHealthTotal() >= health->GetMaxHealth() * 0.5f) health->TakeFireDamage(5.0f);
        // The small steps matter here: the member must end up hurt but still on their feet, since
        // being incapacitated is another row's situation.
        ASSERT_EQ(health->GetCurrentState(), CharacterHealthState::CharacterState::Normal);
    }
    std::vector<CharacterAvatar*> Crew() const {
        std::vector<CharacterAvatar*> crew;
        for (const auto& member : ContextControl::Instance()->GetCrewSpawner()->GetSpawnedCrew())
            crew.push_back(member.Get());
        return crew;
    }
    // ASSERT cannot be used in a function that returns a value, so a missing skill is recorded
    // with ADD_FAILURE and free is returned, which lets the caller go on without a null pointer.
    CharacterAvatar* CrewWith(const CrewSkillAbilityBool* skill) const {
        for (CharacterAvatar* member : Crew())
            if (CrewRoleCatalogue::Instance()->DoesCharacterHaveSkill(*skill, *member->GetCrewMemberData()))
                return member;
        ADD_FAILURE() << "nobody aboard has the skill";
        return free;
    }
    CommsStation* Comms() const { return dynamic_cast<CommsStation*>(stations->GetCommsStation()); }
    // Gives whichever hackable object is found first, or null when the scene has none; the rows
    // check for that before using it.
    HackableObject* AnyHackable() {
        std::vector<HackableObject*> hackables;
        runtime.FindObjectsOfType(hackables);
        return hackables.empty() ? nullptr : hackables.front();
    }

    using HeadlessMissionFixture::content;
    using HeadlessMissionFixture::free;
    using HeadlessMissionFixture::runtime;
    using HeadlessMissionFixture::Seconds;
    using HeadlessMissionFixture::ship;
    using HeadlessMissionFixture::TakeOff;
    TopBarMissionTipsConstant* tips = nullptr;
    std::optional<TipFacts> facts;
    AwayTeam away;
    ShipStations* stations = nullptr;
    ShipUpgradeLayout podLayout;  // outlives the start-up that reads it
};

// The condition is read twice on the same tip, before and after setUp, so a condition that always
// holds fails as surely as one that never does. No time passes between setUp and the second
// reading, so a row must step any frames it needs itself.
TEST_P(MissionTipRows, TheRowsConditionHoldsInItsSituation) {
    const Row& row = GetParam();
    if (row.crewLevel >= 0) SetCrewLevel(row.crewLevel);
    TopBarMissionTip* tip = tips->FindTip(row.id);
    ASSERT_NE(tip, nullptr) << "the row is in the table";
    EXPECT_FALSE(tip->EvaluateCondition()) << "not at the start of the mission";
    ASSERT_NO_FATAL_FAILURE(row.setUp(*this));
    EXPECT_TRUE(tip->EvaluateCondition());
}

void Fire(MissionTipRows& t) {
    OnBoardFireManager* fires = OnBoardFireManager::FromShip(t.ship);
    ASSERT_NE(fires, nullptr);
    // Tries the squares in order and stops at the first one where a fire really starts; a square
    // that refuses it just passes the turn to the next.
    for (const ShipGridSquare& s : fires->m_onBoardGrid->m_grid)
        if (s.m_accessible && s.IsFireAccessible() && fires->SpawnFire(s.m_gridX, s.m_gridZ, 0)) break;
    t.Seconds(0.2f);
    ASSERT_GT(fires->GetNumFiresCurrently(), 0);
}

constexpr double kFrame = 1.0 / 30;

// The values after setUp are, in order, mission, starboard pod and dangerous area. A row that
// needs a later one has to fill the earlier ones with empty strings.
const Row kRows[] = {
    {"topbarhint_fires_not_extinguished", -1, Fire},
    {"topbarhint_crew_incapacitated", -1,
     [](MissionTipRows& t) { t.free->GetHealthState()->InstantIncapacitate(false); }},
    {"topbarhint_boarded", -1,
     [](MissionTipRows& t) {
         // The boarder is made as a child of the ship's object, then activated, and gets half a
         // second aboard before the condition is read.
         engine::GameObject* o = t.content.Instantiate(
             *t.content.Load<engine::Template>("templates/boarders/AndroidBoarder.json"), &t.ship->GetGameObject());
         o->SetActive(true);
         t.Seconds(0.5f);
     }},
    {"topbarhint_no_comms_officer", -1, [](MissionTipRows& t) { t.Leave(t.stations->GetCommsStation()); }},
    {"topbarhint_evasiveness_nopilot_asteroids", -1,
     [](MissionTipRows& t) {
         // This row needs both facts at once, asteroids and an empty pilot seat; the two rows
         // after it set one of them each.
         t.facts->asteroids = true;
         t.Leave(t.stations->GetPilotStation());
     }},
    {"topbarhint_evasiveness_nopilot", -1, [](MissionTipRows& t) { t.Leave(t.stations->GetPilotStation()); }},
    {"topbarhint_evasiveness_asteroids", -1, [](MissionTipRows& t) { t.facts->asteroids = true; }},
    {"topbarhint_many_fighters_few_gunners", -1,
     [](MissionTipRows& t) {
         ASSERT_NO_FATAL_FAILURE(t.TakeOff());
         // Goes through pointers to the station getters and skips a gun station the ship does not
         // have. The right gun is not in the list and keeps its gunner, if it has one.
         for (auto get : {&ShipStations::GetFrontWeaponStation, &ShipStations::GetRearWeaponStation,
                          &ShipStations::GetLeftWeaponStation})
             if (Station* s = (t.stations->*get)()) t.Leave(s);
         ASSERT_NO_FATAL_FAILURE(t.Enemies(5));
     }},
    {"topbarhint_reminder_tagging", -1, [](MissionTipRows& t) { ASSERT_NO_FATAL_FAILURE(t.Enemies(2)); }},
    {"topbarhint_no_waypoint_tagged", -1,
     [](MissionTipRows& t) {
         ASSERT_NO_FATAL_FAILURE(t.TakeOff());
         // Clears what is tagged after the take-off, so nothing tagged on the way out can keep the
         // condition false.
         dynamic_cast<IShipNavigation*>(t.ship->GetNavigationSystem())->ClearAll();
     },
     "C01_M01"},
    // Two ways of three jumps lead to the target; with danger on the first the safest takes the other.
    {"topbarhint_no_waypoint_tagged_routes", -1,
     [](MissionTipRows& t) {
         ASSERT_NO_FATAL_FAILURE(t.TakeOff());
         dynamic_cast<IShipNavigation*>(t.ship->GetNavigationSystem())->ClearAll();
         AreaManager* areas = AreaManager::Instance();
         AreaData* here = areas->GetCurrentArea();
         AreaData* target = ObjectiveManager::Instance()->GetTargetArea();
         ASSERT_TRUE(here && target);
         ASSERT_EQ(target->GetName(), "TarnCrossing");
         int fastestJumps = 0, safestJumps = 0;
         // The area returned is a stop on the way, not the destination, and the number of jumps
         // comes back through the last argument. Both routes take three, so length alone cannot
         // tell them apart and the danger mark decides.
         const AreaData* fastest = areas->GetFastestRoute(here, target, fastestJumps);
         const AreaData* safest = areas->GetSafestRoute(here, target, safestJumps);
         ASSERT_TRUE(fastest && safest);
         EXPECT_EQ(fastest->GetName(), "KesslerDrift");
         EXPECT_EQ(safest->GetName(), "OrrinReach");
         EXPECT_EQ(fastestJumps, 3);
         EXPECT_EQ(safestJumps, 3);
     },
     "", "", "KesslerDrift"},
    {"topbarhint_crew_external_no_spacesuit", -1,
     [](MissionTipRows& t) { t.free->GetMovementController()->SetExternalLaddering(); }},
    {"topbarhint_fastforward_touch", -1,
     [](MissionTipRows& t) {
         ASSERT_NO_FATAL_FAILURE(t.TakeOff());
         std::vector<NavigationObject*> places;
         t.runtime.FindObjectsOfType(places);
         ASSERT_FALSE(places.empty());
         auto* navigation = dynamic_cast<ShipNavigationSystem*>(t.ship->GetNavigationSystem());
         ASSERT_NE(navigation, nullptr);
         navigation->SetNavigationObject(places[0]);
         t.Seconds(0.2f);
         const GameSpeedControls* speed = GameSpeedControls::InstanceDontFetch();
         ASSERT_NE(speed, nullptr);
         // These checks take the situation apart, so a failure shows which piece is missing: fast
         // forward possible, not yet in use, and a place tagged.
         EXPECT_TRUE(speed->CanFastForward());
         EXPECT_FALSE(speed->IsFastForwarding());
         EXPECT_TRUE(
             dynamic_cast<IShipNavigation*>(t.ship->GetNavigationSystem())->HasCurrentlyTaggedNavigationOption());
     }},
    {"topbarhint_charging_hyperjump_enemies", -1,
     [](MissionTipRows& t) {
         ASSERT_NO_FATAL_FAILURE(t.TakeOff());
         JumpGate* gate = nullptr;
         // Keeps the first waypoint that can jump and also carries a JumpGate; one without that
         // component leaves gate null and the search goes on.
         for (HyperspaceWaypoint* record : AreaManager::Instance()->GetCurrentAreaInformation()->GetAllWaypoints())
             if (!gate && record->CanJump()) gate = record->GetGameObject().GetComponent<JumpGate>();
         ASSERT_NE(gate, nullptr);
         auto* flight = dynamic_cast<PlayerShipMotionControl*>(t.ship->GetMotionController());
         dynamic_cast<ShipNavigationSystem*>(t.ship->GetNavigationSystem())->SetNavigationObject(gate);
         // Allows 30 * 90 = 2700 frames, ninety seconds, for the flight to the gate. Running out
         // of them is caught by the request below, which must be accepted.
         for (int frame = 0; frame < 30 * 90 && !flight->CanStartHyperspaceCharge(); ++frame) t.runtime.Step(kFrame);
         ASSERT_TRUE(flight->RequestHyperspaceCharge());
         for (int frame = 0; frame < 30 * 5 && flight->GetHyperspaceState() != HyperspaceState::Charging; ++frame)
             t.runtime.Step(kFrame);
         ASSERT_EQ(flight->GetHyperspaceState(), HyperspaceState::Charging);
         // The enemies come last, after the charge has begun, so that the waiting for the gate
         // happens without them.
         ASSERT_NO_FATAL_FAILURE(t.Enemies(2));
     }},
    {"topbarhint_no_power_engines", -1,
     [](MissionTipRows& t) {
         ASSERT_NO_FATAL_FAILURE(t.TakeOff());
         // Follows the take-off, because that takes time in which the power could be shared out
         // again. This row counts on the engines being third in the reactor's list.
         t.Unpower(2);
     }},
    {"topbarhint_medbay_use", -1, [](MissionTipRows& t) { t.HurtBelowHalf(t.free); }},
    {"topbarhint_medbay_finished", -1,
     [](MissionTipRows& t) {
         // Empties the bay by writing its capacity directly, then hurts two crew members so that
         // there is somebody in need of it.
         dynamic_cast<MedicalBayStation*>(t.stations->GetMedicalBayStation())->m_remainingCapacity = 0.0f;
         t.HurtBelowHalf(t.Crew()[0]);
         t.HurtBelowHalf(t.Crew()[1]);
     }},
    {"topbarhint_medbay_finished_escape_pod", -1,
     [](MissionTipRows& t) {
         dynamic_cast<MedicalBayStation*>(t.stations->GetMedicalBayStation())->m_remainingCapacity = 0.0f;
         // Goes one step beyond the row before: the medical kits aboard are removed as well.
         // Entries whose item is already gone are skipped.
         for (const auto& item : t.ship->GetAllCarriables())
             if (item.Get() && item->GetItemCategory() == CarryableItem::CarryableItemCategory::MedicalKit)
                 t.runtime.Destroy(&item->GetGameObject());
         t.Seconds(0.1f);
         t.HurtBelowHalf(t.Crew()[0]);
         t.HurtBelowHalf(t.Crew()[1]);
     }},
    {"topbarhint_medbay_escape_pod", -1,
     [](MissionTipRows& t) {
         ASSERT_FALSE(t.stations->GetEscapePodStations().empty());
         t.Seat(t.stations->GetEscapePodStations()[0].Get(), t.free);
     }},
    {"topbarhint_medbay_critical_escape_pod", -1,
     [](MissionTipRows& t) {
         // The state is written straight into the reactor's health and no frame is stepped
         // afterwards, so nothing works it out again before the condition is read.
         t.ship->GetShipReactor()->GetHealthStatus()->m_currentState = ShipSystemHealthReactor::CurrentState::Critical;
     }},
    {"topbarhint_scan_currently_lined_up", -1,
     [](MissionTipRows& t) {
         ASSERT_NO_FATAL_FAILURE(t.TakeOff());
         std::vector<ScannableObject*> scannables;
         t.runtime.FindObjectsOfType(scannables);
         ASSERT_FALSE(scannables.empty());
         // Hands the object to the comms station directly, which spares turning the ship towards
         // it.
         t.Comms()->SetScannable(scannables[0]);
     }},
    {"topbarhint_hack_object_standard", -1,
     [](MissionTipRows& t) {
         ASSERT_NO_FATAL_FAILURE(t.TakeOff());
         HackableObject* hackable = t.AnyHackable();
         ASSERT_NE(hackable, nullptr);
         ASSERT_NE(hackable->GetHackCodeSource(), nullptr);
         // A code that is generated and may be displayed makes the standard case. The next row
         // turns the display off and makes sure that no code has been saved or given, which calls
         // for the printed one.
         hackable->GetHackCodeSource()->m_displayIfGenerated = true;
         hackable->GetHackCodeSource()->m_isGenerated = true;
         t.Comms()->SetHackable(hackable, false);
     }},
    {"topbarhint_hack_object_printed", -1,
     [](MissionTipRows& t) {
         ASSERT_NO_FATAL_FAILURE(t.TakeOff());
         HackableObject* hackable = t.AnyHackable();
         ASSERT_NE(hackable, nullptr);
         ASSERT_NE(hackable->GetHackCodeSource(), nullptr);
         hackable->GetHackCodeSource()->m_displayIfGenerated = false;
         ASSERT_FALSE(hackable->GetHackCodeSource()->IsSavedOrGivenCode());
         t.Comms()->SetHackable(hackable, false);
     }},
    {"topbarhint_not_enough_power_jump", -1, [](MissionTipRows& t) { t.facts->gateWithoutPower = true; }},
    {"topbarhint_tag_to_land", -1,
     [](MissionTipRows& t) {
         ASSERT_NO_FATAL_FAILURE(t.TakeOff());
         // An override with false: the mission itself may still have objectives to fly out for,
         // but the tips are told that none remain.
         t.facts->outwardsRemain = false;
     }},
    {"topbarhint_engine_destroyed", -1, [](MissionTipRows& t) { t.ship->GetRightEngine()->ForceDestroy(); }},
    {"topbarhint_oxygen_repair", -1, [](MissionTipRows& t) { t.ship->GetOxygenSystem()->ForceDestroy(); }},
    {"topbarhint_conduit_damaged_fire", -1,
     [](MissionTipRows& t) {
         ASSERT_NO_FATAL_FAILURE(t.TakeOff());
         ASSERT_FALSE(t.ship->GetAllPowerConduits().empty());
         t.ship->GetAllPowerConduits()[0]->ForceDestroy();
     }},
    {"topbarhint_reactor_damaged", -1,
     [](MissionTipRows& t) {
         ASSERT_NO_FATAL_FAILURE(t.TakeOff());
         // Set after the take-off and with no frame stepped since, so the tip sees exactly one
         // section left.
         t.ship->GetShipReactor()->GetHealthStatus()->m_remainingSections = 1;
     }},
    {"topbarhint_generic_highlevel", 5, [](MissionTipRows& t) { ASSERT_NO_FATAL_FAILURE(t.Enemies(4)); }},
    {"topbarhint_weapons_focus", 4,
     [](MissionTipRows& t) {
         ASSERT_NO_FATAL_FAILURE(t.TakeOff());
         ASSERT_NO_FATAL_FAILURE(t.Enemies(5));
     }},
    {"topbarhint_security_backup_power", 5,
     [](MissionTipRows& t) {
         // The seat goes to somebody who has the skill this tip names, not just to free, so the
         // row depends on the levels SetCrewLevel has given out.
         t.Seat(t.stations->GetSecurityStation(), t.CrewWith(t.tips->m_shieldBackupSkill));
         ShipShieldRechargeReactorPower* recharger = t.ship->GetShieldRecharger();
         ASSERT_NE(recharger, nullptr);
         const auto& systems = t.ship->GetShipReactor()->GetAllSystems();
         // Empties the systems one after another until the shield recharger goes dark, so its
         // place in the list need not be known. If the fourth one feeds it, positions 0 to 3 lose
         // their power and the rest keep theirs.
         for (size_t i = 0; i < systems.size(); ++i) {
             t.Unpower(i);
             if (!recharger->IsPowered()) break;
         }
         ASSERT_NO_FATAL_FAILURE(t.Enemies(3));
     }},
    // The rapid gun draws on the reactor, so its backup power helps when the weapons lose theirs.
    {"topbarhint_weapons_backup_power", 5,
     [](MissionTipRows& t) {
         // For this row the weapons must be second in the reactor's list.
         t.Unpower(1);
         ASSERT_NO_FATAL_FAILURE(t.Enemies(3));
     },
     "", "ShipUpgrade_RapidGun_Mk1"},
    {"topbarhint_engineer_boost", 4, [](MissionTipRows& t) { ASSERT_NO_FATAL_FAILURE(t.Enemies(4)); }},
    {"topbarhint_security_replenish_shield", 5,
     [](MissionTipRows& t) {
         // free can serve as security officer here because SetCrewLevel has given that member the
         // role as a second one.
         t.Seat(t.stations->GetSecurityStation(), t.free);
         ASSERT_FALSE(t.ship->GetShields().empty());
         // Leaves the first shield a tenth of its present health, 20 out of 200 for instance; the
         // old value is read before the new one is stored.
         t.ship->GetShields()[0]->m_health = t.ship->GetShields()[0]->GetHealth() * 0.1f;
     }},
    {"topbarhint_comms_fighters", 4, [](MissionTipRows& t) { ASSERT_NO_FATAL_FAILURE(t.Enemies(8)); }},
    {"awayteam_topbar_hint_send", -1, [](MissionTipRows& t) { t.away.canGo = true; }},
    {"briefing_awayteam_mission_multiselect", -1, [](MissionTipRows& t) { t.away.away = true; }},
    {"briefing_awayteam_mission_multiselect_touch", -1, [](MissionTipRows& t) { t.away.away = true; }},
    {"awayteam_topbar_hacknearby", -1,
     [](MissionTipRows& t) {
         // Both flags are needed: with the first alone this would be the same situation as in the
         // two multiselect rows.
         t.away.away = true;
         t.away.atHackStation = true;
     }},
};

// Makes one test of each row, named after its id, so a single tip can be run by filter. A row
// added to the table is picked up without any change here.
INSTANTIATE_TEST_SUITE_P(EveryRule, MissionTipRows, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.id); });

}  // namespace
