// The away missions with people in them, as shipped. The garrison: the team goes in, the waves
// spawner raises guards through a lift pod onto their patrol route, they patrol, a member walked
// into the corridor is fought by the guards and the corridor's turret, a tap on a guard sends
// another member at it, and the phase rifle's attack button the third. The prison: the corridor's
// lever opens the cells (the power core in its rack keeps the lever live), the two prisoners walk
// to the dock on their own, one to be seated aboard and one to leave in the dock's escape pod; a
// member with the extinguisher found there puts out the corridor's fire, and going back aboard
// with the prisoners still in their cells fails the rescue.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/HeadlessMissionFixture.h"
#include "game/interface/localisation/MultiFontTextMesh.h"
#include "game/interface/buttons/TwoStateButton.h"
#include "engine/text/Utf16.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/VirtualCamera.h"
#include "engine/animation/Animator.h"
#include "game/awayteam/AwayTeamLevel.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/crewdata/CrewMemberRoleData.h"
#include "game/ship/interaction/CarryableItem.h"
#include "game/ship/systems/ShipUpgradeSystemReference.h"
#include "game/awayteam/AwayTeamManager.h"
#include "game/awayteam/CameraZoomDisplayAwayTeam.h"
#include "game/control/panels/CameraZoomDisplay.h"
#include "game/awayteam/AwayTeamRoomArea.h"
#include "game/awayteam/StationPanelAwayTeamDocking.h"
#include "game/awayteam/doors/AwayTeamOpenableDoor.h"
#include "game/awayteam/enemies/AwayTeamEnemySpawnPod.h"
#include "game/awayteam/enemies/AwayTeamEnemyTurret.h"
#include "game/awayteam/enemies/AwayTeamPatrolPath.h"
#include "game/awayteam/enemies/AwayTeamSpawnWaves.h"
#include "game/awayteam/enemies/CharacterInstructionEnemyAwayTeamAttack.h"
#include "game/awayteam/enemies/CharacterInstructionEnemyAwayTeamPatrol.h"
#include "game/awayteam/enemies/AwayTeamReravidInteractive.h"
#include "game/awayteam/enemies/EnemyAwayTeamController.h"
#include "game/awayteam/objects/AwayTeamFire.h"
#include "game/awayteam/objects/AwayTeamGizmoHolder.h"
#include "game/awayteam/objects/AwayTeamStation.h"
#include "game/awayteam/objects/AwayTeamStationButton.h"
#include "game/awayteam/objects/StationPanelAwayTeamStationButtonDisplay.h"
#include "game/awayteam/objects/AwayTeamSwitchableInteractive.h"
#include "game/awayteam/rescue/AwayTeamRescuablePassengerDefaultBehaviour.h"
#include "game/awayteam/rescue/CharacterInstructionAwayTeamRescuablePassengerEscape.h"
#include "game/awayteam/rescue/MissionObjectiveAwayTeamRescue.h"
#include "game/crew/combat/CharacterInstructionAwayTeamAttackEnemy.h"
#include "game/control/panels/AttackEnemiesButton.h"
#include "game/control/panels/ExtinguishFireButton.h"
#include "game/crew/fire/FireExtinguisher.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/crew/hub/CharacterInMissionController.h"
#include "game/crew/movement/CharacterInstructionWalkToLocation.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/flight/ShipNavigationSystem.h"
#include "game/frame/rendering/CameraTargetGroupBase.h"
#include "game/frontend/camera/AwayTeamCameraController.h"
#include "game/frame/core/InstructionRunner.h"
#include "game/interface/interaction/UIInteractionStack.h"
#include "game/interface/interaction/UISelectable.h"
#include "game/missions/areas/AreaManager.h"
#include "game/missions/manager/MissionDataDynamic.h"
#include "game/missions/passengers/MissionObjectiveTransportPassenger.h"
#include "game/missions/passengers/PassengerSpawner.h"
#include "game/missions/stations/LandableStation.h"
#include "game/missions/stations/LandingNavigationObject.h"
#include "game/ship/interaction/CarryableItem.h"
#include "game/ship/interaction/InteractiveItemUISelectable.h"
#include "game/ship/navigation/PositionConverter.h"
#include "game/ship/navigation/WalkCollider.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/ship/stations/EscapePodStation.h"
#include "game/ship/stations/Station.h"

namespace {

class ShippedAwayEnemies : public HeadlessMissionFixture {
protected:
    ShippedAwayEnemies() : HeadlessMissionFixture("veltranix-shipped-awayenemies") {}

