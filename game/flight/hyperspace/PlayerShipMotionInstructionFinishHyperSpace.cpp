/*
 * Completes a gate jump on the arrival side. DoBegin switches the current area, places the ship at
 * the matching gate, clears leftover navigation and starts the rig animation. Run waits for that
 * animation and then, if the area calls for it, for a short delay before the hazard warning.
 * DoFinish releases the hyperdrive, the interface and the controls. The services, rig and
 * statistics are fetched through global access points, and apart from the jump services they may
 * be missing, in which case their step is skipped.
 */
#include "game/flight/hyperspace/PlayerShipMotionInstructionFinishHyperSpace.h"

#include "engine/audio/AudioLayer.h"
#include "engine/core/Time.h"
#include "game/control/hub/ContextControl.h"
#include "game/flight/PlayerShipMotionControl.h"
#include "game/flight/ShipNavigationSystem.h"
#include "game/flight/anims/PlayerShipAnims.h"
#include "game/flight/anims/SkyboxAnims.h"
#include "game/flight/hyperspace/HyperspaceTextEffect.h"
#include "game/flight/hyperspace/JumpGate.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/frame/core/InstructionRunner.h"
#include "game/frame/persistence/SaveData.h"
#include "game/frame/persistence/SaveTypeAccess.h"

namespace {

// Logged ahead of the work it names, so if the arrival breaks off, the last entry shows the step
// that was under way.
void Step(const char* name) {
    DebugLogWrapper::Log(std::string("PlayerShipMotionInstructionFinishHyperSpace.") + name);
}

PlayerShipTrackingAnimation* Rig() {
    PlayerShipAnims* anims = PlayerShipAnims::Instance();
    return anims ? anims->GetHyperjumpAnim() : nullptr;
}

// Each link from the save access to the data can be null, for example with no campaign loaded; the
// jump is then simply not counted.
GameplayStatistics* CampaignStatistics() {
    SaveTypeAccess* access = SaveTypeAccess::Instance();
    SaveDataContainer* campaign = access ? access->GetCampaignData() : nullptr;
    SaveData* data = campaign ? campaign->GetData() : nullptr;
    return data ? &data->GetStats() : nullptr;
}

}  // namespace

void PlayerShipMotionInstructionFinishHyperSpace::DoBegin() {
    HyperspaceJumpServices& mission = HyperspaceJumpServices::Get();
    PlayerShipMotionControl* motion = Motion();
    Step("DoBegin");
    mission.OnJumpedAwayFromEnemies();
    Step("PostEvent");
    engine::Audio::PostEvent(c_arriveEvent);
    Step("GetAreaData");
    // Must be read before JumpToArea makes the target current, since FindGate needs the area left
    // to pick the gate that leads back to it.
    const HyperspaceArea left = mission.GetCurrentArea();
    Step("SetPlaceInformation");
    mission.SetPlaceInformation(m_targetArea);
    JumpGate* arrival = nullptr;
    Step("GetAreaInformation");
    // With the target not loaded, or no gate found, arrival stays null: the ship is not warped and
    // no gate is opened, but the area change still goes ahead.
    if (mission.IsAreaLoaded(m_targetArea)) {
        Step("FindWaypoint");
        arrival = mission.FindGate(m_targetArea, left);
        if (arrival) {
            Step("WarpToPosition");
            // The negated direction turns the ship against the gate's forward: a gate facing (0,
            // 0, 1) gives a ship facing (0, 0, -1).
            if (motion) motion->WarpToPosition(arrival->GetIncomingSpawnPosition(), -arrival->GetForwardDirection());
        } else {
            Step("NullIncomingWaypoint");
            DebugLogWrapper::LogWarning("Got to an area but can't find where from...");
        }
    }
    Step("JumpToArea");
    mission.JumpToArea(m_targetArea);
    if (arrival) {
        Step("SetStateWaypointCharged");
        arrival->SetState(JumpGate::State::Charged);
        Step("InstantOpen");
        arrival->InstantOpen();
    }
    Step("ClearAll");
    // Instructions queued before the jump would go on steering by the area just left.
    if (ShipNavigationSystem* navigation = Navigation())
        if (InstructionRunner* runner = navigation->GetInstructionRunner()) runner->CancelAll();
    Step("StartAnim");
    if (PlayerShipTrackingAnimation* rig = Rig()) rig->StartAnim(1);
    Step("Stats");
    if (GameplayStatistics* statistics = CampaignStatistics()) statistics->GetJumpsCompleted().Increment();
    Step("ExitHyperSpace");
    if (SkyboxAnims* sky = SkyboxAnims::Instance()) sky->PlayExitHyperspace();
}

InstructionBaseRunResult PlayerShipMotionInstructionFinishHyperSpace::Run() {
    // The warning delay does not build up while the rig is active, and a missing rig counts as
    // finished.
    if (const PlayerShipTrackingAnimation* rig = Rig(); rig && rig->IsActive())
        return InstructionBaseRunResult::IsStillRunning;
    HyperspaceJumpServices& mission = HyperspaceJumpServices::Get();
    if (!mission.ShouldShowHazardWarning(m_targetArea)) return InstructionBaseRunResult::IsFinished;
    m_hazardousPopupDelay += static_cast<float>(engine::Time::DeltaTime());
    // The delay must be exceeded, not just reached: with frames of 0.25 seconds the fourth makes
    // 1.0 and still waits, and the fifth shows the warning.
    if (m_hazardousPopupDelay <= c_hazardPopupDelay) return InstructionBaseRunResult::IsStillRunning;
    mission.ShowHazardWarning(m_targetArea);
    return InstructionBaseRunResult::IsFinished;
}

void PlayerShipMotionInstructionFinishHyperSpace::DoFinish() {
    Step("DoFinish");
    if (PlayerShipMotionControl* motion = Motion()) motion->FinishHyperspaceCharge();
    Step("Alpha");
    if (HyperspaceTextEffect* text = HyperspaceTextEffect::Instance()) text->SetAlpha(0.0f);
    ContextControl* hub = ContextControl::Instance();
    Step("HideUI");
    if (hub) hub->SetHideUI(false);
    Step("LockTaggingMode");
    // The lock is released under c_lockSource, which carries the departure instruction's name and
    // not this one's.
    if (hub) hub->LockTaggingMode(false, c_lockSource);
    Step("BlockControls");
    if (hub) hub->SetBlockControls(false);
    Step("EndAnim");
    if (PlayerShipTrackingAnimation* rig = Rig()) {
        // Without a rig to end, the ship is taken out of parented mode directly.
        rig->EndAnim();
    } else if (PlayerShipMotionControl* motion = Motion()) {
        motion->ExitParentedMode();
    }
}
