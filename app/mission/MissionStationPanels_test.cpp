// The defence, medical bay, escape pod and tractor beam panels on the shipped mission: tapping the
// seated defence officer shows the defence panel, its purge buttons run and call off a purge with
// the room plan following, the shields read out; the pod panel launches and calls off a pod; a
// tagged salvage crate brings the ship round with its cargo bay to it and the tractor panel grabs
// it; the comms panel hacks a lined-up beacon, opens the sector map and shows its skills' tooltips.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/HeadlessMissionFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/sprites/Sprite.h"
#include "engine/text/Utf16.h"
#include "game/control/panels/LockableSkillRechargeButton.h"
#include "game/control/panels/StationPanelSwitcher.h"
#include "game/control/panels/comms/CommsStationPanel.h"
#include "game/control/panels/comms/CommsStationPanelAreaInfo.h"
#include "game/control/panels/comms/HackCodeDisplay.h"
#include "game/control/panels/widgets/ToolTipText.h"
#include "game/interface/buttons/RechargeButton.h"
#include "game/interface/localisation/LanguageCatalogue.h"
#include "game/interface/localisation/PreProcessedString.h"
#include "game/interface/popups/UIPopUp.h"
#include "game/interface/popups/UIPopupManager.h"
#include "game/control/panels/defence/DefenceStationPanel.h"
#include "game/control/panels/defence/ShieldSectionStatusUI.h"
#include "game/control/panels/stations/EscapePodStationPanel.h"
#include "game/control/panels/stations/MedBayStationPanel.h"
#include "game/control/panels/stations/ShipCCTVPanel.h"
#include "game/ship/comms/ShipCCTVCameras.h"
#include "game/interface/interaction/UISelectable.h"
#include "game/control/panels/stations/TractorBeamStationPanel.h"
#include "game/crew/hub/CharacterInMissionController.h"
#include "game/flight/ShipNavigationSystem.h"
#include "game/frame/core/InstructionRunner.h"
#include "game/flight/alignment/NavigationInstructionAlignForTractorBeam.h"
#include "game/flight/alignment/NavigationInstructionAlignForTractorBeamDepositable.h"
#include "game/flight/debris/SpawnSpaceDebris.h"
#include "game/flight/alignment/SaveCodeOnScan.h"
#include "game/flight/alignment/ScannableObject.h"
#include "game/control/tagging/TaggableItem.h"
#include "game/ship/comms/CommsStation.h"
#include "game/ship/hacking/HackCodeSource.h"
#include "game/ship/hacking/HackableNavigationObject.h"
#include "game/ship/hacking/HackableObject.h"
#include "game/flight/navigation/ShipAlignmentSlotBooking.h"
#include "game/flight/tagging/TractorBeamDepositTaggableItem.h"
#include "game/flight/tagging/TractorBeamTaggableItem.h"
#include "game/frame/util/ReusableGradient.h"
#include "game/interface/buttons/StandardButton.h"
#include "game/interface/localisation/MultiFontTextMesh.h"
#include "game/interface/widgets/SetActiveWrapper.h"
#include "game/ship/hull/ShipShieldDamageable.h"
#include "game/ship/hull/ShipShieldRechargeReactorPower.h"
#include "game/ship/reactor/ShipReactor.h"
#include "game/ship/rooms/ShipPurgeAtmosphereSystem.h"
#include "game/ship/stations/DefenseStation.h"
#include "game/ship/stations/EscapePodStation.h"
#include "game/ship/stations/LockerStation.h"
#include "game/ship/stations/MedicalBayStation.h"
#include "game/ship/stations/ShipStations.h"
#include "game/ship/tractorbeam/TractorBeam.h"
#include "game/ship/tractorbeam/TractorBeamDeposit.h"
#include "game/ship/tractorbeam/TractorBeamGrabbableObject.h"

namespace {

class MissionStationPanels : public HeadlessMissionFixture {
protected:
    MissionStationPanels() : HeadlessMissionFixture("veltranix-mission-stationpanels") {}

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(PlayMission());
        hub = ContextControl::Instance();
        panels = hub->GetStationPanelSwitcher();
        ASSERT_NE(panels, nullptr);
    }

    template <class T>
    T* Panel(const std::string& name) const {
        engine::GameObject* object = panels->FindStationPanel(name);
        return object ? object->GetComponent<T>() : nullptr;
    }
    template <class T>
    CharacterAvatar* SeatedAt() const {
        for (const auto& member : hub->GetCrewSpawner()->GetSpawnedCrew())
            if (dynamic_cast<const T*>(member->GetInMissionController()->GetCurrentStationFullySeated()))
                return member.Get();
        return nullptr;
    }
    void TapInterface(const engine::GameObject& object) {
        const engine::Camera* camera = nullptr;
        std::vector<engine::Camera*> cameras;
        runtime.FindObjectsOfType(cameras);
        for (engine::Camera* c : cameras)
            if (c->GetGameObject().GetName() == "InterfaceCamera") camera = c;
        ASSERT_NE(camera, nullptr);
        const engine::Vector3 screen = camera->WorldToScreenPoint(object.GetTransform().GetPosition());
        script.TouchDown(0, {screen.x, screen.y}).Wait(2).TouchUp(0).Wait(5);
        while (!script.IsFinished()) runtime.Step(kFrame);
        // The press lands after the frame's panel update: one more frame for the panel to show it.
        runtime.Step(kFrame);
    }
    bool Logged(const std::string& line) const {
        for (const engine::LogLine& l : log.GetLines())
            if (l.message.find(line) != std::string::npos) return true;
        return false;
    }
    // The free crew member is sent to a station by a tap on it, then one on the station's console,
    // and stepped until seated there.
    void SendFreeTo(Station* station) {
        ASSERT_NE(station, nullptr);
        Tap(free->GetGameObject().GetTransform().GetPosition() + engine::Vector3{0, 1.2f, 0});
        ASSERT_EQ(hub->GetCurrentlySelectedCrewCharacter(), free);
        engine::Transform* console = station->GetGameObject().GetTransform().Find("Panel");
        ASSERT_NE(console, nullptr);
        Tap(console->GetPosition());
        for (int frame = 0;
             frame < 30 * 40 && free->GetInMissionController()->GetCurrentStationFullySeated() != station; ++frame)
            runtime.Step(kFrame);
        ASSERT_EQ(free->GetInMissionController()->GetCurrentStationFullySeated(), station);
        runtime.Step(kFrame);
    }
    static std::string Text(const engine::Handle<TextSetter>& setter) {
        const auto* mesh = dynamic_cast<const MultiFontTextMesh*>(setter.Get());
        return mesh ? engine::Utf16::ToUtf8(mesh->GetBasicString()) : std::string();
    }
    static bool SameColour(const engine::Color& a, const engine::Color& b) {
        return std::abs(a.r - b.r) < 1e-3f && std::abs(a.g - b.g) < 1e-3f && std::abs(a.b - b.b) < 1e-3f;
    }

