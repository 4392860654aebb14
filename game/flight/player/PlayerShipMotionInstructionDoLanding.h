// Landing at a landing place: the ship circles in until it lies on an allowed bearing, then the
// place's rig carries it down (from then on the landing can no longer be called off). A circle
// that ends off every bearing gives the landing up.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/flight/player/PlayerShipMotionInstructionBase.h"

class NavigationObject;
class ShipLandingPlace;

class PlayerShipMotionInstructionDoLanding : public PlayerShipMotionInstructionBase {
public:
    static constexpr const char* c_lockSource = "PlayerShipMotionInstructionDoLanding";
    static constexpr float c_orbitBand = 40.0f;
    static constexpr float c_alignedDot = 0.995f;

    PlayerShipMotionInstructionDoLanding(ShipSystems* playerShip,
                                         const std::vector<engine::Transform*>& targetPositions,
                                         std::vector<engine::Vector3> alignments, NavigationObject* relatedObject,
                                         ShipLandingPlace* ls, float orbitSize, std::string triggerName);

    bool CanCancel() override { return !m_hasStartedAnimation; }
    void DoBegin() override;
    void DoCancel() override;
    void DoFinish() override;
    InstructionBaseRunResult Run() override;

    bool IsAligned() const;
    bool HasStartedAnimation() const { return m_hasStartedAnimation; }

private:
    // False (nothing changes) when there is no rig or landing position to set down on.
    bool StartLandingAnimation();

    std::vector<engine::Handle<engine::Transform>> m_landingPositions;
    std::vector<engine::Vector3> m_alignments;
    engine::Handle<NavigationObject> m_relatedObject;
    engine::Handle<ShipLandingPlace> m_landingStation;
    bool m_hasStartedAnimation = false;
    float m_orbitSize;
    // The music cue the landing raises; the music rules are the presentation's to play.
    std::string m_triggerName;
};
