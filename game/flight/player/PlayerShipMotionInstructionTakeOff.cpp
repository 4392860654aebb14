/*
 * Runs the departure from a landing place in one pass: DoBegin starts the rig, gear and engine
 * sound, Run waits for the rig to go inactive, and DoFinish gives the ship back to normal flight.
 * All three depend on a flag set only when the ship was Landed at the start, so an instruction
 * that began in another state ends at once and touches nothing. Without a rig the wait is skipped,
 * but the closing steps still run.
 */
#include "game/flight/player/PlayerShipMotionInstructionTakeOff.h"

#include "engine/audio/AudioLayer.h"
#include "game/control/hub/ContextControl.h"
#include "game/control/services/MissionPresentationServices.h"
#include "game/flight/PlayerShipMotionControl.h"
#include "game/flight/ShipNavigationSystem.h"
#include "game/flight/anims/PlayerShipTrackingAnimation.h"
#include "game/flight/motion/IDecayingAudioParameter.h"
#include "game/flight/navigation/NavigationObject.h"
#include "game/flight/navigation/ShipLandingPlace.h"
#include "game/ship/doors/LandingGearAnimationController.h"
#include "game/ship/doors/LandingGearAnimationSetter.h"

void PlayerShipMotionInstructionTakeOff::DoBegin() {
    PlayerShipMotionControl* motion = Motion();
    // A second take-off queued behind the first finds the ship already flying and does nothing.
    if (!motion || motion->GetCurrentState() != CurrentShipState::Landed) return;
    // From here DoFinish has to run, as it lifts the control block and shows the interface again.
    m_hasStarted = true;
    if (ContextControl* hub = ContextControl::Instance()) {
        hub->SetBlockControls(true);
        hub->SetHideUI(true);
    }
    if (PlayerShipTrackingAnimation* rig = m_trackingAnim.Get()) rig->StartAnim(0);
    ShipSystems* ship = GetPlayerShip();
    if (auto* gear =
            ship ? dynamic_cast<LandingGearAnimationController*>(ship->GetLandingGearAnimationController()) : nullptr)
        gear->PlayTakeOff();
    engine::Audio::PostEvent(c_engineStartEvent, ship ? ship->GetAudioVoice() : nullptr);
    if (auto* fade = ship ? dynamic_cast<IDecayingAudioParameter*>(ship->GetAudioRefresh()) : nullptr) fade->Refresh();
    // Remembered now because DoFinish clears the landed place before it needs the station's orbit.
    if (ShipNavigationSystem* navigation = Navigation()) m_landableStation = navigation->GetLandedAt();
}

InstructionBaseRunResult PlayerShipMotionInstructionTakeOff::Run() {
    if (!m_hasStarted) return InstructionBaseRunResult::IsFinished;
    const PlayerShipTrackingAnimation* rig = m_trackingAnim.Get();
    // A rig destroyed during the climb counts as done, so the controls do not stay blocked.
    return rig && rig->IsActive() ? InstructionBaseRunResult::IsStillRunning : InstructionBaseRunResult::IsFinished;
}

void PlayerShipMotionInstructionTakeOff::DoFinish() {
    if (!m_hasStarted) return;
    ContextControl* hub = ContextControl::Instance();
    if (hub) {
        hub->SetBlockControls(false);
        hub->SetHideUI(false);
    }
    if (PlayerShipMotionControl* motion = Motion()) motion->SetState(CurrentShipState::NormalFlight);
    ShipNavigationSystem* navigation = Navigation();
    if (navigation) navigation->SetLandedAt(nullptr);
    MissionPresentationServices::Get().SetShipCameraMode(ShipCameraMode::Interior);
    if (PlayerShipTrackingAnimation* rig = m_trackingAnim.Get()) {
        // With no rig left to end the animation, the controller is taken out of parented mode
        // directly.
        rig->EndAnim();
    } else if (PlayerShipMotionControl* motion = Motion()) {
        motion->ExitParentedMode();
    }
    if (hub) hub->LockTaggingMode(false, c_lockSource);
    ShipLandingPlace* station = m_landableStation.Get();
    NavigationObject* orbit = station ? station->GetStandardOrbitNavigation() : nullptr;
    // The orbit starts last, after the state is NormalFlight and the ship has been released. A
    // station without a standard orbit leaves the ship with no new navigation.
    if (ShipSystems* ship = GetPlayerShip(); orbit && ship) orbit->StartNavigateUsing(*ship);
}