    ContextControl* hub = nullptr;
    StationPanelSwitcher* panels = nullptr;
};

// The defence officer's panel: set up for the officer and station, the purge run from its buttons
// with the plan's colours following the purge, the cancel, and the skills on the station's timers.
TEST_F(MissionStationPanels, TheDefencePanelRunsAndCallsOffAPurgeFromTheRoomPlan) {
    // A purge needs the ship in flight.
    ASSERT_NO_FATAL_FAILURE(TakeOff());
    ASSERT_NO_FATAL_FAILURE(SendFreeTo(ship->GetShipStations()->m_defenceStation.Get()));
    CharacterAvatar* officer = SeatedAt<DefenseStation>();
    ASSERT_EQ(officer, free);
    hub->SelectCrewCharacter(nullptr);
    runtime.Step(kFrame);
    Tap(officer->GetGameObject().GetTransform().GetPosition() + engine::Vector3{0, 1.2f, 0});
    ASSERT_EQ(hub->GetCurrentlySelectedCrewCharacter(), officer);
    runtime.Step(kFrame);
    auto* panel = Panel<DefenceStationPanel>("StationPanel_Defence");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panels->GetCurrentStationPanelName(), "StationPanel_Defence");
    EXPECT_TRUE(panel->GetGameObject().IsActiveInHierarchy());
    auto* station = dynamic_cast<DefenseStation*>(panel->GetStation());
    ASSERT_NE(station, nullptr);
    EXPECT_EQ(panel->GetCharacter(), officer);

    // The five skills run on the station's timers, the EMP on the reactor's.
    EXPECT_EQ(panel->m_stealthButton->m_skillTimer, &station->m_stealthSkillTimer);
    EXPECT_EQ(panel->m_replenishButton->m_skillTimer, &station->m_replenishShieldSkillTimer);
    EXPECT_EQ(panel->m_overdriveButton->m_skillTimer, &station->m_overdriveSkillTimer);
    EXPECT_EQ(panel->m_backupPowerButton->m_skillTimer, &station->m_backupPowerSkillTimer);
    EXPECT_EQ(panel->m_empButton->m_skillTimer, &station->m_reactor->GetEMPSkill());

    // The shields' effectiveness from the recharge policy, and each section's charge.
    const ShipShieldRechargeReactorPower* recharger = ship->GetShieldRecharger();
    ASSERT_NE(recharger, nullptr);
    const int effectiveness =
        DefenceStationPanel::ShieldEffectivenessPercent(recharger->IsPowered(), recharger->GetRechargeRateNormalised());
    EXPECT_GE(effectiveness, 100) << "the shields are powered at the start";
    EXPECT_EQ(Text(panel->m_shieldEffectivenessText), std::to_string(effectiveness) + "%");
    runtime.Step(kFrame);
    std::vector<ShieldSectionStatusUI*> sections;
    panel->GetGameObject().GetComponentsInChildren(sections, true);
    ASSERT_EQ(sections.size(), ship->GetShields().size());
    for (ShieldSectionStatusUI* section : sections) EXPECT_EQ(Text(section->m_shieldValueText), "100");

    // Ready: a tap on the medical bay's purge button starts its countdown.
    ShipPurgeAtmosphereSystem* purge = ship->GetPurgeSystem();
    ASSERT_NE(purge, nullptr);
    ASSERT_EQ(purge->GetState(), ShipPurgeAtmosphereSystem::PurgeState::Ready);
    ASSERT_TRUE(purge->CanPurge());
    for (const DefenceStationPanel::ButtonSetup& b : panel->m_buttons) EXPECT_TRUE(b.m_button->IsInteractionEnabled());
    EXPECT_TRUE(panel->m_purgeReadyHierachy->IsActive());
    EXPECT_FALSE(panel->m_prePurgeCountdownHierarchy->IsActive());
    const DefenceStationPanel::ButtonSetup& medbay = panel->m_buttons[1];
    ASSERT_EQ(purge->GetPurgeConfigs()[medbay.m_configIndex].m_purgeConfigName, "MedicalBay");
    ASSERT_NO_FATAL_FAILURE(TapInterface(medbay.m_button->GetGameObject()));
    EXPECT_TRUE(Logged("[CONTROL] Defence panel: purge MedicalBay"));
    EXPECT_EQ(hub->GetCurrentlySelectedCrewCharacter(), officer) << "the tap was the button's";
    ASSERT_EQ(purge->GetState(), ShipPurgeAtmosphereSystem::PurgeState::CountingDown);
    EXPECT_EQ(purge->GetCurrentPurgeConfigIndex(), medbay.m_configIndex);
    EXPECT_TRUE(panel->m_prePurgeCountdownHierarchy->IsActive());
    EXPECT_FALSE(panel->m_purgeReadyHierachy->IsActive());
    // The group counting down pulses with the gradient; the text counts down with one decimal.
    panel->UpdatePanel();  // painted from this very countdown
    const float phase =
        DefenceStationPanel::PurgePulsePhase(purge->GetPurgeActivateDelay(), purge->GetPurgeCurrentCountdown());
    EXPECT_TRUE(SameColour(medbay.m_sprites[0]->GetColor(), panel->m_prePurgeGradient->GetGradient().Evaluate(phase)));
    const std::string countdown = Text(panel->m_prePurgeCountdownText);
    ASSERT_EQ(countdown.size(), 3u) << countdown;
    EXPECT_EQ(countdown[1], '.');

    // Called off from the countdown.
    ASSERT_NO_FATAL_FAILURE(TapInterface(panel->m_cancelPurgeButton->GetGameObject()));
    EXPECT_TRUE(Logged("[CONTROL] Defence panel: cancel the purge"));
    EXPECT_EQ(purge->GetState(), ShipPurgeAtmosphereSystem::PurgeState::Ready);
    runtime.Step(kFrame);
    EXPECT_TRUE(panel->m_purgeReadyHierachy->IsActive());
    for (const auto& sprite : panel->m_allSprites) EXPECT_TRUE(SameColour(sprite->GetColor(), panel->m_defaultColor));

    // Run to its end: the purging group keeps the purging colour, the rest the plan's.
    ASSERT_NO_FATAL_FAILURE(TapInterface(medbay.m_button->GetGameObject()));
    for (int frame = 0; frame < 30 * 10 && purge->GetState() != ShipPurgeAtmosphereSystem::PurgeState::Purging; ++frame)
        runtime.Step(kFrame);
    ASSERT_EQ(purge->GetState(), ShipPurgeAtmosphereSystem::PurgeState::Purging);
    runtime.Step(kFrame);
    EXPECT_TRUE(panel->m_purgeInProgressHierarchy->IsActive());
    EXPECT_FALSE(panel->m_purgeReadyHierachy->IsActive());
    EXPECT_TRUE(SameColour(medbay.m_sprites[0]->GetColor(), panel->m_purgingColor));
    for (int frame = 0; frame < 30 * 20 && purge->GetState() != ShipPurgeAtmosphereSystem::PurgeState::Ready; ++frame)
        runtime.Step(kFrame);
    ASSERT_EQ(purge->GetState(), ShipPurgeAtmosphereSystem::PurgeState::Ready);
    runtime.Step(kFrame);
    EXPECT_TRUE(panel->m_purgeReadyHierachy->IsActive());

    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// A docking ship holding the cargo-bay slot blocks a purge; overdrive replaces the figures.
