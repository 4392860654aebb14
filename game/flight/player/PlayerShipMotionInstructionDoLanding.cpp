/*
 * Flies a landing in two phases. The first queues an orbit on the navigation runner and, while a
 * pilot is seated, keeps it going until that runner falls idle; the second hands the ship to the
 * landing place's rig and waits for the rig to go inactive. One flag, set once the rig has been
 * started, separates them: it picks the branch in Run, rules out cancelling and lets DoFinish
 * record the landing. A landing given up earlier leaves the flight state and the landed place
 * untouched.
 */
#include "game/flight/player/PlayerShipMotionInstructionDoLanding.h"

#include <limits>
#include <memory>

#include "game/control/hub/ContextControl.h"
#include "game/control/services/MissionMusicServices.h"
#include "game/control/services/MissionPresentationServices.h"
#include "game/flight/PlayerShipMotionControl.h"
#include "game/flight/ShipNavigationSystem.h"
#include "game/flight/anims/PlayerShipTrackingAnimation.h"
#include "game/flight/navigation/NavigationInstructionOrbitToAlignment.h"
#include "game/flight/navigation/NavigationObject.h"
#include "game/flight/navigation/ShipLandingPlace.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/frame/core/InstructionRunner.h"
#include "game/ship/doors/LandingGearAnimationController.h"
#include "game/ship/doors/LandingGearAnimationSetter.h"

using engine::Vector3;

PlayerShipMotionInstructionDoLanding::PlayerShipMotionInstructionDoLanding(
    ShipSystems* playerShip, const std::vector<engine::Transform*>& targetPositions, std::vector<Vector3> alignments,
    NavigationObject* relatedObject, ShipLandingPlace* ls, float orbitSize, std::string triggerName)
    : PlayerShipMotionInstructionBase(playerShip),
      m_alignments(std::move(alignments)),
      m_relatedObject(relatedObject),
      m_landingStation(ls),
      m_orbitSize(orbitSize),
      m_triggerName(std::move(triggerName)) {
    for (engine::Transform* t : targetPositions) m_landingPositions.emplace_back(t);
}

void PlayerShipMotionInstructionDoLanding::DoBegin() {
    // The orbit is asked for as a band around the wanted size: 300 gives 260 to 340.
    if (ShipNavigationSystem* navigation = Navigation())
        navigation->AddInstruction(std::make_shared<NavigationInstructionOrbitToAlignment>(
                                       GetPlayerShip(), m_relatedObject.Get(), m_orbitSize - c_orbitBand,
                                       m_orbitSize + c_orbitBand, m_alignments),
                                   true);
}

// Cancels everything on the navigation runner, not just the orbit queued at the start.
void PlayerShipMotionInstructionDoLanding::DoCancel() {
    const ShipNavigationSystem* navigation = Navigation();
    if (InstructionRunner* runner = navigation ? navigation->GetInstructionRunner() : nullptr) runner->CancelAll();
}

bool PlayerShipMotionInstructionDoLanding::IsAligned() const {
    const NavigationObject* related = m_relatedObject.Get();
    const PlayerShipMotionControl* motion = Motion();
    if (!related || !motion) return false;
    const engine::Transform& frame = related->GetTransform();
    const Vector3 ship = motion->GetShipTransform().GetPosition();
    // Only the outer edge counts: with an orbit size of 300, a ship at 340 or more fails, while
    // one closer in than the band still passes.
    if (Vector3::Distance(ship, frame.GetPosition()) >= m_orbitSize + c_orbitBand) return false;
    // An empty list means that every bearing is allowed.
    if (m_alignments.empty()) return true;
    // Alignments are directions from the ship towards the object, in the object's own frame. For
    // an unrotated object, (0, 0, 1) is met by a ship on its negative z side. With unit vectors,
    // the 0.995 limit allows about 5.7 degrees to either side.
    const Vector3 toObject = (frame.GetPosition() - ship).Normalized();
    for (const Vector3& a : m_alignments)
        if (Vector3::Dot(frame.TransformDirection(a), toObject) > c_alignedDot) return true;
    return false;
}

