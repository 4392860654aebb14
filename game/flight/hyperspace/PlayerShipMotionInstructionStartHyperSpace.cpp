/*
 * Drives the jump as one instruction: DoBegin puts the ship at the gate and starts the rig
 * animation, Run keeps rumble and hull detachment going while it waits, and DoFinish ends the
 * animation. The rig's IsActive() alone decides when Run is over, so the jump lasts as long as the
 * animation does. Gate, rig, sky and hub may each be absent, and the steps that need them are then
 * skipped.
 */
#include "game/flight/hyperspace/PlayerShipMotionInstructionStartHyperSpace.h"

#include "engine/audio/AudioLayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "game/control/hub/ContextControl.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/crew/targeting/OnBoardTargetManager.h"
#include "game/flight/PlayerShipMotionControl.h"
#include "game/flight/anims/PlayerShipAnims.h"
#include "game/flight/anims/SkyboxAnims.h"
#include "game/flight/hyperspace/HyperspaceJumpServices.h"
#include "game/flight/hyperspace/JumpGate.h"
#include "game/interface/input/ControllerRumble.h"

PlayerShipMotionInstructionStartHyperSpace::PlayerShipMotionInstructionStartHyperSpace(
    ShipSystems* playerShip, JumpGate* waypoint, const engine::AnimationCurve& rumbleRamp)
    : PlayerShipMotionInstructionBase(playerShip), m_waypoint(waypoint), m_rumbleRamp(rumbleRamp) {}

void PlayerShipMotionInstructionStartHyperSpace::DoBegin() {
    PlayerShipMotionControl* motion = Motion();
    engine::Audio::PostEvent(c_startEvent);
    if (motion) motion->SetHyperspaceRunning();
    if (ContextControl* hub = ContextControl::Instance()) {
        hub->SetBlockControls(true);
        hub->ForceSetTaggingMode(false);
        hub->LockTaggingMode(true, c_lockSource);
        hub->SetHideUI(true);
    }
    // The handle can come back empty; the warp and the music are then skipped, but the rig
    // animation still plays. The warp comes before StartAnim, so the rig starts with the ship
    // already on the entry locator.
    JumpGate* gate = m_waypoint.Get();
    if (motion && gate && gate->GetShipLocatorEnterHyperspace())
        motion->WarpToPosition(*gate->GetShipLocatorEnterHyperspace());
    if (PlayerShipAnims* anims = PlayerShipAnims::Instance())
        if (PlayerShipTrackingAnimation* rig = anims->GetHyperjumpAnim()) rig->StartAnim(0);
    if (SkyboxAnims* sky = SkyboxAnims::Instance()) sky->PlayEnterHyperspace();
    HyperspaceJumpServices& mission = HyperspaceJumpServices::Get();
    if (gate) mission.TriggerHyperjumpMusic(mission.GetTargetArea(*gate));
}

InstructionBaseRunResult PlayerShipMotionInstructionStartHyperSpace::Run() {
    const float dt = static_cast<float>(engine::Time::DeltaTime());
    // The test precedes the subtraction and needs a value below zero: with steps of 0.25 s the
    // fifth call still reads 0 and the sixth is the first to detach. The countdown is never reset,
    // so the detach repeats on each later call and also catches crew who go outside after that.
    if (m_triedDetachCountdown < 0.0f) {
        // The jump tears loose whoever is out on the hull, boots or not.
        if (const OnBoardTargetManager* targets = OnBoardTargetManager::Instance())
            for (const auto& target : targets->GetAllTargets())
                if (OnBoardTarget* t = target.Get())
                    if (auto* movement = t->GetGameObject().GetComponent<CharacterMovementController>())
                        movement->DetachIfOutside(true);
    }
    m_triedDetachCountdown -= dt;
    if (ControllerRumble* rumble = ControllerRumble::Instance())
        rumble->SetAmbientRumble(engine::Mathf::Clamp01(m_rumbleRamp.Evaluate(m_timeRunning)));
    m_timeRunning += dt;
    const PlayerShipAnims* anims = PlayerShipAnims::Instance();
    const PlayerShipTrackingAnimation* rig = anims ? anims->GetHyperjumpAnim() : nullptr;
    // A missing rig counts as finished, so Run cannot wait forever on an animation that is not
    // there.
    return rig && rig->IsActive() ? InstructionBaseRunResult::IsStillRunning : InstructionBaseRunResult::IsFinished;
}

void PlayerShipMotionInstructionStartHyperSpace::DoFinish() {
    if (ControllerRumble* rumble = ControllerRumble::Instance()) rumble->SetAmbientRumble(0.0f);
    PlayerShipAnims* anims = PlayerShipAnims::Instance();
    // With no rig to end, the ship is taken out of parented mode directly.
    if (PlayerShipTrackingAnimation* rig = anims ? anims->GetHyperjumpAnim() : nullptr) {
        rig->EndAnim();
    } else if (PlayerShipMotionControl* motion = Motion()) {
        motion->ExitParentedMode();
    }
}