TEST_F(MissionStationPanels, TheDefencePanelShowsTheBlockedBayAndTheOverdrive) {
    ASSERT_NO_FATAL_FAILURE(SendFreeTo(ship->GetShipStations()->m_defenceStation.Get()));
    CharacterAvatar* officer = SeatedAt<DefenseStation>();
    ASSERT_NE(officer, nullptr);
    hub->SelectCrewCharacter(officer);
    runtime.Step(kFrame);
    auto* panel = Panel<DefenceStationPanel>("StationPanel_Defence");
    ASSERT_NE(panel, nullptr);
    // Landed, no purge may start.
    for (const DefenceStationPanel::ButtonSetup& b : panel->m_buttons) EXPECT_FALSE(b.m_button->IsInteractionEnabled());
    auto* booking = dynamic_cast<ShipAlignmentSlotBooking*>(ship->GetAlignmentBooking());
    ASSERT_NE(booking, nullptr);
    const int slot = booking->BookSlot(ShipAlignmentSlotType::CargoBayDock);
    ASSERT_GT(slot, 0);
    runtime.Step(kFrame);
    EXPECT_TRUE(panel->m_cargoBayBlockedHierarchy->IsActive());
    EXPECT_FALSE(panel->m_purgeReadyHierachy->IsActive());
    booking->ReturnSlot(slot);
    runtime.Step(kFrame);
    EXPECT_FALSE(panel->m_cargoBayBlockedHierarchy->IsActive());
    EXPECT_TRUE(panel->m_purgeReadyHierachy->IsActive());

    // A section hit to half shows 50; in overdrive it shows no number.
    ShipShieldDamageable* forward = ship->GetShieldSection(0);
    ASSERT_NE(forward, nullptr);
    std::vector<ShieldSectionStatusUI*> sections;
    panel->GetGameObject().GetComponentsInChildren(sections, true);
    ShieldSectionStatusUI* forwardDisplay = nullptr;
    for (ShieldSectionStatusUI* s : sections)
        if (s->m_shieldSectionIndex == 0) forwardDisplay = s;
    ASSERT_NE(forwardDisplay, nullptr);
    forward->m_health = forward->m_startingHealth * 0.5f;
    forwardDisplay->Refresh(ship);
    EXPECT_EQ(Text(forwardDisplay->m_shieldValueText), "50");
    forward->SetOverdrive(true);
    forwardDisplay->Refresh(ship);
    EXPECT_EQ(Text(forwardDisplay->m_shieldValueText), "");
    forward->SetOverdrive(false);

    // The station's overdrive skill running shows its word instead of the percentage.
    auto* station = dynamic_cast<DefenseStation*>(panel->GetStation());
    ASSERT_NE(station, nullptr);
    station->m_overdriveSkillTimer.m_skillState = SystemTimedSkill::SkillState::Running;
    panel->UpdatePanel();
    EXPECT_EQ(Text(panel->m_shieldEffectivenessText), "OVERDRIVE");
    station->m_overdriveSkillTimer.m_skillState = SystemTimedSkill::SkillState::Ready;
    panel->UpdatePanel();
    EXPECT_NE(Text(panel->m_shieldEffectivenessText), "OVERDRIVE");
    // The camera buttons open, cycle and close the security-camera view; locked, opening is ignored.
    std::vector<ShipCCTVPanel*> cameraPanels;
    panel->GetGameObject().GetComponentsInChildren(cameraPanels, true);
    ASSERT_EQ(cameraPanels.size(), 1u);
    ShipCCTVPanel* cameras = cameraPanels[0];
    ShipCCTVCameras* cctv = cameras->GetCameras();
    ASSERT_NE(cctv, nullptr);
    ASSERT_GE(cctv->m_cctvCameras.size(), 2u);
    cctv->SetLocked(true);
    cameras->m_enterCCTV->DoOnClick();
    EXPECT_EQ(cctv->GetState(), ShipCCTVCameras::State::Inactive);
    cctv->SetLocked(false);
    cameras->m_enterCCTV->DoOnClick();
    EXPECT_EQ(cctv->GetState(), ShipCCTVCameras::State::ManuallyActivated);
    EXPECT_EQ(cctv->GetCurrentCamera(), 0);
    // The view stays up with no key held, until the exit button.
    Seconds(1.0f);
    EXPECT_EQ(cctv->GetState(), ShipCCTVCameras::State::ManuallyActivated);
    cameras->m_nextCamButton->DoOnClick();
    EXPECT_EQ(cctv->GetCurrentCamera(), 1);
    cameras->m_prevCamButton->DoOnClick();
    EXPECT_EQ(cctv->GetCurrentCamera(), 0);
    cameras->m_exitCCTV->DoOnClick();
    EXPECT_EQ(cctv->GetState(), ShipCCTVCameras::State::Inactive);
    EXPECT_FALSE(cctv->IsLocked()) << "the panel let go of the view";
    // Opened again and the panel put away (the officer deselected): the view goes with it.
    cameras->m_enterCCTV->DoOnClick();
    ASSERT_EQ(cctv->GetState(), ShipCCTVCameras::State::ManuallyActivated);
    panel->GetGameObject().SetActive(false);
    runtime.Step(kFrame);
    EXPECT_EQ(cctv->GetState(), ShipCCTVCameras::State::Inactive);
    EXPECT_FALSE(cctv->IsLocked());
}