InstructionBaseRunResult PlayerShipMotionInstructionDoLanding::Run() {
    // Tested before the seat, so a descent under way carries on if the pilot gets up. A place or
    // rig that has gone away ends the instruction instead of holding the queue.
    if (m_hasStartedAnimation) {
        const ShipLandingPlace* station = m_landingStation.Get();
        const PlayerShipTrackingAnimation* rig = station ? station->GetLandingAnimation() : nullptr;
        return rig && rig->IsActive() ? InstructionBaseRunResult::IsStillRunning : InstructionBaseRunResult::IsFinished;
    }
    // An empty seat only pauses the approach; the queued orbit is kept for when a pilot sits down
    // again.
    if (!IsPilotSeated()) return InstructionBaseRunResult::IsStillRunning;
    ShipNavigationSystem* navigation = Navigation();
    const InstructionRunner* runner = navigation ? navigation->GetInstructionRunner() : nullptr;
    if (runner && !runner->IsIdle()) {
        navigation->PilotUsingInstructions();
        return InstructionBaseRunResult::IsStillRunning;
    }
    // Reached once the navigation runner is idle or absent. Ending here with the flag unset makes
    // DoFinish do nothing.
    if (!IsAligned() || !StartLandingAnimation()) return InstructionBaseRunResult::IsFinished;
    return InstructionBaseRunResult::IsStillRunning;
}

// Looks up all it needs before changing anything, so a false return leaves the music, tagging and
// flight state as they were.
bool PlayerShipMotionInstructionDoLanding::StartLandingAnimation() {
    ShipLandingPlace* station = m_landingStation.Get();
    PlayerShipTrackingAnimation* rig = station ? station->GetLandingAnimation() : nullptr;
    PlayerShipMotionControl* motion = Motion();
    const engine::Transform* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    const Vector3 ship = motion ? motion->GetShipTransform().GetPosition() : Vector3::Zero;
    for (const auto& handle : m_landingPositions) {
        const engine::Transform* p = handle.Get();
        if (!p) continue;
        const float d = Vector3::Distance(p->GetPosition(), ship);
        // Strictly less, so of two equally near positions the earlier in the list wins.
        if (d < best) {
            best = d;
            nearest = p;
        }
    }
    // Without a rig or a place to set down, the ship has nothing to land on.
    if (!rig || !nearest || !motion) return false;

    ContextControl* hub = ContextControl::Instance();
    if (hub) {
        hub->SetTaggingMode(false);
        hub->LockTaggingMode(true, c_lockSource);
    }
    if (!m_triggerName.empty()) MissionMusicServices::Get().SetMusicTrigger(m_triggerName, true);
    motion->SetState(CurrentShipState::Landing);
    ShipSystems* playerShip = GetPlayerShip();
    if (auto* gear =
            playerShip ? dynamic_cast<LandingGearAnimationController*>(playerShip->GetLandingGearAnimationController())
                       : nullptr)
        gear->PlayLanding();
    rig->StartAnim(1, *nearest);
    // The station needs no null test of its own, because a rig could only have come from one.
    if (hub && station->m_allowAwayTeam) hub->SelectCrewCharacter(nullptr);
    m_hasStartedAnimation = true;
    return true;
}

void PlayerShipMotionInstructionDoLanding::DoFinish() {
    if (!m_hasStartedAnimation) return;
    ShipLandingPlace* station = m_landingStation.Get();
    // Take-off later reads this place back to find the orbit to return to, and it starts only from
    // the Landed state set next.
    if (ShipNavigationSystem* navigation = Navigation()) navigation->SetLandedAt(station);
    if (PlayerShipMotionControl* motion = Motion()) motion->SetState(CurrentShipState::Landed);
    // Headless runs follow the player's flight by this line.
    if (station) DebugLogWrapper::Log("[NAVIGATION] Landed at " + station->GetGameObject().GetName());
    // A place that ends the mission keeps the landing camera and the current camera mode.
    if (station && !station->m_isMissionEnd) {
        if (PlayerShipTrackingAnimation* rig = station->GetLandingAnimation()) rig->DisableLandingCamera();
        MissionPresentationServices::Get().SetShipCameraMode(ShipCameraMode::Interior);
    }
}