    LandableStation* Garrison() const {
        MissionManager* missions = MissionManager::Instance();
        auto* mission = missions ? dynamic_cast<MissionDataDynamic*>(missions->GetCurrentMission()) : nullptr;
        engine::GameObject* landable = mission ? mission->GetAwayTeamTargetLandable() : nullptr;
        return landable ? landable->GetComponent<LandableStation>() : nullptr;
    }
    // The first three of the crew, or the members given, in that order.
    void LandAndSendTheTeamIn(const std::vector<CharacterAvatar*>& members = {}) {
        ASSERT_NO_FATAL_FAILURE(TakeOff());
        MissionManager* missions = MissionManager::Instance();
        auto* mission = dynamic_cast<MissionDataDynamic*>(missions->GetCurrentMission());
        ASSERT_NE(mission, nullptr);
        AreaManager::Instance()->JumpToArea(mission->GetTargetArea());
        LandingNavigationObject* beacon = nullptr;
        std::vector<LandingNavigationObject*> beacons;
        runtime.FindObjectsOfType(beacons);
        for (LandingNavigationObject* b : beacons)
            if (b->GetRelatedStation() == Garrison()) beacon = b;
        ASSERT_NE(beacon, nullptr);
        ASSERT_TRUE(Until([&] { return beacon->TryTag(); }, 20.0f));
        auto* flight = dynamic_cast<PlayerShipMotionControl*>(ship->GetMotionController());
        ASSERT_TRUE(Until([&] { return flight->GetCurrentState() == CurrentShipState::Landed; }, 120.0f));
        Seconds(1.0f);
        size_t slot = 0;
        std::vector<CharacterAvatar*> team = members;
        if (team.empty())
            for (const auto& h : ContextControl::Instance()->GetCrewSpawner()->GetSpawnedCrew())
                team.push_back(h.Get());
        for (CharacterAvatar* member : team) {
            if (!member || slot == 3) continue;
            if (Station* seat = member->GetCurrentStation())
                member->GetInMissionController()->LeaveStation(seat, true, false);
            member->GetInstructionRunner()->TotalBreakingReset();
            const auto& ends = ship->GetAwayTeamEmbarkEndTransforms();
            ASSERT_FALSE(ends.empty());
            const engine::Transform* end = ends[slot++ % ends.size()].Get();
            member->GetMovementController()->WarpToPosition(PositionConverter::WorldToNavMeshPoint(end->GetPosition()),
                                                            end->GetRotation());
        }
        Seconds(0.5f);
        auto* panel = runtime.FindObjectOfType<StationPanelAwayTeamDocking>();
        ASSERT_NE(panel, nullptr);
        UISelectable* go = panel->m_goToAwayTeamButton.Get();
        ASSERT_TRUE(go && go->IsInteractionEnabled());
        go->DoOnClick();
        ASSERT_TRUE(Until([] { return AwayTeamManager::IsAwayTeamMode(); }, 4.0f));
    }
    // How far the view's centre line passes from a point.
    static float OffAim(const engine::CameraBrain& brain, engine::Vector3 point) {
        const engine::Transform& view = brain.GetGameObject().GetTransform();
        const engine::Vector3 to = point - view.GetPosition();
        const engine::Vector3 forward = view.GetForward();
        return (to - forward * engine::Vector3::Dot(to, forward)).Magnitude();
    }
    static std::string Live(const engine::CameraBrain& brain) {
        const engine::VirtualCamera* live = brain.GetActiveVirtualCamera();
        return live ? live->GetGameObject().GetName() : "";
    }
    std::vector<EnemyAwayTeamController*> Enemies() {
        std::vector<EnemyAwayTeamController*> out;
        runtime.FindObjectsOfType(out);
        return out;
    }
};

TEST_F(ShippedAwayEnemies, TheGarrisonsGuardsRiseFromTheirPodPatrolAndFightAMemberWhoComesIn) {
    ASSERT_NO_FATAL_FAILURE(PlayMission("C02_M13", 1));
    LandableStation* garrison = Garrison();
    ASSERT_NE(garrison, nullptr);
    ASSERT_NE(garrison->GetAwayTeamLevel(), nullptr);
    EXPECT_EQ(garrison->GetAwayTeamLevel()->GetName(), "Outpost02");
    ASSERT_NO_FATAL_FAILURE(LandAndSendTheTeamIn());
    AwayTeamManager* manager = AwayTeamManager::Instance();
    const std::vector<engine::Handle<CharacterAvatar>> team = manager->GetCurrentTeamSelection();
    ASSERT_EQ(team.size(), 3u);

    // The first wave comes up through the corridor's pod within a second and walks out onto the
    // corridor's route: two patrolling guards besides the one standing guard in the cells.
    ASSERT_TRUE(Until([&] { return Enemies().size() >= 3; }, 3.0f));
    Seconds(4.0f);
    std::vector<EnemyAwayTeamController*> patrolling;
    for (EnemyAwayTeamController* e : Enemies())
        if (e->GetPatrolPath()) patrolling.push_back(e);
    ASSERT_EQ(patrolling.size(), 2u);
    const engine::Handle<EnemyAwayTeamController> guard(patrolling[0]);
    EXPECT_EQ(guard->GetPatrolPath()->GetGameObject().GetName(), "PatrolCorridor");
    CharacterAvatar* avatar = guard->GetAvatar();
    EXPECT_NE(
        dynamic_cast<CharacterInstructionEnemyAwayTeamPatrol*>(avatar->GetInstructionRunner()->GetCurrentInstruction()),
        nullptr);
    EXPECT_EQ(avatar->GetMovementController()->GetNavMeshArea(), manager->GetWalkCollider()->GetNavMeshArea())
        << "a raised guard walks the level's floor";
    const engine::Vector3 before = avatar->GetTransform().GetPosition();
    Seconds(3.0f);
    EXPECT_GT(engine::Vector3::Distance(before, avatar->GetTransform().GetPosition()), 0.5f) << "it walks its route";

    // A member walked into the corridor is seen and fought.
    CharacterAvatar* member = team[0].Get();
    const float healthBefore = member->GetHealthState()->GetCurrentHealthTotal();
    member->GetInstructionRunner()->QueueAction(
        std::make_shared<CharacterInstructionWalkToLocation>(member, engine::Vector3{0, 0, 8},
                                                             manager->GetWalkCollider()->GetNavMeshArea(), false),
        true);
    bool attacked = false;
    ASSERT_TRUE(Until(
        [&] {
            for (EnemyAwayTeamController* e : Enemies())
                if (dynamic_cast<CharacterInstructionEnemyAwayTeamAttack*>(
                        e->GetAvatar()->GetInstructionRunner()->GetCurrentInstruction()))
                    attacked = true;
            return attacked;
        },
        15.0f))
        << "a guard turns on the member";
    ASSERT_TRUE(Until([&] { return member->GetHealthState()->GetCurrentHealthTotal() < healthBefore; }, 10.0f))
        << "and the fight hurts";
    auto* turret = runtime.FindObjectOfType<AwayTeamEnemyTurret>();
    ASSERT_NE(turret, nullptr);
    EXPECT_TRUE(turret->IsFullyEnabled());

    // A tap on a guard sends the selected member back in the dock at it, engaged or not.
    CharacterAvatar* second = team[1].Get();
    ASSERT_NE(guard.Get(), nullptr);
    auto* order = guard->GetGameObject().GetComponent<AwayTeamReravidInteractive>();
    ASSERT_NE(order, nullptr);
    ASSERT_NE(order->GetSelectable(), nullptr);
    ContextControl::Instance()->SelectCrewCharacter(second);
    order->GetSelectable()->DoOnClick();
    const CharacterInstructionAwayTeamAttackEnemy* attack = nullptr;
    ASSERT_TRUE(Until(
        [&] {
            attack = dynamic_cast<CharacterInstructionAwayTeamAttackEnemy*>(
                second->GetInstructionRunner()->GetCurrentInstruction());
            return attack != nullptr;
        },
        1.0f))
        << "the order starts where the member stands";
    EXPECT_FALSE(attack->m_onlyHostiles);

    // The third takes up the phase rifle left in the dock and steps into the corridor: its
    // carried-item panel's attack button is live while guards are about and sends it at them
    // with the away attack.
    CharacterAvatar* rifleman = team[2].Get();
    CarryableItem* rifle = nullptr;
    if (engine::Transform* t = manager->GetLevel()->GetTransform().Find("Gear/Rifle"))
        rifle = t->GetGameObject().GetComponent<CarryableItem>();
    ASSERT_NE(rifle, nullptr);
    const InteractiveItem::InteractionOption* take = rifle->GetInteraction(rifleman);
    ASSERT_NE(take, nullptr);
    rifleman->GetInMissionController()->GiveInteractionOrder(rifle->CreateContract(rifleman, *take));
    ASSERT_TRUE(Until([&] { return rifleman->GetInMissionController()->GetCarriedItem() == rifle; }, 15.0f));
    // In the dock its panel is the return's; out in the corridor it is the rifle's.
    rifleman->GetInstructionRunner()->QueueAction(
        std::make_shared<CharacterInstructionWalkToLocation>(rifleman, engine::Vector3{0, 0, 6},
                                                             manager->GetWalkCollider()->GetNavMeshArea(), false),
        true);
    ASSERT_TRUE(Until([&] { return rifleman->GetTransform().GetPosition().z > 4.5f; }, 10.0f));
    ContextControl::Instance()->SelectCrewCharacter(rifleman);
    Seconds(0.2f);
    auto* button = runtime.FindObjectOfType<AttackEnemiesButton>();
    ASSERT_NE(button, nullptr) << "the rifle's panel shows for the member carrying it";
    ASSERT_TRUE(button->m_button && button->m_button->IsInteractionEnabled());
    button->m_button->DoOnClick();
    const auto* ordered = dynamic_cast<CharacterInstructionAwayTeamAttackEnemy*>(
        rifleman->GetInstructionRunner()->GetCurrentInstruction());
    ASSERT_NE(ordered, nullptr);
    EXPECT_FALSE(ordered->m_onlyHostiles) << "the order's, not self-defence's";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(ShippedAwayEnemies, TheGarrisonsGuardPostPanelFlipsItsSwitchesThePlanAndTheTurret) {
    ASSERT_NO_FATAL_FAILURE(PlayMission("C02_M13", 1));
    ASSERT_NO_FATAL_FAILURE(LandAndSendTheTeamIn());
    AwayTeamManager* manager = AwayTeamManager::Instance();
    const std::vector<engine::Handle<CharacterAvatar>> team = manager->GetCurrentTeamSelection();
    ASSERT_EQ(team.size(), 3u);
    AwayTeamStation* post = nullptr;
    std::vector<AwayTeamStation*> stations;
    runtime.FindObjectsOfType(stations);
    for (AwayTeamStation* station : stations)
        if (station->GetGameObject().GetName() == "GuardPost") post = station;
    ASSERT_NE(post, nullptr);
    ASSERT_EQ(post->GetButtons().size(), 2u);
    auto* turret = runtime.FindObjectOfType<AwayTeamEnemyTurret>();
    ASSERT_NE(turret, nullptr);
    ASSERT_TRUE(Until([&] { return turret->IsFullyEnabled(); }, 10.0f)) << "the turret powers up";
    EXPECT_FALSE(manager->IsMapRevealed());

    // A member seated at the post sees its panel: a display per switch, in order, with the
    // switch's name and its state.
    CharacterAvatar* guard = team[2].Get();
    AwayTeamManager::WarpToAndInteractWithStation(*guard, *post);
    ASSERT_TRUE(Until([&] { return post->GetOccupiedBy() == guard; }, 10.0f));
    ContextControl::Instance()->SelectCrewCharacter(guard);
    Seconds(0.5f);
    std::vector<StationPanelAwayTeamStationButtonDisplay*> all, shown;
    runtime.FindObjectsOfType(all);
    for (StationPanelAwayTeamStationButtonDisplay* display : all)
        if (display->GetGameObject().IsActiveInHierarchy()) shown.push_back(display);
    ASSERT_EQ(shown.size(), 2u) << "the seated member's panel is the post's";
    std::sort(shown.begin(), shown.end(),
              [](auto* a, auto* b) { return a->GetGameObject().GetName() < b->GetGameObject().GetName(); });
    auto text = [](TextSetter* setter) {
        auto* mesh = dynamic_cast<MultiFontTextMesh*>(setter);
        return mesh ? engine::Utf16::ToUtf8(mesh->GetBasicString()) : std::string();
    };
    // What the switch's button reads.
    auto state = [&text](StationPanelAwayTeamStationButtonDisplay* display) {
        engine::Transform* label = display->GetGameObject().GetTransform().Find("Bump/State");
        return label ? text(label->GetGameObject().GetComponent<MultiFontTextMesh>()) : std::string();
    };
    StationPanelAwayTeamStationButtonDisplay* plan = shown[0];
    StationPanelAwayTeamStationButtonDisplay* shutdown = shown[1];
    EXPECT_EQ(plan->GetButtonTrigger(), post->GetButtons()[0].Get());
    EXPECT_EQ(shutdown->GetButtonTrigger(), post->GetButtons()[1].Get());
    EXPECT_EQ(text(plan->m_triggerLabel.Get()), "Garrison plan");
    EXPECT_EQ(state(plan), "Hidden");
    EXPECT_EQ(text(shutdown->m_triggerLabel.Get()), "Corridor turret");
    EXPECT_EQ(state(shutdown), "Armed");
    EXPECT_FALSE(plan->m_button->IsHighlighted());

    // The plan lifts the fog while it is on, and a second press puts it back.
    plan->m_button->DoOnClick();
    Seconds(0.2f);
    EXPECT_TRUE(manager->IsMapRevealed());
    EXPECT_TRUE(plan->m_button->IsHighlighted());
    EXPECT_EQ(state(plan), "Shown");
    plan->m_button->DoOnClick();
    Seconds(0.2f);
    EXPECT_FALSE(manager->IsMapRevealed());
    EXPECT_EQ(state(plan), "Hidden");

    // The turret's switch shuts it down for good: pressed again, it stays down.
    shutdown->m_button->DoOnClick();
    ASSERT_TRUE(Until([&] { return !turret->IsFullyEnabled(); }, 5.0f)) << "the switch shuts the turret down";
    EXPECT_EQ(state(shutdown), "Shut down");
    shutdown->m_button->DoOnClick();
    Seconds(1.0f);
    EXPECT_TRUE(post->GetButtons()[1]->GetState());
    EXPECT_FALSE(turret->IsFullyEnabled());
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(ShippedAwayEnemies, ThePrisonsLeverOpensTheCellsAndThePrisonersLeaveOneSeatedAboardOneByEscapePod) {
    ASSERT_NO_FATAL_FAILURE(PlayMission("C02_M20", 1));
    ASSERT_NE(Garrison(), nullptr);
    EXPECT_EQ(Garrison()->GetAwayTeamLevel()->GetName(), "Outpost03");
    PassengerSpawner* passengers = PassengerSpawner::Instance();
    ASSERT_NE(passengers, nullptr);
    const size_t aboard = passengers->GetAllPassengers().size();
    ASSERT_NO_FATAL_FAILURE(LandAndSendTheTeamIn());
    AwayTeamManager* manager = AwayTeamManager::Instance();
    const std::vector<engine::Handle<CharacterAvatar>> team = manager->GetCurrentTeamSelection();
    ASSERT_EQ(team.size(), 3u);

    // The level's start put both prisoners in the locked cells.
    auto* rescue = runtime.FindObjectOfType<MissionObjectiveAwayTeamRescue>();
    ASSERT_NE(rescue, nullptr);
    ASSERT_EQ(rescue->GetRescueTargets().size(), 2u);
    EXPECT_EQ(rescue->GetDisplayType(), MissionObjectiveInProgressDisplayType::ObjectCount);
    EXPECT_EQ(rescue->GetProgressMaxValue(), 2);
    EXPECT_EQ(rescue->GetProgressValue(), 0);
    EXPECT_EQ(rescue->GetCurrentObjectiveState(), MissionObjectiveState::InProgress);
    using Rescued = AwayTeamRescuablePassengerDefaultBehaviour::RescuedState;
    const auto all = [&](Rescued state) {
        for (const auto& target : rescue->GetRescueTargets())
            if (!target.m_behaviour || target.m_behaviour->GetState() != state) return false;
        return true;
    };
    EXPECT_TRUE(all(Rescued::Trapped));
    // Bringing them home is on the side, and follows the level's rescue.
    auto* home = runtime.FindObjectOfType<MissionObjectiveTransportAwayTeamRescueToBase>();
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->m_awayTeamObjective.Get(), rescue);
    EXPECT_TRUE(home->CategoriseAsOptional());
    EXPECT_FALSE(home->IsCompletionRequired());
    EXPECT_EQ(home->GetCurrentObjectiveState(), MissionObjectiveState::InProgress);
    auto* door = runtime.FindObjectOfType<AwayTeamOpenableDoor>();
    ASSERT_NE(door, nullptr);
    EXPECT_TRUE(door->IsLocked());
    auto* rack = runtime.FindObjectOfType<AwayTeamGizmoHolder>();
    ASSERT_NE(rack, nullptr);
    runtime.Step(kFrame);
    EXPECT_TRUE(rack->IsOn()) << "the power core sits in its rack from the level's first frame";
    Seconds(2.0f);
    EXPECT_TRUE(all(Rescued::Trapped)) << "nobody leaves before the cells open";

    // A member throws the corridor's lever: the cell door opens and both are freed; one of them
    // speaks for the two.
    auto* lever = runtime.FindObjectOfType<AwayTeamSwitchableInteractive>();
    ASSERT_NE(lever, nullptr);
    CharacterAvatar* member = team[0].Get();
    const InteractiveItem::InteractionOption* use = lever->GetInteraction(member);
    ASSERT_NE(use, nullptr);
    member->GetInMissionController()->GiveInteractionOrder(lever->CreateContract(member, *use));
    ASSERT_TRUE(Until([&] { return all(Rescued::Released); }, 20.0f)) << "walked to the lever and threw it";
    runtime.Step(kFrame);
    EXPECT_FALSE(door->IsLocked());
    auto* camera = runtime.FindObjectOfType<AwayTeamCameraController>();
    ASSERT_NE(camera, nullptr);
    EXPECT_TRUE(camera->HasOverride()) << "the view shows the cells opening";
    int speakers = 0;
    for (const auto& target : rescue->GetRescueTargets()) {
        const auto* escape = dynamic_cast<CharacterInstructionAwayTeamRescuablePassengerEscape*>(
            target.m_avatar->GetInstructionRunner()->GetCurrentInstruction());
        ASSERT_NE(escape, nullptr);
        if (escape->m_speech) ++speakers;
    }
    EXPECT_EQ(speakers, 1);

    // Meanwhile the third member takes up the extinguisher left in the corridor and its panel's
    // button sends it at the fire smouldering in the far corner.
    CharacterAvatar* fireman = team[2].Get();
    auto* extinguisher = runtime.FindObjectOfType<FireExtinguisher>();
    ASSERT_NE(extinguisher, nullptr);
    auto* item = extinguisher->GetGameObject().GetComponent<CarryableItem>();
    const InteractiveItem::InteractionOption* take = item->GetInteraction(fireman);
    ASSERT_NE(take, nullptr);
    fireman->GetInMissionController()->GiveInteractionOrder(item->CreateContract(fireman, *take));
    ASSERT_TRUE(Until([&] { return fireman->GetInMissionController()->GetCarriedItem() == item; }, 15.0f));
    auto* fire = runtime.FindObjectOfType<AwayTeamFire>();
    ASSERT_TRUE(fire && fire->IsOnFire());
    ContextControl::Instance()->SelectCrewCharacter(fireman);
    Seconds(0.2f);
    auto* spray = runtime.FindObjectOfType<ExtinguishFireButton>();
    ASSERT_NE(spray, nullptr) << "the extinguisher's panel shows for the member carrying it";
    EXPECT_TRUE(spray->IsAvailable(*fireman));
    spray->StartExtinguishBehaviour();
    ASSERT_TRUE(Until([&] { return !fire->IsOnFire(); }, 20.0f)) << "walked over and put it out";

    // They walk out through the corridor to the dock. The first is seated aboard from its rescue
    // place; the second, allowed a pod, climbs into the dock's escape pod, which launches and
    // leaves the level with it: it is not seated aboard, and is the debriefing's rescued recruit
    // when it is rare enough to join the crew.
    ASSERT_TRUE(Until([&] { return !camera->HasOverride(); }, 4.0f)) << "and gives the view back";
    ASSERT_EQ(rescue->GetRescueTargets().size(), 2u);
    const MissionObjectiveAwayTeamRescue::RescueTarget& walker = rescue->GetRescueTargets()[0];
    const MissionObjectiveAwayTeamRescue::RescueTarget& flier = rescue->GetRescueTargets()[1];
    EXPECT_FALSE(walker.m_escapePodRescue);
    EXPECT_TRUE(flier.m_escapePodRescue);
    auto* pod = runtime.FindObjectOfType<EscapePodStation>();
    ASSERT_NE(pod, nullptr);
    EXPECT_EQ(pod->GetGameObject().GetTransform().GetParent()->GetGameObject().GetName(), "EscapePods");
    ASSERT_TRUE(Until([&] { return all(Rescued::Rescued); }, 40.0f));
    EXPECT_EQ(pod->GetOccupiedBy(), flier.m_avatar.Get()) << "seated in the pod as it counts rescued";
    ASSERT_TRUE(Until([&] { return pod->GetState() == IEscapePod::State::Launched; }, 10.0f)) << "and launched it";
    Seconds(0.5f);
    EXPECT_FALSE(pod->GetEscapePodTransform()->GetGameObject().IsActiveInHierarchy()) << "gone from the level";
    EXPECT_FALSE(flier.m_avatar->GetGameObject().IsActiveInHierarchy()) << "with its occupant";
    EXPECT_EQ(rescue->GetProgressValue(), 2);
    EXPECT_EQ(rescue->GetCurrentObjectiveState(), MissionObjectiveState::Complete);
    ASSERT_NE(flier.m_record, nullptr);
    const bool recruit = flier.m_record->GetRarity() == CrewMemberData::Rarity::UltraRare ||
                         flier.m_record->GetRarity() == CrewMemberData::Rarity::Legendary;
    EXPECT_EQ(rescue->GetRescuedCrew(true), recruit ? flier.m_record : nullptr);
    EXPECT_EQ(passengers->GetAllPassengers().size(), aboard + 1) << "only the walker is seated aboard";

    const std::shared_ptr<MissionObjective> record = rescue->GetRecord();
    manager->ReturnToShip();
    ASSERT_TRUE(Until([] { return !AwayTeamManager::IsAwayTeamMode(); }, 5.0f));
    Seconds(0.5f);
    EXPECT_EQ(record->GetCurrentObjectiveState(), MissionObjectiveState::Complete) << "the count never falls";
    // The one gone by pod is not waited for: the walker aboard is the one to bring home, alive.
    EXPECT_EQ(home->GetProgressMaxValue(), 1);
    EXPECT_EQ(home->GetCurrentObjectiveState(), MissionObjectiveState::InProgress) << "in flight, not yet home";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(ShippedAwayEnemies, TheAwayCameraFollowsTheSelectedMemberAndZoomsOutToTheRevealedRooms) {
    ASSERT_NO_FATAL_FAILURE(PlayMission("C02_M13", 1));
    ASSERT_NO_FATAL_FAILURE(LandAndSendTheTeamIn());
    AwayTeamManager* manager = AwayTeamManager::Instance();
    const std::vector<engine::Handle<CharacterAvatar>> team = manager->GetCurrentTeamSelection();
    ASSERT_EQ(team.size(), 3u);
    const engine::Handle<AwayTeamCameraController> camera(runtime.FindObjectOfType<AwayTeamCameraController>());
    ASSERT_TRUE(camera && camera->GetGameObject().IsActiveInHierarchy());
    engine::CameraBrain* brain = nullptr;
    std::vector<engine::CameraBrain*> brains;
    runtime.FindObjectsOfType(brains);
    for (engine::CameraBrain* b : brains)
        if (b->GetGameObject().IsActiveInHierarchy() && b->GetGameObject().GetName() == "LevelCamera") brain = b;
    ASSERT_NE(brain, nullptr);
    EXPECT_EQ(camera->GetCurrentCameraMode(), AwayTeamCameraController::CameraMode::FitSelectedCrewMembers);
    EXPECT_EQ(ContextControl::Instance()->GetMainCamera(), brain->m_camera.Get())
        << "markers and badges project through the away view";

    // Selecting the first member frames it alone.
    CharacterAvatar* member = team[0].Get();
    ContextControl::Instance()->SelectCrewCharacter(member);
    Seconds(1.0f);
    EXPECT_EQ(camera->GetLiveSelectionMask(), 0b001);
    EXPECT_EQ(Live(*brain), "Selection1");
    EXPECT_LT(OffAim(*brain, member->GetTransform().GetPosition()), 1.0f);

    // Two wheel steps out through the interface reach the level view: the dock and the corridor
    // its open doorway shows, not the rooms beyond.
    const auto wheel = [&](float delta) {
        UIInteractionStack::MouseStatusEvent event;
        event.m_mouseWheelDelta = delta;
        UIInteractionStack::Instance()->SendMouseEvent(event);
        runtime.Step(kFrame);
    };
    const auto framed = [&](const char* name) {
        for (const auto& room : manager->GetRoomAreas())
            if (room && room->GetGameObject().GetName() == name)
                return camera->m_targetGroup->HasMember(&room->GetTransform());
        return false;
    };
    // The framing display stands where the ship's zoom display stood, which is put away.
    auto* display = runtime.FindObjectOfType<CameraZoomDisplayAwayTeam>();
    ASSERT_TRUE(display && display->GetGameObject().IsActiveInHierarchy());
    ASSERT_NE(display->m_levelAnimator.Get(), nullptr);
    std::vector<CameraZoomDisplay*> shipDisplays;
    runtime.FindObjectsOfType(shipDisplays, true);
    ASSERT_EQ(shipDisplays.size(), 1u);
    EXPECT_FALSE(shipDisplays[0]->GetGameObject().IsActiveInHierarchy());
    wheel(-1.0f);
    EXPECT_EQ(display->m_levelAnimator->GetInteger("ZoomLevel"), 1) << "the whole team";
    EXPECT_TRUE(display->IsInFocus());
    wheel(-1.0f);
    EXPECT_EQ(camera->GetCurrentCameraMode(), AwayTeamCameraController::CameraMode::FitLevel);
    EXPECT_EQ(display->m_levelAnimator->GetInteger("ZoomLevel"), 2) << "the level";
    Seconds(0.5f);
    EXPECT_EQ(Live(*brain), "FitLevel");
    EXPECT_EQ(camera->GetLiveSelectionMask(), 0);
    EXPECT_TRUE(framed("Dock") && framed("Corridor"));
    EXPECT_FALSE(framed("Cells")) << "still fogged";

    // Back in on the member, the view keeps on it as it walks into the corridor; the cells beyond
    // then join the level view.
    wheel(1.0f);
    wheel(1.0f);
    EXPECT_EQ(camera->GetCurrentCameraMode(), AwayTeamCameraController::CameraMode::FitSelectedCrewMembers);
    const engine::Vector3 start = member->GetTransform().GetPosition();
    member->GetInstructionRunner()->QueueAction(
        std::make_shared<CharacterInstructionWalkToLocation>(member, engine::Vector3{0, 0, 8},
                                                             manager->GetWalkCollider()->GetNavMeshArea(), false),
        true);
    ASSERT_TRUE(
        Until([&] { return engine::Vector3::Distance(start, member->GetTransform().GetPosition()) > 4.0f; }, 10.0f));
    Seconds(0.5f);
    EXPECT_EQ(Live(*brain), "Selection1");
    EXPECT_LT(OffAim(*brain, member->GetTransform().GetPosition()), 1.5f) << "the view follows the member";
    wheel(-1.0f);
    wheel(-1.0f);
    EXPECT_TRUE(framed("Cells"));

    // Into the barracks, its sensor calls two more up through the barracks pod after its
    // countdown; meanwhile the second member throws the cells' lever, which shuts the corridor's
    // turret down.
    auto* turret = runtime.FindObjectOfType<AwayTeamEnemyTurret>();
    ASSERT_TRUE(turret && turret->IsFullyEnabled());
    CharacterAvatar* second = team[1].Get();
    auto* lever = runtime.FindObjectOfType<AwayTeamSwitchableInteractive>();
    ASSERT_NE(lever, nullptr);
    const InteractiveItem::InteractionOption* use = lever->GetInteraction(second);
    ASSERT_NE(use, nullptr);
    second->GetInMissionController()->GiveInteractionOrder(lever->CreateContract(second, *use));
    const size_t before = Enemies().size();
    member->GetInstructionRunner()->QueueAction(
        std::make_shared<CharacterInstructionWalkToLocation>(member, engine::Vector3{8, 0, 10},
                                                             manager->GetWalkCollider()->GetNavMeshArea(), false),
        true);
    ASSERT_TRUE(Until([&] { return Enemies().size() >= before + 2; }, 15.0f)) << "the reinforcements rise";
    ASSERT_TRUE(Until([&] { return !turret->IsFullyEnabled(); }, 20.0f)) << "the lever shuts the turret down";
}

TEST_F(ShippedAwayEnemies, BackAboardWithThePrisonersStillInTheirCellsFailsTheRescue) {
    ASSERT_NO_FATAL_FAILURE(PlayMission("C02_M20", 1));
    PassengerSpawner* passengers = PassengerSpawner::Instance();
    ASSERT_NE(passengers, nullptr);
    const size_t aboard = passengers->GetAllPassengers().size();
    ASSERT_NO_FATAL_FAILURE(LandAndSendTheTeamIn());
    auto* rescue = runtime.FindObjectOfType<MissionObjectiveAwayTeamRescue>();
    ASSERT_NE(rescue, nullptr);
    const std::shared_ptr<MissionObjective> record = rescue->GetRecord();
    auto* home = runtime.FindObjectOfType<MissionObjectiveTransportAwayTeamRescueToBase>();
    ASSERT_NE(home, nullptr);
    Seconds(0.5f);
    EXPECT_EQ(record->GetCurrentObjectiveState(), MissionObjectiveState::InProgress);
    AwayTeamManager::Instance()->ReturnToShip();
    ASSERT_TRUE(Until([] { return !AwayTeamManager::IsAwayTeamMode(); }, 5.0f));
    Seconds(0.5f);
    EXPECT_EQ(record->GetCurrentObjectiveState(), MissionObjectiveState::Failed);
    EXPECT_EQ(home->GetCurrentObjectiveState(), MissionObjectiveState::Failed) << "nobody to bring home";
    EXPECT_EQ(passengers->GetAllPassengers().size(), aboard) << "nobody freed, nobody aboard";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace

// The garrison dock's weapon rack arms the arriving team in its order, security crew first and
// engineers last: the security officer takes rifle 0 and the pilot rifle 1 whoever was picked
// first, and the medical kit, no weapon, stays on the rack, leaving the engineer's hands free.
TEST_F(ShippedAwayEnemies, TheDocksWeaponRackArmsTheSecurityOfficerFirstAndKeepsWhatIsNoWeapon) {
    ASSERT_NO_FATAL_FAILURE(PlayMission("C02_M13", 1));
    auto role = [](const CharacterAvatar* a) { return a->GetCrewMemberData()->GetRolePrimary()->GetRoleType(); };
    // The pilot: a member of neither the security nor the engineering roles.
    CharacterAvatar* pilot = nullptr;
    CharacterAvatar* security = nullptr;
    CharacterAvatar* engineer = nullptr;
    std::string roles;
    for (const auto& h : ContextControl::Instance()->GetCrewSpawner()->GetSpawnedCrew()) {
        CharacterAvatar* member = h.Get();
        const std::string r = role(member);
        roles += r + " ";
        const bool armed = r == "CrewRole_SecurityOfficer" || r == "CrewRole_Combat";
        if (!pilot && !armed && r != "CrewRole_Engineer") pilot = member;
        if (!security && armed) security = member;
        if (!engineer && r == "CrewRole_Engineer") engineer = member;
    }
    ASSERT_TRUE(pilot && security && engineer) << "the shipped crew: " << roles;
    ASSERT_NO_FATAL_FAILURE(LandAndSendTheTeamIn({engineer, pilot, security}));
    ASSERT_EQ(AwayTeamManager::Instance()->GetCurrentTeamSelection().size(), 3u);
    Seconds(0.5f);

    AwayTeamLevel* garrison = AwayTeamManager::Instance()->GetLevel();
    ASSERT_NE(garrison, nullptr);
    engine::Transform* rackNode = garrison->GetTransform().Find("WeaponRacks/DockArmoury");
    ASSERT_NE(rackNode, nullptr);
    auto* slot = rackNode->GetGameObject().GetComponent<ShipUpgradeSystemReference>();
    ASSERT_NE(slot, nullptr);
    const auto& gear = slot->GetCreatedObjects();
    ASSERT_EQ(gear.size(), 3u);
    auto piece = [&](size_t i) { return gear[i] ? gear[i]->GetComponent<CarryableItem>() : nullptr; };
    ASSERT_TRUE(piece(0) && piece(1) && piece(2));
    EXPECT_EQ(security->GetCarrier()->GetCarriedItem(), piece(0));
    EXPECT_EQ(pilot->GetCarrier()->GetCarriedItem(), piece(1));
    EXPECT_EQ(engineer->GetCarrier()->GetCarriedItem(), nullptr);
    EXPECT_EQ(piece(2)->GetState(), CarryableItem::CarryableState::OnRack);
    EXPECT_NE(piece(2)->GetCurrentSlot(), nullptr);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}