// The escape pod's panel: launch only in flight, the countdown, the call-off and the recovery
// chance at the mission's start area; the medical bay's capacity.
TEST_F(MissionStationPanels, ThePodPanelLaunchesOnlyInFlightAndTheBayShowsItsCapacity) {
    auto* podPanel = Panel<EscapePodStationPanel>("StationPanel_EscapePod");
    ASSERT_NE(podPanel, nullptr);
    const auto& pods = ship->GetShipStations()->GetEscapePodStations();
    ASSERT_FALSE(pods.empty());
    auto* pod = dynamic_cast<EscapePodStation*>(pods[0].Get());
    ASSERT_NE(pod, nullptr);
    EXPECT_EQ(pod->GetUIPanelReference(), "StationPanel_EscapePod");
    podPanel->GetGameObject().SetActive(true);
    podPanel->SetUp(free, pod);
    EXPECT_FALSE(podPanel->m_ejectButton->IsInteractionEnabled()) << "landed";
    EXPECT_EQ(Text(podPanel->m_survivalChanceText), "100%") << "in the start area";
    ASSERT_NO_FATAL_FAILURE(TakeOff());
    podPanel->GetGameObject().SetActive(true);
    podPanel->UpdatePanel();
    EXPECT_TRUE(podPanel->m_ejectButton->IsInteractionEnabled());
    EXPECT_TRUE(podPanel->m_dockedWithShipHierarchy->IsActive());
    podPanel->m_ejectButton->DoOnClick();
    EXPECT_EQ(pod->GetState(), IEscapePod::State::PreppingLaunch);
    EXPECT_TRUE(Logged("[CONTROL] Escape pod panel: launch"));
    podPanel->UpdatePanel();
    EXPECT_TRUE(podPanel->m_preppingLaunchHierarchy->IsActive());
    EXPECT_FALSE(podPanel->m_dockedWithShipHierarchy->IsActive());
    int whole = 0;
    int hundredths = 0;
    EscapePodStationPanel::CountdownParts(pod->GetTimeRemaining(), whole, hundredths);
    char expected[16];
    std::snprintf(expected, sizeof(expected), "%d:%02d", whole, hundredths);
    EXPECT_EQ(Text(podPanel->m_countdownSetter), expected);
    podPanel->m_cancelEjectButton->DoOnClick();
    EXPECT_EQ(pod->GetState(), IEscapePod::State::Normal);

    auto* bayPanel = Panel<MedBayStationPanel>("StationPanel_MedBay");
    ASSERT_NE(bayPanel, nullptr);
    auto* bay = dynamic_cast<MedicalBayStation*>(ship->GetShipStations()->m_medicalStation.Get());
    ASSERT_NE(bay, nullptr);
    EXPECT_EQ(bay->GetUIPanelReference(), "StationPanel_MedBay");
    bay->m_remainingCapacity = bay->m_capacity * 0.75f;
    bayPanel->SetUp(free, bay);
    EXPECT_EQ(Text(bayPanel->m_remainingAmountText), "75%");
}

