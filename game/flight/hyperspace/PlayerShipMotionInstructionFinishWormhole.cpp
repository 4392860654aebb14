/*
 * Brings the ship out of a wormhole at a random spot in the target area. DoBegin makes the area
 * current, warps the ship and clears its navigation, Run only counts the arrival time, and
 * DoFinish leaves the optional timer object and gives the camera, interface and controls back.
 * Area changes and spawning go through HyperspaceJumpServices.
 */
#include "game/flight/hyperspace/PlayerShipMotionInstructionFinishWormhole.h"

#include "engine/audio/AudioLayer.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/SharedRandom.h"
#include "game/control/hub/ContextControl.h"
#include "game/control/services/MissionPresentationServices.h"
#include "game/flight/PlayerShipMotionControl.h"
#include "game/flight/ShipNavigationSystem.h"
#include "game/flight/hyperspace/PlayerShipMotionInstructionFinishHyperSpace.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/frame/core/InstructionRunner.h"

using engine::Vector3;

void PlayerShipMotionInstructionFinishWormhole::DoBegin() {
    HyperspaceJumpServices& mission = HyperspaceJumpServices::Get();
    engine::Audio::PostEvent(PlayerShipMotionInstructionFinishHyperSpace::c_arriveEvent);
    // Comes before the centre points are read, because they are asked for through GetCurrentArea,
    // which would otherwise still give the area left.
    mission.JumpToArea(m_targetArea);
    mission.SetPlaceInformation(m_targetArea);
    const std::vector<Vector3> points = mission.GetCentralPoints(mission.GetCurrentArea());
    Vector3 centre = Vector3::Zero;
    if (points.empty()) {
        // An area without centre points still has an origin to come out at.
        DebugLogWrapper::LogWarning("Wormhole arrival area has no centre points: arriving at its origin");
    } else {
        // With three points this asks for Range(0, 3), so the upper bound has to be exclusive for
        // the index to stay inside the vector. The empty case is handled above, as it has no valid
        // index.
        centre = points[static_cast<size_t>(engine::SharedRandom::Range(0, static_cast<int32_t>(points.size())))];
    }
    if (PlayerShipMotionControl* motion = Motion())
        motion->WarpToPosition(centre + engine::SharedRandom::InsideUnitSphere() * c_scatter,
                               engine::SharedRandom::OnUnitSphere());
    if (ShipNavigationSystem* navigation = Navigation())
        if (InstructionRunner* runner = navigation->GetInstructionRunner()) runner->CancelAll();
}

InstructionBaseRunResult PlayerShipMotionInstructionFinishWormhole::Run() {
    m_timeRunning += static_cast<float>(engine::Time::DeltaTime());
    // Reaching the limit is enough: with steps of 0.5 seconds the fourth Run finishes.
    return m_timeRunning >= c_arrivalSeconds ? InstructionBaseRunResult::IsFinished
                                             : InstructionBaseRunResult::IsStillRunning;
}

void PlayerShipMotionInstructionFinishWormhole::DoFinish() {
    HyperspaceJumpServices& mission = HyperspaceJumpServices::Get();
    if (m_timerObject) {
        engine::Transform* hierarchy = mission.GetCurrentSpawningHierarchy(false);
        engine::ContentLibrary* content = engine::ContentLibrary::Current();
        // Without a spawning hierarchy the timer is created with no parent; without a content
        // library or a created object there is nothing to set up.
        if (engine::GameObject* timer =
                content ? content->Instantiate(*m_timerObject, hierarchy ? &hierarchy->GetGameObject() : nullptr)
                        : nullptr)
            mission.SetUpWormholeTimer(*timer, m_finalArea);
    }
    MissionPresentationServices::Get().SetShipCameraMode(ShipCameraMode::Exterior02);
    if (ContextControl* hub = ContextControl::Instance()) {
        hub->SetHideUI(false);
        // The tagging lock is released under the name of the instruction that starts the wormhole
        // trip.
        hub->LockTaggingMode(false, c_lockSource);
        hub->SetBlockControls(false);
    }
    if (PlayerShipMotionControl* motion = Motion()) motion->StopEvasive();
}
