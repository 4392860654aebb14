/*
 * Runs the wormhole entry on a fixed timer: DoBegin starts sound, camera and clip, Run counts the
 * time down without asking the clip whether it still plays, and DoFinish flashes the screen.
 * m_hasAnimation, settled at construction, chooses between the timed path and one that finishes on
 * the first Run.
 */
#include "game/flight/hyperspace/PlayerShipMotionInstructionStartWormhole.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioLayer.h"
#include "engine/core/Time.h"
#include "game/control/hub/ContextControl.h"
#include "game/control/services/MissionPresentationServices.h"
#include "game/flight/hyperspace/PlayerShipMotionInstructionStartHyperSpace.h"

PlayerShipMotionInstructionStartWormhole::PlayerShipMotionInstructionStartWormhole(ShipSystems* playerShip,
                                                                                   engine::ClipPlayer* waitForAnimation,
                                                                                   std::string clipName)
    : PlayerShipMotionInstructionBase(playerShip),
      m_waitForAnimation(waitForAnimation),
      m_clipName(std::move(clipName)),
      m_hasAnimation(waitForAnimation != nullptr) {}

void PlayerShipMotionInstructionStartWormhole::DoBegin() {
    engine::Audio::PostEvent(PlayerShipMotionInstructionStartHyperSpace::c_startEvent);
    if (ContextControl* hub = ContextControl::Instance()) {
        hub->SetBlockControls(true);
        hub->ForceSetTaggingMode(false);
        hub->LockTaggingMode(true, c_lockSource);
        hub->SetHideUI(true);
    }
    // The flag records the pointer given at construction, not the handle's present state. If the
    // clip player has gone since, the camera still switches and the full wait still applies; just
    // the Play call is skipped.
    if (!m_hasAnimation) return;
    MissionPresentationServices::Get().SetShipCameraMode(ShipCameraMode::Wormhole);
    if (engine::ClipPlayer* animation = m_waitForAnimation.Get()) {
        if (m_clipName.empty()) {
            animation->Play();
        } else {
            animation->Play(m_clipName);
        }
    }
}

InstructionBaseRunResult PlayerShipMotionInstructionStartWormhole::Run() {
    const float dt = static_cast<float>(engine::Time::DeltaTime());
    m_timeRunning += dt;
    if (!m_hasAnimation) return InstructionBaseRunResult::IsFinished;
    // With steps of 0.5 s the 3.2 s fall to -0.3 on the seventh call, which finishes. The
    // countdown is filled only at construction, so one object serves one wait.
    m_animationCountdownTime -= dt;
    return m_animationCountdownTime <= 0.0f ? InstructionBaseRunResult::IsFinished
                                            : InstructionBaseRunResult::IsStillRunning;
}

void PlayerShipMotionInstructionStartWormhole::DoFinish() {
    if (ContextControl* hub = ContextControl::Instance()) hub->DoScreenFlash();
}