// The salvage crate in space: tagged, the ship flies up and turns its cargo bay to it inside the
// target distance; the tractor panel of a crew member at the beam grabs it, and puts it into the
// drop point the ship is then sent to.
TEST_F(MissionStationPanels, ATaggedCrateLinesTheBeamUpAndThePanelGrabsIt) {
    std::vector<TractorBeamTaggableItem*> crates;
    runtime.FindObjectsOfType(crates);
    // The crew and the escape pods carry beam tags of their own.
    std::erase_if(crates,
                  [](const TractorBeamTaggableItem* c) { return c->GetGameObject().GetName() != "SalvageCrate"; });
    ASSERT_EQ(crates.size(), 1u) << "the shipped mission holds one salvage crate";
    TractorBeamTaggableItem* crate = crates[0];
    TractorBeamGrabbableObject* item = crate->m_tractorBeamItem.Get();
    ASSERT_NE(item, nullptr);
    ASSERT_NO_FATAL_FAILURE(TakeOff());
    auto* navigation = dynamic_cast<ShipNavigationSystem*>(ship->GetNavigationSystem());
    ASSERT_NE(navigation, nullptr);
    navigation->SetNavigationObject(crate);
    runtime.Step(kFrame);
    TractorBeam* beam = ship->GetTractorBeam();
    ASSERT_NE(beam, nullptr);
    auto* beamStation = dynamic_cast<TractorBeamStation*>(ship->GetShipStations()->GetTractorBeamStation());
    ASSERT_NE(beamStation, nullptr);
    EXPECT_EQ(beamStation->GetCurrentAlignTarget(), item);
    for (int frame = 0; frame < 30 * 90 && beam->m_toGrab.Get() != item; ++frame) runtime.Step(kFrame);
    ASSERT_EQ(beam->m_toGrab.Get(), item) << "the ship lined its cargo bay up with the crate";
    const engine::Vector3 shipPos = ship->GetTransform().GetPosition();
    EXPECT_LT(engine::Vector3::Distance(shipPos, crate->GetTransform().GetPosition()),
              1.2f * TractorBeamTaggableItem::c_targetDistance + 5.0f);

    // The free crew member sits down at the beam; its panel grabs.
    // The free crew member is sent to the beam by a tap on it, then one on the beam's console.
    Tap(free->GetGameObject().GetTransform().GetPosition() + engine::Vector3{0, 1.2f, 0});
    ASSERT_EQ(hub->GetCurrentlySelectedCrewCharacter(), free);
    engine::GameObject* console = beamStation->GetGameObject().GetTransform().Find("Panel")
                                      ? &beamStation->GetGameObject().GetTransform().Find("Panel")->GetGameObject()
                                      : nullptr;
    ASSERT_NE(console, nullptr);
    Tap(console->GetTransform().GetPosition());
    for (int frame = 0;
         frame < 30 * 40 && free->GetInMissionController()->GetCurrentStationFullySeated() != beamStation; ++frame)
        runtime.Step(kFrame);
    ASSERT_EQ(free->GetInMissionController()->GetCurrentStationFullySeated(), beamStation);
    hub->SelectCrewCharacter(free);
    runtime.Step(kFrame);
    auto* panel = Panel<TractorBeamStationPanel>("StationPanel_TractorBeam");
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panels->GetCurrentStationPanelName(), "StationPanel_TractorBeam");
    EXPECT_TRUE(panel->m_targetName->IsActive());
    EXPECT_EQ(Text(panel->m_targetNameText), "Salvage Crate");
    ASSERT_TRUE(panel->m_activateButton->IsInteractionEnabled());
    ASSERT_NO_FATAL_FAILURE(TapInterface(panel->m_activateButton->GetGameObject()));
    EXPECT_TRUE(Logged("[CONTROL] Tractor beam panel: grab"));
    for (int frame = 0; frame < 30 * 30 && !item->IsOnBoardShip(); ++frame) runtime.Step(kFrame);
    ASSERT_TRUE(item->IsOnBoardShip());
    EXPECT_EQ(beam->GetBlockingItem(), item);
    runtime.Step(kFrame);
    EXPECT_FALSE(crate->GetTaggableItem()->IsTaggable()) << "what rides in the hold is no destination";

    // The drop point asks for the crate: with the crate in the bay it can be tagged; the ship
    // parks on its node with the cargo bay to it, and the panel's eject puts the crate there.
    std::vector<TractorBeamDepositTaggableItem*> drops;
    runtime.FindObjectsOfType(drops);
    // The gates' repair slots are deposits too; the salvage drop point is the one for the crate.
    TractorBeamDepositTaggableItem* drop = nullptr;
    for (TractorBeamDepositTaggableItem* candidate : drops)
        if (candidate->GetGameObject().GetName() == "SalvageDropPoint") drop = candidate;
    ASSERT_NE(drop, nullptr) << "the shipped mission holds a salvage drop point";
    TractorBeamDeposit* deposit = drop->m_tractorBeamDeposit.Get();
    ASSERT_NE(deposit, nullptr);
    runtime.Step(kFrame);
    ASSERT_TRUE(drop->GetTaggableItem()->IsTaggable()) << "the beam holds what the drop point takes";
    navigation->SetNavigationObject(drop);
    runtime.Step(kFrame);
    auto* parking = dynamic_cast<NavigationInstructionAlignForTractorBeamDepositable*>(
        navigation->GetInstructionRunner()->GetCurrentInstruction());
    ASSERT_NE(parking, nullptr);
    EXPECT_EQ(beamStation->GetCurrentAlignTarget(), deposit);
    for (int frame = 0; frame < 30 * 90 && beam->GetDepositTarget() != deposit; ++frame) runtime.Step(kFrame);
    ASSERT_EQ(beam->GetDepositTarget(), deposit) << "the ship lined the bay up with the drop point";
    EXPECT_TRUE(parking->IsAligned());
    EXPECT_TRUE(parking->IsInParentedMode());
    const engine::Transform* node = deposit->GetParkingNode();
    ASSERT_NE(node, nullptr);
    EXPECT_GT(engine::Vector3::Dot(ship->GetTransform().GetForward(), node->GetForward()), 0.8f);
    runtime.Step(kFrame);
    ASSERT_TRUE(panel->m_ejectButton->IsInteractionEnabled());
    ASSERT_NO_FATAL_FAILURE(TapInterface(panel->m_ejectButton->GetGameObject()));
    EXPECT_TRUE(Logged("[CONTROL] Tractor beam panel: deposit"));
    for (int frame = 0; frame < 30 * 30 && deposit->GetOccupiedBy() != item; ++frame) runtime.Step(kFrame);
    EXPECT_EQ(deposit->GetOccupiedBy(), item) << "the crate sits in the drop point";
    EXPECT_FALSE(item->IsOnBoardShip());
    EXPECT_TRUE(deposit->IsOccupiedByTargetGrabbable());
    runtime.Step(kFrame);
    runtime.Step(kFrame);
    EXPECT_NE(navigation->GetInstructionRunner()->GetCurrentInstruction(), parking) << "the parking is over";
    EXPECT_EQ(beamStation->GetCurrentAlignTarget(), nullptr);
    EXPECT_FALSE(drop->GetTaggableItem()->IsTaggable()) << "the drop point keeps what it was given";
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// The survey buoy: tagged, the ship closes to its scan distance facing it and the comms station
// gets it to scan; the scan marks it scanned once, saves the codes it holds and makes it
// untaggable.
TEST_F(MissionStationPanels, ATaggedBuoyIsScannedOnceAndItsCodesSaved) {
    std::vector<ScannableObject*> scannables;
    runtime.FindObjectsOfType(scannables);
    ASSERT_EQ(scannables.size(), 1u);
    ScannableObject* buoy = scannables[0];
    auto* comms = dynamic_cast<CommsStation*>(ship->GetShipStations()->GetCommsStation());
    ASSERT_NE(comms, nullptr);
    // The buoy's survey holds the data relay's codes.
    std::vector<SaveCodeOnScan*> savers;
    runtime.FindObjectsOfType(savers);
    ASSERT_EQ(savers.size(), 1u);
    ASSERT_EQ(savers[0]->m_scannableObject.Get(), buoy);
    HackCodeSource* codes = savers[0]->m_hackCodeSource.Get();
    ASSERT_NE(codes, nullptr);
    ASSERT_FALSE(codes->GetHackCodes().empty());
    EXPECT_TRUE(buoy->m_taggableItem->IsTaggable());
    ASSERT_NO_FATAL_FAILURE(TakeOff());
    EXPECT_EQ(comms->GetScannable(), nullptr) << "far off: nothing to scan even facing it";
    auto* navigation = dynamic_cast<ShipNavigationSystem*>(ship->GetNavigationSystem());
    navigation->SetNavigationObject(buoy);
    for (int frame = 0; frame < 30 * 90 && comms->GetScannable() != buoy; ++frame) runtime.Step(kFrame);
    ASSERT_EQ(comms->GetScannable(), buoy);
    const engine::Vector3 shipPos = ship->GetTransform().GetPosition();
    EXPECT_LE(engine::Vector3::Distance(shipPos, buoy->GetNavigateTowardPosition()), buoy->m_scanDistance);
    const engine::Vector3 facing = (buoy->GetAlignToPosition() - shipPos).Normalized();
    EXPECT_GE(engine::Vector3::Dot(ship->GetTransform().GetForward(), facing), 0.2f);

    int scannedEvents = 0;
    const engine::SubscriptionId id = buoy->OnObjectScanned().Subscribe([&] { ++scannedEvents; });
    buoy->StartScanning();
    buoy->SetScanned();
    buoy->SetScanned();
    buoy->OnObjectScanned().Unsubscribe(id);
    EXPECT_EQ(scannedEvents, 1) << "scanned once";
    EXPECT_TRUE(buoy->IsScanned());
    for (const auto& code : codes->GetHackCodes()) EXPECT_TRUE(code->m_playerHas);
    EXPECT_NE(comms->GetSavedCode(0), nullptr) << "the comms station holds the saved code";
    runtime.Step(kFrame);
    EXPECT_FALSE(buoy->m_taggableItem->IsTaggable()) << "a scanned buoy is no longer taggable";
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// The hackable timer beacon: tagged, the ship closes in and turns to it, and the comms station
// is offered it to hack while lined up.
TEST_F(MissionStationPanels, ATaggedHackableBeaconIsOfferedToTheCommsStationOnceLinedUp) {
    std::vector<HackableNavigationObject*> targets;
    runtime.FindObjectsOfType(targets);
    ASSERT_FALSE(targets.empty());
    HackableNavigationObject* beacon = targets[0];
    auto* comms = dynamic_cast<CommsStation*>(ship->GetShipStations()->GetCommsStation());
    ASSERT_NE(comms, nullptr);
    ASSERT_NO_FATAL_FAILURE(TakeOff());
    beacon->OnNavigationTagged();
    for (int frame = 0; frame < 30 * 90 && comms->GetHackable() != beacon->GetHackableObject(); ++frame)
        runtime.Step(kFrame);
    ASSERT_EQ(comms->GetHackable(), beacon->GetHackableObject());
    const engine::Vector3 shipPos = ship->GetTransform().GetPosition();
    EXPECT_LE(engine::Vector3::Distance(shipPos, beacon->GetNavigateTowardNode().GetPosition()),
              beacon->GetHackDistance());
    EXPECT_TRUE(beacon->GetHackableObject()->GetTagShouldShowIsHackable());
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// The comms officer's panel with the hackable beacon lined up: the target is offered, the start
// button connects, the keypad keys the code in, the map button opens the sector map with the
// current area marked, and pointing at a skill shows what it does.
TEST_F(MissionStationPanels, TheCommsPanelHacksALinedUpBeaconAndOpensTheSectorMap) {
    std::vector<HackableNavigationObject*> targets;
    runtime.FindObjectsOfType(targets);
    ASSERT_FALSE(targets.empty());
    HackableNavigationObject* beacon = targets[0];
    auto* comms = dynamic_cast<CommsStation*>(ship->GetShipStations()->GetCommsStation());
    ASSERT_NE(comms, nullptr);
    ASSERT_NO_FATAL_FAILURE(TakeOff());
    CharacterAvatar* officer = SeatedAt<CommsStation>();
    if (!officer) {
        ASSERT_NO_FATAL_FAILURE(SendFreeTo(comms));
        officer = free;
    }
    // The ship closes in, brakes and holds the beacon lined up for a while.
    beacon->OnNavigationTagged();
    const auto settled = [&] {
        const float d = engine::Vector3::Distance(ship->GetTransform().GetPosition(),
                                                  beacon->GetNavigateTowardNode().GetPosition());
        return comms->GetHackable() == beacon->GetHackableObject() && d <= beacon->GetHackDistance() * 0.5f;
    };
    for (int frame = 0, held = 0; frame < 30 * 120 && held < 150; ++frame) {
        runtime.Step(kFrame);
        held = settled() ? held + 1 : 0;
    }
    ASSERT_EQ(comms->GetHackable(), beacon->GetHackableObject());

    hub->SelectCrewCharacter(nullptr);
    runtime.Step(kFrame);
    Tap(officer->GetGameObject().GetTransform().GetPosition() + engine::Vector3{0, 1.2f, 0});
    ASSERT_EQ(hub->GetCurrentlySelectedCrewCharacter(), officer);
    runtime.Step(kFrame);
    EXPECT_EQ(panels->GetCurrentStationPanelName(), "StationPanel_Comms");
    auto* panel = Panel<CommsStationPanel>("StationPanel_Comms");
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->GetGameObject().IsActiveInHierarchy());
    EXPECT_EQ(panel->GetStation(), comms);
    const auto shown = [](const engine::Handle<SetActiveWrapper>& w) {
        return w.Get() && w->GetGameObject().IsActiveInHierarchy();
    };
    EXPECT_TRUE(shown(panel->m_hackStatusTargetAvailable));
    EXPECT_FALSE(shown(panel->m_hackStatusNoTarget));
    EXPECT_EQ(Text(panel->m_hackingTargetName), beacon->GetHackableObject()->GetHackableName());
    EXPECT_FALSE(Text(panel->m_currentAreaNameText).empty()) << "the current area is named";

    ASSERT_NE(panel->m_hackInitButton.Get(), nullptr);
    EXPECT_TRUE(panel->m_hackInitButton->IsInteractionEnabled());
    TapInterface(panel->m_hackInitButton->GetGameObject());
    EXPECT_TRUE(Logged("[CONTROL] Comms panel: start the hack"));
    ASSERT_NE(comms->GetHackStatus(), CommsStation::CurrentHackStatus::NotStarted);
    for (int frame = 0; frame < 30 * 30 && comms->GetHackStatus() != CommsStation::CurrentHackStatus::Entering; ++frame)
        runtime.Step(kFrame);
    ASSERT_EQ(comms->GetHackStatus(), CommsStation::CurrentHackStatus::Entering);
    runtime.Step(kFrame);
    EXPECT_TRUE(shown(panel->m_hackSymbolInput));
    EXPECT_TRUE(shown(panel->m_hackStatusEnterCode));
    ASSERT_EQ(panel->m_hackInputButtons.size(), 6u);
    TapInterface(panel->m_hackInputButtons[2]->GetGameObject());
    ASSERT_EQ(comms->GetCurrentlyEnteredHackCode().GetCode(), std::vector<int>{2});
    EXPECT_TRUE(shown(panel->m_hackStatusCodeEntering));
    EXPECT_FALSE(shown(panel->m_hackStatusEnterCode));
    EXPECT_EQ(panel->m_hackDisplayJustEntered[0]->GetShownCount(), 1);

    // The sector map over the panel, with the ship's area first.
    ASSERT_NE(panel->m_mapButton.Get(), nullptr);
    TapInterface(panel->m_mapButton->GetGameObject());
    Seconds(1.0f);
    auto* popups = OstervaineCommon::UIPopupManager::Instance();
    ASSERT_NE(popups, nullptr);
    OstervaineCommon::UIPopUp* map = popups->ActivePopup();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->GetGameObject().GetName().rfind("CommsSectorMapPopup", 0), 0u) << map->GetGameObject().GetName();
    std::vector<CommsStationPanelAreaInfo*> cards;
    runtime.FindObjectsOfType(cards);
    ASSERT_FALSE(cards.empty());
    int current = 0;
    for (CommsStationPanelAreaInfo* card : cards) {
        const engine::Transform* marker = card->GetGameObject().GetTransform().Find("Current");
        if (marker && marker->GetGameObject().GetActiveSelf()) ++current;
    }
    EXPECT_EQ(current, 1) << "one card marks where the ship is";
    engine::Transform* close = map->GetGameObject().GetTransform().Find("CloseButton");
    ASSERT_NE(close, nullptr);
    {
        // Popups draw with their own camera, not the interface camera.
        std::vector<engine::Camera*> cameras;
        runtime.FindObjectsOfType(cameras);
        const engine::Camera* popupCamera = nullptr;
        for (const engine::Camera* c : cameras)
            if (c->GetGameObject().GetName() == "PopupCamera") popupCamera = c;
        ASSERT_NE(popupCamera, nullptr);
        const engine::Vector3 at = popupCamera->WorldToScreenPoint(close->GetPosition());
        script.TouchDown(0, {at.x, at.y}).Wait(2).TouchUp(0).Wait(5);
        while (!script.IsFinished()) runtime.Step(kFrame);
    }
    Seconds(1.0f);
    EXPECT_EQ(popups->ActivePopup(), nullptr) << "the close button dismisses the map";

    // A skill's tooltip while the pointer is on it, the panel's hint once it leaves.
    engine::Transform* tip = panel->GetGameObject().GetTransform().Find("ToolTip");
    ASSERT_NE(tip, nullptr);
    auto* tips = tip->GetGameObject().GetComponent<ToolTipText>();
    ASSERT_NE(tips, nullptr);
    ASSERT_NE(panel->m_scanButton.Get(), nullptr);
    engine::Transform* scan = panel->m_scanButton->GetGameObject().GetTransform().Find("Unlocked");
    ASSERT_NE(scan, nullptr);
    auto* scanButton = scan->GetGameObject().GetComponent<RechargeButton>();
    ASSERT_NE(scanButton, nullptr);
    const auto tipText = [&] {
        const auto* mesh = tip->GetGameObject().GetComponent<MultiFontTextMesh>();
        return mesh ? engine::Utf16::ToUtf8(mesh->GetBasicString()) : std::string();
    };
    const std::string hint = tipText();
    EXPECT_FALSE(hint.empty());
    static_cast<UISelectable*>(scanButton)->HoverOver(UISelectable::InteractionData{});
    EXPECT_EQ(tipText(), "Sweep the area and reveal what hides in it.");
    static_cast<UISelectable*>(scanButton)->HoverOff();
    EXPECT_EQ(tipText(), hint);
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// Every tooltip line of the shipped panels points at a live control and has a text for each of
// its keys, and the pilot's skills explain themselves on hover.
TEST_F(MissionStationPanels, EveryPanelTooltipHasItsControlAndItsTexts) {
    std::vector<ToolTipText*> lines;
    runtime.FindObjectsOfType(lines, true);
    ASSERT_GE(lines.size(), 2u) << "the pilot and comms panels have tooltips";
    const LanguageCatalogue* language = LanguageCatalogue::Instance();
    ASSERT_NE(language, nullptr);
    const auto known = [&](const std::string& key) {
        const PreProcessedStringPtr text = language->GetNamedText(key);
        return text && text != PreProcessedString::Missing();
    };
    ToolTipText* pilot = nullptr;
    for (ToolTipText* line : lines) {
        const std::string& name = line->GetTransform().GetParent()->GetGameObject().GetName();
        if (name == "StationPanel_Pilot") pilot = line;
        EXPECT_TRUE(known(line->m_defaultText)) << name << ": " << line->m_defaultText;
        for (const ToolTipText::ToolTipLink& link : line->m_tooltips) {
            EXPECT_NE(link.m_selectable.Get(), nullptr) << name << ": " << link.m_toolTip;
            EXPECT_TRUE(known(link.m_toolTip)) << name << ": " << link.m_toolTip;
        }
    }
    ASSERT_NE(pilot, nullptr);

    // The seated pilot's panel: hovering the evasive skill shows its description.
    CharacterAvatar* captain = nullptr;
    for (const auto& member : hub->GetCrewSpawner()->GetSpawnedCrew())
        if (const Station* seat = member->GetInMissionController()->GetCurrentStationFullySeated();
            seat && seat->GetGameObject().GetName() == "Captain")
            captain = member.Get();
    ASSERT_NE(captain, nullptr);
    hub->SelectCrewCharacter(captain);
    runtime.Step(kFrame);
    runtime.Step(kFrame);
    ASSERT_EQ(panels->GetCurrentStationPanelName(), "StationPanel_Pilot");
    ASSERT_TRUE(pilot->GetGameObject().IsActiveInHierarchy());
    const auto* mesh = pilot->GetGameObject().GetComponent<MultiFontTextMesh>();
    ASSERT_NE(mesh, nullptr);
    const std::u16string hint = mesh->GetBasicString();
    UISelectable* evasive = pilot->m_tooltips[0].m_selectable.Get();
    ASSERT_NE(evasive, nullptr);
    evasive->HoverOver(UISelectable::InteractionData{});
    EXPECT_NE(mesh->GetBasicString(), hint);
    EXPECT_EQ(engine::Utf16::ToUtf8(mesh->GetBasicString()),
              engine::Utf16::ToUtf8(language->GetNamedText(pilot->m_tooltips[0].m_toolTip)->GetOriginalText()));
    evasive->HoverOff();
    EXPECT_EQ(mesh->GetBasicString(), hint);
}

// The patch of wreckage by the crate: three to five pieces, all of the UDF set it asks for.
TEST_F(MissionStationPanels, TheSalvageDebrisPatchHoldsThreeToFiveUDFPieces) {
    engine::GameObject* patch = nullptr;
    std::vector<SpawnSpaceDebris*> spawners;
    runtime.FindObjectsOfType(spawners);
    for (SpawnSpaceDebris* s : spawners)
        if (s->GetGameObject().GetName() == "SalvageDebris") patch = &s->GetGameObject();
    ASSERT_NE(patch, nullptr);
    const engine::Transform& t = patch->GetTransform();
    ASSERT_GE(t.GetChildCount(), 3u);
    ASSERT_LE(t.GetChildCount(), 5u);
    for (size_t i = 0; i < t.GetChildCount(); ++i) {
        const std::string& name = t.GetChild(i)->GetGameObject().GetName();
        EXPECT_EQ(name.rfind("UDF", 0), 0u) << name;
        EXPECT_LE(engine::Vector3::Distance(t.GetChild(i)->GetPosition(), t.GetPosition()), 60.0f + 1e-3f);
    }
}

}  // namespace
